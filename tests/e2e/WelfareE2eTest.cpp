// Welfare end to end against the devserver's standard world, headless: from
// the home port the activity button opens the welfare window on its monthly
// sign-in; today's sign-in takes the next day, shows what it gave, and the
// window follows the server's new count with no sign-in button left. A
// refused sign-in (the server's code 1) shows its text and changes nothing.
// Nothing waits afterwards: no loading frame, no touch lock.

#include <gtest/gtest.h>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/base/SceneSystem.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "app/tables/ShopTables.h"
#include "engine/Label.h"

using namespace kh;

namespace {

using test::press;

struct WelfareRun : test::DevRun {
    using DevRun::DevRun;
    bool atHome() {
        return world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // Opens the welfare window by the home port's activity button.
    bool openWelfare() {
        auto* home = BaseUIState::instance().screen;
        if (!test::pressWhenReady(world, [home] { return home->find("bottomRight", "btn_huodong/btn"); })) return false;
        return world.runUntil([] { return ActivityPanel::isOpen(); }, 10) &&
               world.runUntil([] { return test::settled(); }, 10);
    }
    long long serverSigned() {
        auto r = control.Get("/control/state?uid=10001");
        const auto s = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return s.is_object() && s.contains("welfare") ? s["welfare"].value("monthsigntake", -1LL) : -1;
    }
};

}  // namespace

TEST(WelfareE2e, TheActivityButtonOpensTheSignInAndTodaysSignInIsTaken) {
    WelfareRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    ASSERT_TRUE(run.openWelfare()) << w.status();
    auto panel = ActivityPanel::panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->data.monthsigntake(), 2);
    ASSERT_TRUE(panel->signButton() && panel->signButton()->isVisible());
    // Today's row (day 3) reads its prize; what the sign-in shows it gave
    // reads the same, and the account on the server got exactly that.
    const auto* today = test::rowShowingText(*panel->layout, kh::test::english("panel_monthSignIn_day", {3LL}));
    ASSERT_NE(today, nullptr) << "the row of day 3";
    const auto offered = test::Explorer::figuresOn(*today);
    ASSERT_FALSE(offered.empty()) << "day 3's row names its prize";
    const auto before = test::holdings(run.state());

    ASSERT_TRUE(press(panel->signButton()));
    ASSERT_TRUE(w.runUntil([] { return BagChestOpenPanel::isOpen(); }, 10)) << "the sign-in shows what it gave";
    ASSERT_TRUE(w.runUntil([&] { return panel->data.monthsigntake() == 3; }, 10)) << "the window follows the new count";
    EXPECT_EQ(run.serverSigned(), 3);
    EXPECT_EQ(test::Explorer::figuresOn(*BagChestOpenPanel::panel()->layout), offered) << "the result reads the row's prize";
    EXPECT_EQ(test::judge::changeAgainst(before, test::holdings(run.state()), offered), offered) << "the account got the prize shown";
    EXPECT_FALSE(panel->layout->findPath("btn_sign")->isVisible()) << "today is signed: no sign-in button";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    EXPECT_TRUE(ActivityPanel::isOpen()) << "the window stays open under what the sign-in gave";
    // What it gave closes by its button, back to the window.
    auto chest = BagChestOpenPanel::panel();
    ASSERT_TRUE(chest);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*chest, "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !BagChestOpenPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(ActivityPanel::isOpen() && panel->layout->isVisible()) << "back in the window it came from";
}

TEST(WelfareE2e, ARefusedSignInShowsItsTextAndChangesNothing) {
    WelfareRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    ASSERT_TRUE(run.openWelfare()) << w.status();
    ASSERT_TRUE(run.control.Get("/control/result?request=DceMonthSignTake&code=1"));
    auto panel = ActivityPanel::panel();
    ASSERT_TRUE(panel && panel->signButton());
    ASSERT_TRUE(press(panel->signButton()));
    const std::string refused = kh::test::english("panel_monthSignIn_repeat");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10));
    EXPECT_FALSE(BagChestOpenPanel::isOpen());
    EXPECT_EQ(run.serverSigned(), 2);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The rewards missed while away, a page of the welfare window: recovered for
