// The combat-mode hub end to end against the devserver's standard world,
// headless: from the home port's PvE button to the hub and its ocean-cruise
// card, pressed through the engine's touch input as a player presses them,
// to the cruise screen on the island reply, with no wait or touch lock left;
// the cruise screen's one-key send and achievement claims; the cards'
// attempt counters and the plot card's name; the colours of the counter
// lines and descriptions and the versus cards' frames; the versus list's camp-battle
// card pressed to its war; the close button's word to the home port's PvE
// dot; the touch lock of a card's tap; the plunder card's compose badge.

#include <functional>
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "BattleSides.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "EnglishText.h"
#include "ToastHistory.h"
#include "GuildCommanderRun.h"
#include "ShownPieces.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/tables/TowerPlotTables.h"
#include "engine/Label.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/connection/IODefines.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/kit/LayoutRowList.h"
#include "app/shell/core/Alerts.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"
#include "app/campaign/screens/ShownCards.h"

using namespace kh;

namespace {

struct HubRun : test::DevRun {
    HubRun() = default;
    explicit HubRun(const std::function<void(nlohmann::json&)>& seed) : DevRun(seed) {}
    explicit HubRun(std::vector<std::string> serverArgs) : DevRun(std::move(serverArgs)) {}
    // Nothing waits on the screen and every touch reaches the game.
    static std::string leftUp() {
        std::string out;
        auto& frame = LoadingFrame::instance();
        if (frame.shown() != LoadingFrame::Kind::None) out += "loading frame; ";
        if (frame.cloudUp()) out += "cloud; ";
        auto& scenes = SceneSystem::instance();
        for (const auto& owner : scenes.lockOwners()) out += "touch lock of " + owner + "; ";
        return out;
    }
};

}  // namespace

