/*
 * Runs the team side of the contest: a record's detail, the matching notice, the members and what
 * can be done with one of them, the friends to invite, and the entry dialogs. The panels keep
 * little of their own, such as an index, a uid or a count of seconds, and look the rest up in
 * DianFengTiaoZhanSystem when they draw or are tapped. A tap on a member opens the action panel
 * with that uid, whose draw() builds the list of actions that its rows then run. The dialogs have
 * no panel: they go through Alerts and are recognised by their text.
 */
#include "app/contests/screens/DianFengTeamScreens.h"

#include <algorithm>
#include <cstdio>

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/requests/SocketSender.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/BasePanel.h"
#include "app/kit/LayoutRowList.h"
#include "app/connection/IODefines.h"
#include "app/shell/core/Alerts.h"

namespace kh {

namespace {

DianFengTiaoZhanSystem& dfDetailSys() { return DianFengTiaoZhanSystem::instance(); }

constexpr int kReplayType = 1;  // the record request's kind for one record's duels

}  // namespace

// ---- the record detail ----

std::shared_ptr<DianFengTiaozhanBattleInfoDescPanel> DianFengTiaozhanBattleInfoDescPanel::open(int index) {
    // A panel already open is reused and only gets the new index. Wiring is done once, right after
    // building, so its handlers are not attached again for each record.
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        p->wire();
    }
    // Set before draw(), which finds its record through this index. Null is returned only when the
    // layout could not be built.
    p->index_ = index;
    p->draw();
    return p;
}

// The result points into the system's record vector, so it is good only until that vector changes.
// Callers fetch it anew at each draw and tap instead of keeping it.
const msg::TeamBattleRecord* DianFengTiaozhanBattleInfoDescPanel::getShowData() {
    auto p = panel();
    auto& s = dfDetailSys();
    // The index counts from 1 like the list's rows, so 1 means record 0. A closed panel or an
    // index past the records gives null.
    if (!p || p->index_ < 1 || p->index_ > static_cast<int>(s.BattleDataForRecord.size())) return nullptr;
    return &s.BattleDataForRecord[static_cast<std::size_t>(p->index_ - 1)];
}

// One line per duel, numbered from 1, with a break before each line but the first. Three duels
// give three lines and no empty one at the end.
std::string DianFengTiaozhanBattleInfoDescPanel::duelLines(const msg::TeamBattleRecord& r) {
    std::string out;
    for (int i = 0; i < r.units_size(); ++i) {
        if (!out.empty()) out += "\n";
        out += screenpath::text(r.units(i).iswin() ? "panel_dftz_desc_duel_won" : "panel_dftz_desc_duel_lost",
                                {static_cast<long long>(i + 1)});
    }
    return out;
}

void DianFengTiaozhanBattleInfoDescPanel::wire() {
    screen::onTap(layout.get(), "btn_replay/btn_blue", [] {
        // The record is looked up at the tap, so it is the one now shown, even if the panel was
        // reused since wiring. With no record or no sender nothing is sent.
        const auto* r = getShowData();
        if (!r) return;
        if (auto* sender = SocketSender::find()) sender->DceTeamBattleRecord(kReplayType, r->rds_battle_id());
    });
}

void DianFengTiaozhanBattleInfoDescPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_title", screenpath::text("panel_dftz_desc_title"));
    screen::label(root, "btn_replay/txt_name", screenpath::text("panel_dftz_desc_replay"));
    const auto* r = getShowData();
    // When the record is gone its five texts are emptied, so the values of the one shown before
    // don't remain. The title and the button's caption stay.
    if (!r) {
        for (const char* n : {"txt_result", "txt_left", "txt_right", "txt_values", "txt_duels"}) screen::label(root, n, "");
        return;
    }
    // The first five members are the left team, the others the right.
    std::string left, right;
    for (int k = 0; k < r->memlist_size(); ++k) {
        const auto& m = r->memlist(k);
        std::string& side = k < 5 ? left : right;
        // The break goes before a name only when the side already has one, so neither column
        // starts with an empty line.
        if (!side.empty()) side += "\n";
        side += m.name() + (m.isleader() ? " *" : "") + "  " + std::to_string(m.power());
    }
    screen::label(root, "txt_result", screenpath::text(dftz::recordWon(*r) ? "panel_dftz_record_won" : "panel_dftz_record_lost"));
    screen::label(root, "txt_left", left);
    screen::label(root, "txt_right", right);
    screen::label(root, "txt_values",
                  screenpath::text("panel_dftz_desc_values", {static_cast<long long>(r->battlescore()),
                                                              static_cast<long long>(r->battleachive()), static_cast<long long>(r->glod())}));
    screen::label(root, "txt_duels", duelLines(*r));
}

