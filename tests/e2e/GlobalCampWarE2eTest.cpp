// The cross-server camp battle end to end against the devserver's standard
// world, headless, on a war day of the shipped settings (Wednesdays and
// Saturdays from 20:30 to 21:30): the commander (level 25) presses the home
// port's cross-server war button, enters the war of centre 101 in the camp
// the server assigns, sees the war map with the assigned camp, moves to a
// port of his camp, takes a port of another camp, opens the war's chat
// channel and its rules, goes back to the home port, and no loading frame or
// touch lock is left up. A war left by Return in its last minute asks for
// no end summary at the home port.


#include <gtest/gtest.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/base/SceneSystem.h"
#include "app/home/BaseUI.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/kit/BasePanel.h"
#include "app/models/ServerClock.h"

using namespace kh;

namespace {

// Wednesday 2023-11-15 20:40 on the server's clock.
constexpr long long kGlobalWarWednesday = 1700080800;

// Boots the client onto the home port, settled, and presses its cross-server
// war button once it shows.
void bootAndPressTheWarButton(test::AppWorld& w, const test::DevServerProcess& server) {
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto button = [] {
        auto* ui = BaseUI::getInstance();
        auto* n = ui ? ui->find("topLeft", "btn_global_pacific") : nullptr;
        return n && n->isVisible() ? ui->find("topLeft", "btn_global_pacific/btn") : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return button() != nullptr; }, 20)) << w.status();
    ASSERT_TRUE(test::press(button()));
}

}  // namespace

TEST(GlobalCampWarE2e, FromTheHomePortIntoTheWarAMoveAnAttackAndBack) {
    test::AppWorld w(true);
    const test::WorldFileAt world(kGlobalWarWednesday, 25);
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_NO_FATAL_FAILURE(bootAndPressTheWarButton(w, server));
    auto& war = GlobalCampBattleSystem::instance();
    ASSERT_TRUE(w.runUntil([&] { return war.inited; }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_TRUE(war.isOpen);
    EXPECT_TRUE(war.isFirstEnter);
    EXPECT_EQ(war.getCenterId(), 101);
    EXPECT_EQ(war.getCurrentCamp(), 2);
    EXPECT_EQ(war.getCurrentPortId(), 2);
    EXPECT_EQ(GlobalCampBattlePortOptData::instance().port(6)->camp, 2);

    // The war map and its screen, with the assigned camp shown once.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GlobalCampBattleScene", "GlobalCampBattleUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GlobalCampBattleRandomCampPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(war.isFirstEnter);
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*GlobalCampBattleRandomCampPanel::panel(), "btn_ok/btn_red");
    }));
    ASSERT_TRUE(w.runUntil([] { return !GlobalCampBattleRandomCampPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto* scene = GlobalCampBattleScene::panel();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->portNodes().size(), GlobalCampBattlePortOptData::instance().getPortList().size());

    // A move onto the camp's port next door, tapped on the map.
    ASSERT_TRUE(test::restsAt(w, [&] { return scene->portNodes().at(6).node->convertToWorldSpace({0, 0}); }));
    test::tapAt(scene->portNodes().at(6).node->convertToWorldSpace({0, 0}));
    ASSERT_TRUE(w.runUntil([&] { return war.getCurrentPortId() == 6; }, 10)) << w.status();
    EXPECT_FALSE(war.getCanOpt());
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // An attack on camp 3's port next door once the cooldown is over: it changes hands.
    ASSERT_TRUE(w.runUntil([&] { return war.getCanOpt(); }, 40)) << w.status();
    test::serverCooldownOver(control, "globalCampWar");
    ASSERT_TRUE(test::restsAt(w, [&] { return scene->portNodes().at(7).node->convertToWorldSpace({0, 0}); }))
        << "the map keeps following the fleet";
    test::tapAt(scene->portNodes().at(7).node->convertToWorldSpace({0, 0}));
    // The battle's result comes over the map; its OK gives the map back.
    ASSERT_TRUE(w.runUntil([] { return GlobalCampBattleOverPanel::isOpen(); }, 10)) << w.status();
    auto over = GlobalCampBattleOverPanel::panel();
    EXPECT_TRUE(test::shows(*over->layout, "Victory"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*over, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] {
        return !GlobalCampBattleOverPanel::isOpen() && GlobalCampBattlePortOptData::instance().port(7)->camp == 2;
    }, 10)) << w.status();
    EXPECT_EQ(war.getCdType(), GlobalCampBattleSystem::CD_ATTACK);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The chat button: the chat screen on the war's channel; the rules button: the war's rules.
    auto* ui = GlobalCampBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return warui::find(ui->root(), "bottomLeft/btn_chat/btn_chat"); }));
    ASSERT_TRUE(w.runUntil([] { return ChatNewPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(ChatNewPanel::getOpenType(), ChatNewPanel::kWarTab);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*ChatNewPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ChatNewPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return warui::find(ui->root(), "bottomRight/btn_desc/btn_desc"); }));
    ASSERT_TRUE(w.runUntil([] { return ChristmasTreeDesPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(ChristmasTreeDesPanel::panel()->index, 14);
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*ChristmasTreeDesPanel::panel(), "btn_close/btn_close");
    }));
    ASSERT_TRUE(w.runUntil([] { return !ChristmasTreeDesPanel::isOpen(); }, 5)) << w.status();

    // Back to the home port through the screen's return button.
    ASSERT_TRUE(test::press(warui::find(ui->root(), "bottomRight/btn_return/btn_return")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_FALSE(war.inited);
}

// Entered in the war's last minute and left at once by Return: the war's end
// passes over the home port without a request of the war, a loading frame or
// "The camp war is over".
TEST(GlobalCampWarE2e, AWarLeftByReturnAsksForNoEndSummaryAtTheHomePort) {
    // 21:29:20, forty seconds before the end of 21:30.
    constexpr long long kLastMinute = kGlobalWarWednesday + 49 * 60 + 20;
    test::AppWorld w(true);
    test::WorldFileAt world(kLastMinute, 25, [](nlohmann::json& state) {
        // The shipped settings' end, where the devserver's war runs all day.
        state["globalCampWar"]["schedule"]["endtime"] = "|21|30";
    });
    world.clockRuns();
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_NO_FATAL_FAILURE(bootAndPressTheWarButton(w, server));
    ASSERT_TRUE(w.runUntil([] { return GlobalCampBattleRandomCampPanel::isOpen(); }, 20)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*GlobalCampBattleRandomCampPanel::panel(), "btn_ok/btn_red");
    }));
    ASSERT_TRUE(w.runUntil([] { return !GlobalCampBattleRandomCampPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto* ui = GlobalCampBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(test::press(warui::find(ui->root(), "bottomRight/btn_return/btn_return")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene") && test::settled(); }, 10)) << w.status();
    ASSERT_LT(serverWallNow(), kGlobalWarWednesday + 50 * 60) << "left after the war's end";
    const auto asked = test::received(control, "DceCenterCampBattleData").size();

    ASSERT_TRUE(w.runUntil([] { return serverWallNow() >= kGlobalWarWednesday + 50 * 60 + 12; }, 60)) << w.status();
    EXPECT_TRUE(test::received(control, "DceCenterCampBattleResult").empty()) << "the end summary was asked for";
    EXPECT_EQ(test::received(control, "DceCenterCampBattleData").size(), asked);
    EXPECT_FALSE(GlobalCampBattleEndPanel::isOpen());
    EXPECT_EQ(BasePanel::getPanelCount(), 0u);
    EXPECT_TRUE(test::sceneIs("BaseScene"));
    EXPECT_TRUE(test::settled());
}