TEST(HubE2e, ThePvEButtonOpensTheHubAndTheCruiseCardItsScreen) {
    // A level-140 commander on the server, whose record the client takes.
    HubRun run(std::vector<std::string>{"--quiet", "--player-level", "140"});
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();
    ASSERT_EQ(PlayerOptData::instance().getLevel(), 140);

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::touchNode(home->find("bottomRight", "btn_challenge/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();

    // The side modes' cards, the cruise first (the level-11 tutorial leads
    // through the first card to it); the stage tower, the offshore exercise,
    // the fleet raid and the plane stages have none.
    auto hub = ActiveGamePanel::panel();
    std::vector<std::string> modes;
    for (const auto& c : hub->cards()) modes.push_back(c.card.key);
    std::vector<std::string> sorted = modes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"armada", "cruise", "defence", "drama", "guildboss", "line", "pirate",
                                                "question", "race"}));
    ASSERT_EQ(modes.front(), "cruise");
    // The edge lines stand above the cards, 29 points in from the screen's
    // sides, the left one facing the other way.
    const float half = engine::Engine::current().director().getVisibleSize().width / 2;
    auto* left = test::at(*hub, "leftLine");
    auto* right = test::at(*hub, "rightLine");
    auto* cards = test::at(*hub, "cards");
    ASSERT_TRUE(left && right && cards);
    EXPECT_FLOAT_EQ(left->getPosition().x, -(half - 29));
    EXPECT_FLOAT_EQ(right->getPosition().x, half - 29);
    EXPECT_LT(left->getScaleX(), 0.0f);
    EXPECT_GT(right->getScaleX(), 0.0f);
    EXPECT_GT(left->getLocalZOrder(), cards->getLocalZOrder());
    EXPECT_GT(right->getLocalZOrder(), cards->getLocalZOrder());
    // Their stripes lie over no card's text where the card area shows it
    // (the screen less 5 points each side).
    for (auto* line : {left, right}) {
        const engine::Rect stripe = line->getCascadeBoundingBox();
        std::function<void(engine::Node&)> clear = [&](engine::Node& n) {
            if (!n.isVisible()) return;
            if (auto* label = dynamic_cast<engine::Label*>(&n); label && !label->getString().empty()) {
                const engine::Rect b = label->getCascadeBoundingBox();
                const float x0 = std::max({b.getMinX(), stripe.getMinX(), 5.0f});
                const float x1 = std::min({b.getMaxX(), stripe.getMaxX(), 2 * half - 5});
                const bool under = x1 - x0 > 0.5f && b.getMinY() < stripe.getMaxY() && b.getMaxY() > stripe.getMinY();
                EXPECT_FALSE(under) << "\"" << label->getString() << "\" lies under " << line->getName();
            }
            for (const auto& c : n.getChildren()) clear(*c);
        };
        clear(*cards);
    }

    ASSERT_TRUE(test::touchNode(test::at(*hub, "cards/cruise/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return OceanCruisePanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays beneath the mode";
    EXPECT_FALSE(test::received(run.control, "DceOceanCruisePortData").empty());
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// The cruise screen's buttons answer a finger: the one-key send with no
// island planned says why it sends nothing, and an achievement's claim
// button claims that achievement (the world has 12 cruise hours and the
// first achievement (4 hours) claimed, so the second (12 hours) can be claimed).
TEST(HubE2e, TheCruiseScreensOneKeySendAndAchievementClaimAnswerTheirButtons) {
    HubRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    test::playerAtLevel(w, run.control, 20);

    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(w, [home] { return home->find("bottomRight", "btn_challenge/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::touchWhenReady(w, [] { return test::at(*ActiveGamePanel::panel(), "cards/cruise/btn_card"); }));
    ASSERT_TRUE(w.runUntil([] { return OceanCruisePanel::isOpen(); }, 10)) << w.status();

    const std::string nothingPlanned = "Nothing to send: plan a cruise for an idle island first.";
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*OceanCruisePanel::panel(), "btn_onekey/btn_red"); }));
    EXPECT_TRUE(w.runUntil([&] { return test::toasted(nothingPlanned); }, 5)) << w.status();
    EXPECT_TRUE(test::received(run.control, "DceOceanCruisePort").empty()) << "an empty plan sends no order";

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*OceanCruisePanel::panel(), "btn_achieve/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return OceanCruiseAchievePanel::isOpen(); }, 10)) << w.status();
    auto claimOf = [](int achievement, const std::string& path = "btn_red/btn_red") {
        auto p = OceanCruiseAchievePanel::panel();
        return p ? test::listRowNode(p->rowList(), achievement - 1, path) : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return claimOf(1, "btn_red") != nullptr; }, 5));
    EXPECT_FALSE(claimOf(1, "btn_red")->isVisible()) << "the first is claimed already";
    const auto before = test::holdings(run.state());
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return claimOf(2); }));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceOceanCruiseGetAchievementReward").empty(); }, 10));
    const auto sent = test::received(run.control, "DceOceanCruiseGetAchievementReward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("id: 2"), std::string::npos) << sent[0];
    // What the claim shows it gave is what the account got on the server.
    ASSERT_TRUE(w.runUntil([] { return BagTenOpenPanel::isOpen(); }, 10)) << "the claim shows what it gave";
    const auto shown = test::Explorer::figuresOn(*BagTenOpenPanel::panel()->layout);
    ASSERT_FALSE(shown.empty()) << "the claim's result names its rewards";
    EXPECT_EQ(test::judge::changeAgainst(before, test::holdings(run.state()), shown), shown);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

namespace {

engine::Node* cardNode(const std::string& card, const std::string& path) {
    auto hub = ActiveGamePanel::panel();
    return hub ? test::at(*hub, "cards/" + card + "/" + path) : nullptr;
}

// The text of a card's node on the open hub, a line of coloured pieces read
// whole ("" when it is not there).
std::string cardText(const std::string& card, const std::string& path) {
    auto* n = cardNode(card, path);
    if (auto* label = dynamic_cast<engine::Label*>(n)) return label->getString();
    return test::shownText(n);
}

// The coloured pieces of a card's line (its counter line "comment", its
// description "txt_desc").
std::vector<test::ShownPiece> cardPieces(const std::string& card, const std::string& path) {
    return test::shownPieces(cardNode(card, path));
}

// From the settled home port at `level`, the PvE button (the PvP one without
// `pve`) pressed and the hub open.
::testing::AssertionResult hubAt(HubRun& run, int level, bool pve = true) {
    auto& w = run.world;
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "home port: " << w.status();
    test::playerAtLevel(w, run.control, level);
    auto* home = BaseUIState::instance().screen;
    if (!test::pressWhenReady(w, [home, pve] { return home->find("bottomRight", pve ? "btn_challenge/btn" : "btn_ship/btn"); }))
        return ::testing::AssertionFailure() << "the combat button takes no touch";
    if (!w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) return ::testing::AssertionFailure() << w.status();
    if (!w.runUntil([] { return test::settled(); }, 10)) return ::testing::AssertionFailure() << w.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

// The pirate and transport-line cards count the day's attempts of their three
// lines (two each, none fought in this world), the plot card those of the
// current plot (three in this world's answer) and bears that plot's name.
TEST(HubE2e, TheCardsCountTheirAttemptsAndThePlotCardBearsItsPlot) {
    HubRun run;
    ASSERT_TRUE(hubAt(run, 140));
    EXPECT_EQ(cardText("pirate", "comment"), "Attempts left: 6 today");
    EXPECT_EQ(cardText("line", "comment"), "Attempts left: 6 today");
    EXPECT_EQ(cardText("drama", "comment"), "Attempts left: 3 today");
    auto plot = PlotInstanceBaseDataLib::getItemById(DramaEncounterSystem::instance().getCurPolt());
    ASSERT_TRUE(plot);
    EXPECT_EQ(cardText("drama", "txt_gameName"), plot->name.empty() ? "Plot Encounter" : plot->name);
}

// A battle on a line's first stage, fought from the hub's card, takes one of
// the day's attempts: back on the lines over the hub, the card counts one
// fewer, as the server counts the line's fights of the day.
TEST(HubE2e, ALineBattleLeavesItsCardOneAttemptFewer) {
    for (const auto& [card, type] : {std::pair{"pirate", GuardSystem::PIRATE_TYPE}, std::pair{"line", GuardSystem::TRAN_LINE_TYPE}}) {
        SCOPED_TRACE(card);
        HubRun run;
        auto& w = run.world;
        ASSERT_TRUE(hubAt(run, 140));
        ASSERT_EQ(cardText(card, "comment"), "Attempts left: 6 today");
        ASSERT_TRUE(test::touchWhenReady(w, [&w, card = card] { return test::hubCardInView(card, [&w] { w.advance(1.0 / 30); }); }));
        const auto linesOpen = [type = type] { return GuardPiratePanel::isOpen() && GuardPiratePanel::panel()->type == type; };
        ASSERT_TRUE(w.runUntil(linesOpen, 10)) << w.status();
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuardPiratePanel::panel(), "line_1/btn"); })) << w.status();
        ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current(); }, 20)) << w.status();
        BattleSystem::instance().setBattleSpeed(3);
        ASSERT_TRUE(w.runUntil([] { return BattleOverPanel::panel() != nullptr && test::settled(); }, 60)) << w.status();
        auto result = BattleOverPanel::panel();
        // The battle's experience may bring a level: its notice comes over the result.
        auto& stack = PanelStack::instance().Panel_Stack;
        if (stack.back().instance && stack.back().instance->panelName() == "PlayerLevelUpPanel") {
            auto notice = stack.back().panel;
            ASSERT_TRUE(test::pressWhenReady(w, [&] { return notice->findPath("btn_ok/btn_red").get(); }));
        }
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok").get(); }));
        ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("BaseScene", "BaseUI") && linesOpen() && ActiveGamePanel::isOpen() &&
                                            test::settled(); },
                               30))
            << w.status();
        EXPECT_TRUE(w.runUntil([&] { return cardText(card, "comment") == "Attempts left: 5 today"; }, 10))
            << cardText(card, "comment");
        const int line = type == GuardSystem::PIRATE_TYPE ? 1 : 4;
        const auto state = test::serverState(run.control);
        int fought = 0;
        for (const auto& stage : state["campaign"]["lines"]["stage"])
            if (stage.value("stageID", 0) == line) fought = stage.value("todayCount", 0);
        EXPECT_EQ(fought, 1) << "the server counts line " << line << "'s fight";
    }
}