// ---- the matching notice ----

std::string DianFengTiaozhanZuDuiPiPeiPanel::clock(int seconds) {
    // Negative time counts as zero. 75 seconds give "01:15"; the minutes wrap at 100 to stay two
    // digits, so 6000 seconds show "00:00" again.
    if (seconds < 0) seconds = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    return buf;
}

// Called from the main screen's draw, it opens the notice when matching has begun and closes it
// when matching is over.
void DianFengTiaozhanZuDuiPiPeiPanel::follow() {
    auto& s = dfDetailSys();
    const bool matching = s.DianFengTiaoZhanSystem_pkgData.has() && s.DianFengTiaoZhanSystem_pkgData->ismatch();
    if (!matching) return close();
    // An open notice is left alone. Setting seconds_ again from the held reply would throw its
    // clock back to the time that reply was made.
    if (isOpen()) return;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    // The clock starts from the time already waited according to the reply, not below zero, and
    // tick() carries it on locally.
    p->seconds_ = std::max(0, s.DianFengTiaoZhanSystem_pkgData->match_time());
    p->wire();
    p->draw();
}

// Adds one second per call, so it must be called once a second for the clock to be right. With the
// notice closed it does nothing.
void DianFengTiaozhanZuDuiPiPeiPanel::tick() {
    ifOpen([](DianFengTiaozhanZuDuiPiPeiPanel& p) {
        // A match that ended while the main screen was closed takes the notice down too.
        auto& s = dfDetailSys();
        // Leaves before touching p, since the notice has just been closed.
        if (!s.DianFengTiaoZhanSystem_pkgData.has() || !s.DianFengTiaoZhanSystem_pkgData->ismatch()) return close();
        ++p.seconds_;
        p.draw();
    });
}

void DianFengTiaozhanZuDuiPiPeiPanel::wire() {
    // This handler only calls Cancel(). The notice is taken down by follow() or tick() once the
    // held state no longer says matching.
    screen::onTap(layout.get(), "btn_red/btn_red", [] {
        dfDetailSys().Cancel();
    });
}

void DianFengTiaozhanZuDuiPiPeiPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_name", screenpath::text("panel_dftz_pipei_title"));
    screen::label(root, "item_panel/txt_name", screenpath::text("panel_dftz_pipei_state"));
    screen::label(root, "item_panel/txt_count", clock(seconds_));
    screen::label(root, "txt_comment", screenpath::text("panel_dftz_pipei_note"));
    screen::label(root, "btn_red/txt_name", screenpath::text("panel_dftz_pipei_cancel"));
}

// ---- the team and its members ----

namespace {

// The positions a member can be moved to are numbered 1 to 5.
constexpr int kTeamSlots = 5;

// Gives the held team state, or null before there is one. The pointer leads into the system's own
// data, so callers ask again each time and don't store it.
const msg::DseTeamOperation* dfTeam() {
    auto& s = dfDetailSys();
    return s.DianFengTiaoZhanSystem_pkgData.has() ? &*s.DianFengTiaoZhanSystem_pkgData : nullptr;
}

std::string dfText(const std::string& key, std::initializer_list<LangArg> args = {}) { return reply::text(key, args); }

// The list of the shared list layout, with its rows' single button.
std::shared_ptr<List> dfRows(BasePanel& p, std::function<int()> count, std::function<void(LayoutNode&, int)> bind) {
    // The team list's search is not theirs.
    for (const char* name : {"btn_search", "btn_search_name"})
        if (auto n = p.layout->findPath(name)) n->setVisible(false);
    // The search nodes are hidden before this point for every panel built on this helper. A panel
    // that wants the button must show it again after calling, as the team panel does.
    return layoutRowList(p.layout.get(), "list", "dftz_battleinfo_item", 748, 76, std::move(count), std::move(bind));
}

}  // namespace

