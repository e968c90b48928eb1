/*
 * Draws the guild port's transport screens and turns their buttons into transport and robbery
 * requests. A command button does not change the transport state itself: it sends a command, the
 * services keep the reply, and addGuildPortListeners() then opens, redraws or closes screens by
 * the command that was answered. Apart from the ship choice, which reads the ship table, the
 * screens draw from a snapshot taken with guildport::state(). The tests in guildport work on such
 * a snapshot, so the transport list and the detail screen judge a robbery alike.
 */
#include "app/mapwars/screens/GuildPortScreens.h"

#include <algorithm>
#include <ctime>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/services/GuildRobberyFought.h"
#include "app/ports/services/GuildRobberyRefused.h"
#include "app/ports/services/GuildTransportKept.h"
#include "app/ports/Services.h"

namespace kh {

namespace {

using warui::label;
using warui::onTap;
using warui::show;
using warui::text;

// Widens a number to long long, the form in which this file hands numbers to text().
long long portNum(long long v) { return v; }
std::string portIndex(int v) { return std::to_string(v); }

std::string ownUid() { return ModelFlags::instance().IODefines.uid; }

// Without a guild controller the result is nullopt, which canRob() treats like an empty guild id:
// the player has no guild to spare.
std::optional<std::string> ownGuild() {
    auto* g = GuildOptData::find();
    return g ? g->getGuildId() : std::nullopt;
}

// param1 stays nullopt for commands that carry no id. It is captured by value, so the request does
// not depend on the caller's locals.
void sendTransport(int cmd, std::optional<std::string> param1 = std::nullopt) {
    scenekit::send([cmd, param1](SocketSender& s) { s.DceGuildTransformation(cmd, param1); });
}

void sendRobbery(int cmd, const std::string& teamid, std::optional<std::string> p1 = std::nullopt) {
    scenekit::send([cmd, teamid, p1](SocketSender& s) { s.DceGuildTransformRobbery(cmd, teamid, p1); });
}

// Both an empty id and "0" mean no team. Missing either would show a player without a team as
// waiting and take the accept button away.
bool inTeam(const msg::DseGuildTransformation& s) { return !s.currteamid().empty() && s.currteamid() != "0"; }

// The arrival line of a transport.
std::string arrivalText(const msg::GuildTransformationInfo& t) {
    // Row 1 of the port table gives the sailing time for any transport. Without that row the time
    // counts as 0, so a transport reads as arriving from its start time on.
    auto row = guildPortBaseDataLib::getDataById(1);
    const long long left = guildport::secondsLeft(t, CampBattleSystem::rawNow(), row ? row->finishTime : 0);
    return left > 0 ? text("GuildNewPortPanel_arrives", {campwar::clockText(left)}) : text("GuildNewPortPanel_arriving");
}

// An empty name marks an unfilled seat, and the level is then left out of the line.
std::string memberLine(const std::string& name, int level) {
    return name.empty() ? text("GuildNewPortPanel_noPartner") : text("GuildNewPortPanel_member", {name, portNum(level)});
}

}  // namespace

namespace guildport {

// Each call fills a new message, so the caller owns a snapshot that later replies do not alter.
// Pointers returned by onLine() and team() point into that snapshot, so keep it in a local for as
// long as they are used.
msg::DseGuildTransformation state() {
    msg::DseGuildTransformation s;
    ports::Services::get().fill(s);
    return s;
}

// Rounds the highest line in use up to whole areas. With 7 as the highest line, (7 + 3 - 1) / 3
// gives 3 areas; with no transports it gives 0, which is raised to 1 so that there is an area to
// show.
int areaCount(const msg::DseGuildTransformation& s) {
    int line = 0;
    for (const auto& t : s.transformlist()) line = std::max(line, t.lineid());
    return std::max(1, (line + kLinesPerArea - 1) / kLinesPerArea);
}

// Returns the first match, or null for an empty line. The pointer belongs to the list inside s.
const msg::GuildTransformationInfo* onLine(const msg::DseGuildTransformation& s, int line) {
    for (const auto& t : s.transformlist())
        if (t.lineid() == line) return &t;
    return nullptr;
}

// Also returns a pointer into the list, null once the team has left it, so callers must be ready
// for a transport that vanished between two replies.
const msg::GuildTransformationInfo* team(const google::protobuf::RepeatedPtrField<msg::GuildTransformationInfo>& list,
                                         const std::string& teamid) {
    for (const auto& t : list)
        if (t.teamid() == teamid) return &t;
    return nullptr;
}

// The empty uid is ruled out first because a team without a partner has an empty followeruid,
// which would otherwise match a player whose uid is not known.
bool ownTeam(const msg::GuildTransformationInfo& t, const std::string& uid) {
    return !uid.empty() && (t.leaderuid() == uid || t.followeruid() == uid);
}

// The own transport is excluded before the guild is looked at, so it stays protected even for a
// player without a guild. Such a player may rob any other transport.
bool canRob(const msg::GuildTransformationInfo& t, const std::string& uid, const std::optional<std::string>& guildId) {
    if (ownTeam(t, uid)) return false;
    return !guildId || guildId->empty() || t.guilduid() != *guildId;
}

// All three times are in seconds. A start of 1000 with 600 of sailing leaves 300 at now = 1300,
// and 0 from 1600 on.
long long secondsLeft(const msg::GuildTransformationInfo& t, long long now, long long sail) {
    return std::max(0LL, static_cast<long long>(t.starttime()) + sail - now);
}

// The own team must be tested first: its member also has inTeam set, so the second test would turn
// Leave into None. Joining needs a free partner seat, which an empty followeruid marks.
TeamAction teamAction(const msg::GuildTransformationInfo& t, const std::string& uid, bool inTeam, bool hasShip) {
    if (ownTeam(t, uid)) return TeamAction::Leave;
    if (inTeam || !hasShip || !t.followeruid().empty()) return TeamAction::None;
    return TeamAction::Join;
}

// Id 0 or below means no ship and gives an empty name. A positive id whose row is missing or
// unnamed still gets a text with its number, so a ship unknown to the table stays visible.
std::string shipName(int id) {
    if (id <= 0) return "";
    auto row = guildPortShipInfoDataLib::getDataById(id);
    if (row && !row->name.empty()) return row->name;
    return text("GuildNewPortPanel_ship", {portNum(id)});
}

std::string reportText(const msg::GuildTransformationRecord& r) {
    return text("AlertGuildPortPop_desc", {r.name1(), portNum(r.level1()), r.name2(), portNum(r.level2()), r.guildname(),
                                           r.robname(), portNum(r.roblevel()), portNum(r.gold())});
}

}  // namespace guildport

// ---- the transport screen

std::shared_ptr<GuildNewPortPanel> GuildNewPortPanel::new_() {
    // Read before build(), so that it tells whether this call is the one that opens the panel. The
    // fixed labels and tap handlers are set up just then; a call on an open panel goes straight to
    // redraw().
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    if (fresh) {
        label(r, "txt_title", text("GuildNewPortPanel_title"));
        label(r, "btn_accept/txt_name", text("GuildNewPortPanel_accept"));
        label(r, "btn_team/txt_name", text("GuildNewPortPanel_team"));
        label(r, "btn_record/txt_name", text("GuildNewPortPanel_record"));
        onTap(r, "btn_accept/btn", [] { GuildNewPortJieShouPanel::new_(); });
        onTap(r, "btn_team/btn", [] { sendTransport(guildport::kTeams); });
        onTap(r, "btn_record/btn", [] { sendTransport(guildport::kRecords); });
        // The handlers hold the panel weakly: a shared pointer kept in the panel's own layout
        // would keep the panel alive, and a tap after its end finds nothing to do.
        std::weak_ptr<GuildNewPortPanel> weak = p;
        onTap(r, "btn_prev", [weak] {
            if (auto s = weak.lock()) s->select(s->area - 1);
        });
        onTap(r, "btn_next", [weak] {
            if (auto s = weak.lock()) s->select(s->area + 1);
        });
        for (int i = 1; i <= guildport::kLinesPerArea; ++i) {
            onTap(r, "line_" + portIndex(i) + "/btn/btn", [weak, i] {
                auto s = weak.lock();
                if (!s) return;
                // The transport is looked up at tap time, by the area then shown, not the one
                // shown at set-up. In area 2, row 1 is line (2 - 1) * 3 + 1 = 4. The local st must
                // outlive the call below, which receives a reference into it.
                const auto st = guildport::state();
                if (const auto* t = guildport::onLine(st, (s->area - 1) * guildport::kLinesPerArea + i))
                    GuildNewPortIntroductionPanel::new_(t->teamid());
            });
        }
    }
    p->redraw();
    return p;
}

void GuildNewPortPanel::UpdatePanel() {
    ifOpen([](GuildNewPortPanel& p) { p.redraw(); });
}

// Renews just the arrival texts; the counters, buttons and team lines wait for the next redraw().
void GuildNewPortPanel::tick() {
    ifOpen([](GuildNewPortPanel& p) { p.drawTimes(guildport::state()); });
}

// Clamping lets the previous and next buttons pass area - 1 or area + 1 without checking the ends
// themselves.
void GuildNewPortPanel::select(int a) {
    area = std::clamp(a, 1, guildport::areaCount(guildport::state()));
    redraw();
}

void GuildNewPortPanel::redraw() {
    auto* r = layout.get();
    const auto s = guildport::state();
    const int areas = guildport::areaCount(s);
    // Clamped again here because transports may have left since the area was chosen. If area 3 was
    // shown and the highest line is now 4, there are 2 areas and the panel falls back to area 2.
    area = std::clamp(area, 1, areas);
    label(r, "txt_area", text("GuildNewPortPanel_area", {portNum(area), portNum(areas)}));
    show(r, "btn_prev", area > 1);
    show(r, "btn_next", area < areas);
    label(r, "txt_counts", text("GuildNewPortPanel_counts", {portNum(s.transformcount()), portNum(s.robberycount())}));
    const std::string uid = ownUid();
    bool sailing = false;
    for (const auto& t : s.transformlist()) sailing = sailing || guildport::ownTeam(t, uid);
    std::string own;
    // The order sets the priority: a transport under way outranks a waiting team, and a waiting
    // team outranks an accepted ship, since a player in a team may still have a ship type set.
    if (sailing) own = text("GuildNewPortPanel_sailing");
    else if (inTeam(s)) own = text("GuildNewPortPanel_waiting");
    else if (s.curracceptshiptype() > 0) own = text("GuildNewPortPanel_yourShip", {guildport::shipName(s.curracceptshiptype())});
    else own = text("GuildNewPortPanel_noShip");
    label(r, "txt_own", own);
    // A ship is taken before a team is formed; a player under way takes none.
    const bool canAccept = !sailing && !inTeam(s) && s.curracceptshiptype() <= 0;
    show(r, "btn_accept", canAccept);
    const auto guild = ownGuild();
    for (int i = 1; i <= guildport::kLinesPerArea; ++i) {
        const int line = (area - 1) * guildport::kLinesPerArea + i;
        const auto* t = guildport::onLine(s, line);
        const std::string row = "line_" + portIndex(i);
        label(r, row + "/txt_line", text("GuildNewPortPanel_line", {portNum(line)}));
        label(r, row + "/txt_team", t ? text("GuildNewPortPanel_team_line", {t->leadername(), t->followername(), t->guildname()})
                                      : text("GuildNewPortPanel_empty_line"));
        // An empty line has no button, so its row cannot be tapped for details.
        show(r, row + "/btn", t != nullptr);
        // Just the caption differs. Both captions lead to the detail screen, which applies
        // canRob() again before it offers the robbery.
        label(r, row + "/btn/txt_name",
              t && guildport::canRob(*t, uid, guild) ? text("GuildNewPortPanel_rob") : text("GuildNewPortPanel_look"));
    }
    drawTimes(s);
}

// Takes the caller's snapshot, so redraw() shows teams and times from the same state. An empty
// line gets an empty text, which wipes the time of a transport that has gone.
void GuildNewPortPanel::drawTimes(const msg::DseGuildTransformation& s) {
    auto* r = layout.get();
    for (int i = 1; i <= guildport::kLinesPerArea; ++i) {
        const auto* t = guildport::onLine(s, (area - 1) * guildport::kLinesPerArea + i);
        label(r, "line_" + portIndex(i) + "/txt_time", t ? arrivalText(*t) : std::string());
    }
}

// ---- the waiting teams

std::shared_ptr<GuildNewPortZuDuiPanel> GuildNewPortZuDuiPanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    if (fresh) {
        label(r, "txt_title", text("GuildNewPortZuDuiPanel_title"));
        label(r, "btn_form/txt_name", text("GuildNewPortZuDuiPanel_form"));
        label(r, "btn_sail/txt_name", text("GuildNewPortZuDuiPanel_sail"));
        onTap(r, "btn_form/btn", [] { sendTransport(guildport::kFormTeam); });
        onTap(r, "btn_sail/btn", [] { sendTransport(guildport::kSailAlone); });
    }
    p->redraw();
    return p;
}

