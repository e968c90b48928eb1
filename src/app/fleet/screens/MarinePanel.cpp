#include "app/fleet/screens/MarinePanel.h"

#include <variant>

#include "app/fleet/JingGongSystem.h"

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/FleetKit.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/FormationOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TalentTables.h"
#include "app/tables/VipTables.h"

namespace kh {

namespace {

// Whether the player's VIP level has reached the first level that opens a
// whole-fleet upgrade; below it the press tells that level and sends nothing.
// An upgrade no level opens is told as opening above the top level.
bool vipOpens(std::optional<int> from) {
    const int level = from.value_or(ViplDataLib::getMaxLevel() + 1);
    if (PlayerOptData::instance().getViplevel() >= level) return true;
    reply::toast("panel_onekey_supply_vip_unopen", {static_cast<long long>(level)});
    return false;
}

int openPositions() {
    const int level = PlayerOptData::instance().getLevel();
    auto row = UserExpDataLib::getDataBylevel(level);
    return row ? row->poslevel : 0;
}


}  // namespace

std::shared_ptr<MarinePanel> MarinePanel::open(std::optional<int> tag) {
    // Asked for again while open: the open screen shows the models afresh,
    // its buttons wired once.
    if (auto open = panel()) {
        open->tag = tag;
        open->fill();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->tag = tag;
    auto* root = p->layout.get();
    std::weak_ptr<MarinePanel> weak = p;
    screen::label(root, "txt_title", fleetui::text("panel_marine_title"));
    screen::onTap(root, "btn_formation", [] {
        MarineSystem::instance().askFormationPanel();
    });
    screen::onTap(root, "btn_upgrade_all", [] {
        if (vipOpens(ViplDataLib::getAllUpgrade_ship())) SocketSender::instance().UpgradeAllShip();
    });
    screen::onTap(root, "btn_quick_equip", [weak] {
        if (auto s = weak.lock()) ShipSystem::instance().SetAutoEquipSoldier(s->chosenPos);
    });
    screen::label(root, "btn_parts_txt", fleetui::text("panel_marine_parts"));
    screen::label(root, "btn_upgrade_parts_txt", fleetui::text("panel_marine_upgrade_parts"));
    screen::onTap(root, "btn_upgrade_parts", [] {
        if (vipOpens(ViplDataLib::getAllUpgrade_part())) SocketSender::instance().UpgradeAllParts();
    });
    // The captains and the seiko pieces of the whole line-up, each in one request.
    screen::label(root, "btn_upgrade_captains_txt", fleetui::text("panel_marine_upgrade_captains"));
    screen::onTap(root, "btn_upgrade_captains", [] {
        if (vipOpens(ViplDataLib::getAllUpgrade_captain())) MarinePanel::upgradeAllCaptains();
    });
    screen::label(root, "btn_upgrade_seiko_txt", fleetui::text("panel_marine_upgrade_seiko"));
    screen::onTap(root, "btn_upgrade_seiko", [] {
        if (vipOpens(ViplDataLib::getAllUpgrade_JG())) MarinePanel::upgradeAllSeiko();
    });
    // The free precision pieces fitted to the chosen ship, each into its empty slot.
    screen::label(root, "btn_auto_seiko_txt", fleetui::text("panel_marine_auto_seiko"));
    screen::onTap(root, "btn_auto_seiko", [weak] {
        auto s = weak.lock();
        if (!s) return;
        // Closed below the precision equipment's level, as its screen is.
        if (PlayerOptData::instance().getLevel() < JingGongSystem::kOpenLevel)
            return reply::toast("ui_main_function_scientific", {static_cast<long long>(JingGongSystem::kOpenLevel)});
        // A position without a ship reads as the server's refusal of it would.
        if (MarineSystem::shipAt(s->chosenPos).empty()) return reply::toast("panel_jinggong_AutoEquipSeikoSoldier_show_txt_1");
        SocketSender::instance().GetAutoEquipSeikoSoldier(s->chosenPos);
    });
    screen::onTap(root, "btn_parts", [weak] {
        if (auto s = weak.lock()) PartsChangePanel::open(s->chosenPos);
    });
    // The chosen ship's part and normal skill, each on the ship's own screen;
    // with no part fitted yet, the parts that fit the ship.
    const auto slot = [weak](MarineShipPanel::Focus focus) {
        return [weak, focus] {
            auto s = weak.lock();
            if (!s) return;
            const int pos = focus == MarineShipPanel::Focus::Skill && s->skillSlotPos ? *s->skillSlotPos : s->chosenPos;
            const std::string ship = MarineSystem::shipAt(pos);
            if (ship.empty()) return;
            if (focus == MarineShipPanel::Focus::Weapon && fleetui::firstPartAt(pos).empty()) {
                PartsChangePanel::open(pos);
                return;
            }
            MarineShipPanel::open(pos, ship, focus);
        };
    };
    screenpath::onTap(root, "up/weapon/bg", slot(MarineShipPanel::Focus::Weapon));
    screenpath::onTap(root, "bottom/normal_skill/bg", slot(MarineShipPanel::Focus::Skill));
    screen::label(root, "txt_fleet_weapon", fleetui::text("panel_marine_parts"));
    screen::label(root, "txt_fleet_skill", fleetui::text("panel_marine_ship_skill"));
    auto& m = MarineSystem::instance();
    if (m.isOpenDesc && m.descShipPos) p->chosenPos = *m.descShipPos;
    if (m.isOpenFormation) {
        // Opened for the line-up: the formation screen comes on the line-up reply.
        m.SetFormationPanel_Open(true);
        ShipSystem::instance().GetTactic();
    }
    // The commander's record carries the power the screen shows; it comes after a change of the fleet.
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_REFERSH_USERDATA>(*p, p->redraw());
    p->fill();
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::Fleet});
    return p;
}

