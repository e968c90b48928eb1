// The fleet screen's medal side: the one-touch fitting and removal of the
// chosen position's medals and their texts, and the fitting screen of the
// position.

#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/DecorationChoices.h"

namespace kh {

namespace {

template <class Ids>
long long countIds(const Ids& ids) {
    long long n = 0;
    for (const auto& id : ids)
        if (!id.empty() && id != "0") ++n;
    return n;
}

// Medals open from player level 40; below it the medal buttons say so.
bool medalsOpen() {
    if (DecorationDataSystem::unlock()) return true;
    reply::toast("btn_dec_tips");
    return false;
}

// The ship id at a fleet position, "" when it is empty.
}  // namespace

void MarinePanel::wireMedalButtons(LayoutNode* root, int pos) {
    screen::label(root, "btn_medals_txt", fleetui::text("panel_marine_medals"));
    screen::label(root, "btn_auto_dec_txt", fleetui::text("panel_marine_auto_dec"));
    screen::label(root, "btn_unauto_dec_txt", fleetui::text("panel_marine_unauto_dec"));
    screen::onTap(root, "btn_medals", [pos] { openMedals(pos); });
    screen::onTap(root, "btn_auto_dec", [pos] {
        if (medalsOpen()) SocketSender::instance().DceAutoEquipSoul(pos);
    });
    screen::onTap(root, "btn_unauto_dec", [pos] {
        if (medalsOpen()) SocketSender::instance().DceUnAutoEquipSoul(pos);
    });
}

void MarinePanel::openMedals(int pos) {
    if (!medalsOpen()) return;
    const std::string ship = MarineSystem::shipAt(pos);
    if (ship.empty()) return reply::toast("panel_dec_no_ship");
    std::vector<std::string> soullist;
    if (const auto* r = ShipOptData::instance().getSoliderDataByShipServerId(ship)) soullist = r->soliderdata.soullist;
    const int level = PlayerOptData::instance().getLevel();
    const auto slots = medalui::slotViews(soullist, level);
    const int slot = medalui::firstSlot(slots);
    const bool empty = slots[static_cast<std::size_t>(slot - 1)].medalId.empty();
    DecorationChangeSystem::instance().openPanel(
        pos, slot,
        [](const msg::DseEquipSoul& pkg) {
            // The fleet list holds the slots: it catches up with the fitting.
            if (pkg.res() == 0) SocketSender::instance().getSoliderList();
            reply::toastCode("panel_dec_equip_res_", pkg.res());
        },
        ship, "MarinePanel", empty);
}

std::string MarinePanel::shownShipId() { return panel() ? MarineSystem::shipAt(GetShipPos()) : std::string(); }

void MarinePanel::aotudecWindWord(const msg::DseAutoEquipSoul& pkg) {
    reply::toast("panel_marine_auto_dec_done", {countIds(pkg.newlist()), countIds(pkg.oldlist())});
}

void MarinePanel::aotudecWindWordForUnEquip(const msg::DseUnAutoEquipSoul& pkg) {
    reply::toast("panel_marine_unauto_dec_done", {countIds(pkg.soullist())});
}

}  // namespace kh