void GuildNewPortZuDuiPanel::refresh() {
    ifOpen([](GuildNewPortZuDuiPanel& p) { p.redraw(); });
}

// Forming a team needs an accepted ship and no current team, while sailing alone is offered to the
// leader of a waiting team and not to its partner.
void GuildNewPortZuDuiPanel::redraw() {
    auto* r = layout.get();
    const auto s = guildport::state();
    const std::string uid = ownUid();
    const bool hasShip = s.curracceptshiptype() > 0, teamed = inTeam(s);
    bool leads = false;
    for (const auto& t : s.waitlist()) leads = leads || (!uid.empty() && t.leaderuid() == uid);
    show(r, "btn_form", hasShip && !teamed);
    show(r, "btn_sail", leads);
    auto* list = r->getNode("list");
    if (list == nullptr) return;
    // The rows are loaded anew on each redraw, so the old ones have to go first or they would pile
    // up under the new.
    list->removeAllChildren();
    const int n = std::min(kRows, s.waitlist_size());
    // Runs at least once, so that an empty list still gets one row for its notice. Rows are spaced
    // 160 apart downwards: 0, -160, -320.
    for (int i = 0; i < std::max(n, 1); ++i) {
        auto row = warui::loadLayout(kRow);
        if (!row) return;
        row->setName("team_" + portIndex(i + 1));
        row->setPosition(0, -160.0f * static_cast<float>(i));
        list->addChild(row);
        auto* rw = row.get();
        show(rw, "bg_2", false);
        if (i >= n) {
            // No team waits: the row says so.
            for (const char* name : {"bg_small", "bg_small2", "txt_name", "txt_lvl", "txt_type", "txt_com_1", "gem", "txt_price", "btn"})
                show(rw, name, false);
            label(rw, "txt_nodata", text("GuildNewPortZuDuiPanel_none"));
            continue;
        }
        show(rw, "txt_nodata", false);
        const auto& t = s.waitlist(i);
        label(rw, "txt_name", t.leadername());
        label(rw, "txt_lvl", text("GuildNewPortPanel_level", {portNum(t.leaderlevel())}));
        label(rw, "txt_type", guildport::shipName(t.lshiptype()));
        auto ship = guildPortShipInfoDataLib::getDataById(t.lshiptype());
        label(rw, "txt_price", std::to_string(ship ? ship->cost : 0));
        label(rw, "txt_com_1", text("GuildNewPortZuDuiPanel_note"));
        // Rows without an action hide their button, and the handler below sends nothing for None
        // either.
        const auto action = guildport::teamAction(t, uid, teamed, hasShip);
        show(rw, "btn", action != guildport::TeamAction::None);
        label(rw, "btn/txt_name", text(action == guildport::TeamAction::Leave ? "GuildNewPortZuDuiPanel_leave" : "GuildNewPortZuDuiPanel_join"));
        // Copied because t points into the snapshot, which ends with this function while the
        // handler lives on with the row.
        const std::string id = t.teamid();
        onTap(rw, "btn/btn_red", [action, id] {
            if (action == guildport::TeamAction::Leave) sendTransport(guildport::kLeaveTeam, id);
            else if (action == guildport::TeamAction::Join) sendTransport(guildport::kJoinTeam, id);
        });
    }
}

