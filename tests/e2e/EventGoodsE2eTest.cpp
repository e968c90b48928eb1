// The military goods event end to end against the devserver's standard
// world, headless: from the home port the activity bar lists the event; its
// entry opens the event screen on the recharge rewards; the ready reward is
// claimed, the server keeps the claim, the screen shows it claimed and what
// it gave is shown. A refused purchase (the server's code 4) shows its text
// and changes nothing. An exchange and its confirm pay the row's tokens and
// fill the server's bag. Nothing waits afterwards: no loading frame, no touch lock.

#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

#include <httplib.h>

#include "EnglishText.h"
#include "ActivityBarRun.h"
#include "world/StateKit.h"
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
    long long serverFigure(const char* field) { return devserver::world::playerFigure(test::serverState(control), field); }
    long long serverBag(int id) {
        auto r = control.Get("/control/state?uid=10001");
        const auto s = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        if (!s.is_object() || !s.contains("bag") || !s["bag"].contains("items")) return 0;
        for (const auto& e : s["bag"]["items"])
            if (e.value("id", 0) == id) return e.value("count", 0LL);
        return 0;
    }
};

// The reward display's cells as the player reads them: each shown cell's name and count.
std::vector<std::pair<std::string, std::string>> shownRewards() {
    std::vector<std::pair<std::string, std::string>> out;
    auto p = ActivityShowPanel::panel();
    for (int i = 1; p && i <= ActivityShowPanel::kCells; ++i) {
        const std::string cell = "middle/item_" + std::to_string(i);
        auto* node = test::at(*p, cell);
        auto* name = dynamic_cast<engine::Label*>(test::at(*p, cell + "/item_name"));
        auto* count = dynamic_cast<engine::Label*>(test::at(*p, cell + "/item_count/txt_num"));
        if (node && node->isVisible() && name && count) out.emplace_back(name->getString(), count->getString());
    }
    return out;
}

}  // namespace

TEST(EventGoodsE2e, TheBarEntryOpensMilitaryGoodsAndTheReadyRewardIsClaimed) {
    GoodsRun run;
    auto& w = run.world;
    auto panel = run.openMilitaryGoods();
    ASSERT_TRUE(panel) << w.status();
    ASSERT_FALSE(panel->rows().empty());
    ASSERT_TRUE(panel->rows()[0].live) << "the first recharge reward is ready";
    EXPECT_TRUE(test::shows(*panel->layout, "Recharge 60  Gems x20")) << panel->rows()[0].name;
    const long long gems = run.serverFigure("cash"), speedUps = run.serverBag(1005);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << "the claim shows what it gave";
    ASSERT_TRUE(w.runUntil([&] { return !panel->rows()[0].live; }, 10)) << "the screen shows the reward claimed";
    // What it shows it gave (the row's gift) is what the account got.
    const std::vector<std::pair<std::string, std::string>> shown = {{"Gems", "20"}, {"Speed-up (8 h)", "2"}};
    EXPECT_EQ(shownRewards(), shown);
    EXPECT_EQ(run.serverFigure("cash"), gems + 20);
    EXPECT_EQ(run.serverBag(1005), speedUps + 2);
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

// The exchange tab names the shipped row's goods and tokens; the row's
// exchange and its confirm take 5 Supply Medals and 2 Supply Stars of the 20
// each held and put 2 speed-ups into the server's bag; the screen shows the
// tokens left and the exchange counted.
TEST(EventGoodsE2e, AnExchangeConfirmedTakesTheRowsTokensAndFillsTheBag) {
    GoodsRun run;
    auto& w = run.world;
    auto panel = run.openMilitaryGoods();
    ASSERT_TRUE(panel) << w.status();
    const long long held = run.serverBag(1004);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "tab_4/btn"); }));
    ASSERT_EQ(panel->page(), 4);
    ASSERT_FALSE(panel->rows().empty());
    EXPECT_EQ(panel->rows()[0].name, "Speed-up (1 h) x2");
    EXPECT_EQ(panel->rows()[0].state, "Costs 5 Supply Medal + 2 Supply Star  0/5");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityJZZBExchangeAlert::isOpen(); }, 10));
    auto alert = ActivityJZZBExchangeAlert::panel();
    auto* cost = dynamic_cast<engine::Label*>(alert->layout->findPath("middle/count_1").get());
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getString(), "Supply Medal X5");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*alert, "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return run.serverBag(1004) == held + 2; }, 10))
        << "the goods join the server's bag: " << run.serverGoods().dump();
    const auto goods = run.serverGoods();
    EXPECT_EQ(goods.value("itmenum1", 0), 15);
    EXPECT_EQ(goods.value("itmenum2", 0), 18);
    ASSERT_TRUE(w.runUntil([&] { return panel->rows()[0].state == "Costs 5 Supply Medal + 2 Supply Star  1/5"; }, 10))
        << panel->rows()[0].state;
    auto* info = dynamic_cast<engine::Label*>(panel->layout->findPath("txt_info").get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "Recharged 100   Supply Medal 15   Supply Star 18");
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << "the exchange shows what it gave";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*ActivityShowPanel::panel(), "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityShowPanel::isOpen(); }, 5));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The power contest (a new server's, its entry listed in the contest's
// window) reads the commander's power as the top bar shows it; the grade it
// reaches is claimed, and the gift that grade's row shows is what the account
// gets. The grade above the power offers no claim.
TEST(EventGoodsE2e, ThePowerContestReadsTheTopBarsPowerAndItsGradeGivesWhatItShows) {
    test::DevRun run(test::opening({69}, [](nlohmann::json& s) {
        s["player"]["serverstarttime"] = static_cast<long long>(std::time(nullptr)) - 3 * 86400;
    }));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    const std::string power = test::topBarText("txt_fighting_capacity");
    ASSERT_TRUE(run.tapActivityEntry(69)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityPowerContestPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ActivityPowerContestPanel::panel();
    EXPECT_EQ(power, "Power 3745") << "the top bar";
    auto* info = dynamic_cast<engine::Label*>(test::at(*panel, "txt_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString().rfind("Your power 3745   ", 0), 0u) << info->getString() << ": the contest reads the same power";
    const auto rows = panel->rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Power 3000  Gold x20000");
    EXPECT_TRUE(rows[0].live);
    EXPECT_FALSE(rows[1].live) << "power 5000 is not reached";
    const long long gold = devserver::world::playerFigure(run.state(), "gold"),
                    speedUps = devserver::world::bagHeld(run.state(), 1004);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Power reward claimed."); }, 10)) << w.status();
    // Grade 3000's gift: 20000 gold and two 1-hour speed-ups.
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "gold"), gold + 20000);
    EXPECT_EQ(devserver::world::bagHeld(run.state(), 1004), speedUps + 2);
    EXPECT_TRUE(w.runUntil([&] { return !panel->rows()[0].live; }, 5)) << "claimed";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
