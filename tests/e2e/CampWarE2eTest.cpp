// The camp battle end to end against the devserver's standard world, headless,
// on a war day: the commander (level 25, camp 1) sees the home port's camp-war
// button while the war runs, enters the war map, moves from the home port to
// a neighbouring port of the own camp, attacks the next port of another camp
// once the cooldown is over, sees the battle's result and is back on the map
// with the port taken. The map lists the ports a tap acts on for a tool that
// walks the screen. The map opens on the commander's port, in the window's
// middle and clear of the war screen's blocks, wherever on the map it lies.


#include <gtest/gtest.h>

#include <set>
#include <string>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/base/MapSpots.h"
#include "app/base/SceneSystem.h"
#include "app/home/BaseUI.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "engine/Engine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Button.h"
#include "DrawnBoxes.h"
#include "app/mapwars/CampBattleUI.h"
#include <functional>
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

// Tuesday 2023-11-14 20:10 on the server's clock, inside the war of the
// shipped settings (Tuesdays, Thursdays and Saturdays from 20:00 to 21:00).
constexpr long long kWarTuesday = 1699992600;

// Taps the port's node through the engine's touch input.
// A tap on a port of the war map once the map has come to rest.
void tapPort(test::AppWorld& w, int id) {
    auto* scene = CampBattleScene::panel();
    ASSERT_NE(scene, nullptr);
    const auto& n = scene->portNodes().at(id);
    ASSERT_TRUE(test::restsAt(w, [&] { return n.node->convertToWorldSpace({0, 0}); })) << "the map keeps moving";
    test::tapAt(n.node->convertToWorldSpace({0, 0}));
}

