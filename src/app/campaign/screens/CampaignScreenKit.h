#pragma once
// What the campaign's screens share: nodes of a layout by path, taps on
// layout buttons, texts, star rows, and the stage rows' texts.

#include <functional>
#include <memory>
#include <string>

#include "app/kit/LayoutLoader.h"

namespace kh::campaignkit {

engine::Node* find(LayoutNode* root, const std::string& path);
// A head-up display's layout (an empty root and a log line when it is missing),
// named after its screen.
std::shared_ptr<LayoutNode> loadScreen(const std::string& layout, const std::string& screenName);
// A tap on the button at path (a button, or a group holding one named "btn").
void onTap(LayoutNode* root, const std::string& path, std::function<void()> fn);
void setText(LayoutNode* root, const std::string& path, const std::string& text);
void show(LayoutNode* root, const std::string& path, bool on);
// star_1 .. star_3 of a group: the first n shown.
void stars(LayoutNode* group, int n);
// The localised text of a key with arguments (the key when missing).
std::string numText(const std::string& key, std::initializer_list<long long> args = {});
// "<fought>/<allowed>" of a day's fights.
std::string fightsText(int fought, int allowed);

}  // namespace kh::campaignkit