// Every card of both lists tells what its mode is below its counter line;
// the arena card counts its fights as the others count their attempts.
TEST(HubE2e, TheCardsOfBothListsDescribeTheirModes) {
    HubRun run;
    ASSERT_TRUE(hubAt(run, 140));
    struct Card {
        const char* key;
        const char* description;
    };
    for (const auto& c : {Card{"pirate", "Drive the pirates off the sea lanes and take their loot."},
                          Card{"line", "Escort the supply convoys for ship parts and gold."},
                          Card{"defence", "Hold the oil field against wave after wave of raiders."},
                          Card{"race", "Bet on the fleet race and share its prize."},
                          Card{"question", "Answer the naval quiz for rewards every day."},
                          Card{"armada", "Challenge the great armada together with the whole server."}})
        EXPECT_EQ(cardText(c.key, "txt_desc"), c.description) << c.key;
    auto plot = PlotInstanceBaseDataLib::getItemById(DramaEncounterSystem::instance().getCurPolt());
    ASSERT_TRUE(plot);
    EXPECT_EQ(cardText("drama", "txt_desc"),
              plot->name + ": cross the story board by dice and battle; the best win rare rewards at the end of each plot.");

    ASSERT_TRUE(test::pressWhenReady(run.world, [] { return test::at(*ActiveGamePanel::panel(), "topRight"); }));
    ASSERT_TRUE(run.world.runUntil([] { return !ActiveGamePanel::isOpen() && test::settled(); }, 10));
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(run.world, [home] { return home->find("bottomRight", "btn_ship/btn"); }));
    ASSERT_TRUE(run.world.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << run.world.status();
    for (const auto& c : {Card{"arena", "Climb the arena ranking for a daily reward by rank."},
                          Card{"plunder", "Plunder other commanders for the pieces of ship parts."},
                          Card{"gold", "Take and guard a gold island to mine gold every hour."},
                          Card{"biwu", "Fight the commanders of your server each week; the best win rare rewards and the "
                                       "champion's title."},
                          Card{"global", "Fight the commanders of every server in the global arena."}})
        EXPECT_EQ(cardText(c.key, "txt_desc"), c.description) << c.key;
    // The arena card counts the day's fights the arena data leaves (five here).
    EXPECT_EQ(cardText("arena", "comment"), "Attempts left: 5 today");
    // The gold island's lines read the island data the PvP button asks for
    // aside: this world's commander occupies an island and helps at none.
    EXPECT_TRUE(run.world.runUntil(
        [] {
            return cardText("gold", "gold_text_1/text") == "Occupying an island" &&
                   cardText("gold", "gold_text_2/text") == "Not helping anyone";
        },
        10))
        << "'" << cardText("gold", "gold_text_1/text") << "' / '" << cardText("gold", "gold_text_2/text") << "'";
}

