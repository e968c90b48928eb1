// The fleet end to end against the devserver, headless: after the login road
// reaches the home port, the shipyard building opens the shipyard, a build
// gives a new ship, the dock upgrades it, and the fleet screen places it in
// a fleet position and the line-up, all by touch, the server keeping each
// step; from the fleet screen a free part is fitted (after a refusal),
// upgraded and (refused by the server) remoulded. Every step goes over the
// wire and back. The blueprint screen is reached from the home port by
// touches alone.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include <filesystem>
#include <optional>

#include "world/StateKit.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "world/BattleReport.h"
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
#include "app/home/BaseUI.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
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


// Presses the control at `path` of the screen `panel` gives, once it takes a touch.
template <class Panel>
bool pressPathOf(test::AppWorld& w, Panel panel, const std::string& path) {
    return test::pressWhenReady(w, [panel, path]() -> engine::Node* {
        auto p = panel();
        return p ? test::at(*p, path) : nullptr;
    });
}

// The ship `id` as the server keeps it (null when it holds none).
json serverShipOf(httplib::Client& control, const std::string& id) {
    for (const auto& ship : test::serverState(control)["fleet"]["ships"].value("shiplist", json::array()))
        if (ship.value("id", "") == id) return ship;
    return json();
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
    // The combine tab lists what the shipyard's blueprint list brings.
    ASSERT_TRUE(w.runUntil([yard] { return yard->tab == 2 && !yard->listed.empty(); }, 10))
        << "the standard world holds blueprints";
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
    // The row of a blueprint the server holds (the one converted above may be gone).
    std::size_t row = 0;
    while (row < yard->listed.size() && serverPaper(yard->listed[row]).value("count", 0LL) <= 0) ++row;
    ASSERT_LT(row, yard->listed.size()) << "the special tab lists a blueprint the server holds";
    const int locked = yard->listed[row];
    // The row that shows it now (a refreshed list may order it elsewhere).
    auto rowOf = [yard, locked] {
        const auto at = std::find(yard->listed.begin(), yard->listed.end(), locked);
        return "list/paper_" + std::to_string(at - yard->listed.begin() + 1);
    };
    const std::string rowName = rowOf();
    EXPECT_EQ(labelText(test::at(*yard, rowName + "/btn_build_txt")), "Lock");
    ASSERT_TRUE(test::press(test::at(*yard, rowName + "/btn_build")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Done"); }, 10)) << w.status();
    EXPECT_TRUE(serverPaper(locked).value("islock", false)) << "the blueprint is locked on the server";
    ASSERT_TRUE(w.runUntil([yard, labelText, rowOf] { return labelText(test::at(*yard, rowOf() + "/btn_build_txt")) == "Unlock"; }, 10));
    EXPECT_EQ(labelText(test::at(*yard, rowOf() + "/txt_count")), "Locked");
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";

    EXPECT_EQ(labelText(test::at(*yard, rowOf() + "/btn_sell_txt")), "Sell one");
    const long long lockedHeld = serverPaper(locked).value("count", 0LL);
    ASSERT_TRUE(test::press(test::at(*yard, rowOf() + "/btn_sell")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("These blueprints cannot be sold"); }, 10)) << w.status();
    EXPECT_EQ(serverPaper(locked).value("count", 0LL), lockedHeld) << "a locked blueprint stays";
    // Unlocked again, it is sold.
    ASSERT_TRUE(test::press(test::at(*yard, rowOf() + "/btn_build")));
    ASSERT_TRUE(w.runUntil([yard, labelText, rowOf] { return labelText(test::at(*yard, rowOf() + "/btn_build_txt")) == "Lock"; }, 10));
    const int sold = locked;
    const long long held = serverPaper(sold).value("count", 0LL);
    auto serverGold = [&control] { return kh::devserver::world::playerFigure(test::serverState(control), "gold"); };
    const long long gold = serverGold();
    ASSERT_TRUE(test::press(test::at(*yard, rowOf() + "/btn_sell")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The blueprints were sold"); }, 10)) << w.status();
    EXPECT_EQ(serverPaper(sold).value("count", 0LL), held - 1) << "one blueprint was sold on the server";
    EXPECT_EQ(serverGold(), gold + 300) << "one blueprint sells for 300 gold";
    ASSERT_TRUE(w.runUntil([gold] { return PlayerOptData::instance().getGold() == static_cast<double>(gold + 300); }, 10))
        << "the sale's gold reaches the player";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

// From the home port by touch: the shipyard builds a ship of its first
// blueprint, the dock chooses the new ship by its card and upgrades it, the
// fleet screen places it at position 3 and the line-up takes the fleet's
// positions; the server keeps each step.
TEST(FleetE2e, BuildAShipUpgradeItAndPutItInTheFleetAndTheLineUp) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    auto serverShip = [&control](const std::string& id) { return serverShipOf(control, id); };
    auto pressOn = [&w](auto panel, const std::string& path) { return pressPathOf(w, panel, path); };

    // The shipyard building; the first blueprint's Build builds its ship.
    const auto yardAt = test::pressPointOf(BUILD_SHIPFACTORY);
    ASSERT_TRUE(yardAt.has_value());
    test::tapAt(*yardAt);
    ASSERT_TRUE(w.runUntil([] { return ShipyardPanel::isOpen() && !ShipyardPanel::panel()->listed.empty(); }, 10)) << w.status();
    const std::size_t held = ShipOptData::instance().getShipList().size();
    ASSERT_TRUE(pressOn([] { return ShipyardPanel::panel(); }, "list/paper_1/btn_build"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The ship was built"); }, 10)) << w.status();
    const std::string built = "s-2001";
    ASSERT_TRUE(serverShip(built).is_object()) << "the server keeps the new ship";
    EXPECT_EQ(serverShip(built).value("level", 0), 1);
    ASSERT_TRUE(w.runUntil([&] { return ShipOptData::instance().getShipList().size() == held + 1 && shipLevel(built) == 1; }, 10));
    const std::string name = serverShip(built).value("name", "");
    // The new ship's presentation closes on a touch, then the shipyard by its close button.
    if (ShipyardShipGet::isOpen()) {
        ASSERT_TRUE(test::touchWhenReady(w, []() -> engine::Node* {
            auto p = ShipyardShipGet::panel();
            return p ? p->layout.get() : nullptr;
        }));
    }
    ASSERT_TRUE(w.runUntil([] { return !ShipyardShipGet::isOpen(); }, 10));
    ASSERT_TRUE(pressOn([] { return ShipyardPanel::panel(); }, "btn_close"));
    ASSERT_TRUE(w.runUntil([] { return !ShipyardPanel::isOpen() && nothingHeld(); }, 10)) << w.status();

    // The dock building: the new ship's card, turned to and touched, chooses
    // it, and the dock's Upgrade raises it by one level.
    const auto dockAt = test::pressPointOf(BUILD_YARD);
    ASSERT_TRUE(dockAt.has_value());
    test::tapAt(*dockAt);
    ASSERT_TRUE(w.runUntil([] { return DockPanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    auto cardOf = [](const std::string& id) -> engine::Node* {
        auto dock = DockPanel::panel();
        const auto& list = ShipOptData::instance().getShipList();
        for (int i = 0; dock && i < DockPanel::kPerPage; ++i) {
            const std::size_t at = static_cast<std::size_t>(dock->page * DockPanel::kPerPage + i);
            if (at < list.size() && list[at] && list[at]->id() == id) return test::at(*dock, "cards/card_" + std::to_string(i + 1));
        }
        return nullptr;
    };
    for (int turns = 0; cardOf(built) == nullptr && turns < 5; ++turns) {
        const int page = DockPanel::panel()->page;
        ASSERT_TRUE(pressOn([] { return DockPanel::panel(); }, "btn_next"));
        ASSERT_TRUE(w.runUntil([page] { return DockPanel::panel()->page != page; }, 5));
    }
    ASSERT_TRUE(w.runUntil([&] {
        auto* card = cardOf(built);
        return card && test::takesTouchAt(card, card->convertToWorldSpace({0, 60}));
    }, 10)) << "the new ship's card takes a touch on its picture";
    test::tapAt(cardOf(built)->convertToWorldSpace({0, 60}));
    EXPECT_EQ(DockPanel::panel()->chosen, built);
    const json shipsBefore = test::serverState(control)["fleet"]["ships"]["shiplist"];
    ASSERT_TRUE(pressOn([] { return DockPanel::panel(); }, "btn_upgrade"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The ship was upgraded"); }, 10)) << w.status();
    EXPECT_EQ(serverShip(built).value("level", 0), 2) << "the server raised the new ship";
    for (const auto& ship : shipsBefore)
        if (ship.value("id", "") != built) {
            EXPECT_EQ(serverShip(ship.value("id", "")).value("level", 0), ship.value("level", 0)) << "only the chosen ship rises";
        }
    ASSERT_TRUE(w.runUntil([&] { return shipLevel(built) == 2; }, 10));
    ASSERT_TRUE(pressOn([] { return DockPanel::panel(); }, "btn_close"));
    ASSERT_TRUE(w.runUntil([] { return !DockPanel::isOpen() && nothingHeld(); }, 10)) << w.status();

    // The fleet screen from the home port's fleet button: position 3's change
    // offers the new ship, whose Place puts it there.
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomRight", "btn_marine/btn_marine") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    ASSERT_TRUE(pressOn([] { return MarinePanel::panel(); }, "middle/positions/pos_3/btn_change"));
    ASSERT_TRUE(w.runUntil([] { return ShipChangePanel::isOpen(); }, 10)) << w.status();
    const auto& offered = ShipChangePanel::panel()->offered;
    const auto row = std::find(offered.begin(), offered.end(), built);
    ASSERT_NE(row, offered.end()) << "the new ship is offered";
    ASSERT_LT(row - offered.begin(), ShipChangePanel::kRows);
    const std::string rowPath = "list/ship_" + std::to_string(row - offered.begin() + 1);
    auto* offeredRow = test::at(*ShipChangePanel::panel(), rowPath);
    ASSERT_NE(offeredRow, nullptr) << rowPath;
    EXPECT_TRUE(test::shows(*offeredRow, name)) << name;
    ASSERT_TRUE(pressOn([] { return ShipChangePanel::panel(); }, rowPath + "/btn_choose"));
    ASSERT_TRUE(w.runUntil([&] { return MarineSystem::instance().positions()[2] == built && !ShipChangePanel::isOpen(); }, 10))
        << w.status();
    EXPECT_EQ(test::serverState(control)["fleet"]["soldiers"]["soldierlist"][2].value("shipid", ""), built)
        << "the server keeps the new ship at position 3";

    // The line-up from the fleet screen's formation button: "from fleet"
    // stores the fleet's positions, the new ship third.
    ASSERT_TRUE(pressOn([] { return MarinePanel::panel(); }, "btn_formation"));
    ASSERT_TRUE(w.runUntil([] { return FormationPanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    ASSERT_TRUE(pressOn([] { return FormationPanel::panel(); }, "btn_auto"));
    ASSERT_TRUE(w.runUntil([&] { return FormationPanel::isOpen() && FormationPanel::panel()->shown()[2] == built; }, 10))
        << w.status();
    auto* third = test::at(*FormationPanel::panel(), "slots/slot_3");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(test::shows(*third, name)) << "the line-up's third slot names the new ship";
    const auto lineUp = test::serverState(control)["fleet"]["tactic"]["tactic"]["shiplist"];
    ASSERT_GE(lineUp.size(), 3u) << lineUp.dump();
    EXPECT_EQ(lineUp[2].value("id", ""), built) << "the server's line-up holds the new ship third";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

// The flagship's own screen, from the home port's Fleet and its first cell.
static void openTheFlagshipsScreen(test::AppWorld& w) {
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomRight", "btn_marine/btn_marine") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    ASSERT_TRUE(pressPathOf(w, [] { return MarinePanel::panel(); }, "middle/positions/pos_1/btn_ship"));
    ASSERT_TRUE(w.runUntil([] { return MarineShipPanel::isOpen(); }, 10)) << w.status();
}

// The flagship stands one level below the commander (11 of 12) in the
// standard world: its screen's Upgrade view offers the next level for the
// gold the ship-upgrade table names and the button that takes it, Level up
// raises it on the server for that gold; then the view says it has reached the commander's
// level, and Level up, pressed again, shows the same words, sends nothing
// and leaves the ship where the server keeps it.
TEST(FleetE2e, TheFlagshipRisesToTheCommandersLevelAndNoHigher) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    const auto flagshipLevel = [&control] {
        const json ship = serverShipOf(control, "s-1001");
        return ship.is_object() ? ship.value("level", 0) : 0;
    };
    ASSERT_EQ(test::serverState(control)["player"].value("level", 0), 12);
    ASSERT_EQ(flagshipLevel(), 11);
    auto pressOn = [&w](auto panel, const std::string& path) { return pressPathOf(w, panel, path); };
    ASSERT_NO_FATAL_FAILURE(openTheFlagshipsScreen(w));
    ASSERT_TRUE(pressOn([] { return MarineShipPanel::panel(); }, "btn_red2"));
    auto* line = test::at(*MarineShipPanel::panel(), "txt_upgrade");
    ASSERT_NE(line, nullptr);
    // Nagato is of quality 5: level 12 costs 12 x 50 gold.
    EXPECT_TRUE(test::shows(*line, "Level 11 to 12 for 600 gold: press Level up."));
    EXPECT_EQ(test::textBelow(MarineShipPanel::panel()->layout.get(), "btn_red_txt"), "Level up");
    const auto serverGold = [&control] { return kh::devserver::world::playerFigure(test::serverState(control), "gold"); };
    const long long goldBefore = serverGold();

    ASSERT_TRUE(pressOn([] { return MarineShipPanel::panel(); }, "btn_red"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The ship was upgraded") && nothingHeld(); }, 10)) << w.status();
    EXPECT_EQ(flagshipLevel(), 12) << "the server raised the flagship";
    EXPECT_EQ(serverGold(), goldBefore - 600) << "the server took the gold the view named";
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*line, "The ship has reached your level"); }, 10))
        << "the view follows the ship's new level";

    ASSERT_TRUE(pressOn([] { return MarineShipPanel::panel(); }, "btn_red"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The ship has reached your level"); }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceUpgradeShip").size(), 1u) << "the second press sent nothing";
    EXPECT_EQ(flagshipLevel(), 12) << "the server keeps the flagship at 12";
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

// The flagship's screen, from its fleet cell: whatever the screen looks at
// (the ship, its part, its skill) and whichever view it shows, no two of its
// buttons read the same; in the part's remould view the button that opens
// the view and the one that remoulds say which is which.
TEST(FleetE2e, NoTwoButtonsOfTheShipScreenReadTheSame) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    auto pressOn = [&w](auto panel, const std::string& path) { return pressPathOf(w, panel, path); };
    ASSERT_NO_FATAL_FAILURE(openTheFlagshipsScreen(w));
    const auto ship = [] { return MarineShipPanel::panel(); };
    const auto captions = [&] {
        std::vector<std::string> out;
        for (const char* b : {"btn_red2_txt", "btn_red_txt", "btn_red1_txt", "btn_blue2_txt", "btn_blue_txt"})
            out.push_back(test::textBelow(ship()->layout.get(), b));
        return out;
    };
    struct Step {
        const char* what;
        const char* press;  // what the player presses to get there ("" for the screen as it opens)
    };
    const Step steps[] = {
        {"the ship", ""},
        {"the ship's upgrade", "btn_red2"},
        {"its part", "up/weapon/bg"},
        {"the part's upgrade", "btn_red2"},
        {"the part's remould", "btn_red1"},
        {"its skill", "bottom/normal_skill/bg"},
        {"the training", "btn_blue2"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (*step.press != '\0') {
            ASSERT_TRUE(pressOn(ship, step.press));
        }
        ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
        auto shown = captions();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << ::testing::PrintToString(captions());
    }
    // The part's remould view: its opener and its action.
    ASSERT_TRUE(pressOn(ship, "up/weapon/bg"));
    ASSERT_TRUE(pressOn(ship, "btn_red1"));
    ASSERT_EQ(ship()->view, MarineShipPanel::View::Refit);
    EXPECT_EQ(test::textBelow(ship()->layout.get(), "btn_red1_txt"), test::english("panel_marine_ship_part_refit"));
    EXPECT_EQ(test::textBelow(ship()->layout.get(), "btn_red_txt"), "Remould part");
}

// The fleet screen's Upgrade all, pressed by touch until the line-up stands
// at the commander's level (12; the whole-fleet upgrade opens at VIP 5): the
// line-up of 11, 11 and 10 rises to 12, 12 and 11 and the player is told a
// ship can still rise; the next press brings every ship to 12 and says
// nothing more; the last is refused, and the server keeps every level.
TEST(FleetE2e, UpgradeAllRaisesTheLineUpToTheCommandersLevelAndThenSaysNoShipCanRise) {
    test::DevRun run([](json& s) { s["player"]["viplevel"] = 5; });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    const auto levels = [&run] {
        std::vector<int> out;
        const json ships = run.state()["fleet"]["ships"].value("shiplist", json::array());
        for (const char* id : {"s-1001", "s-1002", "s-1003"})
            for (const auto& ship : ships)
                if (ship.value("id", "") == id) out.push_back(ship.value("level", 0));
        return out;
    };
    ASSERT_EQ(levels(), (std::vector<int>{11, 11, 10}));
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomRight", "btn_marine/btn_marine") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    const auto toastsSince = [](std::size_t shown) {
        const auto& all = Alerts::instance().toasts();
        const std::size_t fresh = std::min(all.size(), Alerts::instance().toastsShown() - shown);
        return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(fresh), all.end());
    };
    const struct {
        std::vector<int> after;
        std::vector<std::string> toasts;
    } presses[] = {
        {{12, 12, 11}, {"Some ships can still be upgraded"}},
        {{12, 12, 12}, {}},
    };
    for (const auto& p : presses) {
        const std::size_t shown = Alerts::instance().toastsShown();
        ASSERT_TRUE(pressPathOf(w, [] { return MarinePanel::panel(); }, "btn_upgrade_all"));
        ASSERT_TRUE(w.runUntil([] { return MarineAllUpgradeResultPanel::isOpen() && nothingHeld(); }, 10)) << w.status();
        EXPECT_EQ(levels(), p.after) << "the server's line-up";
        EXPECT_EQ(toastsSince(shown), p.toasts);
        ASSERT_TRUE(pressPathOf(w, [] { return MarineAllUpgradeResultPanel::panel(); }, "btn_ok"));
        ASSERT_TRUE(w.runUntil([] { return !MarineAllUpgradeResultPanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    }
    const std::size_t shown = Alerts::instance().toastsShown();
    ASSERT_TRUE(pressPathOf(w, [] { return MarinePanel::panel(); }, "btn_upgrade_all"));
    ASSERT_TRUE(w.runUntil([&] { return toastsSince(shown).size() == 1 && nothingHeld(); }, 10)) << w.status();
    EXPECT_EQ(toastsSince(shown), std::vector<std::string>{"No ship in the fleet can be upgraded"});
    EXPECT_FALSE(MarineAllUpgradeResultPanel::isOpen());
    EXPECT_EQ(levels(), (std::vector<int>{12, 12, 12})) << "the refusal changed nothing";
}

TEST(FleetE2e, FitAFreePartFromTheFleetScreenUpgradeItAndSeeRefusals) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    auto pressOn = [&w](auto panel, const std::string& path) { return pressPathOf(w, panel, path); };
    auto serverPart = [&control](const std::string& id) {
        for (const auto& p : test::serverState(control)["fleet"]["parts"]["parts"].value("list", json::array()))
            if (p.value("id", "") == id) return p;
        return json();
    };
    auto flagshipWears = [&control](const std::string& id) {
        const auto soldiers = test::serverState(control)["fleet"]["soldiers"].value("soldierlist", json::array());
        if (soldiers.empty()) return false;
        const auto worn = soldiers[0].value("partslist", json::array());
        return std::find(worn.begin(), worn.end(), json(id)) != worn.end();
    };
    ASSERT_TRUE(serverPart("p-4").is_object()) << "the server holds p-4";
    ASSERT_FALSE(flagshipWears("p-4"));
    const int levelBefore = serverPart("p-4").value("upgradelevel", 0);
    const int remouldBefore = serverPart("p-4").value("remouldlevel", 0);

    // The fleet screen from the home port's fleet button; its parts button
    // shows the chosen position's (the flagship's) slots and the free parts
    // that fit its ship.
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomRight", "btn_marine/btn_marine") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && nothingHeld() && PartsOptData::instance().GetPartByServerId("p-4"); }, 10))
        << w.status();
    ASSERT_TRUE(pressOn([] { return MarinePanel::panel(); }, "btn_parts"));
    ASSERT_TRUE(w.runUntil([] { return PartsChangePanel::isOpen(); }, 10)) << w.status();
    auto fit = PartsChangePanel::panel();
    const auto offered = std::find(fit->offered.begin(), fit->offered.end(), "p-4");
    ASSERT_NE(offered, fit->offered.end()) << "p-4 is free";
    ASSERT_LT(offered - fit->offered.begin(), 4);
    const std::string rowPath = "list/part_" + std::to_string(offered - fit->offered.begin() + 1);
    auto* nameLabel = dynamic_cast<engine::Label*>(test::at(*fit, rowPath + "/txt_name"));
    ASSERT_NE(nameLabel, nullptr) << rowPath;
    const std::string partName = nameLabel->getString();
    ASSERT_FALSE(partName.empty());
    fit.reset();

    // A refused fitting shows its text, leaves no loading frame up and the part free.
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipParts&code=1"));
    ASSERT_TRUE(pressOn([] { return PartsChangePanel::panel(); }, rowPath + "/btn_a"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The part cannot be fitted to this ship"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
    EXPECT_FALSE(flagshipWears("p-4")) << "the refusal fits nothing";
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipParts&code=-1"));
    // Fit pressed again: the server fits it to the flagship.
    ASSERT_TRUE(pressOn([] { return PartsChangePanel::panel(); }, rowPath + "/btn_a"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The part was fitted") && fleetui::partPosition("p-4") == 1; }, 10)) << w.status();
    EXPECT_TRUE(flagshipWears("p-4")) << "the server keeps p-4 on the flagship";
    ASSERT_TRUE(w.runUntil([] {
        auto f = PartsChangePanel::panel();
        return f && std::find(f->offered.begin(), f->offered.end(), "p-4") == f->offered.end();
    }, 10)) << "the fitted part is offered no more";

    // Its slot's Detail, then the detail's Upgrade: the screen shows the gold
    // of the next level, which the server takes for one level more.
    std::string slotPath;
    ASSERT_TRUE(w.runUntil([&] {
        auto f = PartsChangePanel::panel();
        for (int i = 1; f && i <= PartsChangePanel::kSlots; ++i) {
            const std::string path = "slots/slot_" + std::to_string(i);
            if (auto* slot = test::at(*f, path); slot && test::shows(*slot, partName)) {
                slotPath = path;
                return true;
            }
        }
        return false;
    }, 10)) << "a slot names the fitted part";
    ASSERT_TRUE(pressOn([] { return PartsChangePanel::panel(); }, slotPath + "/btn_a"));
    ASSERT_TRUE(w.runUntil([] { return PartsDetailPanel::isOpen() && PartsDetailPanel::panel()->partId == "p-4"; }, 10)) << w.status();
    ASSERT_TRUE(pressOn([] { return PartsDetailPanel::panel(); }, "btn_upgrade"));
    ASSERT_TRUE(w.runUntil([] { return PartsUpgradePanel::isOpen(); }, 10)) << w.status();
    const auto shownCost = [] {
        auto* l = dynamic_cast<engine::Label*>(test::at(*PartsUpgradePanel::panel(), "txt_line_2"));
        return l ? l->getString() : std::string();
    };
    // p-4 (part 10105, quality 3, slot type 4) from level 1 to 2.
    EXPECT_EQ(shownCost(), "Gold 240");
    const auto serverGold = [&control] { return kh::devserver::world::playerFigure(test::serverState(control), "gold"); };
    const long long goldBefore = serverGold();
    ASSERT_TRUE(pressOn([] { return PartsUpgradePanel::panel(); }, "btn_a"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The part was upgraded"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return PartsOptData::instance().GetPartByServerId("p-4")->serverData.upgradelevel() == levelBefore + 1; }, 10))
        << w.status();
    EXPECT_EQ(serverPart("p-4").value("upgradelevel", 0), levelBefore + 1) << "the server raised p-4 by one level";
    EXPECT_EQ(serverGold(), goldBefore - 240) << "the server took the gold the screen showed";
    EXPECT_TRUE(w.runUntil([&] { return shownCost() == "Gold 360"; }, 10)) << shownCost();

    // With less gold on the server than the next level's 360, Upgrade is
    // refused with its text and the server keeps the part and the gold.
    auto poor = test::serverState(control);
    poor["player"]["gold"] = "300";
    ASSERT_TRUE(control.Post(("/control/state?uid=" + IODefines::instance().uid).c_str(), poor.dump(), "application/json"));
    ASSERT_TRUE(pressOn([] { return PartsUpgradePanel::panel(); }, "btn_a"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Not enough gold"); }, 10)) << w.status();
    EXPECT_EQ(serverPart("p-4").value("upgradelevel", 0), levelBefore + 1) << "the refusal raised nothing";
    EXPECT_EQ(serverGold(), 300) << "the refusal took no gold";
    ASSERT_TRUE(pressOn([] { return PartsUpgradePanel::panel(); }, "btn_close"));
    ASSERT_TRUE(w.runUntil([] { return !PartsUpgradePanel::isOpen() && PartsDetailPanel::isOpen(); }, 10)) << w.status();

    // The detail's Remould, refused by the server, shows the remould screen's
    // text for the code and leaves the part as it was.
    ASSERT_TRUE(control.Get("/control/result?request=DceRemouldParts&code=1"));
    ASSERT_TRUE(pressOn([] { return PartsDetailPanel::panel(); }, "btn_transform"));
    ASSERT_TRUE(w.runUntil([] { return PartsTransformPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(pressOn([] { return PartsTransformPanel::panel(); }, "btn_a"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Not enough points"); }, 10)) << w.status();
    EXPECT_EQ(serverPart("p-4").value("remouldlevel", 0), remouldBefore) << "the refused remould changes nothing";
    EXPECT_EQ(serverPart("p-4").value("upgradelevel", 0), levelBefore + 1);

    const auto fits = test::received(control, "DceEquipParts");
    ASSERT_EQ(fits.size(), 2u) << "the refused fitting and the accepted one";
    EXPECT_NE(fits[1].find("p-4"), std::string::npos) << fits[1];
    EXPECT_EQ(test::received(control, "DceUpgradeParts").size(), 2u) << "the upgrade and the refused one";
    EXPECT_EQ(test::received(control, "DceRemouldParts").size(), 1u);
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << "a loading frame or a touch lock is left up";
}

// The fleet screen of a level-12 commander (four positions open, three
// taken): the open empty position offers Place, the first locked one reads
// "Locked" and offers nothing; a touch where its Place would be opens no
// choice, the open one's Place opens the choice of its own position, and
// the server's positions stay as they were.
TEST(FleetE2e, ALockedPositionOffersNoPlaceAndTheOpenOneDoes) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    reachHomePort(server, w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();
    const json positions = test::serverState(control)["fleet"]["soldiers"];
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomRight", "btn_marine/btn_marine") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && nothingHeld(); }, 10)) << w.status();
    auto fleet = MarinePanel::panel();
    auto* open = test::at(*fleet, "middle/positions/pos_4");
    auto* locked = test::at(*fleet, "middle/positions/pos_5");
    ASSERT_TRUE(open && locked);
    EXPECT_TRUE(test::shows(*open, test::english("panel_marine_empty")));
    EXPECT_TRUE(test::shows(*open, test::english("panel_marine_place")));
    EXPECT_TRUE(test::shows(*locked, test::english("panel_marine_locked")));
    auto* place = test::below(locked, "btn_change");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->isVisible());
    EXPECT_FALSE(test::below(locked, "btn_change_txt")->isVisible()) << "no Place on a locked position";

    tapButton(w, place);
    ASSERT_TRUE(pressPathOf(w, [] { return MarinePanel::panel(); }, "middle/positions/pos_4/btn_change"));
    ASSERT_TRUE(w.runUntil([] { return ShipChangePanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(ShipChangePanel::panel()->pos, 4) << "the locked position opened no choice";
    EXPECT_EQ(test::serverState(control)["fleet"]["soldiers"], positions);
    ASSERT_TRUE(w.runUntil(nothingHeld, 10)) << w.status();

    // The fourth ship placed: it joins the line-up, whose power the fleet
    // screen reads risen to the server's.
    auto power = [] {
        auto* l = dynamic_cast<engine::Label*>(test::at(*MarinePanel::panel(), "txt_power"));
        return l ? l->getString() : std::string("<none>");
    };
    const std::string before = power();
    const long long serverBefore = devserver::world::lineUpPower(test::serverState(control));
    EXPECT_EQ(before, test::english("panel_marine_power", {serverBefore}));
    ASSERT_FALSE(ShipChangePanel::panel()->offered.empty());
    const std::string ship = ShipChangePanel::panel()->offered.front();
    ASSERT_TRUE(pressPathOf(w, [] { return ShipChangePanel::panel(); }, "list/ship_1/btn_choose"));
    ASSERT_TRUE(w.runUntil([&] { return MarineSystem::instance().positions()[3] == ship && !ShipChangePanel::isOpen(); }, 10))
        << w.status();
    const long long serverAfter = devserver::world::lineUpPower(test::serverState(control));
    EXPECT_GT(serverAfter, serverBefore) << "the placed ship fights in the line-up";
    EXPECT_TRUE(w.runUntil([&] { return power() == test::english("panel_marine_power", {serverAfter}); }, 10)) << power();
}
