// The refit and the alloys end to end against the devserver's standard
// world, headless: from a fleet position the refit screen raises a slot of
// the world's refitted ship and shows its new stars; the alloy screen fits
// an alloy into the flagship's first part, and once the lists the fitting
// asks for come back, the flagship's stat change rises on the screen. The
// rune screen of the second position upgrades a rune, the ship's value
// rises, and an upgrade the server refuses shows its text and leaves the
// upgrade dialog open.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/fleet/MarineSystem.h"
#include "app/models/ShipOptData.h"
#include "app/kit/UiLayers.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/FuWenUpgradePanel.h"
#include "app/fleet/screens/RefitPanel.h"

using namespace kh;
using nlohmann::json;

namespace {

int starOf(const std::string& shipId, int slot) {
    auto s = ShipOptData::instance().getShipDataByServerId(shipId);
    if (!s) return -2;
    for (const auto& r : std::get<msg::ShipData>(s->serverData).refit_slot_list())
        if (r.id() == slot) return r.star();
    return -2;
}

// Logs in against the server, opens the fleet screen and the ship choice of
// a fleet position, with its refit, alloy and rune buttons.
std::shared_ptr<ShipChangePanel> positionChoice(test::AppWorld& w, test::DevServerProcess& server, int position) {
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    if (!w.runUntil(test::atHomePort, 20)) return nullptr;
    MarineSystem::instance().SetMarineSystem_Open(true);
    if (!w.runUntil([] { return MarinePanel::isOpen(); }, 10)) return nullptr;
    MarinePanel::panel()->choosePosition(position);
    return ShipChangePanel::panel();
}

}  // namespace

TEST(RefitE2e, RefitASlotThenFitAnAlloyAndSeeTheFlagshipsStatsChange) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    // The first position's choice.
    auto change = positionChoice(w, server, 1);
    ASSERT_NE(change, nullptr) << w.status();
    ASSERT_TRUE(test::press(test::at(*change, "btn_refit")));
    auto refit = RefitPanel::panel();
    ASSERT_NE(refit, nullptr);
    EXPECT_EQ(refit->shipId, "s-1001") << "the position's own ship";
    // The world's refitted ship: slot 2 at one star is raised to two.
    refit->choose("s-1005");
    ASSERT_EQ(starOf("s-1005", 2), 1);
    ASSERT_TRUE(test::press(test::at(*refit, "slots/slot_2/btn_act")));
    ASSERT_TRUE(w.runUntil([] { return starOf("s-1005", 2) == 2; }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Slot promoted.")) << "one to two stars enters the purple band";
    ASSERT_NE(test::at(*refit, "slots/slot_2"), nullptr);
    EXPECT_TRUE(test::shows(*test::at(*refit, "slots/slot_2"), "Stars: 2"));
    const auto ops = test::received(control, "DceShipRefitOp");
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_NE(ops[0].find("op_type: 2"), std::string::npos) << ops[0];
    EXPECT_NE(ops[0].find("s-1005"), std::string::npos) << ops[0];
    RefitPanel::close();

    // The fitting raises the flagship's hit points: the server's ship list says so from now on.
    std::string ships = devserver::standardReplies("DceShipList")[0]["text"].get<std::string>();
    const std::string before = "maxhp: 1800";
    ASSERT_NE(ships.find(before), std::string::npos);
    ships.replace(ships.find(before), before.size(), "maxhp: 1920");
    json script = {{"request", "DceShipList"}, {"replies", json::array({{{"message", "DseShipList"}, {"text", ships}}})}};
    ASSERT_TRUE(control.Post("/control/script", script.dump(), "application/json"));

    ASSERT_TRUE(test::press(test::at(*change, "btn_alloy")));
    auto alloys = AlloyChangePanel::panel();
    ASSERT_NE(alloys, nullptr);
    ASSERT_NE(test::at(*alloys, "list/alloy_1"), nullptr) << "a free alloy for the first slot";
    ASSERT_TRUE(test::press(test::at(*alloys, "list/alloy_1/btn_red/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Alloy fitted."); }, 10)) << w.status();
    auto* alert = UiLayers::instance().layer(UiLayers::Alert);
    ASSERT_TRUE(w.runUntil([alert] { return test::shows(*alert, "Hit points +120"); }, 10)) << w.status();
    const auto fits = test::received(control, "DceAlloyPartsOpt");
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_NE(fits[0].find("cmd: 0"), std::string::npos) << fits[0];
}

TEST(RuneE2e, UpgradeARuneAndSeeTheBonusThenARefusedOneShowsItsText) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    auto change = positionChoice(w, server, 2);
    ASSERT_NE(change, nullptr) << w.status();
    ASSERT_TRUE(test::press(test::at(*change, "btn_rune")));
    auto runes = FuWenPanel::panel();
    ASSERT_NE(runes, nullptr);
    EXPECT_EQ(runes->shipId, "s-1002");
    ASSERT_TRUE(test::shows(*test::at(*runes, "list/slot_4"), "Lv.0"));
    ASSERT_TRUE(test::shows(*runes->layout, "Explosion defence 187"));

    ASSERT_TRUE(test::press(test::at(*runes, "list/slot_4/btn_up")));
    auto dialog = FuWenUpgradePanel::panel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(test::press(test::at(*dialog, "btn_ok")));
    ASSERT_TRUE(w.runUntil([] { return !FuWenUpgradePanel::isOpen(); }, 10)) << w.status();
    auto* alert = UiLayers::instance().layer(UiLayers::Alert);
    ASSERT_TRUE(w.runUntil([alert] { return test::shows(*alert, "Explosion defence +10"); }, 10)) << w.status();
    EXPECT_TRUE(test::shows(*test::at(*runes, "list/slot_4"), "Lv.1"));
    EXPECT_TRUE(test::shows(*runes->layout, "Explosion defence 197"));
    const auto sent = test::received(control, "DceRunesUpgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("index: 4"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("s-1002"), std::string::npos) << sent[0];

    // The server now refuses for want of gold (code 5).
    ASSERT_TRUE(control.Get("/control/result?request=DceRunesUpgrade&code=5&field=error"));
    ASSERT_TRUE(test::press(test::at(*runes, "list/slot_1/btn_up")));
    dialog = FuWenUpgradePanel::panel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(test::press(test::at(*dialog, "btn_ok")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Not enough gold."); }, 10)) << w.status();
    EXPECT_TRUE(FuWenUpgradePanel::isOpen()) << "a refused upgrade leaves its dialog open";
    EXPECT_EQ(test::received(control, "DceRunesUpgrade").size(), 2u);
}