// The colours a player reads on the cards at level 140: a count green above
// 0 and red at 0, the rest of a counter line white, a waiting first-win
// reward alone in green, the armada's hour as a clock reads it, and the
// descriptions white and orange in turn, beginning with white.
TEST(HubE2e, TheCardsColourTheirCountsAndDescriptions) {
    const engine::Color3B white{255, 255, 255}, green{92, 237, 47}, red{255, 0, 0}, orange{255, 128, 51};
    using Pieces = std::vector<test::ShownPiece>;
    // No oil-field attack left today.
    HubRun run([](nlohmann::json& s) { s["player"]["guardcount"] = 0; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(hubAt(run, 140));
    EXPECT_EQ(cardPieces("pirate", "comment"), (Pieces{{"Attempts left: ", white}, {"6", green}, {" today", white}}));
    EXPECT_EQ(cardPieces("drama", "comment"), (Pieces{{"Attempts left: ", white}, {"3", green}, {" today", white}}));
    EXPECT_EQ(cardPieces("defence", "comment"), (Pieces{{"Attempts left: ", white}, {"0", red}, {" today", white}}));
    EXPECT_EQ(cardPieces("armada", "comment"), (Pieces{{"Open on Monday, Wednesday, Friday, Saturday, Sunday at 20:00", white}}));
    EXPECT_EQ(cardPieces("pirate", "txt_desc"),
              (Pieces{{"Drive the pirates off the sea lanes ", white}, {"and take their loot.", orange}}));
    auto plot = PlotInstanceBaseDataLib::getItemById(DramaEncounterSystem::instance().getCurPolt());
    ASSERT_TRUE(plot);
    EXPECT_EQ(cardPieces("drama", "txt_desc"), (Pieces{{plot->name + ": ", white},
                                                        {"cross the story board by dice and battle; ", orange},
                                                        {"the best win rare rewards", white},
                                                        {" at the end of each plot.", orange}}));

    ASSERT_TRUE(test::pressWhenReady(run.world, [] { return test::at(*ActiveGamePanel::panel(), "topRight"); }));
    ASSERT_TRUE(run.world.runUntil([] { return !ActiveGamePanel::isOpen() && test::settled(); }, 10));
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(run.world, [home] { return home->find("bottomRight", "btn_ship/btn"); }));
    ASSERT_TRUE(run.world.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << run.world.status();
    EXPECT_EQ(cardPieces("arena", "comment"), (Pieces{{"Attempts left: ", white}, {"5", green}, {" today", white}}));
    EXPECT_EQ(cardPieces("arena", "txt_desc"),
              (Pieces{{"Climb the arena ranking ", white}, {"for a daily reward by rank.", orange}}));
}

// The frame of each card as a player sees it at level 140: the PvE cards on
// the plain background without corner ornaments, the PvP cards on the fight
// background, the cross-server and contest cards with golden corners, the
// right one facing the other way.
TEST(HubE2e, TheVersusCardsStandOnTheFightBackgroundAndTheContestsWearGoldenCorners) {
    auto frameOf = [](const std::string& card, const std::string& part) -> std::string {
        auto* s = dynamic_cast<engine::Sprite*>(cardNode(card, part));
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->name : std::string{"<none>"};
    };
    auto shown = [](const std::string& card, const std::string& part) {
        auto* n = cardNode(card, part);
        return n && n->isVisible();
    };
    HubRun run;
    ASSERT_TRUE(hubAt(run, 140));
    for (const auto& c : ActiveGamePanel::panel()->cards()) {
        SCOPED_TRACE(c.card.key);
        EXPECT_EQ(frameOf(c.card.key, "liteBack"), "stageselect_normal_bg.png");
        EXPECT_FALSE(shown(c.card.key, "topLeft"));
        EXPECT_FALSE(shown(c.card.key, "topRight"));
    }
    ASSERT_TRUE(test::pressWhenReady(run.world, [] { return test::at(*ActiveGamePanel::panel(), "topRight"); }));
    ASSERT_TRUE(run.world.runUntil([] { return !ActiveGamePanel::isOpen() && test::settled(); }, 10));
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(run.world, [home] { return home->find("bottomRight", "btn_ship/btn"); }));
    ASSERT_TRUE(run.world.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << run.world.status();
    const std::vector<std::string> golden = {"crossCamp", "global", "biwu", "worldbattle", "guildtournament",
                                             "dianfengtiaozhan"};
    std::vector<std::string> seen;
    for (const auto& c : ActiveGamePanel::panel()->cards()) {
        SCOPED_TRACE(c.card.key);
        EXPECT_EQ(frameOf(c.card.key, "liteBack"), "stageselect_normal_bg_fight.png");
        const bool gold = std::find(golden.begin(), golden.end(), c.card.key) != golden.end();
        EXPECT_EQ(shown(c.card.key, "topLeft"), gold);
        EXPECT_EQ(shown(c.card.key, "topRight"), gold);
        if (!gold) continue;
        seen.push_back(c.card.key);
        EXPECT_EQ(frameOf(c.card.key, "topLeft"), "mai_golden.png");
        EXPECT_EQ(frameOf(c.card.key, "topRight"), "mai_golden.png");
        EXPECT_GT(cardNode(c.card.key, "topLeft")->getScaleX(), 0.0f);
        EXPECT_LT(cardNode(c.card.key, "topRight")->getScaleX(), 0.0f);
    }
    EXPECT_EQ(seen.size(), golden.size()) << "every golden card is on the list";
}

// The PvP button's hub shows the camp battle's card, open for a commander of
// level 40 on a server past its begin days; pressed through the touch input,
// it asks the server for the war, and nothing waits on the screen after the
// answer.
TEST(HubE2e, ThePvPListsCampBattleCardAsksForItsWar) {
    HubRun run;
    auto& w = run.world;
    ASSERT_TRUE(hubAt(run, 40, false));
    std::vector<std::string> modes;
    for (const auto& c : ActiveGamePanel::panel()->cards()) modes.push_back(c.card.key);
    for (const char* war : {"camp", "crossCamp", "guild"})
        EXPECT_NE(std::find(modes.begin(), modes.end(), war), modes.end()) << war;
    EXPECT_EQ(cardText("camp", "txt_gameName"), "Pacific");
    EXPECT_EQ(cardText("camp", "comment"), "Starts daily at 20:00");
    ASSERT_TRUE(test::touchWhenReady(w, [] { return test::at(*ActiveGamePanel::panel(), "cards/camp/btn_card"); }));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceEnterCampBattle").empty(); }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The hub's close button tells the home port's PvE dot whether oil-field
// attacks are left: the day's count from the oil field's level on, none below it.
TEST(HubE2e, TheCloseButtonTellsTheHomePortWhetherOilFieldAttacksAreLeft) {
    struct Case {
        int level, attacks;
        bool dot;
    };
    for (const auto& c : {Case{30, 3, true}, Case{30, 0, false}, Case{24, 3, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.attacks << " attacks");
        // The user record of the login burst holds the day's oil-field attacks.
        HubRun run([&c](nlohmann::json& s) {
            s["player"]["level"] = c.level;
            s["player"]["guardcount"] = c.attacks;
        });
        ASSERT_TRUE(run.seeded);
        ASSERT_TRUE(hubAt(run, c.level));
        ASSERT_EQ(PlayerOptData::instance().getGuardcount(), c.attacks);
        // The dot's flag as the hub found it, the other way round.
        CanUseSystem::instance().setGuardUseFlag(!c.dot);
        ASSERT_TRUE(test::pressWhenReady(run.world, [] { return test::at(*ActiveGamePanel::panel(), "topRight"); }));
        ASSERT_TRUE(run.world.runUntil([] { return !ActiveGamePanel::isOpen(); }, 5));
        EXPECT_EQ(CanUseSystem::instance().getGuardUseFlag(), c.dot);
    }
}

namespace {

// A battle the hub offers: the hub's list and card, the mode's screen, a
// control pressed there on the way to the fight (none when the fight is on
// it) and the screen it opens, the control that starts the fight, the screen
// the way back shows and a control on it.
struct HubBattle {
    const char* name;
    bool pve;
    bool guild;  // the mode is a guild's: the commander leads one
    const char* card;
    std::function<bool()> modeOpen;
    std::function<engine::Node*()> toFight;
    std::function<bool()> fightOpen;
    std::function<engine::Node*()> fight;
    std::function<bool()> backOpen;
    std::function<engine::Node*()> backControl;
    bool confirmed = false;  // the fight is confirmed in a dialog first
    // The opponent's name on the battle's top bar (nullptr: not checked here).
    const char* opponent = nullptr;
    // The server's clock, for a mode open on some days alone (0: the standard world's).
    long long wall = 0;
};

engine::Node* onOpen(bool open, const std::shared_ptr<BasePanel>& p, const std::string& path) {
    return open && p ? test::at(*p, path) : nullptr;
}

// The fight button of the arena row just above the player's own.
engine::Node* arenaFight() {
    auto arena = ArenaPanel::panel();
    if (!arena) return nullptr;
    const auto& rows = ArenaSystem::instance().getItemList();
    std::size_t own = 0;
    while (own < rows.size() && rows[own].serverData.uid() != IODefines::instance().uid) ++own;
    if (own == 0 || own >= rows.size()) return nullptr;
    for (const auto& d : arena->rowList()->getDisplayItems())
        if (d.index == static_cast<int>(own) - 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath("btn_fight/btn_red").get();
    return nullptr;
}

// The plunder button of the first piece row that lacks a piece.
engine::Node* plunderPiece() {
    auto pieces = PlunderPanel::panel();
    if (!pieces) return nullptr;
    for (std::size_t i = 0; i < pieces->rows().size(); ++i)
        if (pieces->rows()[i].firstMissing != 0)
            return test::listRowNode(pieces->rowList(), static_cast<int>(i), "btn_plunder/btn");
    return nullptr;
}

}  // namespace

// Every battle the hub offers at level 140, pressed through the engine's
// touch input from its card to its fight: its top bar names the opponent, a tap beside its result screen
// leaves the screen up, and the result's OK leads back to the mode's screen
// with the touches free within the curtain's own play (no watchdog), so that
// a tap right after the return reaches a control there.
TEST(HubE2e, EveryHubBattleEndsBackOnItsModeWithTouchesFree) {
    const auto pirateLines = [](int type) {
        return [type] { return GuardPiratePanel::isOpen() && GuardPiratePanel::panel()->type == type; };
    };
    const auto pirateLine = [pirateLines](int type) {
        return [open = pirateLines(type)] { return onOpen(open(), GuardPiratePanel::panel(), "line_1/btn"); };
    };
    const auto armadaFight = [] {
        return onOpen(ChallengeShipPanel::isOpen(), ChallengeShipPanel::panel(), "btn_fight/btn_red");
    };
    const auto bossFight = [] {
        return onOpen(GuardGuildBossFightPanel::isOpen(), GuardGuildBossFightPanel::panel(), "btn_fight");
    };
    const auto goldIsland = [] {
        return onOpen(GuardGoldIslandPanel::isOpen(), GuardGoldIslandPanel::panel(), "island_2/btn");
    };
    const auto oilFight = [] { return onOpen(GuardOilFieldPanel::isOpen(), GuardOilFieldPanel::panel(), "btn_fight/btn_red"); };
    const std::vector<HubBattle> battles = {
        // A line's fight is against the first stage of the line, named by its row.
        {"pirate lines", true, false, "pirate", pirateLines(GuardSystem::PIRATE_TYPE), {}, {}, pirateLine(GuardSystem::PIRATE_TYPE),
         pirateLines(GuardSystem::PIRATE_TYPE), pirateLine(GuardSystem::PIRATE_TYPE), false, "Iron Strait"},
        {"transport lines", true, false, "line", pirateLines(GuardSystem::TRAN_LINE_TYPE), {}, {},
         pirateLine(GuardSystem::TRAN_LINE_TYPE), pirateLines(GuardSystem::TRAN_LINE_TYPE),
         pirateLine(GuardSystem::TRAN_LINE_TYPE), false, "Supply Run"},
        {"oil field", true, false, "defence", [] { return GuardOilFieldPanel::isOpen(); }, {}, {}, oilFight,
         [] { return GuardOilFieldPanel::isOpen(); }, oilFight, false, "Pirate Flagship"},
        {"arena", false, false, "arena", [] { return ArenaPanel::isOpen(); }, {}, {}, arenaFight,
         [] { return ArenaPanel::isOpen(); }, arenaFight, false, "Northstar"},  // the row above the player's own
        {"plunder", false, false, "plunder", [] { return PlunderPanel::isOpen(); }, plunderPiece,
         [] { return PlunderFightPanel::isOpen(); },
         [] { return test::listRowNode(PlunderFightPanel::panel()->rowList(), 0, "btn_fight/btn"); },
         [] { return PlunderPanel::isOpen() && !PlunderFightPanel::isOpen(); }, plunderPiece, false, "Driftwood"},
        // The armada on a Monday at 20:10, when it is in port.
        {"armada", true, false, "armada", [] { return ChallengeShipPanel::isOpen(); }, {}, {}, armadaFight,
         [] { return ChallengeShipPanel::isOpen(); }, armadaFight, false, "Armada", 1798488600},
        {"ocean cruise", true, false, "cruise", [] { return OceanCruisePanel::isOpen(); },
         [] { return onOpen(OceanCruisePanel::isOpen(), OceanCruisePanel::panel(), "island_1/btn"); },
         [] { return OceanIslandPanel::isOpen(); },
         [] { return onOpen(OceanIslandPanel::isOpen(), OceanIslandPanel::panel(), "attack/btn"); },
         [] { return OceanCruisePanel::isOpen(); },
         [] { return onOpen(OceanCruisePanel::isOpen(), OceanCruisePanel::panel(), "island_1/btn"); }, false,
         "Captain Saltbeard"},
        {"gold islands", false, false, "gold", [] { return GuardGoldIslandPanel::isOpen(); }, {}, {}, goldIsland,
         [] { return GuardGoldIslandPanel::isOpen(); }, goldIsland, true, "Greywake"},
        {"guild boss", true, true, "guildboss", [] { return GuardGuildBossPanel::isOpen(); },
         [] { return test::listRowNode(GuardGuildBossPanel::panel()->rowList(), 0, "btn_blue/btn_blue"); },
         [] { return GuardGuildBossFightPanel::isOpen(); }, bossFight, [] { return GuardGuildBossFightPanel::isOpen(); },
         bossFight, false, "Sea Serpent"},
    };
    for (const auto& b : battles) {
        SCOPED_TRACE(b.name);
        std::optional<test::WorldFileAt> clock;
        if (b.wall != 0) clock.emplace(b.wall);
        test::GuildCommanderRun run(b.guild ? test::GuildCommanderRun::commanding(140) : nullptr,
                                    clock ? clock->serverArgs() : std::vector<std::string>{"--quiet"});
        auto& w = run.world;
        if (b.guild) {
            ASSERT_TRUE(run.commanderAtHome()) << w.status();
        } else {
            ASSERT_TRUE(run.homeSettled()) << w.status();
            test::playerAtLevel(w, run.control, 140);
        }
        ASSERT_TRUE(run.tapHubCard(b.card, b.pve)) << w.status();
        ASSERT_TRUE(w.runUntil(b.modeOpen, 10)) << w.status();
        if (b.toFight) {
            ASSERT_TRUE(test::pressWhenReady(w, b.toFight)) << w.status();
            ASSERT_TRUE(w.runUntil(b.fightOpen, 10)) << w.status();
        }
        ASSERT_TRUE(test::pressWhenReady(w, b.fight)) << w.status();
        if (b.confirmed) {
            ASSERT_TRUE(w.runUntil([] { return Alerts::instance().dialogOpen(); }, 10)) << w.status();
            Alerts::instance().pressOk();
        }
        ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                           !BattleScene::current()->units.empty(); },
                               20))
            << w.status();
        // The top bar names the other side once the introduction shows the speeds.
        w.runUntil([] { return !test::barName("top/txt_name_r").empty() && test::barName("top/txt_name_r") != "<none>"; }, 10);
        if (b.opponent) {
            EXPECT_EQ(test::barName("top/txt_name_r"), b.opponent);
        }
        BattleSystem::instance().setBattleSpeed(3);
        ASSERT_TRUE(w.runUntil([] { return BattleOverPanel::panel() != nullptr; }, 60)) << w.status();
        auto result = BattleOverPanel::panel();

        // A tap in the screen's corner, beside the result's box, leaves it up.
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        ASSERT_GT(result->layout->getCascadeBoundingBox().origin.x, 4.0f) << "the corner lies beside the result";
        test::tapAt({2, 2});
        EXPECT_FALSE(w.runUntil([&] { return BattleOverPanel::panel() != result; }, 1)) << "the tap closed the result";

        // Its OK leads back; the frames are game time, 30 to the second.
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok").get(); }));
        int frames = 0;
        ASSERT_TRUE(w.runUntil([&] { return ++frames, test::sceneIs("BaseScene", "BaseUI") && b.backOpen() && test::settled() &&
                                                     !SceneSystem::instance().checkSceneIsLock(); },
                               30))
            << w.status() << " " << HubRun::leftUp();
        EXPECT_LT(frames, 3 * 30) << "the way back waited for the curtain's watchdog";
        auto* control = b.backControl();
        ASSERT_NE(control, nullptr);
        // A control of a row out of its list's view is first dragged into it.
        for (int drags = 0; drags < 4 && test::scrollTowards(w, *control); ++drags) {
            w.advance(0.5);
            control = b.backControl();
            ASSERT_NE(control, nullptr);
        }
        const auto at = test::fingerPointIn(test::drawnPart(*control, control->getCascadeBoundingBox()));
        EXPECT_TRUE(test::takesTouchAt(control, at)) << "a tap right after the return is not taken";
    }
}

// A tap on a card locks the touches until its entry has taken effect: two
// taps on the armada's card in one frame ask the server once, and the
// touches come back with the reply, the screen it opens standing; a refused
// reply's toast frees them as well.
TEST(HubE2e, TwoTapsOnACardInOneFrameAskOnceAndTheReplyFreesTheTouches) {
    struct Case {
        const char* name;
        int code;  // the armada reply's result
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"answered", 0, {}},
        {"refused", 1, {test::english("panel_challengeship_wind_1")}},
    };
    for (const auto& c : cases) {
        HubRun run;
        auto& w = run.world;
        ASSERT_TRUE(hubAt(run, 140)) << c.name;
        if (c.code != 0) {
            ASSERT_TRUE(run.control.Get(("/control/result?request=DceArmadaData&code=" + std::to_string(c.code)).c_str()));
        }
        auto* face = test::at(*ActiveGamePanel::panel(), "cards/armada/btn_card");
        ASSERT_NE(face, nullptr) << c.name;
        const auto mark = test::toastMark();
        ASSERT_TRUE(test::touchNode(face));
        ASSERT_TRUE(test::touchNode(face));
        EXPECT_FALSE(test::settled()) << c.name << ": the tap holds the touches until its entry takes effect";
        ASSERT_TRUE(w.runUntil([] { return ChallengeShipPanel::isOpen() && test::settled(); }, 10)) << c.name << ": "
                                                                                                    << HubRun::leftUp();
        EXPECT_EQ(test::received(run.control, "DceArmadaData").size(), 1u) << c.name;
        EXPECT_EQ(test::toastsSince(mark), c.toasts) << c.name;
        EXPECT_TRUE(w.engine->touch().isEnabled()) << c.name;
    }
}

// The plunder card's compose badge, read green over its picture: on while
// the pieces held make a whole part or medal (this world's three pieces of
// part 10101, its only piece), on a locked card as on an open one, and off
// once no set is whole (the part's pieces gone, medal 1 lacking its second).
TEST(HubE2e, ThePlunderCardSaysWhenItsPiecesMakeAWholePart) {
    struct Case {
        const char* what;
        int level;
        long long partPieces;
        std::string badge;
    };
    const Case cases[] = {
        {"open, a whole part", 40, 3, "Ready to compose"},
        {"locked, a whole part", 18, 3, "Ready to compose"},
        {"open, nothing whole", 40, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HubRun run([&c](nlohmann::json& s) { s["plunder"]["parts"]["1010101"] = c.partPieces; });
        ASSERT_TRUE(run.seeded);
        ASSERT_TRUE(hubAt(run, c.level, false));
        EXPECT_EQ(cardNode("plunder", "imageContainer/img_locked") != nullptr, c.level < 19);
        auto* badge = dynamic_cast<engine::Label*>(cardNode("plunder", "imageContainer/badge"));
        EXPECT_EQ(badge ? badge->getString() : std::string{}, c.badge);
        if (badge) {
            EXPECT_EQ(badge->getColor(), (engine::Color3B{0, 255, 0}));
        }
        EXPECT_EQ(cardNode("arena", "imageContainer/badge"), nullptr) << "no other versus card has it";
    }
}

// A locked card answers a tap anywhere on it (its title, its picture, its
// lock line, its description, inside its corners) with its lock's text, the
// hub staying open: at level 40 without a guild the guild boss, the
// guild war, the guild tournament and the peak challenge.
TEST(HubE2e, ALockedCardAnswersATapAnywhereOnItWithItsLock) {
    struct Case {
        const char* card;
        bool pve;
        std::string shown;
    };
    const Case cases[] = {
        {"guildboss", true, "Join a guild first."},
        {"guild", false, "Join a guild first."},
        {"guildtournament", false, "Join a guild to take part in the guild tournament."},
        {"dianfengtiaozhan", false, "Opens at level 45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        HubRun run;
        auto& w = run.world;
        ASSERT_TRUE(hubAt(run, 40, c.pve));
        auto* face = test::hubCardInView(c.card, [&w] { w.advance(1.0 / 30); });
        ASSERT_NE(face, nullptr);
        const auto box = face->getCascadeBoundingBox();
        auto middleOf = [&](const char* path) {
            auto* n = cardNode(c.card, path);
            const auto b = n ? n->getCascadeBoundingBox() : engine::Rect{};
            return engine::Vec2{b.getMidX(), b.getMidY()};
        };
        const std::pair<const char*, engine::Vec2> points[] = {
            {"its title", middleOf("txt_gameName")},
            {"its picture", {box.getMidX(), box.getMidY()}},
            {"its description", middleOf("txt_desc/line")},
            {"the upper left corner", {box.getMinX() + 4, box.getMaxY() - 4}},
            {"the lower right corner", {box.getMaxX() - 4, box.getMinY() + 4}},
        };
        for (const auto& [where, at] : points) {
            const auto mark = test::toastMark();
            test::tapAt(at);
            ASSERT_TRUE(w.runUntil([&] { return !test::toastsSince(mark).empty() && test::settled(); }, 5))
                << "a tap on " << where << " shows nothing";
            EXPECT_EQ(test::toastsSince(mark), std::vector<std::string>{c.shown}) << where;
        }
        EXPECT_TRUE(ActiveGamePanel::isOpen());
    }
}
