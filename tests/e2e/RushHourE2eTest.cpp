// The rush-hour ladder end to end against the devserver's standard world,
// headless: from the combat-mode hub's card to the ladder, a fight
// against the first opponent, its result and its replay in the battle
// scene, and back on the ladder with the star won; the shop's goods bought
// for honour and a fight bought; a bet in the points phase. Nothing left
// waiting. The ladder's step follows the server's calendar, so each case
// starts the server's clock on a day of the step it needs.

#include <algorithm>

#include <gtest/gtest.h>

#include <httplib.h>

#include "BattleSides.h"
#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "CrossServerList.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutRowList.h"
#include "world/StateKit.h"

using namespace kh;

namespace {

using test::press;

struct RushHourRun : test::WorldFileAt, test::DevRun {
    explicit RushHourRun(long long wall) : WorldFileAt(wall, 50), DevRun(nullptr, serverArgs()) {}
};

bool rushResultOpen() { return RushHourOverPanel::isOpen() || RushHourJFSOverPanel::isOpen(); }

engine::Node* rushResultButton(const std::string& path) {
    if (auto p = RushHourOverPanel::panel()) return p->layout->findPath(path).get();
    if (auto p = RushHourJFSOverPanel::panel()) return p->layout->findPath(path).get();
    return nullptr;
}

// Days of the shipped calendar (a season from the 1st at 10:00, 26 days of
// ranking, three of points, each ending at 22:00): 3 and 28 January 2027, noon.
constexpr long long kRushRankingDay = 1798977600, kRushPointsDay = 1801137600;

// The home port's versus button opens the hub, whose ladder card opens the
// ladder over it.
void rushOpenLadder(test::DevRun& run) {
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    const auto l = kfactivity::getOpenList();
    EXPECT_EQ(std::find(l.begin(), l.end(), kfactivity::KFA_order_index_JFSK), l.end()) << "the cross-server list lists no ladder";

    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(home && press(home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    ASSERT_TRUE(test::touchNode(test::hubCardInView("rushhour", [&w] { w.advance(1.0 / 30); })));
    ASSERT_TRUE(w.runUntil([] { return RushHourPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub lies beneath the ladder";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// A toast of this text is up.
bool rushToastShown(const std::string& text) {
    if (!GlobalSystem::find()) return false;
    for (const auto& t : GlobalSystem::instance().toastStack())
        if (auto node = t.lock(); node && test::shows(*node, text)) return true;
    return false;
}

// A button of the open ladder, once nothing waits over it.
engine::Node* rushLadderButton(const std::string& path) {
    auto p = RushHourPanel::panel();
    return p && test::settled() ? p->layout->findPath(path).get() : nullptr;
}

// The first opponent's button of the open ladder, once the ladder's tick has
// run (it may ask for the state again, and a fight needs the spacing that
// counts from the screen's opening), the state reply has drawn the rows and
// nothing waits over the screen.
engine::Node* rushFirstRowButton() {
    auto p = RushHourPanel::panel();
    if (!p || RushHourSystem::instance().counter <= RushHourSystem::SecondLimit || !test::settled()) return nullptr;
    return test::listRowNode(p->rowList(), 0, "btn_fight/btn");
}

}  // namespace

TEST(RushHourE2e, TheHubsCardOpensTheLadderAndAFightIsReplayedAndBackOnTheLadder) {
    RushHourRun run(kRushRankingDay);
    auto& w = run.world;
    rushOpenLadder(run);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(test::pressWhenReady(w, rushFirstRowButton)) << w.status() << test::settled();
    ASSERT_TRUE(w.runUntil(rushResultOpen, 10)) << w.status();
    EXPECT_EQ(run.state()["rushHour"].value("star", 0), 1) << "the won fight brought a star";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return rushResultButton("btn_replay/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    // The replay is the fight fought: the line-up against Ashcombe's fleet of level 24.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9003, 9003, 9003}));
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverRushHourWinPanel");
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && RushHourPanel::isOpen(); }, 30)) << w.status();
    EXPECT_TRUE(run.state()["rushHour"]["records"][0].value("is_win", false));
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the ladder came from the hub and comes back over it";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(RushHourSystem::instance().star, 1);
}

TEST(RushHourE2e, TheLaddersShopSellsForHonourAndTheDialogBuysAFight) {
    RushHourRun run(kRushRankingDay);
    auto& w = run.world;
    rushOpenLadder(run);
    if (HasFatalFailure()) return;
    const int honour = PlayerOptData::instance().getRush_honor();
    ASSERT_EQ(honour, 500) << "the login record carries the honour";

    ASSERT_TRUE(test::pressWhenReady(w, [] { return rushLadderButton("btn_shop/btn"); })) << test::settled();
    ASSERT_TRUE(w.runUntil([] {
        auto p = RushHourShopPanel::panel();
        return p && test::listRowNode(p->rowList(), 0, "btn_go/btn") != nullptr;
    }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::listRowNode(RushHourShopPanel::panel()->rowList(), 0, "btn_go/btn");
    }));
    ASSERT_TRUE(w.runUntil([honour] { return PlayerOptData::instance().getRush_honor() == honour - 100; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_EQ(run.state()["player"].value("rush_honor", 0), honour - 100);
    EXPECT_TRUE(RushHourShopPanel::isOpen()) << "the shop stays open for the next purchase";

    // A purchase the server refuses: its toast, the honour and the bag as they were.
    ASSERT_TRUE(run.control.Get("/control/result?request=DceRushHourOp&code=14"));
    const auto bagBefore = run.state()["bag"];
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::listRowNode(RushHourShopPanel::panel()->rowList(), 0, "btn_go/btn");
    }));
    const std::string refused = kh::test::english("panel_rushhour_error_wind_14");
    ASSERT_TRUE(w.runUntil([&] { return rushToastShown(refused); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_EQ(PlayerOptData::instance().getRush_honor(), honour - 100);
    EXPECT_EQ(run.state()["bag"], bagBefore);
    ASSERT_TRUE(run.control.Get("/control/result?request=DceRushHourOp&code=-1"));

    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto p = RushHourShopPanel::panel();
        return p ? p->layout->findPath("btn_close").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return !RushHourShopPanel::isOpen(); }, 5));

    ASSERT_TRUE(test::pressWhenReady(w, [] { return rushLadderButton("btn_buy/btn"); })) << test::settled();
    ASSERT_TRUE(w.runUntil([] { return RushHourBuyAlert::isOpen(); }, 5));
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return RushHourBuyAlert::panel()->layout->findPath("btn_ok/btn").get();
    }));
    ASSERT_TRUE(w.runUntil([] { return RushHourSystem::instance().buy_challenge_count == 1; }, 10)) << w.status();
    EXPECT_EQ(run.state()["rushHour"].value("bought", 0), 1);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

TEST(RushHourE2e, InThePointsPhaseTheLadderTakesABetOnAListedPlayer) {
    RushHourRun run(kRushPointsDay);
    auto& w = run.world;
    rushOpenLadder(run);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(test::pressWhenReady(w, rushFirstRowButton)) << w.status() << test::settled();
    ASSERT_TRUE(w.runUntil([] { return RushHourSystem::instance().bet_rank != 0; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_EQ(RushHourSystem::instance().bet_name, RushHourSystem::instance().opponent_list[0].name());
    EXPECT_NE(run.state()["rushHour"].value("betRank", 0), 0);
    EXPECT_FALSE(rushResultOpen()) << "a bet is no fight";
    EXPECT_TRUE(RushHourPanel::isOpen());
}

// A points phase that lists the player among its players: the player's own
// row reads "You" and takes no press, while a rival's row offers its fight.
TEST(RushHourE2e, InThePointsPhaseThePlayersOwnRowOffersNoFight) {
    test::DevRun run({"--quiet", "--world", test::sourceDir() + "/devserver/worlds/rush-hour-points.json"});
    auto& w = run.world;
    rushOpenLadder(run);
    if (HasFatalFailure()) return;
    auto ladder = RushHourPanel::panel();
    ASSERT_TRUE(w.runUntil([] { return RushHourSystem::instance().IsInJFS(); }, 10)) << "the player is listed";
    const auto& players = RushHourSystem::instance().opponent_list;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const bool own = players[i].uid() == IODefines::instance().uid;
        SCOPED_TRACE(players[i].name());
        ASSERT_TRUE(w.runUntil([&] { return test::listRowNode(ladder->rowList(), static_cast<int>(i), "btn_fight/btn") != nullptr; }, 10));
        auto* caption = test::listRowNode(ladder->rowList(), static_cast<int>(i), "btn_fight/txt_name");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(test::shows(*caption, own ? "You" : "Fight"));
        auto* button = dynamic_cast<engine::Button*>(test::listRowNode(ladder->rowList(), static_cast<int>(i), "btn_fight/btn"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), !own);
    }
}

// The all-server welfare the server has on offer: announced after the login,
// its home-port button opens the welfare list, and a claimed gift pays its
// package (10000 gold for the first) and leaves the list on the server too.
TEST(RushHourE2e, TheWelfareOnOfferOpensFromTheHomePortAndAClaimPaysItsGift) {
    struct WelfareRun : test::WorldFileAt, test::DevRun {
        WelfareRun()
            : WorldFileAt(kRushRankingDay, 50, [](nlohmann::json& s) { s["rushHour"]["welfareOnOffer"] = true; }),
              DevRun(nullptr, serverArgs()) {}
    } run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(w.runUntil([&] {
        auto* b = home->find("topRight", "btn_rushhour");
        return b != nullptr && b->isVisible();
    }, 10)) << "the welfare's button shows once the server announced it";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("topRight", "btn_rushhour/btn"); }));
    ASSERT_TRUE(w.runUntil([] {
        auto p = RushHourRankQuanFuPanel::panel();
        return p && test::listRowNode(p->rowList(), 0, "btn_go/btn") != nullptr;
    }, 10)) << w.status();
    ASSERT_EQ(RushHourRankQuanFuPanel::panel()->rows().size(), 2u);

