// The hub's side-mode and versus cards with the modes registered as the
// client registers them: a tap on an open card sends that mode's request and
// keeps the hub beneath; a tap on a closed one names the level and sends
// nothing. The modes without a card open from their links.

#include <algorithm>

#include "HubWorld.h"
#include "EventsFake.h"
#include "ShownPieces.h"
#include "../PveWorld.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/PveHubCards.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/MapWarModules.h"
#include "app/ports/JumpTargets.h"
#include "platform/Places.h"
#include "app/campaign/screens/ShownCards.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

class HubEntries : public ::testing::Test {
protected:
    HubEntries() { ActiveGamePanel::isPVE = true; }
    ~HubEntries() override {
        ActiveGamePanel::closePanelOnClick();
        ActiveGamePanel::isPVE = true;
    }
    // Taps the card of that mode on the open hub; false when it has none.
    bool tap(const std::string& mode) {
        auto p = ActiveGamePanel::panel();
        if (!p) return false;
        const auto& cards = p->cards();
        const auto it = std::find_if(cards.begin(), cards.end(), [&](const ShownCard& c) { return c.card.key == mode; });
        if (it == cards.end()) return false;
        ActiveGamePanel::tapCard(static_cast<std::size_t>(it - cards.begin()));
        return true;
    }
    std::string counter(const std::string& mode) {
        auto p = ActiveGamePanel::panel();
        engine::Node* n = p ? p->layout.get() : nullptr;
        for (const char* name : {"cards", mode.c_str(), "comment"}) n = n ? n->getChildByName(name) : nullptr;
        return n ? test::shownText(n) : "<none>";
    }
    PveWorld w;
};

TEST_F(HubEntries, EachCardSendsItsModeRequestOrNamesItsLevel) {
    struct Case {
        const char* mode;
        bool versus;
        int level;
        std::vector<std::string> sent;  // in this order, among what is sent
        std::string toast;              // the refusal, when closed
    };
    const std::vector<Case> cases = {
        {"cruise", false, 11, {"DceOceanCruisePortData"}, ""},
        {"cruise", false, 10, {}, "panel_offshore_exercise_level_not_enough"},
        {"gold", true, 37, {"DceGoldIslandOpen"}, ""},
        {"gold", true, 36, {}, "ui_main_function_scientific"},
    };
    for (const auto& c : cases) {
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        ActiveGamePanel::isPVE = !c.versus;
        w.level(c.level);
        ASSERT_TRUE(ActiveGamePanel::open()) << c.mode;
        w.clearSent();
        const auto before = toastMark();
        ASSERT_TRUE(tap(c.mode)) << c.mode << " has no card";
        const auto shown = toastsSince(before);
        const auto sent = w.sent();
        auto at = sent.begin();
        for (const auto& name : c.sent) {
            at = std::find(at, sent.end(), name);
            EXPECT_NE(at, sent.end()) << c.mode << " at " << c.level << " did not send " << name;
        }
        if (c.toast.empty()) {
            EXPECT_TRUE(shown.empty()) << c.mode << " at " << c.level;
            EXPECT_TRUE(ActiveGamePanel::panel()) << c.mode << ": the hub stays beneath the mode";
        } else {
            EXPECT_TRUE(sent.empty()) << c.mode << " at " << c.level;
            ASSERT_EQ(shown.size(), 1u) << c.mode << " at " << c.level;
            // The English text up to the level it names.
            const std::string text = english(c.toast);
            EXPECT_EQ(shown.front().rfind(text.substr(0, text.find('#')), 0), 0u) << shown.front();
        }
    }
}