// From the home port, once it has settled, the camp-war button (shown while
// the war runs) is pressed and the war map comes up.
::testing::AssertionResult enterTheWar(test::AppWorld& w) {
    if (!w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene") && bool(test::settled()); }, 20))
        return ::testing::AssertionFailure() << "no home port: " << w.status();
    auto button = [] {
        auto* ui = BaseUI::getInstance();
        auto* n = ui ? ui->find("topLeft", "btn_pacific") : nullptr;
        return n && n->isVisible() ? ui->find("topLeft", "btn_pacific/btn") : nullptr;
    };
    if (!w.runUntil([&] { return button() != nullptr; }, 20)) return ::testing::AssertionFailure() << "no camp-war button: " << w.status();
    if (!test::press(button())) return ::testing::AssertionFailure() << "the camp-war button takes no touch";
    if (!w.runUntil([] { return test::sceneIs("CampBattleScene", "CampBattleUI") && bool(test::settled()); }, 20))
        return ::testing::AssertionFailure() << "no war map: " << w.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CampWarE2e, FromTheHomePortIntoTheWarAMoveAnAttackAndBackOnTheMap) {
    test::AppWorld w(true);
    const test::WorldFileAt world(kWarTuesday, 25);
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    // The war runs: the home port shows its camp-war button, which enters.
    ASSERT_TRUE(enterTheWar(w));
    auto& war = CampBattleSystem::instance();
    EXPECT_TRUE(war.isOpen);
    EXPECT_EQ(war.getCurrentPortId(), 1);
    const auto& ports = CampBattlePortOptData::instance();
    EXPECT_EQ(ports.port(4)->camp, 1);
    EXPECT_EQ(ports.port(5)->camp, 3);

    // The map lists, for a tool that walks the screen, the ports a tap acts
    // on: those next to the fleet's, not its own port.
    ASSERT_TRUE(test::restsAt(w, [] { return CampBattleScene::panel()->portNodes().at(1).node->convertToWorldSpace({0, 0}); }));
    const auto spots = test::mapSpotNames();
    EXPECT_TRUE(spots.contains("port_4")) << testing::PrintToString(spots);
    EXPECT_FALSE(spots.contains("port_1")) << testing::PrintToString(spots);

    // A move onto the own camp's port next door.
    tapPort(w, 4);
    ASSERT_TRUE(w.runUntil([&] { return war.getCurrentPortId() == 4; }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceCampBattleMove").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // An attack on camp 3's port once the cooldown is over: the battle's result.
    ASSERT_TRUE(w.runUntil([&] { return war.getCanOpt(); }, 30)) << w.status();
    test::serverCooldownOver(control, "campWar");
    tapPort(w, 5);
    ASSERT_TRUE(w.runUntil([] { return CampBattleOverPanel::isOpen(); }, 10)) << w.status();
    auto over = CampBattleOverPanel::panel();
    EXPECT_TRUE(test::shows(*over->layout, "Victory"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*over, "btn_ok/btn_red"); }));

    // Back on the map: the port has changed hands and the fleet lies there.
    ASSERT_TRUE(w.runUntil([&] { return !CampBattleOverPanel::isOpen() && war.getCurrentPortId() == 5; }, 10)) << w.status();
    EXPECT_TRUE(test::sceneIs("CampBattleScene", "CampBattleUI"));
    EXPECT_EQ(CampBattlePortOptData::instance().port(5)->camp, 1);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The war map as it opens, the commander's fleet at each camp's home port
// (the map's corners and its top) and at a port beside the centre: the map
// comes to rest with that port in the window's middle, its picture and its
// name whole in the window and clear of every block of the war screen (the
// commander, the war's clock, the camp table, the buffs, the operations, the
// buttons).
TEST(CampWarE2e, TheMapOpensOnTheCommandersPortInTheMiddleClearOfTheScreensBlocks) {
    struct Case {
        int camp, port;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{1, 4}}) {
        SCOPED_TRACE("camp " + std::to_string(c.camp) + " at port " + std::to_string(c.port));
        test::AppWorld w(true);
        const test::WorldFileAt world(kWarTuesday, 25, [&](nlohmann::json& state) {
            state["player"]["camp"] = c.camp;
            state["campWar"]["portid"] = c.port;
        });
        test::DevServerProcess server(world.serverArgs());
        w.settings(test::directConnect(server));
        w.packageTables();
        w.boot();
        ASSERT_TRUE(enterTheWar(w));
        ASSERT_EQ(CampBattleSystem::instance().getCurrentPortId(), c.port);
        auto* scene = CampBattleScene::panel();
        ASSERT_NE(scene, nullptr);
        const auto& port = scene->portNodes().at(c.port);
        // The first refresh of the war screen shows its operations.
        w.advance(1.5);
        ASSERT_TRUE(test::restsAt(w, [&] { return port.node->convertToWorldSpace({0, 0}); })) << "the map keeps moving";
        const auto window = engine::Engine::current().director().getVisibleSize();
        const auto middle = port.node->convertToWorldSpace({0, 0});
        EXPECT_NEAR(middle.x, window.width / 2, 1);
        EXPECT_NEAR(middle.y, window.height / 2, 1);
        std::vector<engine::Rect> drawn{test::drawn::contentBox(*port.icon)};
        for (const auto& line : test::drawn::lines(*port.portName)) drawn.push_back(line);
        const engine::Rect shown{0, 0, window.width, window.height};
        for (const auto& d : drawn)
            EXPECT_TRUE(shown.containsPoint({d.getMinX(), d.getMinY()}) && shown.containsPoint({d.getMaxX(), d.getMaxY()}))
                << test::drawn::describe(d);
        int blocks = 0;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            const bool picture = dynamic_cast<const engine::Sprite*>(&n) != nullptr ||
                                 dynamic_cast<const engine::Scale9Sprite*>(&n) != nullptr || dynamic_cast<const engine::Button*>(&n) != nullptr;
            if (picture && test::drawn::shown(n)) {
                const auto box = test::drawn::contentBox(n);
                if (box.size.width >= 60 && box.size.height >= 30 && box.size.width * box.size.height < window.width * window.height / 2) {
                    ++blocks;
                    for (const auto& d : drawn)
                        EXPECT_FALSE(test::drawn::over(d, box))
                            << n.getName() << " " << test::drawn::describe(box) << " lies over the port's " << test::drawn::describe(d);
                }
            }
            for (const auto& k : n.getChildren())
                if (k) visit(*k);
        };
        visit(*CampBattleUI::getInstance()->root());
        EXPECT_GT(blocks, 5) << "the screen's blocks were found";
    }
}
