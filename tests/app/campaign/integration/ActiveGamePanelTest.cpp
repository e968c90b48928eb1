// The hub's card rules as a player sees them on the hub: which cards are
// drawn locked, where they sort, what their lock reasons say, with every
// card registered by its own feature's adder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "HubCardInView.h"
#include "HubWorld.h"
#include "../PveWorld.h"
#include "TickRowRun.h"
#include "ToastHistory.h"
#include "EventsFake.h"
#include "EnglishText.h"
#include "app/base/LockedEntry.h"
#include "app/base/SceneKit.h"
#include "app/base/ReplyScreen.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/HubCards.h"
#include "app/ports/HubList.h"
#include "app/campaign/screens/ShownCards.h"
#include "app/requests/SocketSender.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "arena.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "world.pb.h"

namespace kh::test {
namespace {

// The tables the gates read: the pirate line from 20, the transport line
// from 30 (their first stages), the fleet race from 28 (switched on or off),
// the first plot from 25 on Tuesdays and Sundays, the armada from level 10
// and its delay day; a Tuesday noon.
void gateTables(HubWorld& w, bool raceOn = true, int armadaDelay = 0, long long age = 100) {
    w.table("playGameStageData.txt", tableRow(3, {{1, "1"}, {2, "9001"}}) + tableRow(3, {{1, "4"}, {2, "9004"}}));
    w.table("stageModeData.txt", tableRow(20, {{1, "9001"}, {2, "20"}}) + tableRow(20, {{1, "9004"}, {2, "30"}}));
    w.table("FleetsGuessBase.txt", tableRow(11, {{1, "1"}, {2, raceOn ? "1" : "0"}, {3, "28"}}));
    w.table("plotInstanceBaseData.txt", tableRow(20, {{1, "1"}, {3, "25"}, {7, "|2|0"}}));
    w.table("bigSeven.txt", tableRow(14, {{1, "1"}, {2, "10"}, {3, std::to_string(armadaDelay)}}));
    // The rush-hour ladder from level 30.
    w.table("rankBaseData.txt", "1\t1\t30\t1\t|10|0\t1700000000\t5\t2\t|22|0\t20\t10\t5\ta\t3\t1\t5\t3\t1\t1\t1\t1\t1\n");
    w.clockAt(kTuesdayMidnight + 12 * 3600, age);
    w.text("ui_main_function_scientific", "level #0#");
}

class HubCards : public ::testing::Test {
protected:
    HubCards() { ActiveGamePanel::isPVE = true; }
    ~HubCards() override { ActiveGamePanel::isPVE = true; }
};

TEST_F(HubCards, OrderAndLockFollowTheGates) {
    struct Case {
        const char* name;
        int level;
        bool raceOn;
        const char* expected;  // display order, "*" marks a card drawn locked
    };
    // The eight side modes and the ocean cruise, which the level-11 tutorial
    // leads to through the first card; the guild boss stays closed without a
    // guild. The stage tower, the offshore exercise, the fleet raid and the
    // plane stages have no card.
    const Case cases[] = {
        {"below every level: the quiz alone open", 9, true,
         "question cruise* pirate* line* defence* race* drama* armada* guildboss*"},
        {"the cruise and the armada open", 11, true, "cruise armada question pirate* line* defence* race* drama* guildboss*"},
        {"pirates reached, transport line not yet", 20, true,
         "cruise pirate armada question line* defence* race* drama* guildboss*"},
        {"oil field opens at 25 exactly", 25, true, "cruise pirate defence drama armada question line* race* guildboss*"},
        {"race switched off: drawn open, sorted with the closed", 40, false,
         "cruise pirate line defence drama armada question race guildboss*"},
        {"level 40", 40, true, "cruise pirate line defence race drama armada question guildboss*"},
        {"level 140: still no card of the tower, the exercise, the raid or the plane stages", 140, true,
         "cruise pirate line defence race drama armada question guildboss*"},
    };
    for (const auto& c : cases) {
        HubWorld w;
        gateTables(w, c.raceOn);
        w.level(c.level);
        ASSERT_TRUE(w.openHub(true)) << c.name;
        EXPECT_EQ(w.shownCards(), c.expected) << c.name;
    }
}

TEST_F(HubCards, ALockedCardNamesItsLevelAndAnOpenOneShowsItsCounter) {
    HubWorld w;
    gateTables(w);
    w.text("panel_active_game_questiontxt_comment_1", "quiz at noon");
    w.level(10);
    ASSERT_TRUE(w.openHub(true));
    const std::map<std::string, std::string> want = {
        {"pirate", "level 20"}, {"line", "level 30"},    {"defence", "level 25"}, {"race", "level 28"},
        {"drama", ""},          {"cruise", "level 11"},   {"question", "quiz at noon"},
    };
    for (const auto& [mode, line] : want) EXPECT_EQ(w.counter(mode), line) << mode;
}

TEST_F(HubCards, TheArmadaWaitsForItsServerAgeThenItsLevel) {
    struct Case {
        const char* name;
        int level, delayDay, age;
        bool locked;
        std::string line, toast;  // the counter line and a tap's toast while locked
    };
    const std::vector<Case> cases = {
        {"three days before it opens", 40, 8, 5, true, "in 3 days", "not yet"},
        {"old enough, below its level", 9, 5, 5, true, "from level 10", "level 10"},
        {"the age gate comes first", 9, 6, 5, true, "in 1 days", "not yet"},
        {"open", 10, 0, 5, false, "", ""},
    };
    for (const auto& c : cases) {
        HubWorld w;
        gateTables(w, true, c.delayDay, c.age);
        w.text("panel_active_game_campBattle_desc_2_1", "in #0# days");
        w.text("panel_active_game_campBattle_desc_2_2", "from level #0#");
        w.text("panel_active_game_txt_comment_1", "not yet");
        w.level(c.level);
        ASSERT_TRUE(w.openHub(true)) << c.name;
        const auto shown = w.shownCards();
        EXPECT_NE(shown.find(c.locked ? "armada*" : "armada "), std::string::npos) << c.name << ": " << shown;
        if (!c.locked) continue;
        EXPECT_EQ(w.counter("armada"), c.line) << c.name;
        const auto cards = ActiveGamePanel::panel()->cards();
        const auto at = std::find_if(cards.begin(), cards.end(), [](const ShownCard& s) { return s.card.key == "armada"; });
        ASSERT_NE(at, cards.end());
        w.clearSent();
        const auto mark = toastMark();
        ActiveGamePanel::tapCard(static_cast<std::size_t>(at - cards.begin()));
        EXPECT_EQ(toastsSince(mark), std::vector<std::string>{c.toast}) << c.name;
        EXPECT_TRUE(w.sent().empty()) << c.name << ": a refused tap asks for nothing";
    }
}

// The versus list holds twelve cards: plunder, arena, gold island, the two
// camp battles, the guild war, the global arena, the tournament, the world
// battle, the rush-hour ladder, the guild tournament and the peak challenge; open cards first,
// each group by its sort number; then the ocean battle's card, its only way
// in. The championship and the guild boss have none.
TEST_F(HubCards, TheVersusListHoldsItsTwelveCardsOpenFirst) {
    struct Case {
        int level;
        bool guild;
        const char* expected;
    };
    for (const auto& c :
         {Case{14, false,
               "plunder* arena* gold* camp* crossCamp* guild* global* biwu* worldbattle* rushhour* guildtournament* "
               "dianfengtiaozhan* atlantice*"},
          Case{30, true,
               "plunder arena camp guild rushhour guildtournament atlantice gold* crossCamp* global* biwu* worldbattle* "
               "dianfengtiaozhan*"},
          Case{50, true,
               "plunder arena gold camp crossCamp guild biwu worldbattle rushhour guildtournament atlantice global* "
               "dianfengtiaozhan*"}}) {
        HubWorld w;
        gateTables(w);
        hubWarTables(w);
        PlayerOptData::instance().setHaveGuild(c.guild);
        w.level(c.level);
        ASSERT_TRUE(w.openHub(false)) << c.level;
        EXPECT_EQ(w.shownCards(), c.expected) << c.level;
    }
}

// The double-reward ribbon: the pirate, transport-line and oil-field cards
// follow the anniversary double, the arena card the arena double; no other
// card of either list ever shows it.
TEST_F(HubCards, TheDoubleRewardRibbonsFollowTheirSwitches) {
    struct Case {
        bool annual, arena;
        const char* pve;
        const char* pvp;
    };
    HubWorld w;
    gateTables(w);
    auto ribbons = [&w] {
        std::vector<std::string> modes;
        for (const auto& card : ActiveGamePanel::panel()->cards())
            if (w.shown(card.card.key, "right_top_label")) modes.push_back(card.card.key);
        std::sort(modes.begin(), modes.end());
        std::string s;
        for (const auto& m : modes) s += (s.empty() ? "" : " ") + m;
        return s;
    };
    w.level(10);
    for (const Case& c : {Case{false, false, "", ""}, Case{true, false, "defence line pirate", ""},
                          Case{false, true, "", "arena"}, Case{true, true, "defence line pirate", "arena"}}) {
        w.events->answer("GetIfAnnualDoubleOpen", c.annual);
        w.events->answer("GetIfAnnualDoubleOneOpen", c.arena);
        ASSERT_TRUE(w.openHub(true));
        EXPECT_EQ(ribbons(), c.pve) << c.annual << c.arena;
        ASSERT_TRUE(w.openHub(false));
        EXPECT_EQ(ribbons(), c.pvp) << c.annual << c.arena;
    }
}

// The title stands 4 points above its place in the layout, then moves with
// the screen's top as every screen's top row does.
TEST_F(HubCards, TheTitleStandsFourPointsAboveItsPlaceAndMovesWithTheScreensTop) {
    for (const float diff : {0.0f, 40.0f}) {
        HubWorld w;
        gateTables(w);
        GlobalSystem::instance().settings.CONFIG_HEIGHT_DIFF = diff;
        auto plain = LayoutLoader::load(screen::layoutPath() + ActiveGamePanel::kLayout);
        ASSERT_TRUE(plain && plain->findPath("top/main/txt_title"));
        ASSERT_TRUE(w.openHub(true));
        auto title = ActiveGamePanel::panel()->layout->findPath("top/main/txt_title");
        ASSERT_TRUE(title);
        EXPECT_FLOAT_EQ(title->getPositionY(), plain->findPath("top/main/txt_title")->getPositionY() + 4 + diff / 2) << diff;
    }
}

// A card is the record a feature registers: it shows in its list at its
// order with its gate, and a tap anywhere on its face (its background's box:
// the middle, a point just inside each corner, its picture, its title),
// through the engine's touch input, runs its opener; what it draws past its
// face lies on its neighbour, whose tap it must not take.
TEST_F(HubCards, ARegisteredCardShowsAtItsOrderWithItsGateAndATapRunsItsOpener) {
    HubWorld w;
    gateTables(w);
    int opened = 0;
    bool open = false;
    // (Its picture one the development build draws, so that its grey look can be made.)
    ports::addHubCard({"trial", ports::HubList::Versus, 3, "trial_title", "arena",
                       [&open] { return ports::HubCardGate{open, !open, 45}; },
                       [](LayoutNode& card) {
                           // A status line running past the card's right edge, as a
                           // long line of a mode may.
                           if (!card.getChildByName("longLine")) {
                               auto line = engine::Label::create("a status line longer than its card", "", 16,
                                                                 {300, 20}, engine::TextHAlign::Left,
                                                                 engine::TextVAlign::Center);
                               line->setName("longLine");
                               line->setAnchorPoint({0, 0.5f});
                               line->setPosition(0, -120);
                               card.addChild(line);
                           }
                           return std::string("three left");
                       },
                       [&opened] { ++opened; }});
    w.level(40);
    ASSERT_TRUE(w.openHub(false));
    EXPECT_EQ(w.shownCards(),
              "plunder arena gold camp crossCamp biwu worldbattle rushhour guildtournament atlantice trial* guild* global* "
              "dianfengtiaozhan*");
    EXPECT_EQ(w.counter("trial"), "level 45");
    open = true;
    ASSERT_TRUE(w.openHub(false));
    EXPECT_EQ(w.shownCards(),
              "trial plunder arena gold camp crossCamp biwu worldbattle rushhour guildtournament atlantice guild* global* "
              "dianfengtiaozhan*");
    EXPECT_EQ(w.counter("trial"), "three left");
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(w.shownCards().find("trial"), std::string::npos) << "a versus card is not on the side-mode list";

    ASSERT_TRUE(w.openHub(false));
    auto* card = ActiveGamePanel::panel()->layout->getChildByName("cards")->getChildByName("trial");
    ASSERT_NE(card, nullptr);
    const auto face = card->getChildByName("liteBack")->getCascadeBoundingBox();
    const auto picture = card->getChildByName("imageContainer")->getCascadeBoundingBox();
    const auto title = card->getChildByName("txt_gameName")->getCascadeBoundingBox();
    ASSERT_GT(face.size.height, 400.0f) << "the face is the card's whole background";
    constexpr float kIn = 4;  // a thumb's tap just inside a corner
    const struct {
        const char* where;
        engine::Vec2 at;
    } taps[] = {
        {"the middle", {face.getMidX(), face.getMidY()}},
        {"the top left corner", {face.getMinX() + kIn, face.getMaxY() - kIn}},
        {"the top right corner", {face.getMaxX() - kIn, face.getMaxY() - kIn}},
        {"the bottom left corner", {face.getMinX() + kIn, face.getMinY() + kIn}},
        {"the bottom right corner", {face.getMaxX() - kIn, face.getMinY() + kIn}},
        {"the picture", {picture.getMidX(), picture.getMidY()}},
        {"the title", {title.getMidX(), title.getMidY()}},
    };
    auto& touch = w.engine->touch();
    for (const auto& tap : taps) {
        const int before = opened;
        touch.touchBegan(tap.at);
        touch.touchEnded(tap.at);
        for (int i = 0; i < 30 && opened == before; ++i) w.frame();
        EXPECT_EQ(opened, before + 1) << "a tap on the card's face at " << tap.where << " (" << tap.at.x << ", "
                                      << tap.at.y << ") does not open its mode";
    }
    const auto line = card->getChildByName("longLine")->getCascadeBoundingBox();
    const engine::Vec2 past{face.getMaxX() + 10, line.getMidY()};
    ASSERT_TRUE(line.containsPoint(past));
    const int before = opened;
    touch.touchBegan(past);
    touch.touchEnded(past);
    for (int i = 0; i < 5; ++i) w.frame();
    EXPECT_EQ(opened, before) << "a tap past the card's face, on its long line over the next card, opened it";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The race card's badge while the bets are taken (from 00:00 to 23:00 here):
// no bet yet in red, a bet placed in green once the bet's reply says so;
// outside the bets, or below the race's level, no badge.
TEST(HubRaceBadge, TheRaceCardSaysWhetherThePlayerHasBetWhileTheBetsAreTaken) {
    ActiveGamePanel::isPVE = true;
    HubWorld w;
    gateTables(w);
    w.table("FleetsGuessBase.txt", tableRow(11, {{1, "1"}, {2, "1"}, {3, "28"}, {4, "|0|0"}, {5, "|23|0"}}));
    for (const char* key : {"panel_raceship_question_yixiazhu", "panel_raceship_question_weixiazhu"}) w.text(key, w.text(key));
    auto badge = []() -> engine::Label* {
        auto hub = ActiveGamePanel::panel();
        engine::Node* n = hub ? hub->layout->getChildByName("cards") : nullptr;
        for (const char* name : {"race", "imageContainer", "badge"}) n = n ? n->getChildByName(name) : nullptr;
        return dynamic_cast<engine::Label*>(n);
    };
    w.level(40);
    ASSERT_TRUE(w.openHub(true));
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getString(), w.text("panel_raceship_question_weixiazhu"));
    EXPECT_EQ(badge()->getColor(), (engine::Color3B{255, 0, 0}));
    {
        // It stands on its own card's picture, never over the card beside it.
        auto* race = dynamic_cast<LayoutNode*>(ActiveGamePanel::panel()->layout->getChildByName("cards")->getChildByName("race"));
        ASSERT_NE(race, nullptr);
        const auto face = race->getChild("liteBack")->getCascadeBoundingBox();
        const auto box = badge()->getCascadeBoundingBox();
        EXPECT_TRUE(face.containsPoint({box.getMinX(), box.getMidY()}) && face.containsPoint({box.getMaxX(), box.getMidY()}))
            << "badge " << box.getMinX() << ".." << box.getMaxX() << ", card " << face.getMinX() << ".." << face.getMaxX();
    }
    w.deliverText<msg::DseFleetGuess>("opcode: 2 ret: 0 fleetid: 3");
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getString(), w.text("panel_raceship_question_yixiazhu"));
    EXPECT_EQ(badge()->getColor(), (engine::Color3B{0, 255, 0}));

