// The side modes at level 140 against the local server, played from the
// combat-mode hub's cards by touches, each screen read before the press and
// after it: the quiz marks a wrong answer wrong and the right one right;
// the cruise's islands each show the island asked; the oil field's
// first-win reward of a stage is claimed once and reads claimed; the fleet
// race's bet reads the fleet chosen and stays after the screen is opened
// again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/services/WarehouseSystem.h"
#include "app/campaign/screens/RaceShipScreens.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// The hub's card of `mode` (a PvE one), pressed from the home port.
::testing::AssertionResult openCard(test::LoopRun& run, const std::string& mode) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    if (!run.tapHubCard(mode, true)) return ::testing::AssertionFailure() << "no card " << mode << ": " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The commander's gold in the account's state (kept as a number or its text).
long long goldOf(const json& state) {
    const auto& g = state["player"]["gold"];
    return g.is_string() ? std::stoll(g.get<std::string>()) : g.get<long long>();
}

}  // namespace

// The quiz's first question (whose answer is its first choice) answered with
// the second choice reads wrong and names the answer; the second question
// answered with its own right choice reads right.
TEST(PlayLoopPveE2e, TheQuizMarksAWrongAnswerWrongAndARightOneRight) {
    test::LoopRun run;
    ASSERT_TRUE(openCard(run, "question"));
    ASSERT_TRUE(run.until([] { return GuardQuestionPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<GuardQuestionPanel>("btn_start/btn_red"));
    ASSERT_TRUE(run.until([] { return test::at(*GuardQuestionPanel::panel(), "question")->isVisible(); })) << run.world.status();
    EXPECT_EQ(shownAt<GuardQuestionPanel>("question/txt_result"), "");
    struct Answer {
        int choice;
        std::string mark;
    };
    const Answer answers[] = {{2, english("panel_question_wrong", {1LL})}, {2, english("panel_question_right")}};
    for (const auto& a : answers) {
        const std::string before = shownAt<GuardQuestionPanel>("question/txt_index");
        ASSERT_TRUE(run.tapOn<GuardQuestionPanel>("question/btn_answer_" + std::to_string(a.choice) + "/btn_blue"));
        ASSERT_TRUE(run.until([&] { return shownAt<GuardQuestionPanel>("question/txt_index") != before; })) << run.world.status();
        EXPECT_EQ(shownAt<GuardQuestionPanel>("question/txt_result"), a.mark) << before;
    }
}

// Each island of the cruise pressed shows the island asked, and the server
// was asked for that island's reward.
TEST(PlayLoopPveE2e, EachCruiseIslandPressedShowsTheIslandAsked) {
    test::LoopRun run;
    ASSERT_TRUE(openCard(run, "cruise"));
    ASSERT_TRUE(run.until([] { return OceanCruisePanel::isOpen(); })) << run.world.status();
    std::string previous;
    for (int island : {2, 3}) {
        SCOPED_TRACE(island);
        ASSERT_TRUE(run.tapOn<OceanCruisePanel>("island_" + std::to_string(island) + "/btn"));
        ASSERT_TRUE(run.until([&] { return OceanIslandPanel::isOpen() && OceanIslandPanel::panel()->island == island; }))
            << run.world.status();
        const auto asked = test::received(run.control, "DceOceanCruiseRefreshReward");
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked.back().find("portid: " + std::to_string(island)), std::string::npos) << asked.back();
        const std::string title = shownAt<OceanIslandPanel>("txt_title");
        EXPECT_NE(title, previous) << "each island reads its own name";
        previous = title;
        OceanIslandPanel::close();
        ASSERT_TRUE(run.until([] { return !OceanIslandPanel::isOpen(); }));
    }
}

// A cruise sent by touches costs what the send screen shows: island 1's
// haul collected, its ship sent from the island's screen as it stands for
// the first kind's 2 hours, the server takes the 1000 gold the screen reads
// and keeps the island cruising; island 5 then sends an item of the bag,
// which the server takes out of it and the client's bag counts one fewer.
TEST(PlayLoopPveE2e, ACruiseSentByTouchCostsWhatItsScreenShows) {
    test::LoopRun run;
    ASSERT_TRUE(openCard(run, "cruise"));
    ASSERT_TRUE(run.until([] { return OceanCruisePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<OceanCruisePanel>("island_1/btn"));
    ASSERT_TRUE(run.until([] { return OceanIslandPanel::isOpen() && OceanIslandPanel::panel()->island == 1; })) << run.world.status();
    const auto idle = [] {
        const auto& c = OceanCruiseSystem::instance();
        return c.islandsData && c.islandsData->count(1) && c.islandsData->at(1).idle();
    };
    ASSERT_FALSE(idle()) << "the haul of island 1 waits";
    const auto piecesHeld = [&run] {
        for (const auto& p : run.state()["fleet"]["paperPieces"].value("paperpiecelist", json::array()))
            if (p.value("id", 0) == 110101) return p.value("count", 0);
        return 0;
    };
    const int piecesBefore = piecesHeld();
    ASSERT_TRUE(run.tapOn<OceanIslandPanel>("btn_get/btn_red"));
    ASSERT_TRUE(run.until([&] { return idle() && BagTenOpenPanel::isOpen(); })) << run.world.status();
    // Nagato's 4 hours: four of the pieces of its blueprint, by their name, kept by the server.
    EXPECT_TRUE(test::shows(*BagTenOpenPanel::panel()->layout, "Nagato blueprint piece")) << "the haul names the piece";
    EXPECT_EQ(piecesHeld(), piecesBefore + 4);
    ASSERT_TRUE(run.tapOn<BagTenOpenPanel>("btn_ok")) << "the haul shown, then closed";
    ASSERT_TRUE(run.until([] { return !BagTenOpenPanel::isOpen(); })) << run.world.status();
    // The island's screen, still open, shows it idle with its Send.
    ASSERT_TRUE(run.tapOn<OceanIslandPanel>("green/btn"));
    ASSERT_TRUE(run.until([] { return OceanCruiseChoosePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<OceanCruiseChoosePanel>("txt_cost"), english("panel_ocean_cruise_cost", {1000LL}));
    EXPECT_EQ(shownAt<OceanCruiseChoosePanel>("txt_island"), english("Config_oceanCruisePortData_1_1")) << "the island by its name";
    const long long gold = goldOf(run.state());
    ASSERT_TRUE(run.tapOn<OceanCruiseChoosePanel>("btn_start/btn_red"));
    ASSERT_TRUE(run.until([] { return !OceanCruiseChoosePanel::isOpen(); })) << run.world.status();
    const auto s = run.state();
    EXPECT_EQ(goldOf(s), gold - 1000);
    bool cruising = false;
    for (const auto& d : s["pve"]["cruise"]["ports"]["datas"])
        if (d.value("portid", 0) == 1) cruising = d.value("cruiseduration", 0) == 2 && d.value("cruisetype", 0) == 1;
    EXPECT_TRUE(cruising) << s["pve"]["cruise"]["ports"].dump();

    // Island 5 sends an item of the bag, which no screen has read yet.
    ASSERT_TRUE(run.tapOn<OceanIslandPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !OceanIslandPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<OceanCruisePanel>("island_5/btn"));
    ASSERT_TRUE(run.until([] { return OceanIslandPanel::isOpen() && OceanIslandPanel::panel()->island == 5; })) << run.world.status();
    ASSERT_TRUE(run.tapOn<OceanIslandPanel>("green/btn"));
    ASSERT_TRUE(run.until([] { return OceanCruiseChoosePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.until([] { return shownAt<OceanCruiseChoosePanel>("txt_item") != english("panel_ocean_cruise_none"); }))
        << "the bag's items offered";
    const auto bagBefore = run.state();
    ASSERT_TRUE(run.tapOn<OceanCruiseChoosePanel>("btn_start/btn_red"));
    ASSERT_TRUE(run.until([] { return !OceanCruiseChoosePanel::isOpen(); })) << run.world.status();
    int sent = 0;
    const auto after = run.state();
    for (const auto& d : after["pve"]["cruise"]["ports"]["datas"])
        if (d.value("portid", 0) == 5 && d.value("cruiseduration", 0) > 0) sent = d.value("itemid", 0);
    ASSERT_GT(sent, 0) << "island 5 sails with an item of the bag: " << after["pve"]["cruise"]["ports"].dump();
    const long long left = devserver::world::bagHeld(bagBefore, sent) - 1;
    EXPECT_EQ(devserver::world::bagHeld(after, sent), left) << "the server takes the item sent";
    EXPECT_TRUE(run.until([&] { return WarehouseSystem::getItemCount(sent) == left; })) << "the bag shows " << WarehouseSystem::getItemCount(sent);
}

// The oil field's first-win rewards: stage 1's row shows its gift's items by
// name and icon; its claim takes it, the reward dialog and the server's
// account give that same gift (gold and speed-ups), the row reads claimed and
// the server keeps it taken.
TEST(PlayLoopPveE2e, TheOilFieldsFirstWinRewardGrantsTheGiftItsRowShows) {
    test::LoopRun run;
    ASSERT_TRUE(openCard(run, "defence"));
    ASSERT_TRUE(run.until([] { return GuardOilFieldPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<GuardOilFieldPanel>("btn_reward/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardOilRewardPanel::isOpen(); })) << run.world.status();
    const std::string stage1 = english("panel_oilfiled_reward_stage", {1LL});
    auto row = [&](const std::string& path) -> engine::Node* {
        auto p = GuardOilRewardPanel::panel();
        return p ? test::rowShowing(*p->layout, "txt_title", stage1, path) : nullptr;
    };
    auto text = [&](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(row(path));
        return l && l->isVisible() ? l->getString() : std::string("<none>");
    };
    ASSERT_TRUE(run.until([&] { return row("btn_red") != nullptr && row("btn_red")->isVisible(); })) << run.world.status();
    EXPECT_EQ(text("item_1/item_name"), "Gold");
    EXPECT_EQ(text("item_1/item_count/txt_num"), "20000");
    EXPECT_EQ(text("item_2/item_name"), "Speed-up (1 h)");
    EXPECT_EQ(text("item_2/item_count/txt_num"), "2");
    // Gold's icon (the item frames of the development art are not all drawn yet).
    ASSERT_NE(row("item_1/item_img"), nullptr);
    EXPECT_FALSE(row("item_1/item_img")->getChildren().empty()) << "the gold cell holds no icon";
    EXPECT_FALSE(row("item_3")->isVisible());
    // Every picture of every row, the third cell's and the claimed band's
    // among them, stays inside its row and so inside the list's frame.
    auto worldBox = [](const engine::Node& n) {
        const auto b = n.getBoundingBox();
        const auto* parent = n.getParent();
        const auto low = parent ? parent->convertToWorldSpace(b.origin) : b.origin;
        const auto high = parent ? parent->convertToWorldSpace({b.getMaxX(), b.getMaxY()}) : engine::Vec2{b.getMaxX(), b.getMaxY()};
        return std::pair{low, high};
    };
    auto outside = [&](const engine::Node& rowRoot) {
        std::vector<std::string> out;
        auto* bg = rowRoot.getChildByName("bg");
        if (!bg) return std::vector<std::string>{"(no row background)"};
        const auto [rowLow, rowHigh] = worldBox(*bg);
        std::function<void(const engine::Node&, const std::string&)> walk = [&](const engine::Node& n, const std::string& path) {
            for (const auto& c : n.getChildren()) {
                if (!c->isVisible()) continue;
                const std::string at = path.empty() ? c->getName() : path + "/" + c->getName();
                if (c->typeName() == "Sprite") {
                    const auto [low, high] = worldBox(*c);
                    if (low.x < rowLow.x - 1 || low.y < rowLow.y - 1 || high.x > rowHigh.x + 1 || high.y > rowHigh.y + 1)
                        out.push_back(at);
                }
                walk(*c, at);
            }
        };
        walk(rowRoot, "");
        return out;
    };
    for (long long stage : {1LL, 3LL, 5LL}) {
        auto p = GuardOilRewardPanel::panel();
        auto* title = p ? test::rowShowing(*p->layout, "txt_title", english("panel_oilfiled_reward_stage", {stage}), "txt_title") : nullptr;
        ASSERT_NE(title, nullptr) << "stage " << stage;
        EXPECT_EQ(outside(*title->getParent()), std::vector<std::string>{}) << "stage " << stage;
    }
    const auto before = run.state();
    ASSERT_TRUE(test::touchWhenReady(run.world, [&] { return row("btn_red"); }));
    ASSERT_TRUE(run.until([&] { return !row("btn_red")->isVisible() && BagTenOpenPanel::isOpen(); })) << run.world.status();
    EXPECT_TRUE(test::shows(*BagTenOpenPanel::panel()->layout, "x20000")) << "the claim shows the gift it gave";
    auto* mark = dynamic_cast<engine::Label*>(row("txt_lingqu"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getString(), english("panel_day_mission_claimed"));
    const auto s = run.state();
    EXPECT_EQ(s["guard"]["firstwin"]["takedfirstwinreward"], json({5, 1}));
    EXPECT_EQ(goldOf(s), goldOf(before) + 20000);
    EXPECT_EQ(devserver::world::bagHeld(s, 1004), devserver::world::bagHeld(before, 1004) + 2);
}

// The fleet race at ten in the morning (its guess time): the second fleet's
// bet reads that fleet as the one bet on, and the screen opened again from
// the hub still reads it; the server keeps it.
TEST(PlayLoopPveE2e, TheFleetRacesBetReadsTheFleetChosenAndStays) {
    // 2023-11-15 10:00 on the server's wall clock.
    const test::WorldFileAt world(1700042400, test::kLoopLevel);
    test::LoopRun run(world.serverArgs());
    ASSERT_TRUE(openCard(run, "race"));
    ASSERT_TRUE(run.until([] { return RaceShipGuessPanel::isOpen(); })) << run.world.status();
    const std::string before = shownAt<RaceShipGuessPanel>("txt_bet");
    const std::string fleet = shownAt<RaceShipGuessPanel>("fleet_2/txt_name");
    ASSERT_TRUE(run.tapOn<RaceShipGuessPanel>("fleet_2/btn_bet/btn_red"));
    ASSERT_TRUE(run.until([&] { return shownAt<RaceShipGuessPanel>("txt_bet") != before; })) << before << " | " << run.world.status();
    const std::string after = shownAt<RaceShipGuessPanel>("txt_bet");
    EXPECT_NE(after.find(fleet), std::string::npos) << after << " names " << fleet;
    const int kept = run.state()["pve"]["fleetGuess"].value("fleetid", 0);
    EXPECT_GT(kept, 0);

    RaceShipGuessPanel::close();
    ASSERT_TRUE(run.until([] { return !RaceShipGuessPanel::isOpen(); }));
    ASSERT_TRUE(test::touchWhenReady(run.world, [] {
        auto hub = ActiveGamePanel::panel();
        return hub ? test::at(*hub, "cards/race/btn_card") : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return RaceShipGuessPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<RaceShipGuessPanel>("txt_bet"), after);
}

// The armada on a Monday evening (in port from 20:00): its first attack is
// free and its result screen's gold is the gold the account gained; back on
// its screen the attack button names the second attempt's gems, and that
// attack takes them. On a Tuesday evening the attack is refused with the
// screen's text and nothing changes.
TEST(PlayLoopPveE2e, TheArmadasAttackPaysTheGoldItsResultShowsAndTakesThePriceItsButtonShows) {
    // 20:10 on Monday 28 and Tuesday 29 December 2026, as the server's clock reads them.
    constexpr long long kMondayEvening = 1798488600, kTuesdayEvening = kMondayEvening + 86400;
    struct ArmadaRun : test::WorldFileAt, test::LoopRun {
        explicit ArmadaRun(long long wall) : WorldFileAt(wall, test::kLoopLevel), LoopRun(serverArgs()) {}
    };
    auto attack = [](ArmadaRun& run) {
        return run.tapOn<ChallengeShipPanel>("btn_fight/btn_red");
    };
    {
        ArmadaRun run(kMondayEvening);
        ASSERT_TRUE(openCard(run, "armada"));
        ASSERT_TRUE(run.until([] { return ChallengeShipPanel::isOpen(); })) << run.world.status();
        EXPECT_EQ(shownAt<ChallengeShipPanel>("btn_fight/txt_name"), english("panel_challengeship_btn_fight")) << "the first is free";
        const auto before = run.state();
        ASSERT_TRUE(attack(run));
        ASSERT_TRUE(run.world.runUntil([] { return battleover::openName() == "BattleOverChallengeWinPanel"; }, 60))
            << run.world.status();
        const auto after = run.state();
        EXPECT_EQ(shownAt<BattleOverPanel>("result/txt_gold"), "+" + std::to_string(goldOf(after) - goldOf(before)))
            << "the result's gold is the account's";
        EXPECT_GT(goldOf(after), goldOf(before));
        EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash"));
        ASSERT_TRUE(run.tapOn<BattleOverPanel>("topLeft/btn/btn_ok"));
        ASSERT_TRUE(run.until([] { return ChallengeShipPanel::isOpen(); }, 30)) << run.world.status();
        EXPECT_EQ(shownAt<ChallengeShipPanel>("btn_fight/txt_name"), english("panel_challengeship_btn_fight_price", {10LL}));
        const auto second = run.state();
        ASSERT_TRUE(attack(run));
        ASSERT_TRUE(run.world.runUntil([] { return battleover::openName() == "BattleOverChallengeWinPanel"; }, 60))
            << run.world.status();
        EXPECT_EQ(devserver::world::playerFigure(second, "cash") - devserver::world::playerFigure(run.state(), "cash"), 10)
            << "the button's gems are taken";
    }
    {
        ArmadaRun run(kTuesdayEvening);
        ASSERT_TRUE(openCard(run, "armada"));
        ASSERT_TRUE(run.until([] { return ChallengeShipPanel::isOpen(); })) << run.world.status();
        const auto before = run.state();
        ASSERT_TRUE(attack(run));
        ASSERT_TRUE(run.world.runUntil([] { return test::toasted(english("panel_challengeship_wind_1")); }, 10))
            << run.world.status();
        ASSERT_TRUE(run.until([] { return ChallengeShipPanel::isOpen(); })) << run.world.status();
        EXPECT_EQ(run.state(), before) << "a refused attack changes nothing";
        EXPECT_TRUE(battleover::openName().empty());
    }
}
