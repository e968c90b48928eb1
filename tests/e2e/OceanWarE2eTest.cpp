// The ocean battle end to end against the devserver's standard world,
// headless, from the home port by real taps through the engine's touch
// input: the versus hub's ocean-battle card opens the season screen, its
// Enter button the room's map; a tap on the player's home port selects it,
// its fleets button lists the fleets, Attack picks the targets, a tap on
// Nassau opens the sortie and Sail sends the attack; the answer puts the
// attack's arrow line on the map and its entry among the running actions;
// the fleet screen's gathering sends Tortuga's garrison to Port Royal; the
// port button's screen opens the port information, whose switch turns the
// automatic upgrade on; the player's record gives the room up, which ends on
// the room-over screen over the season screen, whose journal button opens
// the journal; the map's stratagem button lists the room's stratagems, one
// used and a box opened, and the chat strip's room chat sends a line;
// nothing is left waiting or locked.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneKit.h"
#include "app/kit/AlertFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanFleetPanels.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

using namespace kh;

namespace {

struct OceanRun {
    // The commander is of the level the ocean battle needs.
    OceanRun() : server({"--quiet", "--player-level", "140"}), world(true), control("127.0.0.1", server.port()) {
        auto settings = test::directConnect(server);
        settings["io"]["uid"] = "1000000001";  // a room player's uid
        world.settings(settings);
        world.packageTables();
        world.boot();
    }
    bool tap(engine::Node* node) {
        return test::pressWhenReady(world, [node] { return node; });
    }
    // The button `path` of the panel's line whose text is `text`, or nullptr.
    static engine::Node* lineButton(engine::Node& root, const std::string& text, const std::string& path) {
        if (auto* row = dynamic_cast<LayoutNode*>(&root)) {
            auto label = row->getChildAs<engine::Label>("txt_line");
            if (label && label->getString() == text) return row->findPath(path).get();
        }
        for (const auto& c : root.getChildren())
            if (auto* b = c ? lineButton(*c, text, path) : nullptr) return b;
        return nullptr;
    }
    // The button `path` of the panel's first line, pressed as soon as a
    // finger's touch reaches it (the panel open, its lines laid out, nothing
    // over it), within a deadline.
    template <class Panel>
    bool pressFirstLine(const std::string& path) {
        return test::pressWhenReady(world, [&path]() -> engine::Node* {
            auto p = Panel::panel();
            if (!p || p->lines.empty()) return nullptr;
            return lineButton(*p->layout, p->lines.front().text, path);
        });
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

// From the home port through the versus hub's card and the season screen's
// Enter to the room's map with the player at Port Royal.
void enterRoom(OceanRun& run) {
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15));
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    // The versus hub and its ocean-battle card: the season screen.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    ASSERT_NE(test::at(*ActiveGamePanel::panel(), "cards/atlantice/btn_card"), nullptr);
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::hubCardInView("atlantice", [&] { w.advance(1.0 / 30); }); }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticePanel::isOpen(); }, 10)) << w.status();

    // Enter: the room's map with the player at Port Royal.
    const std::string enter = kh::test::english("panel_AtlanticePanel_room");
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return OceanRun::lineButton(*AtlanticePanel::panel()->layout, enter, "btn_1/btn");
    }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("AtlanticeBattleScene", "AtlanticeBattleUI"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    ASSERT_NE(AtlanticeBattleScene::current(), nullptr);
    EXPECT_TRUE(AtlanticeBattleSystem::instance().isOwn(1));
}

// A tap on Port Royal and its selection button `button` (3 port, 4 fleets).
void pressHomePortButton(OceanRun& run, int button) {
    auto* map = AtlanticeBattleScene::current();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::restsAt(run.world, [&] { return map->portScreenPoint(1); }));
    test::tapAt(map->portScreenPoint(1));
    ASSERT_EQ(AtlanticeBattleScene::selectedPort(), 1);
    ASSERT_TRUE(test::pressWhenReady(run.world, [&] {
        return map->container->getChildByName("btnwidget")->getChildByName("btn_bg")->getChildByName("btn_" + std::to_string(button));
    }));
}

// The fleet screen of Port Royal, from a tap on the port and its fleets button.
void openHomeFleets(OceanRun& run) {
    pressHomePortButton(run, 4);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(run.world.runUntil([] { return AtlanticeJianDuiPanel::isOpen(); }, 10)) << run.world.status();
}

}  // namespace

