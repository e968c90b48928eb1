// The gold island end to end against the devserver's standard world,
// headless: from the home port the hub card's entry opens the island screen
// on sea 2, page 1 with the player's own island; the next page arrows to
// page 2; a tap on a rival's island and the confirmation send the
// occupation, whose two battles (the helper's, then the owner's) play in
// the battle scene one after the other. The hub's gold-island entry opens
// the hub and the island screen; an offer to guard a rival's unguarded
// island reaches the server after its confirmation. An opening whose answer
// never comes says that it waits, then that the server did not answer.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BattleSides.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/kit/UiLayers.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/home/BaseUI.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "engine/Button.h"

using namespace kh;
using nlohmann::json;

namespace {

using test::press;

struct GoldRun : test::DevRun {
    std::vector<std::string> received(const std::string& name) { return test::received(control, name); }
    engine::Node* node(const std::string& path) {
        auto p = GuardGoldIslandPanel::panel();
        return p ? p->layout->findPath(path).get() : nullptr;
    }
    // The account reaches the mode's level, then the PvP button opens the hub
    // and the gold island's card is touched, until the island screen is open.
    bool openFromHubCard() {
        return touchCard() && world.runUntil([] { return GuardGoldIslandPanel::isOpen(); }, 10);
    }
    // The hub opened by the PvP button and the gold island's card touched.
    bool touchCard() { return openHub() && touchTheCard(); }
    bool openHub() {
        test::playerAtLevel(world, control, GoldIslandSystem::kEnterLevel);
        auto* home = BaseUIState::instance().screen;
        return test::pressWhenReady(world, [home] { return home->find("bottomRight", "btn_ship/btn"); }) &&
               world.runUntil([] { return ActiveGamePanel::isOpen() && bool(test::settled()); }, 10);
    }
    bool touchTheCard() { return test::touchNode(test::hubCardInView("gold", [this] { world.advance(1.0 / 30); })); }
};

}  // namespace

TEST(GoldIslandE2e, TheHubCardOpensTheIslandsAndAnAttackPlaysItsBattles) {
    GoldRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    // The standard commander is below the mode's level.
    ASSERT_TRUE(run.openFromHubCard()) << w.status();
    auto panel = GuardGoldIslandPanel::panel();
    EXPECT_EQ(panel->sea, 2);
    EXPECT_EQ(panel->page, 1);
    ASSERT_TRUE(GuardGoldIslandPanel::getCurSeverData());
    EXPECT_EQ(GuardGoldIslandPanel::getCurSeverData()->occupyislandid(), 20105);
    ASSERT_TRUE(GuardGoldIslandPanel::islandInfo(20102));
    EXPECT_EQ(GuardGoldIslandPanel::islandInfo(20102)->username(), "Tidewatch");

    // The page arrow asks for page 2, whose reply redraws the open screen.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("btn_next_page/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuardGoldIslandPanel::isOpen() && GuardGoldIslandPanel::panel()->page == 2; }, 10))
        << w.status();
    EXPECT_EQ(GoldIslandSystem::instance().getCurIslandIndex(), 2);

    // The rival's island of page 2, after the confirmation.
    ASSERT_TRUE(press(run.node("island_2/btn")));
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    Alerts::instance().pressOk();
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceGoldIslandOccupy").empty(); }, 10)) << w.status();
    EXPECT_NE(run.received("DceGoldIslandOccupy").front().find("20202"), std::string::npos);
    // The chain: the first battle plays, the second waits for its end.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_FALSE(GuardGoldIslandPanel::isOpen()) << "the battle closes the island screen";
    // The line-up against the island's helper first: a fleet of level 44, five Pirate Flagships.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>(5, 9002)));
    EXPECT_EQ(GoldIslandSystem::instance().nextBattle, 2);
    EXPECT_TRUE(GoldIslandSystem::instance().havOtherBattle());
}

TEST(GoldIslandE2e, TheHubsCardOpensTheIslandsAndAHelpOfferReachesTheServer) {
    GoldRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openFromHubCard()) << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stands beneath the island screen";
    EXPECT_FALSE(run.received("DceGoldIslandOpen").empty());

    // The islands are drawn from the open's reply: the fourth lacks its guard.
    ASSERT_TRUE(w.runUntil([&] { return run.node("island_4/btn_help") && run.node("island_4/btn_help")->isVisible(); }, 10))
        << w.status();
    EXPECT_FALSE(run.node("island_2/btn_help")->isVisible()) << "that island has its guard";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("island_4/btn_help/btn_blue"); }));
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    const auto toasts = Alerts::instance().toasts().size();
    Alerts::instance().pressOk();
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceGoldIslandApplyHelp").empty(); }, 10)) << w.status();
    EXPECT_NE(run.received("DceGoldIslandApplyHelp").front().find("islandid: 20104"), std::string::npos);
    // The reply's toast; the island screen stays.
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > toasts; }, 10)) << w.status();
    EXPECT_TRUE(GuardGoldIslandPanel::isOpen());
}

TEST(GoldIslandE2e, AnOpeningWhoseAnswerNeverComesSaysItWaitsThenThatTheServerDidNotAnswer) {
    GoldRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openHub()) << w.status();
    // The server keeps the island pages to itself from now on.
    const nlohmann::json silence = {{"request", "DceGoldIslandOpen"}, {"replies", nlohmann::json::array()}};
    ASSERT_TRUE(run.control.Post("/control/script", silence.dump(), "application/json"));
    const auto asked = run.received("DceGoldIslandOpen").size();
    ASSERT_TRUE(run.touchTheCard()) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return run.received("DceGoldIslandOpen").size() > asked; }, 10)) << w.status();
    auto* cover = UiLayers::instance().layer(UiLayers::Loading);
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(LoadingFrame::instance().cloudUp());
    EXPECT_TRUE(test::shows(*cover, "Loading...")) << "the wait is shown while every touch is taken";
    // The wait gives up on its own: the player reads why and may go on.
    const std::string told = test::english("loading_frame_timeout");
    ASSERT_TRUE(w.runUntil([&] { return !LoadingFrame::instance().cloudUp(); }, 30)) << w.status();
    EXPECT_TRUE(test::toasted(told)) << told;
    EXPECT_FALSE(test::shows(*cover, "Loading..."));
    EXPECT_FALSE(GuardGoldIslandPanel::isOpen());
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays where the player was";
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << w.status();
}
