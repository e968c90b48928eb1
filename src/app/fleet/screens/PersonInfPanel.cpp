/*
 * Shows the player's profile and opens it in two steps, so that its fleet lines rest on a fresh
 * reply. SetPersonInfPanel_Open marks the screen as pending and asks for the list, and new_ uses
 * up that mark when the reply comes; without a mark new_ just refreshes. Both flags live in
 * fleetScreenState because they are set before any panel exists. Captions and buttons are set once
 * in open, while fill rewrites the figures on each redraw.
 */
#include "app/fleet/screens/PersonInfPanel.h"

#include <utility>


#include "app/fleet/MarineSystem.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/ReHeadPanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/ProfileEntries.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TalentTables.h"

namespace kh {

namespace {

// Widens the models' numbers to long long, the type in which this screen passes its text
// arguments.
long long asNumber(long long v) { return v; }

}  // namespace

std::shared_ptr<PersonInfPanel> PersonInfPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_person_title"));
    screen::label(root, "btn_rename_txt", fleetui::text("panel_person_rename"));
    screen::onTap(root, "btn_rename", [] { RenamePanel::open(); });
    screen::label(root, "btn_rehead_txt", fleetui::text("panel_person_rehead"));
    screen::onTap(root, "btn_rehead", [] { ReHeadPanel::open(); });
    screen::label(root, "btn_changeCamp_txt", fleetui::text("panel_person_change_camp"));
    screen::label(root, "btn_invitation_txt", fleetui::text("panel_person_invitation"));
    // The buttons into the camp change and the invitation code are their
    // owners' records, each by what it offers: shown while offered, hidden
    // with their captions where no feature offers them.
    const std::pair<const char*, std::string> buttons[] = {{"campChange", "btn_changeCamp"},
                                                           {"invitationCode", "btn_invitation"}};
    for (const auto& [offer, button] : buttons) {
        const auto* e = ports::profileEntry(offer);
        // An entry needs an open action; its offered test is optional, and without one the entry
        // counts as offered. This is worked out in open and not in fill, so a change shows at the
        // next opening, not at a redraw.
        const bool offered = e && e->open && (!e->offered || e->offered());
        if (offered) screen::onTap(root, button, e->open);
        for (const std::string& name : {button, button + "_txt"})
            if (auto n = root->getChild(name)) n->setVisible(offered);
    }
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

void PersonInfPanel::SetPersonInfPanel_baseui(bool flag) {
    fleetScreenState().personFromBase = flag;
}

void PersonInfPanel::SetPersonInfPanel_Open(bool flag) {
    // Set before the request, so the mark is in place when the reply arrives. Passing false only
    // withdraws a pending opening and sends nothing.
    fleetScreenState().personPending = flag;
    if (flag) SocketSender::instance().getSoliderList();
}

void PersonInfPanel::new_() {
    auto& s = fleetScreenState();
    if (!s.personPending) return refresh();
    // Cleared before open, so one request opens the screen at most once, even when the layout
    // cannot be built.
    s.personPending = false;
    // open has already run fill by now, so fill cannot rely on fromBase. The shared flag is then
    // reset, or a later opening from elsewhere would count as coming from the home port.
    if (auto p = open()) p->fromBase = s.personFromBase;
    s.personFromBase = false;
}

void PersonInfPanel::fill() {
    auto* root = layout.get();
    const auto& pl = PlayerOptData::instance();
    screen::label(root, "txt_name", pl.getName());
    screen::label(root, "txt_level", fleetui::text("panel_marine_level", {asNumber(pl.getLevel())}));
    screen::label(root, "txt_vip", fleetui::text("panel_person_vip", {asNumber(pl.getViplevel())}));
    screen::label(root, "txt_camp", fleetui::text("panel_personinf_txt_camp_" + std::to_string(pl.getCamp())));
    screen::label(root, "txt_gold", fleetui::text("panel_person_gold", {asNumber(static_cast<long long>(pl.getGold()))}));
    // Counts only positions whose id resolves to an owned ship. With three such ships and a level
    // row that allows 5, the line gets 3 and 5; without a level row the second figure is 0.
    int placed = 0;
    for (const auto& id : MarineSystem::instance().positions())
        if (fleetui::ownedShip(id)) ++placed;
    auto row = UserExpDataLib::getDataBylevel(pl.getLevel());
    screen::label(root, "txt_fleet", fleetui::text("panel_marine_count", {asNumber(placed), asNumber(row ? row->poslevel : 0)}));
    // The commander's power is the server's figure, the one the home port's top bar shows.
    screen::label(root, "txt_power", fleetui::text("panel_marine_power", {static_cast<long long>(pl.getPower())}));
}

}  // namespace kh
