/*
 * Shows one ship's rune levels and four combat values, and announces what an upgrade gained. An
 * upgrade first records the present values in before_, then sends its request. The reply and the
 * renewed ship record may come in either order: BuffWindWord tries to show the gain at once, and
 * otherwise sets gainPending_ so that a later fill, run by a refresh event, tries again.
 */
#include "app/fleet/screens/FuWenPanel.h"

#include <variant>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/screens/FuWenUpgradePanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

// Gives nullptr for a null ship and also for an entry whose variant holds another kind of record,
// so callers need one test for both. The pointer looks into the entry and lasts only as long as
// that entry does.
const msg::ShipData* recordOf(const std::shared_ptr<ShipOptData::Entry>& ship) {
    return ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
}

// Whether the ship's attack is a fire attack (its table row names one).
bool fireAttack(const msg::ShipData& d) {
    auto row = ShipDataLib::getShipDataById(d.shipid());
    return row && row->fire != -1;
}

}  // namespace

FuWenPanel::Levels FuWenPanel::levelsOf(long long runeid) {
    Levels out{};
    if (runeid <= 0) return out;
    // Each slot takes two decimal digits, the last slot the lowest pair, hence the backward loop.
    // An id of 1203 gives the last slot 3, the one before it 12, and the slots before those 0.
    for (int slot = kSlots; slot >= 1; --slot) {
        out[static_cast<std::size_t>(slot - 1)] = static_cast<int>(runeid % 100);
        runeid /= 100;
    }
    return out;
}

FuWenPanel::Levels FuWenPanel::levelsOfShip(const std::string& id) {
    const auto* d = recordOf(fleetui::ownedShip(id));
    return d ? levelsOf(d->runeid()) : Levels{};
}

std::optional<FuWenPanel::Values> FuWenPanel::valuesOf(const std::string& id) {
    const auto* d = recordOf(fleetui::ownedShip(id));
    // An absent record is kept apart from real zeros, so showGain can tell that there is nothing
    // to compare.
    if (!d) return std::nullopt;
    return Values{static_cast<double>(d->maxhp()), static_cast<double>(d->attack()),
                  static_cast<double>(d->firedefence()), static_cast<double>(d->explosiondefence())};
}

std::shared_ptr<FuWenPanel> FuWenPanel::open(const std::string& id) {
    if (!fleetui::ownedShip(id)) {
        reply::toast("panel_fuwen_no_ship");
        return nullptr;
    }
    // A second open on another ship shows that ship.
    auto p = build(kLayout);
    if (!p) return nullptr;
    // An empty shipId marks a screen just built. On a screen already open, the buttons and
    // listeners are in place and must not be added twice.
    const bool fresh = p->shipId.empty();
    // before_ holds the former ship's values, so a gain still awaited must not be worked out
    // against the new ship.
    if (p->shipId != id) p->gainPending_ = false;
    p->shipId = id;
    if (fresh) {
        auto* root = p->layout.get();
        screen::label(root, "txt_title", fleetui::text("panel_fuwen_title"));
        screen::label(root, "btn_onekey_txt", fleetui::text("panel_fuwen_onekey"));
        std::weak_ptr<FuWenPanel> weak = p;
        screen::onTap(root, "btn_onekey", [weak] {
            if (auto s = weak.lock()) s->upgradeAll();
        });
        // The upgraded record comes as a ship push or a new ship list.
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
        listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    }
    p->fill();
    return p;
}

void FuWenPanel::record() {
    // Must run before the request is sent, since the gain is measured from these values. A ship
    // without a record starts from the default values.
    before_ = valuesOf(shipId).value_or(Values{});
    gainPending_ = false;
}

void FuWenPanel::upgrade(int slot) {
    if (slot < 1 || slot > kSlots) return;
    record();
    SocketSender::instance().DceRunesUpgrade(shipId, slot);
}

void FuWenPanel::upgradeAll() {
    record();
    SocketSender::instance().DceRunesUpgradeOnekey(shipId);
}

bool FuWenPanel::showGain() {
    const auto* d = recordOf(fleetui::ownedShip(shipId));
    const auto now = valuesOf(shipId);
    if (!d || !now) return false;
    const auto steps = AlloySystem::changeSteps(before_, *now, fireAttack(*d));
    // No steps means no visible change yet; false lets the caller keep waiting, and before_ stays
    // as it was.
    if (steps.empty()) return false;
    // The baseline moves on, so the next call does not announce the same gain again.
    before_ = *now;
    AlloySystem::runSteps(steps);
    return true;
}

void FuWenPanel::BuffWindWord() {
    ifOpen([](FuWenPanel& p) { p.gainPending_ = !p.showGain(); });
}

void FuWenPanel::fill() {
    auto* root = layout.get();
    auto ship = fleetui::ownedShip(shipId);
    const auto* d = recordOf(ship);
    if (!ship || !d) {
        // The ship left the list (retired): nothing of it is left to show.
        screen::label(root, "txt_ship", "");
        return;
    }
    // If the reply came while attack still read 500, the gain stayed pending; once the record
    // reads 520, this redraw announces it.
    if (gainPending_ && showGain()) gainPending_ = false;
    screen::label(root, "txt_ship", fleetui::text("panel_fuwen_ship", {fleetui::shipName(*ship), static_cast<long long>(d->level())}));
    // The record was found above, so valuesOf has a value here.
    const Values values = *valuesOf(shipId);
    // The keys follow the order of valuesOf: hit points, attack, then the two defences. The second
    // depends on whether the attack is a fire attack.
    const std::string valueKeys[4] = {"panel_parts_change_txt_wind_1",
                                      fireAttack(*d) ? "panel_parts_change_txt_wind_2" : "panel_parts_change_txt_wind_3",
                                      "panel_parts_change_txt_wind_4", "panel_parts_change_txt_wind_5"};
    for (std::size_t i = 0; i < 4; ++i)
        screen::label(root, "txt_value_" + std::to_string(i + 1),
                      fleetui::text(valueKeys[i]) + std::to_string(static_cast<long long>(values[i])));
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    const Levels levels = levelsOf(d->runeid());
    std::weak_ptr<FuWenPanel> weak = std::static_pointer_cast<FuWenPanel>(shared_from_this());
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto r = fleetui::row(kRow);
        if (!r) return;
        const long long level = levels[static_cast<std::size_t>(slot - 1)];
        screen::label(r.get(), "txt_name", fleetui::text("panel_fuwen_slot_" + std::to_string(slot)));
        screen::label(r.get(), "txt_level", fleetui::text("panel_fuwen_level", {level}));
        screen::label(r.get(), "txt_bonus", fleetui::text("panel_fuwen_bonus_" + std::to_string(slot)));
        screen::label(r.get(), "btn_up_txt", fleetui::text("panel_fuwen_upgrade"));
        screen::onTap(r.get(), "btn_up", [weak, slot] {
            if (auto s = weak.lock()) FuWenUpgradePanel::open(s->shipId, slot);
        });
        r->setName("slot_" + std::to_string(slot));
        // Rows run downwards 88 apart, so slot 3 sits at y -176.
        r->setPosition(0, -static_cast<float>(slot - 1) * 88.0f);
        list->addChild(r);
    }
}

}  // namespace kh