TEST(OceanWarE2e, FromTheHubIntoTheRoomAndAnAttackUnderWay) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;
    auto* map = AtlanticeBattleScene::current();

    // The home port's fleets, and the attack targets of its first fleet.
    openHomeFleets(run);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(run.pressFirstLine<AtlanticeJianDuiPanel>("btn_1/btn"));
    ASSERT_FALSE(AtlanticeBattleScene::getCanFightportList().empty());
    EXPECT_FALSE(AtlanticeJianDuiPanel::isOpen());

    // Nassau, the sortie, and the attack.
    ASSERT_TRUE(test::restsAt(w, [&] { return map->portScreenPoint(3); }));
    test::tapAt(map->portScreenPoint(3));
    ASSERT_TRUE(w.runUntil([] { return AtlanticeChuZhengPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(run.pressFirstLine<AtlanticeChuZhengPanel>("btn_1/btn"));
    ASSERT_TRUE(w.runUntil([] { return !AtlanticeChuZhengPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(AtlanticeBattleScene::getCanFightportList().empty());
    ASSERT_TRUE(w.runUntil([map] { return map->lineCount() == 1; }, 5));
    ASSERT_EQ(AtlanticeBattleScene::getSelfActionPortList().size(), 1u);
    EXPECT_EQ(AtlanticeBattleScene::getSelfActionPortList()[0].protid, 3);
    const auto sent = test::received(run.control, "DceOceanBattle");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().find("dstport: 3"), std::string::npos) << sent.back();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

TEST(OceanWarE2e, TheFleetScreenGathersTortugasGarrisonAtPortRoyal) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;
    openHomeFleets(run);
    if (HasFatalFailure()) return;
    auto* map = AtlanticeBattleScene::current();
    auto& s = AtlanticeBattleSystem::instance();
    ASSERT_EQ(s.getPortData(2)->soldiernum(), 300);

    // The gathering screen over the fleet screen, Tortuga picked, Gather.
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        return OceanRun::lineButton(*AtlanticeJianDuiPanel::panel()->layout,
                                    kh::test::english("panel_AtlanticeJianDuiPanel_gather_line"), "btn_1/btn");
    }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticeJiJiePanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(run.pressFirstLine<AtlanticeJiJiePanel>("btn_1/btn"));
    ASSERT_EQ(AtlanticeJiJiePanel::panel()->picked, std::set<int>{2});
    const auto& lines = AtlanticeJiJiePanel::panel()->lines;
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return OceanRun::lineButton(*AtlanticeJiJiePanel::panel()->layout, lines.back().text, "btn_2/btn");
    }));

    // The answer closes both screens; Tortuga's garrison is under way to Port Royal.
    ASSERT_TRUE(w.runUntil([] { return !AtlanticeJiJiePanel::isOpen() && !AtlanticeJianDuiPanel::isOpen(); }, 10))
        << w.status();
    EXPECT_EQ(s.getPortData(2)->soldiernum(), 0);
    ASSERT_TRUE(w.runUntil([map] { return map->lineCount() == 1; }, 5));
    ASSERT_EQ(AtlanticeBattleScene::getSelfActionPortList().size(), 1u);
    EXPECT_EQ(AtlanticeBattleScene::getSelfActionPortList()[0].protid, 1);
    const auto sent = test::received(run.control, "DceOceanBattle");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().find("srcports: 2"), std::string::npos) << sent.back();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// The map's close takes a finger anywhere on it (the minimap beside it
// once took its lower edge), and a touch there leaves the map.
TEST(OceanWarE2e, TheMapsCloseTakesATouchAnywhereOnItAndLeavesTheMap) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto* ui = AtlanticeBattleUI::current();
    ASSERT_NE(ui, nullptr);
    auto* close = ui->root()->findPath("btn_close").get();
    ASSERT_NE(close, nullptr);
    const engine::Rect box = close->getCascadeBoundingBox();
    for (float fy : {0.05f, 0.25f, 0.5f, 0.75f, 0.95f})
        for (float fx : {0.05f, 0.5f, 0.95f}) {
            const engine::Vec2 at{box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy};
            EXPECT_TRUE(test::takesTouchAt(close, at)) << "at " << fx << ", " << fy << " of the close";
        }
    test::tapAt({box.getMidX(), box.getMinY() + box.size.height * 0.1f});
    EXPECT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene"); }, 10)) << w.status();
}