void MarinePanel::upgradeAllCaptains() {
    // The rows of the result screen are the captains as they were before.
    MarineSystem::instance().InitDataForAllCaptainUpgrade();
    // The request raises no frame of its own; its reply ends this one.
    fleet::showFrame(3, false);
    SocketSender::instance().DceUpgradeCaptainAll();
}

void MarinePanel::upgradeAllSeiko() {
    MarineSystem::instance().InitDataForAllSeikoUpgrade();
    // The request shows the loading frame itself.
    SocketSender::instance().GetUpgradeSeiko("0", 0, true);
}

void MarinePanel::choosePosition(int pos) {
    chosenPos = pos;
    ShipChangePanel::open(pos);
}

void MarinePanel::openShip(int pos, const std::string& shipId) {
    chosenPos = pos;
    MarineShipPanel::open(pos, shipId);
}

void MarinePanel::chooseShipWithSkill() {
    const auto hasSkill = [](int pos) {
        auto ship = fleetui::ownedShip(MarineSystem::shipAt(pos));
        const auto* record = ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
        return record != nullptr && record->skillid() != 0;
    };
    if (hasSkill(chosenPos)) return;
    for (int pos = 1; pos <= MarineSystem::kPositions; ++pos)
        if (hasSkill(pos)) {
            skillSlotPos = pos;
            return;
        }
}

void MarinePanel::fill() {
    LayoutNode* cells = layout->getNode("positions");
    if (cells == nullptr) return;
    cells->removeAllChildren();
    const auto& ids = MarineSystem::instance().positions();
    const int open = openPositions();
    int placed = 0;
    std::weak_ptr<MarinePanel> weak = std::static_pointer_cast<MarinePanel>(shared_from_this());
    for (int pos = 1; pos <= MarineSystem::kPositions; ++pos) {
        auto cell = fleetui::row(kCell);
        if (!cell) return;
        const std::string& id = ids[static_cast<std::size_t>(pos - 1)];
        auto ship = fleetui::ownedShip(id);
        screen::label(cell.get(), "txt_pos", std::to_string(pos));
        fleetui::show(cell.get(), "txt_support", pos > 10);
        screen::label(cell.get(), "txt_support", fleetui::text("panel_marine_support"));
        screen::label(cell.get(), "btn_change_txt", fleetui::text(ship ? "panel_marine_change" : "panel_marine_place"));
        if (ship) {
            ++placed;
            screen::label(cell.get(), "txt_name", fleetui::shipName(*ship));
            screen::label(cell.get(), "txt_level", fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}));
            fleetui::quality(cell.get(), "txt_quality", ship->baseData ? ship->baseData->quality : 0);
        } else {
            screen::label(cell.get(), "txt_name", fleetui::text(pos <= open ? "panel_marine_empty" : "panel_marine_locked"));
            screen::label(cell.get(), "txt_level", "");
            screen::label(cell.get(), "txt_quality", "");
        }
        // The red dot: an open position without a ship, or a ship with
        // something to do (a level, a remould, a better part or piece).
        fleetui::show(cell.get(), "flag", ship ? MarineSystem::hasHint(*ship) : pos <= open);
        // A placed ship's own screen opens from its picture.
        fleetui::show(cell.get(), "btn_ship", ship != nullptr);
        screen::onTap(cell.get(), "btn_ship", [weak, pos, id] {
            if (auto s = weak.lock()) s->openShip(pos, id);
        });
        // A position the level has not opened offers no ship to place.
        fleetui::show(cell.get(), "btn_change", ship != nullptr || pos <= open);
        fleetui::show(cell.get(), "btn_change_txt", ship != nullptr || pos <= open);
        screen::onTap(cell.get(), "btn_change", [weak, pos] {
            if (auto s = weak.lock()) s->choosePosition(pos);
        });
        cell->setName("pos_" + std::to_string(pos));
        const int col = (pos - 1) % 7, line = (pos - 1) / 7;
        cell->setScale(0.9f);
        cell->setPosition(static_cast<float>(col) * 163.0f, line == 0 ? 115.0f : -105.0f);
        cells->addChild(cell);
    }
    screen::label(layout.get(), "txt_count",
                  fleetui::text("panel_marine_count", {static_cast<long long>(placed), static_cast<long long>(open)}));
    // The fleet's power is the commander's, as the home port's top bar shows it.
    const long long power = PlayerOptData::instance().getPower();
    screen::label(layout.get(), "txt_power", power > 0 ? fleetui::text("panel_marine_power", {power}) : "");
    // The line-up's red dot: a newly learnt formation waits to be seen.
    fleetui::show(layout.get(), "flag_formation",
                  FormationOptData::instance().getNewFormation() != 0);
}

void MarinePanel::Quick_Equip_wind(int res) { screen::toastCode("panel_marine_quick_equip_res_", res); }

int MarinePanel::GetShipPos() {
    auto p = panel();
    return p ? p->chosenPos : 1;
}

void MarinePanel::closePanel() {
    // Leaving the fleet view ends a scouted player's view of it.
    MarineSystem::setOtherPlayerFlag(false);
    FleetScreen<MarinePanel>::closePanel();
}

}  // namespace kh