    w.level(20);
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(badge(), nullptr) << "below the race's level";
    w.level(40);
    w.clockAt(kTuesdayMidnight + 23 * 3600 + 60);
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(badge(), nullptr) << "the race under way takes no bets";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The pirate and transport-line cards count the day's attempts of their
// three lines, two a line less the fights of the day's stage list, and count
// again when a later stage list comes while the hub is open.
TEST(HubLineCounters, ThePirateAndTransportCardsCountTheirLinesAttemptsAsTheStageListsCome) {
    ActiveGamePanel::isPVE = true;
    HubWorld w;
    gateTables(w);
    for (const char* key : {"panel_active_game_defence_desc_2", "panel_active_game_defence_desc_2_3"}) w.text(key, w.text(key));
    auto left = [&w](int n) { return w.text("panel_active_game_defence_desc_2") + std::to_string(n) + w.text("panel_active_game_defence_desc_2_3"); };
    w.level(40);
    w.deliverText<msg::DseStageList>("type: 3");
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(w.counter("pirate"), left(6));
    EXPECT_EQ(w.counter("line"), left(6));
    w.deliverText<msg::DseStageList>("type: 3 stage { stageID: 1 todayCount: 1 } stage { stageID: 5 todayCount: 2 }");
    EXPECT_EQ(w.counter("pirate"), left(5));
    EXPECT_EQ(w.counter("line"), left(4));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The gold island's card reads the island data the versus hub's opener asks
// for aside: its first line says whether the player occupies an island
// (starting at its anchor), the second whether the player helps at one
// (ending at its anchor), green while free, yellow while engaged; before any
// data both are empty. A later reply redraws them on the open hub.
TEST(HubGoldLines, TheGoldIslandCardSaysWhetherThePlayerHoldsAndHelpsAtAnIsland) {
    ActiveGamePanel::isPVE = false;
    HubWorld w;
    gateTables(w);
    hubWarTables(w);
    for (const char* key : {"panel_guard_goldisland_comment_12", "panel_guard_goldisland_comment_13",
                            "panel_guard_goldisland_comment_14", "panel_guard_goldisland_comment_15"})
        w.text(key, w.text(key));
    struct Line {
        std::string text;
        engine::Color3B color;
        float anchorX;
    };
    auto line = [](const char* anchor) -> std::optional<Line> {
        auto hub = ActiveGamePanel::panel();
        engine::Node* n = hub ? hub->layout->getChildByName("cards") : nullptr;
        for (const char* name : {"gold", anchor, "text"}) n = n ? n->getChildByName(name) : nullptr;
        auto* l = dynamic_cast<engine::Label*>(n);
        if (!l) return std::nullopt;
        return Line{l->getString(), l->getColor(), l->getAnchorPoint().x};
    };
    const engine::Color3B green{0, 255, 0}, yellow{255, 204, 0};
    w.level(140);
    ASSERT_TRUE(w.openHub(false));
    EXPECT_FALSE(line("gold_text_1")) << "no island data yet";
    EXPECT_FALSE(line("gold_text_2")) << "no island data yet";

    struct Case {
        int occupy, help;
        const char *first, *second;
        engine::Color3B firstColor, secondColor;
    };
    for (const auto& c : {Case{-1, -1, "No island occupied", "Not helping anyone", green, green},
                          Case{201, -1, "Occupying an island", "Not helping anyone", yellow, green},
                          Case{-1, 305, "No island occupied", "Helping a friend's island", green, yellow},
                          Case{201, 305, "Occupying an island", "Helping a friend's island", yellow, yellow}}) {
        scenekit::send([](SocketSender& s) { s.GoldIslandOpen(2, 1, true); });
        w.deliverText<msg::DseGoldIslandOpen>("occupyislandid: " + std::to_string(c.occupy) +
                                              " helpislandid: " + std::to_string(c.help));
        const auto first = line("gold_text_1"), second = line("gold_text_2");
        ASSERT_TRUE(first && second) << c.occupy << " " << c.help;
        EXPECT_EQ(first->text, c.first);
        EXPECT_EQ(first->color, c.firstColor) << c.first;
        EXPECT_EQ(first->anchorX, 0.0f);
        EXPECT_EQ(second->text, c.second);
        EXPECT_EQ(second->color, c.secondColor) << c.second;
        EXPECT_EQ(second->anchorX, 1.0f);
        EXPECT_EQ(w.counter("gold"), "") << "the status lines stand in for the counter line";
        auto* card = ActiveGamePanel::panel()->layout->getChildByName("cards")->getChildByName("gold");
        const auto face = card->getChildByName("liteBack")->getCascadeBoundingBox();
        for (const char* anchor : {"gold_text_1", "gold_text_2"}) {
            const auto drawn = card->getChildByName(anchor)->getChildByName("text")->getCascadeBoundingBox();
            EXPECT_GE(drawn.getMinX(), face.getMinX()) << anchor << " runs past the card's left edge";
            EXPECT_LE(drawn.getMaxX(), face.getMaxX()) << anchor << " runs past the card's right edge";
        }
    }
    EXPECT_EQ(GuardGoldIslandPanel::panel(), nullptr) << "the data asked for aside opens no island screen";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The open armada card names its weekdays (1 Monday to 7 Sunday) and its
// hour and minute as a clock reads them (the table's whole-hour minute "0"
// reads "00", as on the war cards); a number outside the week names nothing,
// and with no weekday at all the days read as a single space.
TEST(HubArmadaLine, TheOpenArmadaCardNamesItsWeekdaysAndHour) {
    ActiveGamePanel::isPVE = true;
    struct Case {
        const char* openDay;
        const char* openTime;
        const char* line;
    };
    for (const auto& c : {Case{"|1|3|5", "|20|0", "Open on Monday, Wednesday, Friday at 20:00"},
                          Case{"|7", "|8|05", "Open on Sunday at 8:05"}, Case{"|0|2|8", "|20|30", "Open on Tuesday at 20:30"},
                          Case{"|9|0", "|20|0", "Open on   at 20:00"}}) {
        HubWorld w;
        gateTables(w);
        w.table("bigSeven.txt", tableRow(14, {{1, "1"}, {2, "10"}, {3, "0"}, {4, c.openDay}, {5, c.openTime}}));
        for (const char* key : {"panel_challengs_ui_3", "panel_challengs_ui_4", "panel_challengs_ui_comment_1",
                                "panel_challengs_ui_comment_2", "panel_challengs_ui_comment_3", "panel_challengs_ui_comment_5",
                                "panel_challengs_ui_comment_7", "panel_challengs_ui_comment_8"})
            w.text(key, w.text(key));
        w.level(40);
        ASSERT_TRUE(w.openHub(true)) << c.openDay;
        EXPECT_EQ(w.counter("armada"), c.line) << c.openDay;
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The guild tournament's card follows the tournament's own gate (level 18):
// below it the card is grey with the gate's text, which a tap shows; from it
// the card is open with no counter line and a tap goes past the gate to the
// tournament.
TEST(HubGuildTournamentCard, TheCardFollowsTheTournamentsLevelGate) {
    ActiveGamePanel::isPVE = false;
    struct Case {
        int level;
        bool locked;
        const char* line;
    };
    for (const auto& c : {Case{17, true, "Opens at level 18"}, Case{18, false, ""}, Case{40, false, ""}}) {
        HubWorld w;
        gateTables(w);
        hubWarTables(w);
        w.text("ui_main_function_scientific", w.text("ui_main_function_scientific"));
        w.level(c.level);
        ASSERT_TRUE(w.openHub(false)) << c.level;
        EXPECT_EQ(w.greyPicture("guildtournament"), c.locked) << c.level;
        EXPECT_EQ(w.counter("guildtournament"), c.line) << c.level;
        const auto cards = ActiveGamePanel::panel()->cards();
        const auto at =
            std::find_if(cards.begin(), cards.end(), [](const ShownCard& s) { return s.card.key == "guildtournament"; });
        ASSERT_NE(at, cards.end());
        const auto mark = toastMark();
        ActiveGamePanel::tapCard(static_cast<std::size_t>(at - cards.begin()));
        const auto toasts = toastsSince(mark);
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Opens at level 18"), c.locked ? 1 : 0) << c.level;
    }
}

// The oil-field card's counter line: the day's attacks, the count green
// above 0 and red at 0; while a first-win reward waits, only that, in green.
// The reward list's answer redraws the card on the open hub.
TEST(HubOilFieldLine, AWaitingFirstWinRewardStandsAloneInGreen) {
    ActiveGamePanel::isPVE = true;
    const engine::Color3B white{255, 255, 255}, green{92, 237, 47}, red{255, 0, 0};
    using Pieces = std::vector<ShownPiece>;
    HubWorld w;
    gateTables(w);
    w.table("defenceStageRewardData.txt", tableRow(4, {{1, "1"}}) + tableRow(4, {{1, "2"}, {4, "301"}}));
    for (const char* key : {"panel_active_game_defence_desc_3", "panel_active_game_defence_desc_2_3",
                            "panel_active_game_defence_desc_7"})
        w.text(key, w.text(key));
    w.level(30);
    PlayerOptData::instance().setGuardcount(2);
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(w.pieces("defence", "comment"), (Pieces{{"Attempts left: ", white}, {"2", green}, {" today", white}}));

    msg::DseTakeGuardFirstReward list;
    list.set_opcode(1);
    list.set_maxstage(8);
    GuardSystem::instance().DealGuardOilPkg(list);
    EXPECT_EQ(w.pieces("defence", "comment"), (Pieces{{"A first-win reward waits", {0, 255, 0}}}));

    msg::DseTakeGuardFirstReward claim;
    claim.set_opcode(2);
    claim.set_stageid(2);
    GuardSystem::instance().DealGuardOilPkg(claim);
    PlayerOptData::instance().setGuardcount(0);
    ASSERT_TRUE(w.openHub(true));
    EXPECT_EQ(w.pieces("defence", "comment"), (Pieces{{"Attempts left: ", white}, {"0", red}, {" today", white}}));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// A tap on a card through the engine's touch input locks every touch and
// runs the card's entry on a later frame, so that no second tap can start a
// second entry; the touches come back once the entry has taken effect: its
// refusal's toast, the screen it opens, the reply to the request it sent.
class HubTaps : public ::testing::Test {
protected:
    HubTaps() {
        ActiveGamePanel::isPVE = true;
        gateTables(w);
        loadShippedTexts({"ui_main_function_scientific", "panel_challengeship_wind_"});
    }
    ~HubTaps() override { ActiveGamePanel::isPVE = true; }

    static bool locked() { return SceneSystem::instance().lockOwners().contains(ActiveGamePanel::kTouchOwner); }
    // The middle of a mode's card face on the open hub.
    static engine::Vec2 faceOf(const std::string& mode) {
        auto p = ActiveGamePanel::panel();
        engine::Node* n = p ? p->layout.get() : nullptr;
        for (const char* name : {"cards", mode.c_str(), "liteBack"}) n = n ? n->getChildByName(name) : nullptr;
        if (n == nullptr) return {-1, -1};
        const auto box = n->getCascadeBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    void tap(engine::Vec2 at) {
        auto& touch = w.engine->touch();
        touch.touchBegan(at);
        touch.touchEnded(at);
    }
    // Frames until `done` holds, at most `seconds` of them.
    bool until(const std::function<bool()>& done, double seconds = 3) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 30) w.frame();
        return done();
    }
    int armadaAsked() const { return w.sentCount("DceArmadaData"); }

    HubWorld w;
};

TEST_F(HubTaps, TwoTapsInOneFrameStartOneEntryAndATapWhileItWaitsStartsNone) {
    w.level(12);
    ASSERT_TRUE(w.openHub(true));
    w.clearSent();
    const auto at = faceOf("armada");
    tap(at);
    tap(at);
    EXPECT_EQ(armadaAsked(), 0) << "the entry runs on a later frame, outside the touch handling";
    EXPECT_TRUE(locked());
    ASSERT_TRUE(until([this] { return armadaAsked() > 0; }));
    // Half a second on, the request still unanswered: the touches stay
    // locked and a further tap asks nothing.
    for (int i = 0; i < 15; ++i) w.frame();
    tap(at);
    for (int i = 0; i < 15; ++i) w.frame();
    EXPECT_EQ(armadaAsked(), 1);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(ChallengeShipPanel::isOpen());
}

TEST_F(HubTaps, ARefusedEntrysToastFreesTheTouchesAtOnce) {
    w.level(10);  // the arena opens at 15
    ASSERT_TRUE(w.openHub(false));
    w.clearSent();
    const auto mark = toastMark();
    tap(faceOf("arena"));
    EXPECT_TRUE(toastsSince(mark).empty()) << "the entry runs on a later frame";
    EXPECT_TRUE(locked());
    ASSERT_TRUE(until([mark] { return !toastsSince(mark).empty(); }));
    EXPECT_EQ(toastsSince(mark), std::vector<std::string>{english("ui_main_function_scientific", {15LL})});
    EXPECT_FALSE(locked()) << "the frame that shows the toast frees the touches";
    EXPECT_TRUE(w.sent().empty());
}

// A finger anywhere on a card enters that card: its picture, its title, its
// counter and description, its corners; a tap and a slow press alike. A drag
// along the row moves it and enters nothing. (Below their levels the versus
// cards refuse, each with its own toast, so the toast names the card entered.)
TEST_F(HubTaps, ATouchAnywhereOnACardEntersThatCard) {
    w.level(10);
    ASSERT_TRUE(w.openHub(false));
    auto p = ActiveGamePanel::panel();
    ASSERT_TRUE(p);
    const auto& cards = p->cards();
    ASSERT_GE(cards.size(), 3u);
    auto toastOf = [this](const std::function<void()>& act) {
        const auto mark = toastMark();
        act();
        until([mark] { return !toastsSince(mark).empty(); }, 1);
        const auto shown = toastsSince(mark);
        return shown.empty() ? std::string("(nothing)") : shown.back();
    };
    // Three cards whose entries refuse, each with a toast of its own.
    std::vector<std::size_t> chosen;
    std::vector<std::string> own;
    for (std::size_t i = 0; i < cards.size() && chosen.size() < 3; ++i) {
        const auto toast = toastOf([i] { ActiveGamePanel::tapCard(i); });
        if (toast == "(nothing)" || std::find(own.begin(), own.end(), toast) != own.end()) continue;
        chosen.push_back(i);
        own.push_back(toast);
    }
    ASSERT_EQ(chosen.size(), 3u);
    w.clearSent();
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t i = chosen[k];
        // Dragged into view along the row, as a finger brings it.
        ASSERT_TRUE(hubCardInView(cards[i].card.key, [this] { w.frame(); })) << cards[i].card.key;
        for (int f = 0; f < 30; ++f) w.frame();
        engine::Node* card = p->layout->getChildByName("cards")->getChildByName(cards[i].card.key);
        ASSERT_TRUE(card);
        const auto box = card->getChildByName("liteBack")->getCascadeBoundingBox();
        auto middleOf = [card](const char* name) {
            const auto b = card->getChildByName(name)->getCascadeBoundingBox();
            return engine::Vec2{b.getMidX(), b.getMidY()};
        };
        const std::pair<const char*, engine::Vec2> points[] = {
            {"picture", middleOf("imageContainer")},
            {"title", middleOf("txt_gameName")},
            {"description", {box.getMidX() + 30, box.getMinY() + 60}},
            {"upper left corner", {box.getMinX() + 4, box.getMaxY() - 4}},
            {"lower right corner", {box.getMaxX() - 4, box.getMinY() + 4}},
        };
        for (const auto& [where, at] : points) {
            EXPECT_EQ(toastOf([this, at = at] { tap(at); }), own[k]) << cards[i].card.key << ", " << where;
            EXPECT_FALSE(locked());
        }
        // A slow press, held for a second.
        const engine::Vec2 at = middleOf("imageContainer");
        EXPECT_EQ(toastOf([this, at] {
                      auto& touch = w.engine->touch();
                      touch.touchBegan(at);
                      for (int f = 0; f < 30; ++f) w.frame();
                      touch.touchEnded(at);
                  }),
                  own[k])
            << cards[i].card.key << ", a slow press";
    }
    // A drag along the row moves it and enters nothing.
    auto* row = p->layout->getChildByName("cards");
    const float before = row->getChildren().front()->convertToWorldSpace({0, 0}).x;
    const engine::Vec2 from{600, 300};
    EXPECT_EQ(toastOf([&] {
                  auto& touch = w.engine->touch();
                  touch.touchBegan(from);
                  for (int k = 1; k <= 10; ++k) {
                      touch.touchMoved({from.x - 12.0f * static_cast<float>(k), from.y});
                      w.frame();
                  }
                  touch.touchEnded({from.x - 120, from.y});
              }),
              "(nothing)");
    EXPECT_LT(row->getChildren().front()->convertToWorldSpace({0, 0}).x, before);
    EXPECT_TRUE(w.sent().empty());
}

// The armada's entry asks for its data; its reply opens the armada's screen,
// telling a refusal over it. Either way the touches stay locked until the
// reply and come back with it.
TEST_F(HubTaps, AnEntryWhoseReplyOpensAScreenOrRefusesFreesTheTouchesWithTheReply) {
    struct Case {
        const char* name;
        int res;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"answered", 0, {}},
        {"refused", 1, {english("panel_challengeship_wind_1")}},
    };
    for (const auto& c : cases) {
        ChallengeShipPanel::close();
        w.level(12);
        ASSERT_TRUE(w.openHub(true)) << c.name;
        w.clearSent();
        tap(faceOf("armada"));
        ASSERT_TRUE(until([this] { return armadaAsked() == 1; })) << c.name;
        for (int i = 0; i < 30; ++i) w.frame();
        EXPECT_TRUE(locked()) << c.name << ": the reply has not come";
        const auto mark = toastMark();
        msg::DseArmadaData reply;
        reply.set_res(c.res);
        w.deliver(reply);
        EXPECT_TRUE(until([] { return !locked(); })) << c.name;
        EXPECT_TRUE(ChallengeShipPanel::isOpen()) << c.name;
        EXPECT_EQ(toastsSince(mark), c.toasts) << c.name;
    }
}

// A reply that never comes cannot keep the touches locked.
TEST_F(HubTaps, AReplyThatNeverComesLeavesNoLock) {
    w.level(12);
    ASSERT_TRUE(w.openHub(true));
    w.clearSent();
    tap(faceOf("armada"));
    ASSERT_TRUE(until([this] { return armadaAsked() == 1; }));
    EXPECT_TRUE(until([] { return !locked(); }, kEntryGiveUp + 1));
    EXPECT_FALSE(ChallengeShipPanel::isOpen());
}

// A hub closed between the tap and its entry runs no entry and leaves no lock.
TEST_F(HubTaps, AHubClosedBeforeItsEntryRanLeavesNoLock) {
    w.level(12);
    ASSERT_TRUE(w.openHub(true));
    w.clearSent();
    tap(faceOf("armada"));
    EXPECT_TRUE(locked());
    ActiveGamePanel::closePanelOnClick();
    EXPECT_TRUE(until([] { return !locked(); }, 0.5));
    EXPECT_EQ(armadaAsked(), 0) << "the closed hub's entry does not run";
}

// The card area is the screen less five points each side: a card half out of
// view past it takes no touch there, though its face reaches the edge.
TEST_F(HubTaps, ACardTouchedPastTheCardAreasEdgeEntersNothing) {
    w.level(140);
    ASSERT_TRUE(w.openHub(true));
    w.clearSent();
    const float edge = w.engine->director().getVisibleSize().width;
    auto p = ActiveGamePanel::panel();
    ASSERT_TRUE(p);
    auto row = p->layout->getChildByName("cards");
    ASSERT_TRUE(row);
    std::optional<engine::Vec2> past;
    for (const auto& card : row->getChildren()) {
        auto face = card->getChildByName("liteBack");
        if (!face) continue;
        const auto box = face->getCascadeBoundingBox();
        if (box.getMinX() < edge - 5 && box.getMaxX() > edge - 2) past = engine::Vec2{edge - 2, box.getMidY()};
    }
    ASSERT_TRUE(past) << "the card row is wider than the screen";
    tap(*past);
    for (int i = 0; i < 10; ++i) w.frame();
    EXPECT_FALSE(locked());
    EXPECT_TRUE(w.sent().empty());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The counters of the open hub that the player's record feeds are redrawn by
// every arrival of the record: the plunder tokens and the oil field's
// attempts are the record's own; the arena's attempts, which came with the
// arena's data while the hub stayed open, show with the record that follows.
TEST(HubPlayerRecord, EveryArrivalOfTheRecordRedrawsTheCountersOfTheOpenHub) {
    struct Case {
        const char* mode;
        bool pveList;
        std::function<void(HubWorld&, msg::DseUserData&, int)> change;
        const char *before, *after;  // the counter line around the count
    };
    const std::vector<Case> cases = {
        {"plunder", false, [](HubWorld&, msg::DseUserData& u, int n) { u.set_electric(n); }, "Plunder tokens: ",
         " left"},
        {"defence", true, [](HubWorld&, msg::DseUserData& u, int n) { u.set_guardcount(n); }, "Attempts left: ",
         " today"},
        {"arena", false,
         [](HubWorld& w, msg::DseUserData&, int n) {
             msg::DseArenaData arena;
             arena.set_remaincount(n);
             w.deliver(arena);
         },
         "Attempts left: ", " today"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        HubWorld w;
        gateTables(w);
        loadShippedTexts({"panel_active_game_"});
        ASSERT_TRUE(runTickStart("ArenaSystem.init"));  // the game's start: the arena hears its data
        msg::DseUserData record;
        record.set_name("Captain");
        record.set_level(30);
        c.change(w, record, 2);
        w.deliver(record);
        ASSERT_TRUE(w.openHub(c.pveList));
        EXPECT_EQ(w.counter(c.mode), std::string(c.before) + "2" + c.after);
        for (int n : {5, 8}) {
            c.change(w, record, n);
            w.deliver(record);
            EXPECT_EQ(w.counter(c.mode), c.before + std::to_string(n) + c.after) << "an arrival while the hub is open";
        }
    }
}

}  // namespace
}  // namespace kh::test
