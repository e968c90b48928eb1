#pragma once
// The home port's cross-server list as a player uses it: its button unfolds
// the list, then the item of a contest is pressed.

#include <gtest/gtest.h>

#include "../app/client/AppWorld.h"
#include "E2eKit.h"
#include "app/home/BaseUI.h"

namespace kh::test {

// Unfolds the list and presses the item of `id` (a `KFA_order_index_` number).
inline ::testing::AssertionResult pressCrossServerItem(AppWorld& w, int id) {
    auto* home = BaseUIState::instance().screen;
    if (!home) return ::testing::AssertionFailure() << "no home port";
    if (!w.runUntil([home] { return home->find("topLeft", "btn_kf_active")->isVisible(); }, 5))
        return ::testing::AssertionFailure() << "the list's button is hidden: " << w.status();
    if (!press(home->find("topLeft", "btn_kf_active/btn"))) return ::testing::AssertionFailure() << "the list's button takes no touch";
    auto& bar = BaseUIState::instance();
    if (!w.runUntil([&bar] { return bar.kfUnfolded && !bar.kfButtons.empty(); }, 5))
        return ::testing::AssertionFailure() << "the list does not unfold: " << w.status();
    for (std::size_t i = 0; i < bar.kfOpenList.size() && i < bar.kfButtons.size(); ++i)
        if (bar.kfOpenList[i] == id) {
            if (press(bar.kfButtons[i]->getChildByName("btn"))) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "item " << id << " takes no touch";
        }
    return ::testing::AssertionFailure() << "item " << id << " is not listed";
}

}  // namespace kh::test
