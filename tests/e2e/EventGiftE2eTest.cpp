// The slot machine and the super supply end to end against the devserver's
// standard world, headless, from the home port by real taps: the activity
// bar lists the event; its entry opens the event's screen with the server's
// figures; a spin (free while the day's free spins last) comes back with its
// prize shown, and today's supply reward is claimed and ticked and the top
// bar reads its gems; nothing is left waiting afterwards, no loading frame
// and no touch lock.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "EnglishText.h"
#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/events/CJBJSystem.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "app/kit/LayoutRowList.h"
#include "app/kit/List.h"
#include "app/events/screens/GiftScreens.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "engine/Label.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

namespace {

// Boots against a schedule of one event, reaches the home port and taps the
// event's entry on the activity bar.
struct GiftEventRun {
    GiftEventRun(int entry, const std::string& para) : server({"--quiet"}), control("127.0.0.1", server.port()), w(true) {
        auto world = devserver::standardWorld();
        world["state"]["switches"]["rows"] =
            json::array({json{{"id", entry}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", para}}});
        control.Post("/control/state?uid=10001", world["state"].dump(), "application/json");
        w.settings(test::directConnect(server));
        w.packageTables();
        w.boot();
    }
    ::testing::AssertionResult tapEntry(int entry) {
        if (!w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) || !w.runUntil([] { return test::settled(); }, 15))
            return ::testing::AssertionFailure() << "no home port: " << w.status();
        return test::tapBarEntry(w, entry);
    }
    test::DevServerProcess server;
    httplib::Client control;
    test::AppWorld w;
};

}  // namespace

TEST(EventGiftE2e, TheSuperSupplyEntryOpensTheDayListAndTodaysRewardIsClaimed) {
    // The purchase window outlasts the clock; the world's account holds the 98 pack at day 5.
    GiftEventRun run(75, "999999|0|0");
    auto& w = run.w;
    ASSERT_TRUE(run.tapEntry(75));
    ASSERT_TRUE(w.runUntil([] { return ActivityCJBJPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ActivityCJBJPanel::panel();
    EXPECT_EQ(panel->ShowType, 0);
    ASSERT_TRUE(panel->list());
    // The list lays its rows out: the second day's row.
    ASSERT_TRUE(w.runUntil([&] { return std::dynamic_pointer_cast<LayoutRow>(panel->list()->getItemAt(2)) != nullptr; }, 10));
    auto row = std::dynamic_pointer_cast<LayoutRow>(panel->list()->getItemAt(2));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->node().findPath("item_1/dui_img")->isVisible()) << "today, day 5, is open";

    // Today's reward: the claim goes out, the server takes it, the list ticks the day.
    const auto figure = [&run](const char* field) { return devserver::world::playerFigure(test::serverState(run.control), field); };
    const long long goldBefore = figure("gold"), gemsBefore = figure("cash");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return row->node().findPath("item_1/touch").get(); }));
    ASSERT_TRUE(w.runUntil([] { return CJBJSystem::instance().IsHaveReceive(0, 5); }, 10)) << w.status();
    const auto claims = test::received(run.control, "DceSuperSupplyOp");
    ASSERT_FALSE(claims.empty());
    EXPECT_NE(claims.back().find("reward_id: 5"), std::string::npos) << claims.back();
    EXPECT_TRUE(test::toasted(kh::test::english("ui_world_battle_get_suc")));
    row = std::dynamic_pointer_cast<LayoutRow>(panel->list()->getItemAt(2));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->node().findPath("item_1/dui_img")->isVisible());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    // Day 5's reward is 40 gems: the server holds 920 of the world's 880, and
    // the home port's top bar, under the supply's screen, says so; the gold
    // stays as it was.
    EXPECT_EQ(figure("cash"), gemsBefore + 40);
    EXPECT_EQ(figure("gold"), goldBefore);
    EXPECT_TRUE(w.runUntil([&] { return test::topBarText("txt_gem") == "920"; }, 5))
        << test::topBarText("txt_gem") << " gems shown, the server holds " << figure("cash");
    EXPECT_EQ(test::topBarText("txt_gold"), "1250K");

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityCJBJPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventGiftE2e, TheSlotMachineEntryOpensTheMachineAndASpinShowsItsPrize) {
    GiftEventRun run(31, "");
    auto& w = run.w;
    auto& control = run.control;
    ASSERT_TRUE(run.tapEntry(31));
    ASSERT_TRUE(w.runUntil([] { return LaohujiPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << "the machine's data leaves no frame up";
    auto panel = LaohujiPanel::panel();
    ASSERT_NE(LaohujiSystem::instance().data(), nullptr);

    // A spin: the first of the day is free and gives the world's first prize.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !LaohujiSystem::instance().RequestData.empty(); }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceOnearmedBanditRequest").size(), 1u);
    EXPECT_TRUE(LaohujiSystem::instance().isfree);
    auto result = std::dynamic_pointer_cast<engine::Label>(panel->layout->findPath("txt_result"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getString(), kh::test::english("panel_laohuji_result_win"));
    EXPECT_TRUE(panel->layout->findPath("item_1")->isVisible()) << "the prize is shown";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Close: nothing is left waiting.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !LaohujiPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The anniversary gift (its switch naming a Nagato blueprint): claimed by its
// button, the chest window shows the blueprint and the account gets it, once.
TEST(EventGiftE2e, TheAnniversaryGiftGivesTheBlueprintItsChestShows) {
    GiftEventRun run(101, "1|1101");
    auto& w = run.w;
    ASSERT_TRUE(run.tapEntry(101));
    ASSERT_TRUE(w.runUntil([] { return ThreeYearsPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ThreeYearsPanel::panel();
    EXPECT_TRUE(test::shows(*panel->layout, "Claim your anniversary gift: Nagato blueprint.")) << "the gift by its name";
    const auto papers = [&run] { return test::heldStack(test::serverState(run.control), "/fleet/papers/paperlist", 1101); };
    const long long held = papers();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return BagChestOpenPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::shows(*BagChestOpenPanel::panel()->layout, "Nagato blueprint"));
    EXPECT_EQ(papers(), held + 1) << "the blueprint the chest shows";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    BagChestOpenPanel::panel()->closePanel();
    ASSERT_TRUE(w.runUntil([] { return !BagChestOpenPanel::isOpen(); }, 5));

    // Taken once: a second claim says so and gives nothing.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_activity_like_recharge_show_txt_3")); }, 10))
        << w.status();
    EXPECT_EQ(papers(), held + 1);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
