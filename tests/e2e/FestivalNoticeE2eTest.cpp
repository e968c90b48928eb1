// The shopping festival's notice against the devserver's standard world,
// headless: from the home port the activity bar's festival entry opens the
// notice, whose recharge button closes it and opens the recharge screen.
// Nothing waits afterwards: no loading frame, no touch lock.

#include <algorithm>

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/events/screens/Activity1111Panel.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/PlayerServiceScreens.h"

using namespace kh;

namespace {

struct FestivalRun : test::DevRun {
    bool atHome() {
        return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // Unfolds the activity bar and taps the entry `id`; false when it is not listed.
    bool tapEntry(int id) {
        auto* home = BaseUIState::instance().screen;
        world.advance(0.1);
        if (!test::press(home->find("topLeft", "btn_limt_active/btn"))) return false;
        auto& st = BaseUIState::instance();
        const auto listed = [&st, id] {
            return std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) != st.limitOpenList.end();
        };
        if (!world.runUntil(listed, 10)) return false;
        world.advance(1.1);
        if (st.limitButtons.size() != st.limitOpenList.size()) return false;
        const auto at = std::find(st.limitOpenList.begin(), st.limitOpenList.end(), id) - st.limitOpenList.begin();
        auto* entry = dynamic_cast<LayoutNode*>(st.limitButtons[static_cast<std::size_t>(at)].get());
        world.advance(0.1);
        return entry && test::press(entry->findPath("btn").get());
    }
};

}  // namespace

TEST(FestivalNoticeE2e, TheBarOpensTheNoticeAndItsButtonLeadsToTheRechargeScreen) {
    FestivalRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    ASSERT_TRUE(run.tapEntry(Activity1111Panel::kEntry)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return Activity1111Panel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(Activity1111Panel::panel_open_flag());
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    auto notice = Activity1111Panel::panel();
    w.advance(0.1);
    ASSERT_TRUE(test::press(notice->layout->findPath("btn_pay/btn_red").get()));
    ASSERT_TRUE(w.runUntil([] { return VipPayPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(Activity1111Panel::isOpen());
    EXPECT_FALSE(Activity1111Panel::panel_open_flag());

    // The recharge screen is the services' own; once it goes nothing is left waiting.
    VipPayPanel::close();
    ASSERT_TRUE(w.runUntil([] { return !VipPayPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