    // The record keeps its gold as text.
    const auto goldOf = [](const nlohmann::json& s) {
        const auto& g = s["player"]["gold"];
        return g.is_string() ? std::stoll(g.get<std::string>()) : g.get<long long>();
    };
    const long long gold = goldOf(run.state());
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        return test::listRowNode(RushHourRankQuanFuPanel::panel()->rowList(), 0, "btn_go/btn");
    }));
    const std::string got = kh::test::english("panel_rushhour_fuli_got");
    ASSERT_TRUE(w.runUntil([&] { return rushToastShown(got); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_EQ(RushHourRankQuanFuPanel::panel()->rows().size(), 1u);
    const auto server = run.state();
    EXPECT_EQ(goldOf(server), gold + 10000);
    EXPECT_EQ(server["rushHour"]["welfare"].size(), 1u);
}

// The ladder's rewards: each row names what its claim brings, and the first
// grade's claim (the commander holds the first grade) changes the account by
// exactly what its row lists; the row then reads claimed.
TEST(RushHourE2e, TheRewardsListNamesEachGiftAndAClaimGivesWhatItsRowLists) {
    RushHourRun run(kRushRankingDay);
    auto& w = run.world;
    rushOpenLadder(run);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(test::pressWhenReady(w, [] { return rushLadderButton("btn_award/btn"); })) << test::settled();
    auto claimButton = [] {
        auto p = RushHourAwardPanel::panel();
        return p ? test::listRowNode(p->rowList(), 0, "btn_go/btn") : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return claimButton() != nullptr && bool(test::settled()); }, 10)) << w.status();
    const auto& rows = RushHourAwardPanel::panel()->rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const RushHourRow& r) { return r.info.empty(); }))
        << "every reward names its gift";
    auto* shown = dynamic_cast<engine::Label*>(test::listRowNode(RushHourAwardPanel::panel()->rowList(), 0, "txt_info"));
    ASSERT_NE(shown, nullptr);
    const std::string listed = shown->getString();

    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, claimButton));
    ASSERT_TRUE(w.runUntil([] {
        return !RushHourSystem::instance().got_grade_rewards.empty() && bool(test::settled());
    }, 10)) << w.status();
    const auto after = run.state();
    const auto figure = [](const nlohmann::json& s, const char* f) { return devserver::world::playerFigure(s, f); };
    const long long gold = figure(after, "gold") - figure(before, "gold");
    const long long speedUps = devserver::world::bagHeld(after, 1004) - devserver::world::bagHeld(before, 1004);
    EXPECT_EQ(listed, kh::test::english("panel_bag_ten_resource_3") + " x" + std::to_string(gold) + ", " +
                          kh::test::english("Config_item_1_1004") + " x" + std::to_string(speedUps))
        << "the row lists what the claim gave";
    EXPECT_GT(gold, 0);
    EXPECT_EQ(RushHourAwardPanel::panel()->rows().front().action, kh::test::english("panel_rushhour_award_got"));
}