// Remembers whose row to mark and redraws. The mark stays until another uid comes or the panel
// goes; with the panel closed the call is dropped.
void DianFengTiaozhanZuDuiPanel::texiao(const std::string& uid) {
    ifOpen([&uid](DianFengTiaozhanZuDuiPanel& p) {
        p.bubble_ = uid;
        p.draw();
    });
}

void DianFengTiaozhanZuDuiPanel::wire() {
    // The row callbacks hold the panel weakly. The panel owns the list, so a strong pointer in the
    // list's callbacks would make the two keep each other alive.
    std::weak_ptr<DianFengTiaozhanZuDuiPanel> weak = std::static_pointer_cast<DianFengTiaozhanZuDuiPanel>(shared_from_this());
    list_ = dfRows(
        *this, [] { return dfTeam() ? dfTeam()->memlist_size() : 0; },
        [weak](LayoutNode& row, int i) {
            const auto* t = dfTeam();
            auto self = weak.lock();
            // Besides the 1-based bounds, the team may be gone or the panel closed by the time a
            // row is bound; in these cases the row is left as it is.
            if (!t || !self || i < 1 || i > t->memlist_size()) return;
            const auto& m = t->memlist(i - 1);
            screen::label(&row, "name_1", m.name() + (m.uid() == t->leader() ? " *" : ""));
            screen::label(&row, "name_2", "Lv." + std::to_string(m.level()) +
                                              (m.isready() ? "  " + dfText("panel_dftz_ready") : std::string{}));
            screen::label(&row, "btn_blue/txt_name", dfText("panel_dftz_member_ops"));
            // The flag is switched both ways, so it shows on the row of the marked member and goes
            // from the one marked before.
            if (auto flag = row.findPath("red_flag")) flag->setVisible(m.uid() == self->bubble_);
            // A copy, because the member entry may be replaced with the next team state before the
            // tap.
            const std::string uid = m.uid();
            contestRowTap(row, "btn_blue/btn_blue", [uid] { DianFengTiaozhanZuDuiCaoZuoPanel::open(uid); });
        });
    // The shared layout's search button asks here for the friends to invite.
    for (const char* name : {"btn_search", "btn_search_name"})
        if (auto n = layout->findPath(name)) n->setVisible(true);
    // The button's node was hidden by dfRows() and shown again just above, so that part must stay
    // after the list's creation.
    screen::onTap(layout.get(), "btn_search", [] {
        dfDetailSys().GetFriendList();
    });
    // Placed in wire() so that it runs once per built panel; in draw() it would be repeated at
    // every redraw.
    dfDetailSys().ZuDuiFresh();
}

void DianFengTiaozhanZuDuiPanel::draw() {
    screen::label(layout.get(), "txt_title", dfText("panel_dftz_team"));
    screen::label(layout.get(), "btn_search_name", dfText("panel_dftz_invite_friends"));
    // A missing team state and a team without members both show the empty text.
    screen::label(layout.get(), "txt_empty", dfTeam() && dfTeam()->memlist_size() > 0 ? "" : dfText("panel_dftz_team_empty"));
    if (list_) list_->reset();
}

std::shared_ptr<DianFengTiaozhanZuDuiCaoZuoPanel> DianFengTiaozhanZuDuiCaoZuoPanel::open(const std::string& member) {
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        p->member_ = member;
        p->wire();
    }
    // For a panel already open, changing the member and drawing is enough: the row callbacks read
    // actions_, which draw() fills anew.
    p->member_ = member;
    p->draw();
    return p;
}

void DianFengTiaozhanZuDuiCaoZuoPanel::wire() {
    std::weak_ptr<DianFengTiaozhanZuDuiCaoZuoPanel> weak =
        std::static_pointer_cast<DianFengTiaozhanZuDuiCaoZuoPanel>(shared_from_this());
    list_ = dfRows(
        *this,
        [weak] {
            // The count comes from actions_, which is empty until the first draw(). The list
            // therefore has no rows between wiring and drawing.
            auto self = weak.lock();
            return self ? static_cast<int>(self->actions_.size()) : 0;
        },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // The rows and actions_ must match: row 1 is actions_[0]. A shorter set of actions
            // after a redraw is caught by the upper bound.
            if (!self || i < 1 || i > static_cast<int>(self->actions_.size())) return;
            const auto& a = self->actions_[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "name_1", a.caption);
            screen::label(&row, "name_2", "");
            screen::label(&row, "btn_blue/txt_name", dfText("panel_dftz_member_ops_go"));
            if (auto flag = row.findPath("red_flag")) flag->setVisible(false);
            contestRowTap(row, "btn_blue/btn_blue", a.run);
        });
}

