#pragma once
// Small helpers of the mail, award-centre and adviser screens: labels,
// buttons and visibility by path below a layout (their lists are the kit's
// layoutRowList).

#include <functional>
#include <memory>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/LayoutRowList.h"

namespace kh::mailscreen {

void label(const LayoutNode* root, const std::string& path, const std::string& text);
std::string labelText(const LayoutNode* root, const std::string& path);
void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn);
void show(const LayoutNode* root, const std::string& path, bool visible);
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});

}  // namespace kh::mailscreen
