#pragma once
// What the end-to-end cases of the activity bar's events share: the
// account's switches opened for the events under test, and the way from the
// home port to an event: the bar button, then the entry's own button.

#include <algorithm>
#include <initializer_list>

#include <httplib.h>

#include "AppWorld.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/home/BaseUI.h"

namespace kh::test {

// Boots into the home port with the bar entry `id` open and presses it (the
// bar button first, unless the bar is unfolded already).
inline ::testing::AssertionResult pressBarEntry(AppWorld& w, int id) {
    if (!w.runUntil([] { return sceneIs("BaseScene", "BaseUI"); }, 20)) return ::testing::AssertionFailure() << w.status();
    if (!w.runUntil([] { return settled(); }, 15)) return ::testing::AssertionFailure() << w.status();
    auto* home = BaseUIState::instance().screen;
    auto& st = BaseUIState::instance();
    auto listed = [&st, id] { return std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) != st.limitOpenList.end(); };
    if (!st.limitUnfolded) {
        w.advance(0.1);
        if (!home || !press(home->find("topLeft", "btn_limt_active/btn"))) return ::testing::AssertionFailure() << "no bar button";
        if (!w.runUntil(listed, 10)) return ::testing::AssertionFailure() << "entry " << id << " not listed";
        w.advance(1.1);
    }
    if (!listed() || st.limitButtons.size() != st.limitOpenList.size())
        return ::testing::AssertionFailure() << "entry " << id << " not on the bar";
    const auto at = std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) - st.limitOpenList.begin();
    auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[static_cast<std::size_t>(at)].get());
    w.advance(0.1);
    if (!item || !press(item->findPath("btn").get())) return ::testing::AssertionFailure() << "entry " << id << " not pressed";
    return ::testing::AssertionSuccess();
}

// The switches of `ids`, open from `start` to the end of time.
inline void openSwitches(httplib::Client& control, std::initializer_list<int> ids, long long start = 0) {
    auto world = devserver::standardWorld();
    nlohmann::json rows = nlohmann::json::array();
    for (int id : ids) rows.push_back({{"id", id}, {"enable", true}, {"start", start}, {"end", 2147483647}, {"para", ""}});
    world["state"]["switches"]["rows"] = rows;
    ASSERT_TRUE(control.Post("/control/state?uid=10001", world["state"].dump(), "application/json"));
}

}  // namespace kh::test
