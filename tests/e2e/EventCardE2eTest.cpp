// The card flip and the coastal storm end to end against the devserver's
// standard world, headless: from the home port the activity bar's lucky-flip
// entry opens the board (info, then ranking); the deal button deals nine
// cards, a tap on a card turns it and shows the world's first prize there,
// and a ticket is spent; a turn the server refuses shows its text. The
// coastal storm's entry opens its screen, whose first attack is paid by a
// free fire and shows its drop; the anniversary review's sweep dialog sweeps
// a stage won before and shows what each swept battle gave, and refuses a
// stage not won. Nothing waits afterwards: no loading frame, no touch lock.

#include <algorithm>

#include <gtest/gtest.h>

#include <httplib.h>

#include "BattleSides.h"
#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/StormSystems.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/CardFlipScreens.h"
#include "app/events/screens/StormScreens.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "engine/Label.h"
#include "ToastHistory.h"
#include "app/kit/UiLayers.h"
#include "world/StateKit.h"

using namespace kh;

namespace {

// The card events (the lucky flip, the attack board, the card edition) are
// off the standard schedule: each run opens them.
struct CardRun : test::DevRun {
    explicit CardRun(std::function<void(nlohmann::json&)> seed = nullptr)
        : DevRun(test::opening({96, 97, 109, 127}, std::move(seed))) {}
    // From the home port, the screen of the bar's entry `id`, open and settled (nullptr when a step fails).
    template <class Panel>
    std::shared_ptr<Panel> openedFromBar(int id) {
        if (!homeSettled() || !tapActivityEntry(id) ||
            !world.runUntil([] { return Panel::isOpen() && test::settled(); }, 10))
            return nullptr;
        return Panel::panel();
    }
    // From the home port, the lucky flip's board, settled.
    bool openBoard() {
        return homeSettled() && tapActivityEntry(109) && world.runUntil([] { return XingYunFanPaiPanel::isOpen(); }, 10) &&
               world.runUntil([] { return test::settled(); }, 10);
    }
};

}  // namespace

TEST(EventCardE2e, TheLuckyFlipDealsAndTurnsACardFromTheActivityBar) {
    CardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openBoard()) << w.status();
    auto board = XingYunFanPaiPanel::panel();
    auto& lucky = ActivityXYFPSystem::instance();
    EXPECT_EQ(lucky.activityItemCount, 5);
    EXPECT_EQ(lucky.rank, 1) << "the ranking reply opened the board";

    // Deal, then turn the fifth card.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return board->button("btn_start"); }));
    ASSERT_TRUE(w.runUntil([&lucky] { return lucky.isStarted(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return board->card(5); }));
    ASSERT_TRUE(w.runUntil([&lucky] { return lucky.deal.openedAwards.contains(5); }, 10)) << w.status();
    EXPECT_EQ(lucky.deal.openedAwards.at(5).count(), 1) << "the world's first prize";
    EXPECT_EQ(lucky.activityItemCount, 4);
    EXPECT_EQ(board->lastOpened, 5);
    auto prize = std::dynamic_pointer_cast<engine::Label>(board->layout->findPath("board/card_5/txt_prize"));
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->getString(), "Small Gold Pack x1") << "the turned card shows its prize";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Close: nothing is left waiting.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*board, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !XingYunFanPaiPanel::isOpen(); }, 5)) << w.status();
    EXPECT_FALSE(lucky.OpenPanel);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