void DianFengTiaozhanZuDuiCaoZuoPanel::draw() {
    // Emptied first, so a member who has left the team ends up with no actions and the empty text
    // instead of those of the last draw.
    actions_.clear();
    const auto* t = dfTeam();
    const std::string self = IODefines::instance().uid;
    const msg::TeamMemInfo* m = nullptr;
    int slot = 0;
    if (t)
        for (int i = 0; i < t->memlist_size(); ++i)
            if (t->memlist(i).uid() == member_) {
                m = &t->memlist(i);
                // The member's position is their place in the list counted from 1, to compare with
                // the positions offered below.
                slot = i + 1;
            }
    if (m) {
        // The actions run long after this draw, when m may be invalid and member_ may name someone
        // else, so they carry their own copies of the uid and level.
        const std::string uid = member_;
        const int level = m->level();
        screen::label(layout.get(), "txt_title", m->name());
        // Only the leader arranges the team, and never against themself.
        if (t->leader() == self && uid != self) {
            actions_.push_back({dfText("panel_dftz_kick"), [uid] {
                                    dfDetailSys().KickOffTeam(uid);
                                }});
            // The member's present position is skipped: for one in position 2 the moves are 1, 3,
            // 4 and 5. A leader looking at another member so gets six actions: the kick, four
            // moves and the fleet.
            for (int to = 1; to <= kTeamSlots; ++to)
                if (to != slot)
                    actions_.push_back({dfText("panel_dftz_move", {static_cast<long long>(to)}), [uid, to] {
                                            dfDetailSys().ReSetPosition(uid, to);
                                        }});
        }
        // Offered for any member, the player included. To someone who isn't the leader, another
        // member's panel shows this action alone.
        actions_.push_back({dfText("panel_dftz_fleet"), [uid, level] {
                                dfDetailSys().GetScoutSoldier(uid, level);
                            }});
        // The player's own row calls the team's attention: the answer, pushed
        // to the whole team, marks the player's row on the team screen.
        if (uid == self)
            actions_.push_back({dfText("panel_dftz_bubble"), [] {
                                    close();
                                    scenekit::send([](SocketSender& s) { s.DceTeamBubble(); });
                                }});
    }
    screen::label(layout.get(), "txt_empty", m ? "" : dfText("panel_dftz_team_empty"));
    // The list is reset last, after actions_ is complete, since its count and rows are taken from
    // there.
    if (list_) list_->reset();
}

// ---- the friends to invite ----

namespace {

// Null until a friend list is held; like dfTeam(), it points into the system's data and is meant
// for immediate use.
const msg::DseFriendList* dfFriends() {
    auto& s = dfDetailSys();
    return s.friendData.has() ? &*s.friendData : nullptr;
}

}  // namespace

void DianFengTiaozhanZuDuiFriendPanel::wire() {
    list_ = dfRows(
        *this, [] { return dfFriends() ? dfFriends()->friendlist_size() : 0; },
        [](LayoutNode& row, int i) {
            const auto* f = dfFriends();
            // The friend list can be replaced while the panel is open, so the row is tested
            // against the present one.
            if (!f || i < 1 || i > f->friendlist_size()) return;
            const auto& info = f->friendlist(i - 1).info();
            screen::label(&row, "name_1", info.name());
            screen::label(&row, "name_2", "Lv." + std::to_string(info.level()));
            screen::label(&row, "btn_blue/txt_name", dfText("panel_dftz_invite"));
            if (auto flag = row.findPath("red_flag")) flag->setVisible(false);
            // Copied for the tap, which may come after the friend list has been replaced.
            const std::string uid = info.uid();
            contestRowTap(row, "btn_blue/btn_blue", [uid] {
                dfDetailSys().InviteFriend(uid);
            });
        });
}

