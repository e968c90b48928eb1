// The refit and the alloys end to end against the devserver's standard
// world, headless: from a fleet position the refit screen raises a slot of
// the world's refitted ship and shows its new stars; the alloy screen fits
// an alloy into the flagship's first part, and once the lists the fitting
// asks for come back, the flagship's stat change rises on the screen.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/game/controllers/MarineSystem.h"
#include "app/game/models/ShipOptData.h"
#include "app/ui/UiLayers.h"
#include "app/ui/panel/fleet/MarinePanel.h"
#include "app/ui/panel/fleet/ShipChangePanel.h"
#include "app/ui/panel/gear/AlloyChangePanel.h"
#include "app/ui/panel/gear/RefitPanel.h"
#include "engine/Label.h"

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

// A label showing `text` anywhere below the node.
bool shows(const engine::Node& node, const std::string& text) {
    if (auto* l = dynamic_cast<const engine::Label*>(&node); l && l->getString() == text) return true;
    for (const auto& c : node.getChildren())
        if (c && shows(*c, text)) return true;
    return false;
}

// The node at a "/"-separated path of names below a screen (rows added by code included).
engine::Node* at(const BasePanel& p, const std::string& path) {
    engine::Node* n = p.layout.get();
    std::size_t start = 0;
    while (n != nullptr) {
        const auto slash = path.find('/', start);
        n = n->getChildByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return n;
}

}  // namespace

TEST(RefitE2e, RefitASlotThenFitAnAlloyAndSeeTheFlagshipsStatsChange) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil(test::atHomePort, 20)) << w.status();

    // The fleet screen, then the first position's choice with its refit and alloy buttons.
    MarineSystem::instance().SetMarineSystem_Open(true);
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen(); }, 10)) << w.status();
    MarinePanel::panel()->choosePosition(1);
    auto change = ShipChangePanel::panel();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(test::press(at(*change, "btn_refit")));
    auto refit = RefitPanel::panel();
    ASSERT_NE(refit, nullptr);
    EXPECT_EQ(refit->shipId, "s-1001") << "the position's own ship";
    // The world's refitted ship: slot 2 at one star is raised to two.
    refit->choose("s-1005");
    ASSERT_EQ(starOf("s-1005", 2), 1);
    ASSERT_TRUE(test::press(at(*refit, "slots/slot_2/btn_act")));
    ASSERT_TRUE(w.runUntil([] { return starOf("s-1005", 2) == 2; }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Slot promoted.")) << "one to two stars enters the purple band";
    ASSERT_NE(at(*refit, "slots/slot_2"), nullptr);
    EXPECT_TRUE(shows(*at(*refit, "slots/slot_2"), "Stars: 2"));
    const auto ops = test::received(control, "DceShipRefitOp");
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_NE(ops[0].find("op_type: 2"), std::string::npos) << ops[0];
    EXPECT_NE(ops[0].find("s-1005"), std::string::npos) << ops[0];
    RefitPanel::close();

    // The fitting raises the flagship's hit points: the server's ship list says so from now on.
    const json world = devserver::standardWorld();
    std::string ships = world["replies"]["DceShipList"][0]["text"].get<std::string>();
    const std::string before = "maxhp: 1800";
    ASSERT_NE(ships.find(before), std::string::npos);
    ships.replace(ships.find(before), before.size(), "maxhp: 1920");
    json script = {{"request", "DceShipList"}, {"replies", json::array({{{"message", "DseShipList"}, {"text", ships}}})}};
    ASSERT_TRUE(control.Post("/control/script", script.dump(), "application/json"));

    ASSERT_TRUE(test::press(at(*change, "btn_alloy")));
    auto alloys = AlloyChangePanel::panel();
    ASSERT_NE(alloys, nullptr);
    ASSERT_NE(at(*alloys, "list/alloy_1"), nullptr) << "a free alloy for the first slot";
    ASSERT_TRUE(test::press(at(*alloys, "list/alloy_1/btn_red/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Alloy fitted."); }, 10)) << w.status();
    auto* alert = UiLayers::instance().layer(UiLayers::Alert);
    ASSERT_TRUE(w.runUntil([alert] { return shows(*alert, "Hit points +120"); }, 10)) << w.status();
    const auto fits = test::received(control, "DceAlloyPartsOpt");
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_NE(fits[0].find("cmd: 0"), std::string::npos) << fits[0];
}