// ---- the ship choice

std::shared_ptr<GuildNewPortJieShouPanel> GuildNewPortJieShouPanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) label(p->layout.get(), "txt_title", text("GuildNewPortJieShouPanel_title"));
    p->redraw();
    return p;
}

void GuildNewPortJieShouPanel::redraw() {
    auto* r = layout.get();
    // Row i stands for ship id i, so the table's ids 1 to 3 are the ones offered here. An id
    // without a table row hides its line.
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = "ship_" + portIndex(i);
        auto ship = guildPortShipInfoDataLib::getDataById(i);
        show(r, row, ship != nullptr);
        if (!ship) continue;
        label(r, row + "/txt_name", guildport::shipName(i));
        label(r, row + "/txt_info", text("GuildNewPortJieShouPanel_info", {portNum(ship->cost), portNum(ship->goldReward),
                                                                         portNum(ship->vipLimit)}));
        label(r, row + "/btn/txt_name", text("GuildNewPortJieShouPanel_take"));
        onTap(r, row + "/btn/btn_red", [i] { sendTransport(guildport::kAcceptShip, std::to_string(i)); });
    }
}

// ---- a transport's detail

std::shared_ptr<GuildNewPortIntroductionPanel> GuildNewPortIntroductionPanel::new_(const std::string& teamid) {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set on each call, before the redraw. The rob handler reads the panel's teamid at tap time,
    // so a panel reused for another transport robs the one it now shows.
    p->teamid = teamid;
    if (fresh) {
        auto* r = p->layout.get();
        label(r, "txt_title", text("GuildNewPortIntroductionPanel_title"));
        label(r, "btn_rob/txt_name", text("GuildNewPortPanel_rob"));
        std::weak_ptr<GuildNewPortIntroductionPanel> weak = p;
        onTap(r, "btn_rob/btn_red", [weak] {
            if (auto s = weak.lock()) sendRobbery(guildport::kRob, s->teamid);
        });
    }
    p->redraw();
    return p;
}