void DianFengTiaozhanZuDuiFriendPanel::draw() {
    screen::label(layout.get(), "txt_title", dfText("panel_dftz_friends_title"));
    // An unanswered request and an empty friend list give the same text.
    screen::label(layout.get(), "txt_empty", dfFriends() && dfFriends()->friendlist_size() > 0 ? "" : dfText("panel_dftz_friends_empty"));
    if (list_) list_->reset();
}

// ---- the dialogs ----

namespace {

// Which of the team's dialogs is up: their texts tell them apart in the queue.
bool dfDialogShows(const std::string& text) {
    // The comparison is with the whole text in the present language, so each dialog needs a
    // wording of its own. Two dialogs with equal texts would be taken for one another.
    const auto& open = Alerts::instance().openRequest();
    return open && open->text == text;
}

void dfCloseDialog(const std::string& text) {
    // The check keeps a late close from taking down some other dialog that is open by then.
    if (dfDialogShows(text)) Alerts::instance().closeDialog();
}

AlertRequest dfEntryDialog(std::string text, std::string placeholder, std::function<void()> onOk) {
    AlertRequest r = AlertRequest::buttons(std::move(text), dfText("alert_ok"), dfText("alert_cancel"), std::move(onOk),
                                           [] { Alerts::instance().closeDialog(); });
    r.placeholder = std::move(placeholder);
    r.maxLength = 12;
    // OK leaves the dialog up, so a refused entry can be corrected in place. It goes with cancel
    // or with the matching close().
    r.keepOpen = true;
    return r;
}

std::string dfEntered() {
    // Reads the field of the alert now shown, so it must be called from the dialog's OK handler.
    // No alert frame or nothing typed gives an empty string.
    auto* d = AlertFrameData::find();
    return d && d->entered ? *d->entered : std::string{};
}

}  // namespace

void DianfengtiaozhanCreatTeamAlert::new_() {
    AlertRequest r = AlertRequest::buttons(dfText("panel_dftz_create_ask"), dfText("alert_ok"), dfText("alert_cancel"),
                                           [] {
                                               dfDetailSys().CreatTeam();
                                           },
                                           [] { Alerts::instance().closeDialog(); });
    // The question stays after OK until close() or cancel takes it down.
    r.keepOpen = true;
    Alerts::instance().openDialog(std::move(r));
}
void DianfengtiaozhanCreatTeamAlert::close() { dfCloseDialog(dfText("panel_dftz_create_ask")); }
bool DianfengtiaozhanCreatTeamAlert::isOpen() { return dfDialogShows(dfText("panel_dftz_create_ask")); }

void DianfengtiaozhanPassWordJoinAlert::new_(const std::string& leader) {
    // The leader is fixed by copy when the dialog opens, while the password is read only when OK
    // is pressed.
    Alerts::instance().openDialog(dfEntryDialog(dfText("panel_dftz_password_ask"), dfText("panel_dftz_password_hint"), [leader] {
        dfDetailSys().JoinTeamByPassWord(leader, dfEntered());
    }));
}
void DianfengtiaozhanPassWordJoinAlert::close() { dfCloseDialog(dfText("panel_dftz_password_ask")); }
bool DianfengtiaozhanPassWordJoinAlert::isOpen() { return dfDialogShows(dfText("panel_dftz_password_ask")); }

void DianfengtiaozhanSearchTeamAlert::new_() {
    AlertRequest r = dfEntryDialog(dfText("panel_dftz_search_ask"), dfText("panel_dftz_search_hint"), [] {
        // atoi reads leading digits and gives 0 when there are none: "12ab" searches for 12, while
        // "ab" or an empty field gives 0 and leads to the toast without a request.
        const int number = std::atoi(dfEntered().c_str());
        if (number <= 0) return reply::toast("panel_dftz_search_none");
        dfDetailSys().GetTeamListByTeamID(number);
    });
    // The dialog goes as its button is pressed; the list reply answers.
    r.keepOpen = false;
    // The helper's cancel handler closes the dialog by hand, which is not needed once the dialog
    // goes by itself.
    r.onCancel = {};
    Alerts::instance().openDialog(std::move(r));
}

}  // namespace kh