// The cards past the screen's edge are reached by dragging the row; a touch
// that drags taps nothing, one that does not taps the card under it.
TEST_F(HubEntries, TheRowDragsToTheLastCardAndATouchTapsTheCardUnderIt) {
    // The plot copy open on a Tuesday noon and the fleet race switched on:
    // every side-mode card is open and the quiz comes last.
    w.table("plotInstanceBaseData.txt", tableRow(20, {{1, "1"}, {3, "25"}, {7, "|2|0"}}));
    w.table("FleetsGuessBase.txt", tableRow(11, {{1, "1"}, {2, "1"}, {3, "28"}}));
    w.clockAt(kTuesdayMidnight + 12 * 3600);
    w.level(140);
    ASSERT_TRUE(ActiveGamePanel::open());
    auto hub = ActiveGamePanel::panel();
    auto& touch = w.engine->touch();
    auto centre = [&](const std::string& mode) {
        auto* card = hub->layout->getChildByName("cards")->getChildByName(mode);
        const auto r = card->getCascadeBoundingBox();
        return engine::Vec2{r.getMidX(), r.getMidY()};
    };
    const float screen = w.engine->director().getVisibleSize().width;
    const std::string last = hub->cards().back().card.key;
    ASSERT_EQ(last, "question");
    ASSERT_GT(centre(last).x, screen) << "the last card starts past the edge";

    w.clearSent();
    const auto from = centre("pirate");
    touch.touchBegan(from);
    for (int step = 1; step <= 20; ++step) touch.touchMoved({from.x - 100.0f * static_cast<float>(step), from.y});
    touch.touchEnded({from.x - 2000, from.y});
    EXPECT_TRUE(w.sent().empty()) << "a drag taps no card";
    const auto end = centre(last);
    ASSERT_LT(end.x, screen) << "the row stops with its last card on the screen";

    touch.touchBegan(end);
    touch.touchEnded(end);
    for (int i = 0; i < 30 && w.sent().empty(); ++i) w.frame();  // the entry runs on a later frame
    const auto sent = w.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DceQuestionRank"), sent.end());
}

TEST_F(HubEntries, AnArmedLinkOpensItsModeOnceWhenTheHubIsBuilt) {
    w.level(140);
    struct Case {
        const char* what;
        int link;  // 0: the refit screen's link
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"daily task: armada", 11, "DceArmadaData"},
        {"daily task: armada ranking", 12, "DceRankList"},
        {"daily task: stage tower", 13, "DceEnterStageTower"},
        {"daily task: quiz", 14, "DceQuestionRank"},
        {"daily task: offshore exercise", 15, "DceAlloyTowerOpt"},
        {"daily task: fleet raid", 16, "DceFleetRaidOpt"},
        {"daily task: plane stages", 17, "DceAirPlaneStageOpt"},
        {"daily task: ocean cruise", 18, "DceOceanCruisePortData"},
        {"achievement: gold island", 23, "DceGoldIslandOpen"},
        {"refit screen: fleet raid", 0, "DceFleetRaidOpt"},
    };
    for (const auto& c : cases) {
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        if (c.link) {
            ASSERT_TRUE(ports::armHubLink(c.link)) << c.what;
        }
        w.clearSent();
        // The refit screen opens the hub with its link.
        if (c.link) {
            ASSERT_TRUE(ActiveGamePanel::open()) << c.what;
        } else {
            places::open(ports::CombatHub{.ifGotoFleet = true});
        }
        const auto sent = w.sent();
        EXPECT_NE(std::find(sent.begin(), sent.end(), c.sent), sent.end()) << c.what << ": " << ::testing::PrintToString(sent);
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        w.clearSent();
        ActiveGamePanel::open();
        EXPECT_TRUE(w.sent().empty()) << c.what << ": the next hub opens no mode";
    }
    EXPECT_FALSE(FleetRaidSystem::instance().ifGotoFleet) << "the refit screen's mark is taken";
}

// Back from a battle, the cruise and the exercise come up over the hub again,
// through the hub's entry and its gate.
TEST_F(HubEntries, ReturnsFromABattleReopenTheHubBeneathTheMode) {
    struct Case {
        const char* what;
        std::function<void()> back;
        int level;
        bool hub;
        std::string sent;
    };
    auto cruise = [] { OceanCruiseSystem::instance().OpenIsland(); };
    const std::vector<Case> cases = {
        {"cruise", cruise, 11, true, "DceOceanCruisePortData"},
        {"cruise below its level", cruise, 10, false, ""},
        {"exercise", [] { OffshoreExerciseSystem::instance().EnterExercisePage(); }, 100, true, "DceAlloyTowerOpt"},
    };
    for (const auto& c : cases) {
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        w.level(c.level);
        w.clearSent();
        c.back();
        EXPECT_EQ(ActiveGamePanel::isOpen(), c.hub) << c.what;
        const auto sent = w.sent();
        if (c.sent.empty()) EXPECT_TRUE(sent.empty()) << c.what;
        else EXPECT_NE(std::find(sent.begin(), sent.end(), c.sent), sent.end()) << c.what;
    }
}

