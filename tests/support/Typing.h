#pragma once
// Typing into a screen's text entry as the player does: the entry is found at
// a path of names below the screen's layout (the entry itself, or the first
// entry among the children of an anchor), its keyboard opened, the text it
// holds deleted and the new text typed.

#include <string>

#include "app/kit/BasePanel.h"
#include "app/kit/LayoutLoader.h"
#include "engine/EditBox.h"

namespace kh::test {

inline engine::EditBox* entryAt(const BasePanel& screen, const std::string& path) {
    auto node = screen.layout ? screen.layout->findPath(path) : nullptr;
    if (!node) return nullptr;
    if (auto* box = dynamic_cast<engine::EditBox*>(node.get())) return box;
    for (const auto& child : node->getChildren())
        if (auto* box = dynamic_cast<engine::EditBox*>(child.get())) return box;
    return nullptr;
}

// False when the screen has no entry there.
inline bool typeInto(const BasePanel& screen, const std::string& path, const std::string& text) {
    auto* box = entryAt(screen, path);
    if (!box) return false;
    box->openKeyboard();
    while (!box->getText().empty()) box->deleteBackward();
    box->insertText(text);
    box->closeKeyboard();
    return true;
}

}  // namespace kh::test