// A port tapped: its action buttons flip open over it from their mirror
// image and take no press until they stand open; then they do.
TEST(OceanWarE2e, APortsButtonsFlipOpenAndTakeNoPressUntilOpen) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;
    auto* map = AtlanticeBattleScene::current();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::restsAt(w, [&] { return map->portScreenPoint(1); }));
    auto* back = map->container->getChildByName("btnwidget")->getChildByName("btn_bg");
    auto* port = back->getChildByName("btn_3");
    test::tapAt(map->portScreenPoint(1));
    ASSERT_EQ(AtlanticeBattleScene::selectedPort(), 1);
    w.advance(0.02);
    ASSERT_TRUE(port->isVisible()) << "the own port's port button";
    EXPECT_LT(back->getScaleX(), 0.0f) << "still mirrored as the flip begins";
    EXPECT_FALSE(test::takesTouchAt(port, test::centreOf(*port))) << "a press during the flip";
    ASSERT_TRUE(w.runUntil([&] { return back->getScaleX() == 1.0f && test::takesTouchAt(port, test::centreOf(*port)); }, 2))
        << "the buttons never stood open: scale " << back->getScaleX();
    ASSERT_TRUE(run.tap(port));
    ASSERT_TRUE(w.runUntil([] { return AtlanticePortPanel::isOpen(); }, 5)) << w.status();
}