// The side modes without a card (the offshore exercise, the fleet raid, the
// plane stages, the stage tower) open over the hub from their links, each
// with its own gate; their replies while the hub is open change no card.
TEST_F(HubEntries, TheModesWithoutACardOpenFromTheirLinksAndLeaveTheCardsAsTheyAre) {
    struct Case {
        const char* what;
        int link;  // the daily task's link; 0: the adviser's tower shortcut
        int level;
        std::string sent, toast;
    };
    const std::vector<Case> cases = {
        {"offshore exercise", 15, 100, "DceAlloyTowerOpt", ""},
        {"offshore exercise below its level", 15, 99, "", "panel_offshore_exercise_level_not_enough"},
        {"fleet raid", 16, 140, "DceFleetRaidOpt", ""},
        {"plane stages", 17, 140, "DceAirPlaneStageOpt", ""},
        {"plane stages below their level", 17, 139, "", "ui_main_function_scientific"},
        {"stage tower", 0, 70, "DceEnterStageTower", ""},
        {"stage tower below its level", 0, 69, "", "ui_main_function_scientific"},
    };
    for (const auto& c : cases) {
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        w.level(c.level);
        w.clearSent();
        const auto before = toastMark();
        if (c.link) {
            ASSERT_TRUE(ports::armHubLink(c.link)) << c.what;
            ASSERT_TRUE(ActiveGamePanel::open()) << c.what;
        } else {
            openTower();
        }
        const auto sent = w.sent();
        const auto shown = toastsSince(before);
        if (c.toast.empty()) {
            EXPECT_NE(std::find(sent.begin(), sent.end(), c.sent), sent.end()) << c.what << ": " << ::testing::PrintToString(sent);
            EXPECT_TRUE(ActiveGamePanel::isOpen()) << c.what << ": the hub lies beneath the mode";
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            const std::string text = english(c.toast);
            EXPECT_EQ(shown.front().rfind(text.substr(0, text.find('#')), 0), 0u) << shown.front();
        }
    }

    ActiveGamePanel::closePanelOnClick();
    w.frame();
    w.level(140);
    ASSERT_TRUE(ActiveGamePanel::open());
    std::vector<std::string> before;
    for (const auto& c : ActiveGamePanel::panel()->cards()) before.push_back(c.card.key);
    msg::DseAlloyTowerOpt exercise;
    exercise.set_cmd(0);
    exercise.set_resetcount(1);
    OffshoreExerciseSystem::instance().DealData(exercise);
    msg::DseAirPlaneStageOpt plane;
    plane.set_type(1);
    plane.set_freeresetcnt(1);
    LeytebaySystem::instance().SetPkgData(plane);
    std::vector<std::string> after;
    for (const auto& c : ActiveGamePanel::panel()->cards()) after.push_back(c.card.key);
    EXPECT_EQ(after, before);
    for (const char* mode : {"offshore", "raid", "leyte", "tower"})
        EXPECT_EQ(std::find(after.begin(), after.end(), mode), after.end()) << mode << " has no card";
}

