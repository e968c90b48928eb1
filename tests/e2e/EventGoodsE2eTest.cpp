// The military goods event end to end against the devserver's standard
// world, headless: from the home port the activity bar lists the event; its
// entry opens the event screen on the recharge rewards; the ready reward is
// claimed, the server keeps the claim, the screen shows it claimed and what
// it gave is shown. A refused purchase (the server's code 4) shows its text
// and changes nothing. Nothing waits afterwards: no loading frame, no touch lock.

#include <algorithm>

#include <gtest/gtest.h>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/base/SceneSystem.h"
#include "app/events/JZZBSystem.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "app/shell/utils/Config_LocaleText.h"

using namespace kh;

namespace {

using test::press;

struct GoodsRun : test::DevRun {
    // The military goods are off the standard schedule: the run opens them.
    GoodsRun() : DevRun(test::opening({77})) {}
    bool atHome() {
        return world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // From the home port: unfolds the activity bar and taps the military
    // goods entry; the event screen once it is up and nothing waits.
    std::shared_ptr<ActivityJZZBPanel> openMilitaryGoods() {
        if (!atHome() || !enterMilitaryGoods()) return nullptr;
        return ActivityJZZBPanel::panel();
    }
    bool enterMilitaryGoods() {
        return tapActivityEntry(77) && world.runUntil([] { return ActivityJZZBPanel::isOpen(); }, 10) &&
               world.runUntil([] { return test::settled(); }, 10);
    }
    nlohmann::json serverGoods() {
        auto r = control.Get("/control/state?uid=10001");
        const auto s = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return s.is_object() && s.contains("events") && s["events"].contains("jzzb") ? s["events"]["jzzb"] : nlohmann::json();
    }
};

}  // namespace

TEST(EventGoodsE2e, TheBarEntryOpensMilitaryGoodsAndTheReadyRewardIsClaimed) {
    GoodsRun run;
    auto& w = run.world;
    auto panel = run.openMilitaryGoods();
    ASSERT_TRUE(panel) << w.status();
    ASSERT_FALSE(panel->rows().empty());
    ASSERT_TRUE(panel->rows()[0].live) << "the first recharge reward is ready";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << "the claim shows what it gave";
    ASSERT_TRUE(w.runUntil([&] { return !panel->rows()[0].live; }, 10)) << "the screen shows the reward claimed";
    const auto goods = run.serverGoods();
    ASSERT_TRUE(goods.contains("rechargedata")) << goods.dump();
    EXPECT_EQ(goods["rechargedata"][0].value("state", 0), 2);
    EXPECT_EQ(test::received(run.control, "DceMilitaryGoodsAction").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*ActivityShowPanel::panel(), "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityShowPanel::isOpen(); }, 5));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventGoodsE2e, ARefusedPurchaseShowsItsTextAndChangesNothing) {
    GoodsRun run;
    auto& w = run.world;
    auto panel = run.openMilitaryGoods();
    ASSERT_TRUE(panel) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "tab_3/btn"); }));
    ASSERT_EQ(panel->page(), 3);
    ASSERT_TRUE(run.control.Get("/control/result?request=DceMilitaryGoodsAction&code=4"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    const std::string refused = kh::test::english("JZZB_ac_wind_4");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10));
    EXPECT_FALSE(ActivityShowPanel::isOpen());
    EXPECT_EQ(run.serverGoods()["discountdata"][0].value("count", 0), 3);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