TEST(EventCardE2e, ATurnWithoutTicketsShowsItsTextAndTurnsNothing) {
    CardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openBoard()) << w.status();
    auto board = XingYunFanPaiPanel::panel();
    auto& lucky = ActivityXYFPSystem::instance();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return board->button("btn_start"); }));
    ASSERT_TRUE(w.runUntil([&lucky] { return lucky.isStarted(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    ASSERT_TRUE(run.control.Get("/control/result?request=DceCenterLuckyCard&code=5"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return board->card(2); }));
    const std::string refused = kh::test::english("panel_ActivityXYFP_error_1");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10)) << w.status();
    EXPECT_FALSE(lucky.deal.openedAwards.contains(2));
    EXPECT_EQ(lucky.activityItemCount, 5) << "no ticket spent";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventCardE2e, TheCoastalStormAttacksWithAFreeFireAndShowsWhatItGave) {
    CardRun run;
    auto& w = run.world;
    auto screen = run.openedFromBar<ActivityHAFBPanel>(97);
    ASSERT_TRUE(screen) << w.status();
    auto& storm = ActivityHAFBSystem::instance();
    ASSERT_TRUE(storm.state.self_info);
    EXPECT_EQ(storm.state.self_info->free_fire(), 3);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("btn_attack_1"); }));
    ASSERT_TRUE(w.runUntil([&storm] { return storm.state.score() == 10; }, 10)) << w.status();
    EXPECT_EQ(storm.state.self_info->free_fire(), 2) << "the free fire paid for it";
    EXPECT_EQ(screen->result, "Small Gold Pack x1");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The score of 10 reaches the first score reward (its row's gift 5101:
    // 10000 gold, a 1-hour speed-up), which the account gets once claimed;
    // the second, at 50, offers no claim yet.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*screen, "btn_reward/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityHAFBRewardPanel::isOpen(); }, 5)) << w.status();
    auto rewards = ActivityHAFBRewardPanel::panel();
    const auto rowText = [&](const std::string& row) {
        auto* l = dynamic_cast<engine::Label*>(test::at(*rewards, row + "/txt"));
        return l ? l->getString() : std::string("(none)");
    };
    EXPECT_EQ(rowText("row_1"), "10 points: Gold x10000, Speed-up (1 h) x1") << "what the claim below gives";
    EXPECT_FALSE(test::at(*rewards, "row_2/btn")->isVisible()) << "a score of 10 is short of 50";
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*rewards, "row_1/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Claimed!"); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 10000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 1);
    EXPECT_TRUE(w.runUntil([&] { return !test::at(*rewards, "row_1/btn")->isVisible(); }, 5)) << "claimed";
    EXPECT_EQ(rowText("row_1"), "10 points: Gold x10000, Speed-up (1 h) x1 (claimed)");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*rewards, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityHAFBRewardPanel::isOpen(); }, 5)) << w.status();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*screen, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityHAFBPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The thunder bombing's free shots are its free bombs: the screen shows them and
// prices a shot "free" while one is left; that shot takes no gems, the next one
// shows its gem price and takes it. Its result is drawn clear of the toast line.
TEST(EventCardE2e, TheThunderBombingSpendsItsShownFreeBombBeforeGems) {
    CardRun run;
    auto& w = run.world;
    auto screen = run.openedFromBar<ActivityLTHZPanel>(127);
    ASSERT_TRUE(screen) << w.status();
    const auto label = [&](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(*screen, path));
        return l ? l->getString() : std::string("(none)");
    };
    const auto gems = [&] { return devserver::world::playerFigure(run.state(), "cash"); };
    EXPECT_EQ(label("txt_free"), "Free bombs: 1");
    EXPECT_EQ(label("btn_attack_1/txt_cost"), "Free (a free bomb)");
    EXPECT_EQ(label("btn_attack_2/txt_cost"), "Free (a free bomb)");
    const long long before = gems();

    auto mark = test::toastMark();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("btn_attack_1"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityLTHZSystem::instance().state.score() == 10; }, 10)) << w.status();
    EXPECT_EQ(gems(), before) << "the free bomb paid for the shot";
    EXPECT_EQ(run.state()["events"]["thunderBombing"].value("free_bomb", -1), 0);
    EXPECT_EQ(label("txt_free"), "Free bombs: 0");
    EXPECT_EQ(label("btn_attack_1/txt_cost"), "50 gems");
    EXPECT_EQ(label("btn_attack_2/txt_cost"), "450 gems");
    EXPECT_EQ(label("txt_result"), "Small Gold Pack x1");
    EXPECT_TRUE(test::toastsSince(mark).empty()) << "a free shot says nothing of a price";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    mark = test::toastMark();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("btn_attack_2"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityLTHZSystem::instance().state.score() == 110; }, 10)) << w.status();
    EXPECT_EQ(gems(), before - 450) << "no free bomb left: the ten shots take their price";
    EXPECT_EQ(label("txt_result"), "Small Gold Pack x10");
    EXPECT_TRUE(test::shownAmong(test::toastsSince(mark), "Bought for 450 gems."));
    // The result line and the toasts shown with it do not cover each other.
    auto* result = test::at(*screen, "txt_result");
    ASSERT_TRUE(result);
    const auto resultBox = result->getCascadeBoundingBox();
    int toasts = 0;
    for (const auto& t : UiLayers::instance().layer(UiLayers::Alert)->getChildren()) {
        if (!t || !t->isVisible()) continue;
        ++toasts;
        EXPECT_FALSE(t->getCascadeBoundingBox().intersectsRect(resultBox)) << "the result is drawn over a toast";
    }
    EXPECT_GT(toasts, 0) << "the price toast is up";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// A free bomb pays for ten shots as for one: the screen priced them "free".