void GuildNewPortIntroductionPanel::redraw() {
    auto* r = layout.get();
    const auto s = guildport::state();
    const auto* t = guildport::team(s.transformlist(), teamid);
    show(r, "btn_rob", t && guildport::canRob(*t, ownUid(), ownGuild()));
    // The transport can leave the list while its detail is open. The notice takes the leader's
    // place and the other texts are emptied, or they would still describe the old transport.
    if (!t) {
        label(r, "txt_leader", text("GuildNewPortIntroductionPanel_gone"));
        for (const char* n : {"txt_follower", "txt_guild", "txt_ships", "txt_time"}) label(r, n, "");
        return;
    }
    label(r, "txt_leader", memberLine(t->leadername(), t->leaderlevel()));
    label(r, "txt_follower", memberLine(t->followername(), t->followerlevel()));
    label(r, "txt_guild", text("GuildNewPortIntroductionPanel_guild", {t->guildname()}));
    std::string ships = guildport::shipName(t->lshiptype());
    // The partner's ship is added when there is one; for a leader sailing alone the text is a
    // single name.
    if (t->fshiptype() > 0) ships += ", " + guildport::shipName(t->fshiptype());
    label(r, "txt_ships", ships);
    label(r, "txt_time", arrivalText(*t));
}

// ---- the robbery records

