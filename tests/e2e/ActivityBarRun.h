#pragma once
// What the end-to-end cases of the activity bar's events share: the
// account's switches opened for the events under test, and the way from the
// home port to an event: the bar button, then the entry's own button.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "engine/Label.h"

namespace kh::test {

// The entry `id` is listed on the home port's activity bar.
inline bool onActivityBar(int id) {
    const auto& ids = BaseUIState::instance().limitOpenList;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The bar shows a button for each entry it lists, the entry `id`'s own
// button takes a finger's touch at its centre, and nothing waits (a reply
// the bar's refresh asked for has been handled).
inline bool entryReady(int id) {
    auto& st = BaseUIState::instance();
    if (!onActivityBar(id) || st.limitButtons.size() != st.limitOpenList.size()) return false;
    const auto at = static_cast<std::size_t>(std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) -
                                             st.limitOpenList.begin());
    auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[at].get());
    auto* button = item ? item->findPath("btn").get() : nullptr;
    // A button of the fourth row cut off by its strip is reached by dragging that row.
    const bool dragged = at >= 21 && st.limitUnfolded && button != nullptr && !takesTouchAt(button, centreOf(*button));
    return button != nullptr && (dragged || takesTouchAt(button, centreOf(*button))) && settled();
}

// The red dot of the bar entry `id`'s button is shown (false while the
// entry is not listed or its button not built).
inline bool entryDotShown(int id) {
    auto& st = BaseUIState::instance();
    const auto at = static_cast<std::size_t>(std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) -
                                             st.limitOpenList.begin());
    if (at >= st.limitButtons.size()) return false;
    auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[at].get());
    auto* dot = item ? item->getChild("flag").get() : nullptr;
    return dot != nullptr && dot->isVisible();
}

// What the home port's top bar shows at `label` ("txt_gem", "txt_gold"),
// under whatever event screen is open, as the player reads it.
inline std::string topBarText(const std::string& label) {
    auto* home = BaseUIState::instance().screen;
    auto* l = home ? dynamic_cast<engine::Label*>(home->find("topLeft", label)) : nullptr;
    return l ? l->getString() : std::string("(no label)");
}

// Presses the home port's activity-bar button, then waits until the entry
// `id` is listed, its button built and within reach, and the bar's refresh
// handled.
inline ::testing::AssertionResult unfoldActivityBar(AppWorld& w, int id) {
    auto* home = BaseUIState::instance().screen;
    auto* bar = home ? home->find("topLeft", "btn_limt_active/btn") : nullptr;
    if (!bar) return ::testing::AssertionFailure() << "no bar button";
    if (!pressWhenReady(w, [bar] { return bar; }))
        return ::testing::AssertionFailure() << "the bar button takes no tap (visible " << bar->isVisible() << ", parent "
                                             << (bar->getParent() && bar->getParent()->isVisible()) << ", panels "
                                             << BasePanel::getPanelCount() << ")";
    if (!w.runUntil([id] { return onActivityBar(id); }, 10))
        return ::testing::AssertionFailure() << "entry " << id << " not listed";
    if (!w.runUntil([id] { return entryReady(id); }, 10))
        return ::testing::AssertionFailure() << "entry " << id << " listed, its button not built or out of reach ("
                                             << BaseUIState::instance().limitButtons.size() << " buttons for "
                                             << BaseUIState::instance().limitOpenList.size() << " entries; "
                                             << settled().message() << ")";
    return ::testing::AssertionSuccess();
}

