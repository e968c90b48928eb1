/*
 * Holds helpers that load rows, fill named widgets and look up the player's ships. The widget
 * helpers pass over a null parent or a missing child, so a layout that lacks a node still draws
 * the rest. For an upgrade, ownedShip finds the record, shipAtCommanderLevel compares it with the
 * player's level, and upgradeShip either shows the refusal or hands the id to ShipSystem.
 */
#include "app/fleet/screens/FleetScreen.h"

#include "app/base/QualitySystem.h"
#include "app/base/SceneKit.h"
#include "MessageIds.h"
#include "app/fleet/ShipSystem.h"
#include "app/ports/RequestTakers.h"
#include "fleet.pb.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::fleetui {

namespace {
// The upgrade's result code for a ship at the commander's level.
constexpr int kShipAtCommanderLevel = 2;
}  // namespace

std::shared_ptr<LayoutNode> row(const std::string& layoutName) {
    auto r = LayoutLoader::load(screen::layoutPath() + layoutName);
    if (!r) platform::logError(layoutName + ": the row cannot be built");
    return r;
}

void quality(LayoutNode* parent, const std::string& name, int q) {
    if (parent == nullptr) return;
    auto l = parent->getChildAs<engine::Label>(name);
    if (!l) return;
    l->setString(QualitySystem::getStrByQuality(q));
    // A quality without a colour leaves the label's present colour, which matters when a label is
    // reused.
    if (auto c = QualitySystem::getCCC3ByQuality(q)) l->setColor(*c);
}

void show(LayoutNode* parent, const std::string& name, bool visible) {
    if (parent == nullptr) return;
    if (auto n = parent->getChild(name)) n->setVisible(visible);
}

std::shared_ptr<ShipOptData::Entry> ownedShip(const std::string& id) {
    // Line-ups write "0" for an empty slot, so it counts as no ship.
    if (id.empty() || id == "0") return nullptr;
    for (const auto& e : ShipOptData::instance().getShipList())
        if (e && e->id() == id) return e;
    return nullptr;
}

bool shipAtCommanderLevel(const std::string& id) {
    const auto ship = ownedShip(id);
    // A ship missing from the list gives false, so upgradeShip still sends the request for it.
    return ship && ship->level() >= scenekit::playerLevel();
}

void upgradeShip(const std::string& id) {
    if (id.empty()) return;
    // An upgrade another feature takes over goes out whatever the level: the
    // sequence it leads waits on the server's answer.
    msg::DceUpgradeShip request;
    request.set_id(id);
    request.set_all(false);
    request.set_alltactic(false);
    // The takers are asked first: when one wants the request, the level is not tested at all. With
    // no taker, a level 30 ship under a level 30 commander gets the toast and nothing is sent.
    if (!ports::requestWanted(ID_DceUpgradeShip, request) && shipAtCommanderLevel(id)) {
        screen::toastCode("panel_ship_upgrade_res_", kShipAtCommanderLevel);
        return;
    }
    ShipSystem::instance().UpgradeShipByid(id, false);
}

std::string shipName(const ShipOptData::Entry& e) {
    if (!e.name().empty()) return e.name();
    return e.baseData ? e.baseData->name : std::to_string(e.shipid());
}

std::string text(const std::string& key, std::initializer_list<LangArg> args) { return scenekit::text(key, args); }

}  // namespace kh::fleetui