std::shared_ptr<GuildNewPortZhanBaoPanel> GuildNewPortZhanBaoPanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) label(p->layout.get(), "txt_title", text("GuildNewPortZhanBaoPanel_title"));
    p->redraw();
    return p;
}

void GuildNewPortZhanBaoPanel::redraw() {
    auto* r = layout.get();
    const auto s = guildport::state();
    show(r, "txt_empty", s.transrecord_size() == 0);
    label(r, "txt_empty", text("GuildNewPortZhanBaoPanel_empty"));
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "record_" + portIndex(i + 1);
        const bool has = i < s.transrecord_size();
        show(r, row, has);
        if (!has) continue;
        const auto& rec = s.transrecord(i);
        label(r, row + "/txt_desc", text("GuildNewPortZhanBaoPanel_row", {rec.robname(), rec.name1(), rec.guildname(), portNum(rec.gold())}));
        label(r, row + "/btn/txt_name", text("GuildNewPortZhanBaoPanel_watch"));
        // The mail id is copied into the handler, as the snapshot holding the record ends with
        // this function.
        const std::string mail = rec.mailid();
        onTap(r, row + "/btn/btn_red", [mail] { sendRobbery(guildport::kReplay, "", mail); });
    }
}

// ---- the pop-up report

std::shared_ptr<AlertGuildPortPop> AlertGuildPortPop::new_() {
    const auto s = guildport::state();
    // Checked before build(), so a state without a pop-up record never opens an empty report.
    if (!s.has_popmsgrecord()) return nullptr;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    label(r, "title", text("AlertGuildPortPop_title"));
    label(r, "txt_desc", guildport::reportText(s.popmsgrecord()));
    label(r, "btn_red/txt_name", text("panel_campBattle_ok"));
    onTap(r, "btn_red/btn_red", [] { close(); });
    return p;
}