// gold, then once more for gems, each time showing what it gave; then done.
TEST(WelfareE2e, AMissedRewardIsRecoveredForGoldThenForGems) {
    WelfareRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    ASSERT_TRUE(run.openWelfare()) << w.status();
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::Recovery); })) << w.status();
    ASSERT_EQ(p->page, ActivityPanel::Page::Recovery);
    ASSERT_EQ(p->rows.size(), 1u);
    auto caption = [&p] {
        auto* b = p->claimButton();
        auto* l = b ? dynamic_cast<engine::Label*>(b->getParent()->getChildByName("txt_name")) : nullptr;
        return l ? l->getString() : std::string();
    };
    auto shows = [](const char* name) {
        const auto& stack = PanelStack::instance().Panel_Stack;
        return !stack.empty() && stack.back().instance->panelName() == name;
    };
    // The captions name the entry's costs in the shipped recovery table.
    auto row = RecoveryDataLib::getDataById(1);
    ASSERT_TRUE(row);
    const std::pair<const char*, long long> ways[] = {{"panel_activity_recovery_gold", row->costCoin},
                                                      {"panel_activity_recovery_gems", row->costCash}};
    for (const auto& [way, cost] : ways) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(w.runUntil([&] { return caption().rfind(kh::test::english(way, {cost}), 0) == 0; }, 10)) << caption();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->claimButton(); }));
        ASSERT_TRUE(w.runUntil([&] { return shows("BagTenOpenPanel"); }, 10)) << "the recovery shows what it gave";
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
        PanelStack::instance().Panel_Stack.back().instance->closePanel();
    }
    ASSERT_TRUE(w.runUntil([&] { return !p->rows.empty() && p->rows[0].done; }, 10)) << "recovered both ways";
    EXPECT_EQ(p->claimButton(), nullptr);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The newcomer online gift: on the third registration day the home port's
// side button opens the gift screen, whose due gift the server takes once.
TEST(WelfareE2e, TheOnlineGiftButtonOpensItsScreenAndTheDueGiftIsTakenOnce) {
    WelfareRun run([](nlohmann::json& s) {
        s["player"]["regdaycount"] = 3;
        s["player"]["giftid"] = 4;
        s["player"]["wealtime"] = 1000;  // long due
    });
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("topLeft", "btn_zaixian/btn"); })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ZaiXianPanel::isOpen(); }, 10)) << w.status();
    auto p = ZaiXianPanel::panel();
    ASSERT_TRUE(p && p->rows().size() == 1 && p->rows()[0].live) << "the gift is due";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    const std::string taken = kh::test::english("panel_zaixian_wind_0");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(taken); }, 10)) << w.status();
    EXPECT_EQ(test::received(run.control, "DceWeal").size(), 1u);
    EXPECT_FALSE(p->rows()[0].live) << "taken: not offered again";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The free oil page shows what each meal gives; the noon meal, claimed by its
// button at 12:30 of the server's clock, gives that oil to the account.
TEST(WelfareE2e, AnOilMealShowsItsOilAndItsClaimGivesIt) {
    const test::WorldFileAt noon(1798547400);  // 29 December 2026, 12:30 on the server's clock
    WelfareRun run(noon.serverArgs());
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    ASSERT_TRUE(run.openWelfare()) << w.status();
    auto panel = ActivityPanel::panel();
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return panel->menuRow(ActivityPanel::Page::Oil); })) << "the Free oil tab";
    ASSERT_TRUE(w.runUntil([&] { return panel->page == ActivityPanel::Page::Oil; }, 5));
    ASSERT_EQ(panel->rows.size(), 3u);
    for (const auto& r : panel->rows) {
        ASSERT_EQ(r.rewards.size(), 1u) << r.title;
        EXPECT_EQ(r.rewards[0].name, "Oil") << r.title;
        EXPECT_EQ(r.rewards[0].count, 50) << r.title;
    }
    EXPECT_EQ(panel->rows[2].title, "Late oil (20:20-21:59)");
    const auto oil = [&] { return run.state()["player"].value("oil", -1LL); };
    const long long before = oil();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->claimButton(); })) << "the noon meal's claim";
    // The claim's answer marks the noon meal taken; the server's account is read once it is in.
    ASSERT_TRUE(w.runUntil([&] { return panel->rows[0].done && test::settled(); })) << w.status();
    EXPECT_EQ(oil(), before + 50);
}