TEST(EventCardE2e, TheThunderBombingsTenShotsWithAFreeBombLeftTakeNoGems) {
    CardRun run;
    auto& w = run.world;
    auto screen = run.openedFromBar<ActivityLTHZPanel>(127);
    ASSERT_TRUE(screen) << w.status();
    const long long before = devserver::world::playerFigure(run.state(), "cash");
    const auto mark = test::toastMark();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("btn_attack_2"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityLTHZSystem::instance().state.score() == 100; }, 10)) << w.status();
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "cash"), before);
    EXPECT_EQ(run.state()["events"]["thunderBombing"].value("free_bomb", -1), 0);
    EXPECT_TRUE(test::toastsSince(mark).empty());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventCardE2e, TheAnniversaryReviewSweepsAStageAndShowsWhatItGave) {
    // The first stage was won before; its free challenge and one bought book are left.
    CardRun run([](nlohmann::json& state) {
        state["events"]["anniversaryReview"] = {
            {"books", {{"free_low_challenge", 1}, {"low_buyed_no", 1}, {"mid_buyed_no", 0}, {"high_buyed_no", 0}}},
            {"items", nlohmann::json::object()},
            {"wins", {1}}};
    });
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(96)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivitySZNHGPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto& review = ActivitySZNHGSystem::instance();
    ASSERT_TRUE(review.pkgData.has());
    EXPECT_EQ(review.pkgData->act_info().challenge_books().free_low_challenge(), 1);

    // The first stage's sweep dialog: two fights spend the free challenge and the book.
    auto screen = ActivitySZNHGPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("stage_1/btn_sweep"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivitySZNHGSweepPanel::isOpen(); }, 5)) << w.status();
    auto dialog = ActivitySZNHGSweepPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return dialog->button("count/add/btn"); }));
    EXPECT_EQ(dialog->count, 2);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return dialog->button("btn_sweep/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivitySZNHGSweepResultPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(ActivitySZNHGSweepPanel::isOpen()) << "the result replaces the dialog";
    EXPECT_EQ(ActivitySZNHGSweepResultPanel::panel()->lines.size(), 2u);
    EXPECT_EQ(review.getCountByID(17), 2) << "the stage's event item, one a battle";
    EXPECT_EQ(review.pkgData->act_info().challenge_books().free_low_challenge(), 0);
    EXPECT_EQ(review.booksOf(1), 0);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The second stage was never won: its dialog says so and sends nothing.
    auto result = ActivitySZNHGSweepResultPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*result, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivitySZNHGSweepResultPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("stage_2/btn_sweep"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivitySZNHGSweepPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return ActivitySZNHGSweepPanel::panel()->button("btn_sweep/btn"); }));
    const std::string notWon = kh::test::english("panel_ActivitySZNHG_sweep_not_won");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(notWon); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventCardE2e, AnAnniversaryFightPlaysItsBattleAndTheEventOpensAgainAfter) {
    CardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(96)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivitySZNHGPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    auto screen = ActivitySZNHGPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen->button("stage_1/btn_fight"); }));
    EXPECT_EQ(ActivitySZNHGSystem::instance().EnemyType, 1);
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_FALSE(ActivitySZNHGPanel::isOpen()) << "the battle closes the event screen";
    const auto enemy = BattleSystem::instance().getRightTeam();
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->name, kh::test::english("panel_ActivitySZNHG_enemy_name_1"))
        << "the first edition's first fleet";
    // The line-up against the tier's fleet of its table: a Pirate Raider and a Pirate Flagship.
    const auto sides = kh::test::battleSides();
    EXPECT_EQ(sides.mine, kh::test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9001, 9002}));
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(test::press(result->layout->findPath("btn_ok").get()));

    // Back at the home port the running event opens again, with the fight counted.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && ActivitySZNHGPanel::isOpen(); }, 30))
        << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(ActivitySZNHGSystem::instance().getCountByID(17), 1) << "the first stage's event item";
}