// The port's screens follow the guild transport the services keep.
void addGuildPortListeners() {
    listen<ports::GuildTransportKept>([](const ports::GuildTransportKept& kept) {
        // A refused command opens and closes nothing; the two list screens are drawn again from
        // the kept state if they are open.
        if (kept.res != 0) {
            GuildNewPortPanel::UpdatePanel();
            GuildNewPortZuDuiPanel::refresh();
            return;
        }
        // This must come before the pop-up test: the pop-up needs the transport screen open, and a
        // reply that was asked to open that screen should count as well.
        if (kept.screenAsked) GuildNewPortPanel::new_();
        if (GuildNewPortPanel::isOpen() && kept.popMessage) AlertGuildPortPop::new_();
        switch (kept.cmd) {
            case 0:
                GuildNewPortPanel::UpdatePanel();
                GuildNewPortZuDuiPanel::refresh();
                break;
            case 1: GuildNewPortZuDuiPanel::refresh(); break;
            // Once the player has joined a team or sailed alone, the waiting list is done with and
            // the transport screen shows the new standing.
            case 2:
            case 3:
                GuildNewPortZuDuiPanel::close();
                GuildNewPortPanel::UpdatePanel();
                break;
            case 4:
                GuildNewPortJieShouPanel::close();
                GuildNewPortPanel::UpdatePanel();
                break;
            // The team and record buttons just send their request; their screens open here, when
            // the reply has brought the data.
            case 6: GuildNewPortZuDuiPanel::new_(); break;
            case 7: GuildNewPortZhanBaoPanel::new_(); break;
            case 8: GuildNewPortZuDuiPanel::refresh(); break;
            default: break;
        }
    });
    // A refused robbery closes the detail alone, so the transport screen stays for another choice.
    // A fought one, including the way through the records, closes the detail, the records and the
    // transport screen.
    listen<ports::GuildRobberyRefused>([](const ports::GuildRobberyRefused&) { GuildNewPortIntroductionPanel::Close(); });
    listen<ports::GuildRobberyFought>([](const ports::GuildRobberyFought&) {
        GuildNewPortIntroductionPanel::Close();
        GuildNewPortZhanBaoPanel::Close();
        GuildNewPortPanel::close();
    });
}

}  // namespace kh