// The versus entries that battles' returns call, owned by the contests and
// the map wars: each checks its mode's gate (its text as the toast), opens
// the hub beneath where the mode wants it, and calls the mode. The ocean
// battle's way back from its sea map is the one without a gate.
TEST(HubVersusEntries, TheVersusEntriesCheckTheirGateThenOpenTheirMode) {
    HubWorld w;
    // The ocean battle from level 15.
    w.table("oceanBattleBaseData.txt", tableRow(34, {{1, "1"}, {2, "1"}, {3, "15"}}));
    struct Case {
        const char* what;
        std::function<void()> entry;
        int level;
        int path;                       // the cross-server arena's sub-screen to reopen
        std::vector<std::string> sent;  // the mode's requests
        std::function<bool()> shown;    // the mode's screen is up; none: no screen to look at
        bool hub;                       // the hub is open afterwards
        std::string toast;
    };
    auto arenaUp = [] { return ArenaPanel::isOpen(); };
    const std::vector<Case> cases = {
        // The arena over the hub, which its close then leads back to.
        {"arena", [&] { backToArena(); }, 15, 0, {}, arenaUp, true, ""},
        {"arena below its level", [&] { backToArena(); }, 14, 0, {}, nullptr, false, "ui_main_function_scientific"},
        {"plunder", [&] { backToPlunder(); }, 19, 0, {"DcePartPieceList"}, nullptr, true, ""},
        {"plunder below its level", [&] { backToPlunder(); }, 18, 0, {}, nullptr, false,
         "ui_main_function_scientific"},
        // This world's table has the global arena switched off: its gate's text.
        {"global arena from its contest", [&] { backToGlobalArean(true); }, 140, 0, {}, nullptr, false,
         "panel_activity_zongheng_show_text_3"},
        // Switched off, the cross-server guild battle's gate refuses without a text.
        {"cross-server guild battle", [&] { backToGlobalGuildBattle(); }, 140, 0, {}, nullptr, false, ""},
        {"ocean battle", [&] { openOceanBattleOverHub(); }, 140, 0, {"DceOceanBattle"}, nullptr, true, ""},
        // The way back from the sea map has no gate: below it the season screen still comes back.
        {"ocean battle below its level", [&] { openOceanBattleOverHub(); }, 14, 0, {"DceOceanBattle"}, nullptr, true, ""},
        {"cross-server arena, own fights", [&] { backToWorldBattle(); }, 140, 1, {},
         [] { return WorldBattlePanel::isOpen() && WorldBattleMyFightPanel::isOpen(); }, true, ""},
        {"cross-server arena, second bracket", [&] { backToWorldBattle(); }, 140, 3, {},
         [] { return WorldBattleDuiZhenPanel::isOpen() && WorldBattleDuiZhenPanel::panel()->mode == 1; }, true, ""},
        {"cross-server arena, multi-server view", [&] { backToWorldBattle(); }, 140, 4, {},
         [] { return WorldBattlePanel::isOpen() && !WorldBattleDuiZhenPanel::isOpen() && !WorldBattleMyFightPanel::isOpen(); },
         true, ""},
    };
    for (const auto& c : cases) {
        ActiveGamePanel::closePanelOnClick();
        ArenaPanel::closePanelOnClick();
        WorldBattleMyFightPanel::close();
        WorldBattleDuiZhenPanel::close();
        WorldBattlePanel::close();
        w.frame();
        w.level(c.level);
        WorldBattleSystem::instance().OpenPath = c.path;
        w.clearSent();
        const auto before = toastMark();
        c.entry();
        const auto sent = w.sent();
        for (const auto& name : c.sent)
            EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << c.what << ": " << name;
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty()) << c.what;
        }
        if (c.shown) {
            EXPECT_TRUE(c.shown()) << c.what;
        }
        if (!c.toast.empty()) {
            EXPECT_FALSE(ArenaPanel::isOpen()) << c.what;
        }
        EXPECT_EQ(ActiveGamePanel::isOpen(), c.hub) << c.what;
        const auto shown = toastsSince(before);
        if (c.toast.empty()) {
            EXPECT_TRUE(shown.empty()) << c.what;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown.front().rfind(c.toast, 0), 0u) << c.what << ": " << shown.front();
        }
    }
}

// The ribbon drawn on the open hub: turned, its background mirrored, grey on
// a card that is locked (the oil-field defence below level 25), white on an open one.
TEST_F(HubEntries, TheDoubleRewardRibbonIsDrawnGreyOnALockedCard) {
    w.text("panel_pirate_text_reward", "x2");
    w.events->answer("GetIfAnnualDoubleOpen", true);
    struct Case {
        int level;
        engine::Color3B tint;
    };
    for (const Case& c : {Case{1, {100, 100, 100}}, Case{140, {255, 255, 255}}}) {
        w.level(c.level);
        ASSERT_TRUE(ActiveGamePanel::open());
        auto* card = ActiveGamePanel::panel()->layout->getChildByName("cards");
        card = card ? card->getChildByName("defence") : nullptr;
        ASSERT_TRUE(card);
        auto* label = dynamic_cast<engine::Label*>(card->getChildByName("right_top_label"));
        auto* bg = card->getChildByName("right_top_bg");
        ASSERT_TRUE(label && bg);
        EXPECT_TRUE(label->isVisible() && bg->isVisible());
        EXPECT_EQ(label->getString(), "x2");
        EXPECT_FLOAT_EQ(label->getRotation(), -45);
        EXPECT_LT(bg->getScaleX(), 0);
        EXPECT_EQ(label->getColor(), c.tint) << c.level;
        EXPECT_EQ(bg->getColor(), c.tint) << c.level;
        // The modes without the double never show it.
        auto* question = ActiveGamePanel::panel()->layout->getChildByName("cards")->getChildByName("question");
        EXPECT_FALSE(question->getChildByName("right_top_label")->isVisible());
        ActiveGamePanel::closePanelOnClick();
        w.frame();
    }
}

}  // namespace
}  // namespace kh::test