TEST(OceanWarE2e, ThePortScreenOpensThePortInformationAndItsSwitch) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;

    // Port Royal selected, its port button: the port screen.
    pressHomePortButton(run, 3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil([] { return AtlanticePortPanel::isOpen(); }, 5)) << w.status();

    // The garrison line's Info: the port information of Port Royal.
    ASSERT_TRUE(run.pressFirstLine<AtlanticePortPanel>("btn_1/btn"));
    ASSERT_TRUE(w.runUntil([] { return AtlanticePortInFoPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(AtlanticePortInFoPanel::panel()->arg, 1);

    // Its switch turns the automatic upgrade on.
    const auto& lines = AtlanticePortInFoPanel::panel()->lines;
    ASSERT_EQ(lines.back().text, kh::test::english("panel_AtlanticePortInFoPanel_auto_off"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return OceanRun::lineButton(*AtlanticePortInFoPanel::panel()->layout, lines.back().text, "btn_1/btn");
    }));
    auto& s = AtlanticeBattleSystem::instance();
    ASSERT_TRUE(w.runUntil([&s] { return s.getPortData(1) && s.getPortData(1)->autoupgradebuild() == 1; }, 10)) << w.status();
    EXPECT_EQ(AtlanticePortInFoPanel::panel()->lines.back().text, kh::test::english("panel_AtlanticePortInFoPanel_auto_on"));
    const auto sent = test::received(run.control, "DceOceanBattle");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().find("opcode: 35"), std::string::npos) << sent.back();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// Giving up the room from the player's record, and the season screen's
// journal: a tap on the HUD's portrait opens the record, its Give up asks
// first and its OK ends the room; the map is left for the home port, the
// season screen shows the experience the end gave and the room-over screen
// stands on it; closed, the season screen's journal button opens the journal.
TEST(OceanWarE2e, GivingUpTheRoomEndsOnTheRoomOverScreenAndTheJournalOpens) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(test::touchWhenReady(w, [] {
        auto* ui = AtlanticeBattleUI::current();
        return ui ? ui->root()->findPath("topLeft/headImg").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticePersonInfoPanel::isOpen(); }, 10)) << w.status();
    const std::string surrender = kh::test::english("panel_AtlanticePersonInfoPanel_surrender");
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        auto p = AtlanticePersonInfoPanel::panel();
        return p ? OceanRun::lineButton(*p->layout, surrender, "btn_1/btn") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return AlertFrame::current() != nullptr; }, 5)) << "no dialog";
    EXPECT_TRUE(test::received(run.control, "DceOceanBattle").back().find("opcode: 30") == std::string::npos)
        << "nothing is given up before OK";
    ASSERT_TRUE(test::pressWhenReady(w, [] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));

    ASSERT_TRUE(w.runUntil([] { return AtlanticeOverPanel::isOpen(); }, 10)) << w.status() << " season " << AtlanticePanel::isOpen()
        << " map " << AtlanticeBattleUI::IsOpen() << " finish " << AtlanticeBattleSystem::instance().Finish << " home "
        << test::sceneIs("BaseScene", "BaseUI") << " sent " << test::received(run.control, "DceOceanBattle").back();
    EXPECT_TRUE(test::sceneIs("BaseScene", "BaseUI"));
    EXPECT_FALSE(AtlanticePersonInfoPanel::isOpen());
    ASSERT_TRUE(AtlanticePanel::isOpen());
    EXPECT_EQ(AtlanticeOverPanel::panel()->lines.front().text,
              kh::test::english("panel_AtlanticeOverPanel_line", {"Commander", 50}));
    EXPECT_EQ(AtlanticePanel::panel()->lines.front().text, kh::test::english("panel_AtlanticePanel_season", {1, 1, 50}));

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*AtlanticeOverPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !AtlanticeOverPanel::isOpen(); }, 5));
    const std::string journal = kh::test::english("panel_AtlanticePanel_log");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return OceanRun::lineButton(*AtlanticePanel::panel()->layout, journal, "btn_1/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticeRiZhiPanel::isOpen(); }, 10)) << w.status();
    EXPECT_NE(test::received(run.control, "DceOceanBattle").back().find("opcode: 22"), std::string::npos);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// The room's stratagems and chat by real taps on the map's screen: the
// stratagem button lists what the room holds, Use on Rapid Repair spends one
// and says what it did, and the box line opens a box; the chat strip opens
// the room chat, which reads the room's broadcast whole and whose Write
// sends a line that the room's push shows.
TEST(OceanWarE2e, TheMapsStratagemsAndChatReachTheRoom) {
    OceanRun run;
    auto& w = run.world;
    enterRoom(run);
    if (HasFatalFailure()) return;
    auto hud = [](const std::string& path) -> engine::Node* {
        auto* ui = AtlanticeBattleUI::current();
        return ui ? ui->root()->findPath(path).get() : nullptr;
    };

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("bottomRight/btn_4/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticeJiCePanel::isOpen(); }, 10)) << w.status();
    const std::string repair = kh::test::english("panel_AtlanticeJiCePanel_line", {"Rapid Repair", 2});
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        auto p = AtlanticeJiCePanel::panel();
        return p ? OceanRun::lineButton(*p->layout, repair, "btn_2/btn") : nullptr;
    }));
    const std::string repaired = kh::test::english("panel_AtlanticeJiCePanel_wind_6", {200});
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(repaired); }, 10)) << w.status();
    EXPECT_NE(test::received(run.control, "DceOceanBattle").back().find("plantype: 3"), std::string::npos);
    EXPECT_EQ(AtlanticeBattleSystem::instance().UserJiceType, 0);
    ASSERT_TRUE(w.runUntil([] {
        auto p = AtlanticeJiCePanel::panel();
        return p && OceanRun::lineButton(*p->layout, kh::test::english("panel_AtlanticeJiCePanel_line", {"Rapid Repair", 1}),
                                         "btn_2/btn") != nullptr;
    }, 5)) << "the screen shows one left";
    const std::string box = kh::test::english("panel_AtlanticeJiCePanel_box");
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        auto p = AtlanticeJiCePanel::panel();
        return p ? OceanRun::lineButton(*p->layout, box, "btn_1/btn") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([&] { return test::received(run.control, "DceOceanBattle").back().find("opcode: 34") != std::string::npos; }, 10));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*AtlanticeJiCePanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !AtlanticeJiCePanel::isOpen(); }, 5));

    // The chat strip, a layout of its own in the HUD's holder.
    ASSERT_TRUE(test::pressWhenReady(w, [&]() -> engine::Node* {
        auto* holder = hud("bottomLeft/huadong");
        auto* strip = holder ? dynamic_cast<LayoutNode*>(holder->getChildByName("chat")) : nullptr;
        return strip ? strip->findPath("chatBg").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return AtlanticeChatPanel::isOpen(); }, 10)) << w.status();
    // The room's broadcast reads whole: who took which port.
    const std::string captured =
        kh::test::english("panel_newchat_comment_1") + " " + "Commander has captured Tortuga!";
    EXPECT_TRUE(w.runUntil([&] {
        auto p = AtlanticeChatPanel::panel();
        return p && std::any_of(p->lines.begin(), p->lines.end(), [&](const auto& l) { return l.text == captured; });
    }, 5)) << captured;
    const std::string write = kh::test::english("panel_AtlanticeChatPanel_write");
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        auto p = AtlanticeChatPanel::panel();
        return p ? OceanRun::lineButton(*p->layout, write, "btn_1/btn") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return AlertFrame::current() && AlertFrame::current()->editBox(); }, 5)) << "no dialog";
    auto* box2 = AlertFrame::current()->editBox();
    box2->openKeyboard();
    box2->setText("Hold the line");
    box2->closeKeyboard();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));
    ASSERT_TRUE(w.runUntil([] {
        auto p = AtlanticeChatPanel::panel();
        if (!p) return false;
        for (const auto& l : p->lines)
            if (l.text.find("Hold the line") != std::string::npos) return true;
        return false;
    }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
    EXPECT_TRUE(w.engine->touch().isEnabled());
}
