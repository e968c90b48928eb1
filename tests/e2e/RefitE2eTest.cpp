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
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/models/PartsOptData.h"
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
    // The player's refitted ship, Mutsu, chosen on the screen: its slot 2 at one star is raised to two.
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
    // The server keeps the new star on the ship: the next ship list shows it.
    auto kept = test::serverState(control);
    for (const auto& ship : kept["fleet"]["ships"]["shiplist"]) {
        if (ship["id"] != "s-1005") continue;
        for (const auto& slot : ship["refit_slot_list"]) {
            if (slot["id"] == 2) { EXPECT_EQ(slot["star"], 2); }
        }
    }
    RefitPanel::close();

    // The fitting raises the flagship's hit points on the server; the lists the
    // fitting asks for bring the new figure, and the screen shows the change.
    const auto flagshipHp = [&control] {
        auto kept = test::serverState(control);
        for (const auto& ship : kept["fleet"]["ships"]["shiplist"])
            if (ship["id"] == "s-1001") return ship["maxhp"].get<int>();
        return -1;
    };
    const int before = flagshipHp();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(test::press(test::at(*change, "btn_alloy")));
    auto alloys = AlloyChangePanel::panel();
    ASSERT_NE(alloys, nullptr);
    ASSERT_NE(test::at(*alloys, "list/alloy_1"), nullptr) << "a free alloy for the first slot";
    ASSERT_TRUE(test::press(test::at(*alloys, "list/alloy_1/btn_red/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Alloy fitted."); }, 10)) << w.status();
    const int after = flagshipHp();
    ASSERT_GT(after, before) << "the server keeps the alloy's hit points on the flagship";
    auto* alert = UiLayers::instance().layer(UiLayers::Alert);
    const std::string gain = "Hit points +" + std::to_string(after - before);
    ASSERT_TRUE(w.runUntil([alert, &gain] { return test::shows(*alert, gain); }, 10)) << w.status() << " " << gain;
    const auto fits = test::received(control, "DceAlloyPartsOpt");
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_NE(fits[0].find("cmd: 0"), std::string::npos) << fits[0];
    EXPECT_NE(fits[0].find("p-1"), std::string::npos) << "the flagship's first part: " << fits[0];
    // The part keeps the alloy at its location (the first: both of the world's
    // alloys are steel plates): the fitted slot's detail shows it.
    const auto held = test::serverState(control);
    std::string onPart;
    for (const auto& part : held["fleet"]["parts"]["parts"]["list"])
        if (part["id"] == "p-1" && part.contains("alloypartslist")) onPart = part["alloypartslist"][0].value("id", "");
    ASSERT_TRUE(onPart == "6001" || onPart == "6002") << "the part's first location holds the alloy fitted: " << onPart;
    EXPECT_NE(fits[0].find(onPart), std::string::npos) << fits[0];
    ASSERT_TRUE(w.runUntil([&onPart] {
        auto part = PartsOptData::instance().GetPartByServerId("p-1");
        return part && part->serverData.alloypartslist_size() > 0 && part->serverData.alloypartslist(0).id() == onPart;
    }, 10)) << w.status();
    ASSERT_TRUE(test::press(test::at(*alloys, "btn_detail")));
    auto detail = AlloyDetailPanel::panel();
    ASSERT_NE(detail, nullptr) << "the detail of the alloy fitted in the chosen slot";
    EXPECT_TRUE(test::shows(*detail->layout, onPart == "6001" ? "Steel Plate Lv1" : "Steel Plate Lv2"));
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