// Taps the entry `id` on the unfolded bar: its button's own button.
inline ::testing::AssertionResult tapListedEntry(AppWorld& w, int id) {
    auto& st = BaseUIState::instance();
    if (!onActivityBar(id)) return ::testing::AssertionFailure() << "entry " << id << " not on the bar";
    if (st.limitButtons.size() != st.limitOpenList.size())
        return ::testing::AssertionFailure() << "the bar shows " << st.limitButtons.size() << " buttons for "
                                             << st.limitOpenList.size() << " entries";
    const auto at = static_cast<std::size_t>(std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) -
                                             st.limitOpenList.begin());
    auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[at].get());
    // A button of the fourth row cut off by its strip: a finger drags the row
    // until the button comes into view.
    auto cutOff = [item] {
        auto* b = item->findPath("btn").get();
        return b == nullptr || !takesTouchAt(b, centreOf(*b));
    };
    if (item && at >= 21 && cutOff())
        if (auto* home = st.screen)
            if (auto* row = home->find("topLeft", "list_bg5"); row && row->isVisible()) {
                const engine::Rect band = row->getCascadeBoundingBox();
                for (int drag = 0; drag < 40 && cutOff(); ++drag) {
                    // Towards the button: leftwards when it lies beyond the right edge.
                    const bool right = item->convertToWorldSpace({0, 0}).x > band.getMidX();
                    // Less than the row's span at a time, so that the button cannot be passed over.
                    const engine::Vec2 a{band.getMidX() + band.size.width / 5, band.getMidY()},
                        b{band.getMidX() - band.size.width / 5, band.getMidY()};
                    dragFinger(w, right ? a : b, right ? b : a);
                    w.advance(0.2);
                }
            }
    if (!item || !pressWhenReady(w, [item] { return item->findPath("btn").get(); }))
        return ::testing::AssertionFailure() << "entry " << id << " takes no tap (" << at << " of "
                                             << st.limitOpenList.size() << " at "
                                             << (item ? item->convertToWorldSpace({0, 0}).x : 0) << ","
                                             << (item ? item->convertToWorldSpace({0, 0}).y : 0) << ")";
    return ::testing::AssertionSuccess();
}

// From the home port: the bar button, then the entry `id`.
inline ::testing::AssertionResult tapBarEntry(AppWorld& w, int id) {
    auto unfolded = unfoldActivityBar(w, id);
    return unfolded ? tapListedEntry(w, id) : unfolded;
}

// Boots into the home port with the bar entry `id` open and presses it (the
// bar button first, unless the bar is unfolded already).
inline ::testing::AssertionResult pressBarEntry(AppWorld& w, int id) {
    if (!w.runUntil([] { return sceneIs("BaseScene", "BaseUI"); }, 20)) return ::testing::AssertionFailure() << w.status();
    if (!w.runUntil([] { return settled(); }, 15)) return ::testing::AssertionFailure() << w.status();
    if (!BaseUIState::instance().limitUnfolded)
        if (auto unfolded = unfoldActivityBar(w, id); !unfolded) return unfolded;
    return tapListedEntry(w, id);
}

// The events `ids`, which the standard world's schedule leaves closed, opened
// in the account's `state` as the world keeps them (parameters and starts).
inline void openActivities(nlohmann::json& state, const std::vector<int>& ids) {
    auto& closed = state["switches"]["closed"];
    auto& rows = state["switches"]["rows"];
    for (int id : ids) {
        const auto row = std::find_if(closed.begin(), closed.end(), [id](const nlohmann::json& r) { return r.value("id", 0) == id; });
        ASSERT_TRUE(row != closed.end()) << "no closed event " << id;
        rows.push_back(*row);
        closed.erase(row);
    }
}

// A seed of the account's state that opens the closed events `ids`, then runs `then`.
inline std::function<void(nlohmann::json&)> opening(std::vector<int> ids,
                                                    std::function<void(nlohmann::json&)> then = nullptr) {
    return [ids = std::move(ids), then = std::move(then)](nlohmann::json& s) {
        openActivities(s, ids);
        if (then) then(s);
    };
}

// Every event the world knows opened in the account's `state`, as in the
// explorer's world of every activity.
inline void openEveryActivity(nlohmann::json& state) { state["switches"]["everyActivity"] = true; }

// The switches of `ids`, open from `start` to the end of time.
inline void openSwitches(httplib::Client& control, std::initializer_list<int> ids, long long start = 0) {
    auto world = devserver::standardWorld();
    nlohmann::json rows = nlohmann::json::array();
    for (int id : ids) rows.push_back({{"id", id}, {"enable", true}, {"start", start}, {"end", 2147483647}, {"para", ""}});
    world["state"]["switches"]["rows"] = rows;
    ASSERT_TRUE(control.Post("/control/state?uid=10001", world["state"].dump(), "application/json"));
}

}  // namespace kh::test
