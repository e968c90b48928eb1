// The fleet end to end against the devserver, headless: after the login road
// reaches the home port, the shipyard building opens the shipyard, a build
// gives a new ship, the dock upgrades it, and the fleet screen places it in
// a fleet position; from the fleet screen a free part is fitted (after a
// refusal), upgraded and (refused by the server) remoulded. Every step goes over the wire and back.
// The blueprint screen is reached from the home port by touches alone.

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <optional>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/client/KeelHaven.h"
#include "app/login/LoginSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/base/SceneSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PaperOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/ShipOptData.h"
#include "app/home/BaseScene.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/QualityPanel.h"
#include "app/fleet/screens/ChangePanel.h"
#include "engine/Label.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "platform/KeyValueStore.h"
#include "TestPaths.h"

using namespace kh;
using nlohmann::json;

namespace {

int shipLevel(const std::string& id) {
    auto s = ShipOptData::instance().getShipDataByServerId(id);
    return s ? s->level() : -1;
}

// Boots the client against the devserver and logs in until the home port shows.
void reachHomePort(test::DevServerProcess& server, test::AppWorld& w) {
    w.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                    {"update", {{"platform", ""}}},
                    {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
    // The packaged data tables (plain text reads as it is): the blueprints, ships and parts.
    std::filesystem::copy(std::filesystem::path(kh::test::sourceDir()) / "res" / "config", w.app / "res" / "config",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    // The new device is given the recommended server before the login button.
    ASSERT_TRUE(w.runUntil([] { return platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION) == "2"; }, 10));
    LoginSystem::instance().LoginRequest();
    ASSERT_TRUE(w.runUntil(
        [] {
            auto& scenes = SceneSystem::instance();
            return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
        },
        20))
        << w.status();
}

void tapButton(test::AppWorld&, engine::Node* button) {
    ASSERT_NE(button, nullptr);
    test::tapAt(button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
}

bool nothingHeld() {
    const auto& scenes = SceneSystem::instance();
    return LoadingFrame::instance().shown() == LoadingFrame::Kind::None && scenes.lockOwners().empty() &&
           engine::Engine::current().touch().isEnabled();
}

}  // namespace

TEST(FleetE2e, TheHomePortsShipyardLeadsToTheBlueprintScreen) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();

    // The shipyard building, touched where its picture takes the press.
    const auto at = test::pressPointOf(BUILD_SHIPFACTORY);
    ASSERT_TRUE(at.has_value());
    test::tapAt(*at);
    ASSERT_TRUE(w.runUntil([] { return ShipyardPanel::isOpen(); }, 10)) << w.status();

    // Its blueprint button asks for the pieces, whose list opens the blueprint screen.
    tapButton(w, test::at(*ShipyardPanel::panel(), "btn_paper"));
    ASSERT_TRUE(w.runUntil([] { return PaperPanel::isOpen(); }, 10)) << w.status();
    auto paper = PaperPanel::panel();
    EXPECT_TRUE(PaperSystem::instance().open);
    EXPECT_NE(test::at(*paper, "list/piece_1"), nullptr) << "the blueprints made of pieces are listed";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";

    // The grade dialog from its button, closed by its own.
    tapButton(w, test::at(*paper, "btn_quality"));
    ASSERT_TRUE(w.runUntil([] { return QualityPanel::isOpen(); }, 10)) << w.status();
    tapButton(w, test::at(*QualityPanel::panel(), "btn_close"));
    ASSERT_TRUE(w.runUntil([] { return !QualityPanel::isOpen(); }, 10));

    // The exchange dialog of the first row converts the blueprint on the server.
    tapButton(w, test::at(*paper, "list/piece_1/btn_change"));
    ASSERT_TRUE(w.runUntil([] { return ChangePanel::isOpen(); }, 10)) << w.status();
    tapButton(w, test::at(*ChangePanel::panel(), "btn_ok"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The blueprint was exchanged"); }, 10)) << w.status();
    EXPECT_FALSE(ChangePanel::isOpen());
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

// The shipyard's combine tab lists the blueprints held, and a row's
// conversion trades the blueprint on the server; its special tab locks a
// held blueprint on the server, the row then offering to unlock it; a
// locked blueprint is not sold; unlocked again, it is, for gold.
TEST(FleetE2e, TheShipyardsCombineTabConvertsABlueprintAndItsSpecialTabLocksOne) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::AppWorld w(true);
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    auto labelText = [](engine::Node* n) {
        auto* l = dynamic_cast<engine::Label*>(n);
        return l ? l->getString() : std::string("<no label>");
    };
    auto clientHeld = [](int id) {
        const auto* p = PaperOptData::instance().getPaperById(id);
        return p ? p->serverData.count() : 0;
    };
    auto serverPaper = [&control](int id) {
        const auto s = test::serverState(control);
        nlohmann::json found = nlohmann::json::object();
        if (s.contains("fleet") && s["fleet"].contains("papers"))
            for (const auto& p : s["fleet"]["papers"].value("paperlist", nlohmann::json::array()))
                if (p.value("id", 0) == id) found = p;
        return found;
    };
    const auto at = test::pressPointOf(BUILD_SHIPFACTORY);
    ASSERT_TRUE(at.has_value());
    test::tapAt(*at);
    ASSERT_TRUE(w.runUntil([] { return ShipyardPanel::isOpen(); }, 10)) << w.status();
    auto yard = ShipyardPanel::panel();
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();

    ASSERT_TRUE(test::press(test::at(*yard, "tab_2")));
    ASSERT_TRUE(w.runUntil([yard] { return yard->tab == 2; }, 5));
    ASSERT_FALSE(yard->listed.empty()) << "the standard world holds blueprints";
    for (const int id : yard->listed) EXPECT_GT(clientHeld(id), 0) << id << " is listed but not held";
    EXPECT_EQ(labelText(test::at(*yard, "list/paper_1/btn_build_txt")), "Convert");
    const int first = yard->listed.front();
    const long long before = serverPaper(first).value("count", 0LL);
    ASSERT_TRUE(test::press(test::at(*yard, "list/paper_1/btn_build")));
    ASSERT_TRUE(w.runUntil([] { return ChangePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::press(test::at(*ChangePanel::panel(), "btn_ok")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The blueprint was exchanged"); }, 10)) << w.status();
    EXPECT_EQ(serverPaper(first).value("count", 0LL), before - 1) << "the conversion took the blueprint on the server";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";

    ASSERT_TRUE(test::press(test::at(*yard, "tab_3")));
    ASSERT_TRUE(w.runUntil([yard] { return yard->tab == 3 && !yard->listed.empty(); }, 5));
    const int locked = yard->listed.front();
    EXPECT_EQ(labelText(test::at(*yard, "list/paper_1/btn_build_txt")), "Lock");
    ASSERT_TRUE(test::press(test::at(*yard, "list/paper_1/btn_build")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Done"); }, 10)) << w.status();
    EXPECT_TRUE(serverPaper(locked).value("islock", false)) << "the blueprint is locked on the server";
    ASSERT_TRUE(w.runUntil([yard, labelText] { return labelText(test::at(*yard, "list/paper_1/btn_build_txt")) == "Unlock"; }, 10));
    EXPECT_EQ(labelText(test::at(*yard, "list/paper_1/txt_count")), "Locked");
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";

    EXPECT_EQ(labelText(test::at(*yard, "list/paper_1/btn_sell_txt")), "Sell one");
    const long long lockedHeld = serverPaper(locked).value("count", 0LL);
    ASSERT_TRUE(test::press(test::at(*yard, "list/paper_1/btn_sell")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("These blueprints cannot be sold"); }, 10)) << w.status();
    EXPECT_EQ(serverPaper(locked).value("count", 0LL), lockedHeld) << "a locked blueprint stays";
    // Unlocked again, it is sold.
    ASSERT_TRUE(test::press(test::at(*yard, "list/paper_1/btn_build")));
    ASSERT_TRUE(w.runUntil([yard, labelText] { return labelText(test::at(*yard, "list/paper_1/btn_build_txt")) == "Lock"; }, 10));
    const int sold = locked;
    const long long held = serverPaper(sold).value("count", 0LL);
    const double gold = PlayerOptData::instance().getGold();
    ASSERT_TRUE(test::press(test::at(*yard, "list/paper_1/btn_sell")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The blueprints were sold"); }, 10)) << w.status();
    EXPECT_EQ(serverPaper(sold).value("count", 0LL), held - 1) << "one blueprint was sold on the server";
    ASSERT_TRUE(w.runUntil([gold] { return PlayerOptData::instance().getGold() > gold; }, 10)) << "the sale pays gold";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

TEST(FleetE2e, BuildAShipUpgradeItAndPutItInTheFleetAndTheLineUp) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;

    // The shipyard building: pieces, counters, conversions, then the lists; the ship list opens it.
    BaseBuildingDIO::openFeature(BUILD_SHIPFACTORY);
    ASSERT_TRUE(w.runUntil([] { return ShipyardPanel::isOpen(); }, 10)) << w.status();
    auto yard = ShipyardPanel::panel();
    ASSERT_FALSE(yard->listed.empty());
    yard->build(yard->listed.front());
    ASSERT_TRUE(w.runUntil([] { return shipLevel("s-2001") == 1 && !ShipyardShipGet::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("The ship was built"));
    ShipyardPanel::close();
    // The devserver's ship list is scripted: from now on it holds the new ship too.
    const std::string ships = devserver::standardReplies("DceShipList")[0]["text"].get<std::string>() +
                              " shiplist { id: \"s-2001\" shipid: 130100 name: \"Fubuki\" level: 1 }";
    json shipList = {{"request", "DceShipList"}, {"replies", json::array({{{"message", "DseShipList"}, {"text", ships}}})}};
    ASSERT_TRUE(control.Post("/control/script", shipList.dump(), "application/json"));

    // The dock: the new ship is upgraded by one level.
    BaseBuildingDIO::openFeature(BUILD_YARD);
    ASSERT_TRUE(w.runUntil([] { return DockPanel::isOpen(); }, 10)) << w.status();
    DockPanel::panel()->upgrade("s-2001");
    ASSERT_TRUE(w.runUntil([] { return shipLevel("s-2001") == 2; }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("The ship was upgraded"));
    DockPanel::close();

    // The fleet screen: the new ship takes position 3. The server's positions
    // change with the placing; the test tells the devserver what it now holds.
    MarineSystem::instance().SetMarineSystem_Open(true);
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen(); }, 10)) << w.status();
    MarinePanel::panel()->choosePosition(3);
    ASSERT_TRUE(ShipChangePanel::isOpen());
    const auto& offered = ShipChangePanel::panel()->offered;
    ASSERT_NE(std::find(offered.begin(), offered.end(), "s-2001"), offered.end());
    std::string positions;
    for (const char* id : {"s-1001", "s-1002", "s-2001"}) positions += std::string("soldierlist { shipid: \"") + id + "\" } ";
    json script = {{"request", "DceSoldierList"},
                   {"replies", json::array({{{"message", "DseSoldierList"}, {"text", positions + "captionid: \"s-1001\""}}})}};
    ASSERT_TRUE(control.Post("/control/script", script.dump(), "application/json"));
    ShipChangePanel::panel()->choose("s-2001");
    ASSERT_TRUE(w.runUntil([] { return MarineSystem::instance().positions()[2] == "s-2001" && !ShipChangePanel::isOpen(); }, 10))
        << w.status();
    EXPECT_NE(ShipOptData::instance().getSoliderDataByShipServerId("s-2001"), nullptr);

    // The line-up: the fleet screen's formation button opens it on the line-up
    // reply; "from fleet" stores positions 1-10, and the line-up shown is the
    // server's, which the test tells the devserver now holds the new ship.
    ASSERT_TRUE(test::press(MarinePanel::panel()->layout->getChild("btn_formation").get()));
    ASSERT_TRUE(w.runUntil([] { return FormationPanel::isOpen(); }, 10)) << w.status();
    std::string lineup = "tactic { captionid: \"s-1001\" ";
    for (const char* id : {"s-1001", "s-1002", "s-2001"}) lineup += std::string("shiplist { id: \"") + id + "\" shipid: 110100 } ";
    json tactic = {{"request", "DceGetTactic"}, {"replies", json::array({{{"message", "DseGetTactic"}, {"text", lineup + "}"}}})}};
    ASSERT_TRUE(control.Post("/control/script", tactic.dump(), "application/json"));
    ASSERT_TRUE(test::press(FormationPanel::panel()->layout->getChild("btn_auto").get()));
    ASSERT_TRUE(w.runUntil([] { return FormationPanel::isOpen() && FormationPanel::panel()->shown()[2] == "s-2001"; }, 10))
        << w.status();

    // Over the wire: the build, the upgrade, the placing and the line-up, with their fields.
    auto r = control.Get("/control/received");
    ASSERT_TRUE(r);
    const json received = json::parse(r->body, nullptr, false);
    std::string texts;
    for (const auto& m : received) texts += m.dump() + "\n";
    EXPECT_NE(texts.find("DceCreateShip"), std::string::npos) << texts;
    EXPECT_NE(texts.find("DceUpgradeShip"), std::string::npos);
    EXPECT_NE(texts.find("s-2001"), std::string::npos);
    EXPECT_NE(texts.find("DceSetSoldier"), std::string::npos);
    const auto stored = test::received(control, "DceSetTactic");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0].find("s-2001"), std::string::npos) << stored[0];
}

TEST(FleetE2e, FitAFreePartFromTheFleetScreenUpgradeItAndSeeRefusals) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;

    // The fleet screen's parts button: the flagship's slots and the free parts.
    MarineSystem::instance().SetMarineSystem_Open(true);
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && PartsOptData::instance().GetPartByServerId("p-4"); }, 10))
        << w.status();
    auto fleet = MarinePanel::panel();
    fleet->choosePosition(1);
    ShipChangePanel::close();
    ASSERT_TRUE(test::press(fleet->layout->getChild("btn_parts").get()));
    ASSERT_TRUE(PartsChangePanel::isOpen());
    auto fit = PartsChangePanel::panel();
    ASSERT_NE(std::find(fit->offered.begin(), fit->offered.end(), "p-4"), fit->offered.end()) << "p-4 is free";
    // A refused fitting shows its text and leaves no loading frame up.
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipParts&code=1"));
    fit->fit("p-4");
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The part cannot be fitted to this ship"); }, 10)) << w.status();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipParts&code=-1"));
    // The flagship's positions as the server keeps them after the fitting.
    fit->fit("p-4");
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The part was fitted") && fleetui::partPosition("p-4") == 1; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] {
        auto f = PartsChangePanel::panel();
        return f && std::find(f->offered.begin(), f->offered.end(), "p-4") == f->offered.end();
    }, 10)) << "the fitted part is offered no more";

    // Its detail, then its upgrade: the part push raises it by one level.
    PartsDetailPanel::open("p-4");
    ASSERT_TRUE(PartsDetailPanel::isOpen());
    ASSERT_TRUE(test::press(PartsDetailPanel::panel()->layout->getChild("btn_upgrade").get()));
    ASSERT_TRUE(PartsUpgradePanel::isOpen());
    PartsUpgradePanel::panel()->upgradeOnce();
    ASSERT_TRUE(w.runUntil([] { return PartsOptData::instance().GetPartByServerId("p-4")->serverData.upgradelevel() == 2; }, 10))
        << w.status();
    EXPECT_TRUE(test::toasted("The part was upgraded"));
    PartsUpgradePanel::close();

    // A remould the server refuses shows the remould screen's text for the code.
    ASSERT_TRUE(control.Get("/control/result?request=DceRemouldParts&code=1"));
    PartsTransformPanel::open("p-4")->transform();
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Not enough points"); }, 10)) << w.status();

    const auto fits = test::received(control, "DceEquipParts");
    ASSERT_EQ(fits.size(), 2u) << "the refused fitting and the accepted one";
    EXPECT_NE(fits[1].find("p-4"), std::string::npos) << fits[1];
    EXPECT_EQ(test::received(control, "DceUpgradeParts").size(), 1u);
    EXPECT_EQ(test::received(control, "DceRemouldParts").size(), 1u);
}
