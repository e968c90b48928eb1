#pragma once
// Labels, buttons and visibility of a screen reached by a node path below
// its layout ("btn_red/txt_name"), and localised texts with arguments: what
// the screens of every feature use to fill their layouts and rows.

#include <functional>
#include <initializer_list>
#include <string>

#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/LayoutLoader.h"

namespace kh::screenpath {

// The label at `path` below `root` shows `text`; nothing when there is none.
void label(const LayoutNode* root, const std::string& path, const std::string& text);
// A tap on the button at `path` runs fn.
void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn);
// The same on a reused row: the listeners bound before go; an empty fn leaves the button unbound.
void rebind(const LayoutNode* root, const std::string& path, std::function<void()> fn);
// Shows or hides the node at `path`.
void show(const LayoutNode* root, const std::string& path, bool visible);
bool shown(const LayoutNode* root, const std::string& path);
// Enables or disables the button at `path`; nothing when there is no button.
void enable(const LayoutNode* root, const std::string& path, bool on);
// The icon frame `icon` (an item table's name, with or without its
// extension) drawn alone under the node at `path`; nothing drawn for an
// empty one or a frame the atlases lack.
void icon(const LayoutNode* root, const std::string& path, const std::string& icon);
// The localised text of a key with arguments (the key when the texts are not loaded).
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});

}  // namespace kh::screenpath
