/*
 * Builds the guild's main, directory, management, member and donation screens from layouts and
 * draws them from GuildOptData. Opening a panel wires its buttons and raises an open flag in the
 * model when it was not open yet, then redraws it in either case; closePanel drops the flag.
 * Buttons mostly send a request or open another panel, and the static refresh methods redraw from
 * the model through ifOpen. The exception is a successful donation, which adds its gains to the
 * model before the server's figures arrive. Lists are rebuilt whole on a redraw, so tap handlers
 * carry copied ids and not references to model entries.
 */
#include "app/services/screens/GuildScreens.h"

#include "app/base/SceneKit.h"
#include "app/kit/GlobalSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/NumberUtils.h"
#include "app/services/AdviserSystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

namespace guildui {

// A layout that fails to load is logged and comes back as null, so the caller has to test the row
// before filling it.
std::shared_ptr<LayoutNode> row(const std::string& layoutName) {
    auto r = LayoutLoader::load(screen::layoutPath() + layoutName);
    if (!r) platform::logError(layoutName + ": the row cannot be built");
    return r;
}

// Names count from 1 and positions from 0: with prefix "member" and step 48 the third row is
// "member_3" at y = -96. A null entry is skipped but still uses up its index, which leaves a gap
// in the list.
void fillList(LayoutNode* list, const std::string& prefix, const std::vector<std::shared_ptr<LayoutNode>>& rows,
              float step) {
    if (list == nullptr) return;
    // The old rows have to go first, or a redraw would pile new rows onto them under the same
    // names.
    list->removeAllChildren();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->setName(prefix + "_" + std::to_string(i + 1));
        rows[i]->setPosition(0, -static_cast<float>(i) * step);
        list->addChild(rows[i]);
    }
}

// Post 0 reads text panel_guild_post_1 and post 1 reads panel_guild_post_2; any other value falls
// to panel_guild_post_4.
std::string positionName(int pos) {
    const int post = pos == 0 || pos == 1 ? pos + 1 : 4;
    return screen::text("panel_guild_post_" + std::to_string(post));
}

// A missing parent or child is passed over silently, so one list of control names can serve
// layouts that lack some of them.
void show(LayoutNode* parent, const std::string& name, bool visible) {
    if (parent == nullptr) return;
    if (auto n = parent->getChild(name)) n->setVisible(visible);
}

// Two conditions must hold: the player's own flag, and a guild id that is present, not empty and
// not "0". The id "0" counts as no guild.
bool inGuild() {
    if (!PlayerOptData::instance().getHaveGuild()) return false;
    const auto& id = GuildOptData::instance().getGuildId();
    return id && !id->empty() && *id != "0";
}

}  // namespace guildui

namespace {

// The result can be null, so each use tests it before reading or setting anything.
GuildOptData* guildModel() { return GuildOptData::find(); }

std::string num(long long v) { return std::to_string(v); }

// The gift kind the guild screen buys (the server knows its price and limit).
constexpr int kGiftKind = 1;

// One member as the guild screen and the management screen show it.
std::shared_ptr<LayoutNode> guildMemberRow(const msg::GuildMemberData& m) {
    auto r = guildui::row(GuildNewPanel::kMemberRow);
    if (!r) return nullptr;
    screen::label(r.get(), "txt_name", m.name());
    screen::label(r.get(), "txt_level", screen::text("panel_guild_member_level") + " " + num(m.level()));
    screen::label(r.get(), "txt_pos", guildui::positionName(m.pos()));
    screen::label(r.get(), "txt_contribute", num(m.totalcontribute()));
    screen::label(r.get(), "txt_online", screen::text(m.online() ? "panel_guild_online" : "panel_guild_offline"));
    // The action controls start hidden. The guild screen leaves them so; the management screen
    // shows btn_act again on members the player may act on.
    for (const char* n : {"btn_act", "btn_act_txt", "btn_deputy", "btn_deputy_txt", "btn_demise", "btn_demise_txt"})
        guildui::show(r.get(), n, false);
    return r;
}

// Answers applications (0 admit `uid`, 1 refuse `uid`, 2 refuse every one),
// then asks the applicant list again: the server answers it after the
// approval, so the list the screen shows is what is left of the applications
// (the approval's answer itself only tells how it went).
void answerApplications(const std::string& uid, int type) {
    scenekit::send([uid, type](SocketSender& s) {
        s.setGuildApproval(NumText(uid), type);
        s.getGuildApplyList();
    });
}

}  // namespace

// ---- GuildNewPanel

std::shared_ptr<GuildNewPanel> GuildNewPanel::open() {
    // Read before build(), so it tells whether the panel was open before this call. Handlers are
    // then attached once per opened panel and a repeated open only redraws.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        screen::onTap(l, "btn_manage", [] { GuildManagePanel::open(); });
        screen::onTap(l, "btn_donate", [] { GuildContributePanel::open(); });
        screen::onTap(l, "btn_houqin", [] { GuildNewHouqinPanel::open(); });
        // The guild port's transport: its screen opens on the full refresh.
        screen::onTap(l, "btn_port", [] { GuildTransportSystem::instance().openPort(); });
        // The flag is set before the request goes out, so it is already up when the answer
        // arrives.
        screen::onTap(l, "btn_science", [] {
            GuildManagePanel::GuiScienceOpen.set();
            scenekit::send([](SocketSender& s) { s.DceGuildScienceList(); });
        });
        // The officers' mail to every member and invitation; anyone's gift purchase, whose
        // count the guild record brings (its reply shows nothing).
        // The guild record redraws the open screen's figures.
        if (auto* g = guildModel()) g->setInfoIsOpen(true);
        screen::onTap(l, "btn_mail", [] { GuildMailPanel::open(); });
        screen::onTap(l, "btn_invite", [] { GuildInvitePanel::open(); });
        // The guild record is requested right after the purchase in the same send, in that order,
        // so that the record can include it.
        screen::onTap(l, "btn_gift", [] {
            scenekit::send([](SocketSender& s) {
                s.GuildBuyGift(kGiftKind);
                s.getGuildData();
            });
        });
        screen::onTap(l, "btn_shop", [] { GuildShopPanel::open(); });
    }
    p->redraw();
    // The adviser's jump to the guild shop waits for this screen.
    if (auto& adviser = AdviserSystem::instance(); adviser.enter_panel_flag_for_resource == 18)
        adviser.EnterPanelForResource();
    return p;
}

// Undoes the setInfoIsOpen(true) made on opening, before the base class closes the panel.
void GuildNewPanel::closePanel() {
    if (auto* g = guildModel()) g->setInfoIsOpen(false);
    ReplyScreen::closePanel();
}

void GuildNewPanel::onCloseBtnClicked() { close(); }

void GuildNewPanel::update() {
    ifOpen([](GuildNewPanel& p) { p.redraw(); });
}

// Redraws the texts and button visibility but leaves the member rows alone. A donation uses it,
// since that changes guild figures and not the list itself.
void GuildNewPanel::UpdateLable() {
    ifOpen([](GuildNewPanel& p) { p.drawLabels(); });
}

void GuildNewPanel::drawLabels() {
    auto* l = layout.get();
    const bool member = guildui::inGuild();
    for (const char* n : {"btn_manage", "btn_manage_txt", "btn_donate", "btn_donate_txt", "btn_houqin",
                          "btn_houqin_txt", "btn_science", "btn_science_txt", "btn_port", "btn_port_txt", "btn_gift",
                          "btn_gift_txt", "btn_shop", "btn_shop_txt"})
        guildui::show(l, n, member);
    auto* g = guildModel();
    // Posts 0 and 1 are the officers. Without a model nobody counts as one, so the mail and
    // invitation buttons stay hidden.
    const bool officer = member && g && (g->getGuildPos() == 0 || g->getGuildPos() == 1);
    for (const char* n : {"btn_mail", "btn_mail_txt", "btn_invite", "btn_invite_txt"}) guildui::show(l, n, officer);
    // The texts are blanked and not just left, or the figures of a guild the player has quit would
    // stay on screen.
    if (!member || !g) {
        for (const char* n : {"txt_name", "txt_level", "txt_exp", "txt_point", "txt_members", "txt_notify", "txt_pos"})
            screen::label(l, n, "");
        return;
    }
    screen::label(l, "txt_name", g->getGuildName());
    screen::label(l, "txt_level", screen::text("panel_guild_level") + " " + num(g->getGuildLevel()));
    // The table may have no value for this level. With 300 points and a table value of 1000 the
    // label reads "300/1000"; with no value it reads "300". The member count below works the same
    // way.
    const auto next = GuildDataLib::getExpByLevel(g->getGuildLevel());
    screen::label(l, "txt_exp", num(g->getGuildExp()) + (next ? "/" + num(*next) : ""));
    screen::label(l, "txt_point", num(g->getGuildPoint()));
    const auto cap = GuildDataLib::getCountByLevel(g->getGuildLevel());
    screen::label(l, "txt_members", num(g->getGuildMembercount()) + (cap ? "/" + num(*cap) : ""));
    screen::label(l, "txt_notify", g->getGuildNotify());
    screen::label(l, "txt_pos", guildui::positionName(g->getGuildPos()));
}

void GuildNewPanel::redraw() {
    drawLabels();
    std::vector<std::shared_ptr<LayoutNode>> rows;
    if (guildui::inGuild())
        if (auto* g = guildModel())
            for (const auto& m : g->getMemberList()) {
                // Stops at kRows, so members further down the model's list are not drawn here.
                if (static_cast<int>(rows.size()) >= kRows) break;
                rows.push_back(guildMemberRow(m));
            }
    guildui::fillList(layout->getNode("list"), "member", rows, 48.0f);
    // The empty notice is for a guild member whose list has no rows; a player without a guild does
    // not get it.
    guildui::show(layout.get(), "txt_empty", guildui::inGuild() && rows.empty());
}

// ---- GuildJoinPanel

std::shared_ptr<GuildJoinPanel> GuildJoinPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        // The box is kept in the panel because typed() reads it later for both the search and the
        // founding of a guild. Its limit of 16 therefore holds for ids and names alike.
        p->edit = engine::EditBox::create({260, 36}, "ui_common/common_bg_input.png");
        p->edit->setMaxLength(16);
        p->edit->setPlaceHolder(screen::text("panel_guild_input"));
        if (auto anchor = l->getChild("edit_anchor")) anchor->addChild(p->edit);
        screen::onTap(l, "btn_search", [] { search(); });
        screen::onTap(l, "btn_create", [] { create(); });
        screen::onTap(l, "btn_more", [] { loadMore(); });
        // Closing the directory leaves the guild screen too: beneath it is only the shell.
        screen::onTap(l, "btn_close", [] {
            onCloseBtnClicked();
            GuildNewPanel::onCloseBtnClicked();
        });
        if (auto* g = guildModel()) g->setJoinIsOpen(true);
    }
    p->redraw();
    return p;
}

void GuildJoinPanel::closePanel() {
    if (auto* g = guildModel()) g->setJoinIsOpen(false);
    ReplyScreen::closePanel();
}

// The entries passed in are ignored: the redraw reads the whole directory from the model, so the
// model must hold them before this call.
void GuildJoinPanel::addItemToGuildList(const std::vector<GuildOptData::Entry>&) { update(); }

void GuildJoinPanel::update() {
    ifOpen([](GuildJoinPanel& p) { p.redraw(); });
}

// Writes an empty name when there is no result, which clears that of an earlier search. The
// pointer refers into the model and is used only within this call.
void GuildJoinPanel::showSearchResult() {
    ifOpen([](GuildJoinPanel& p) {
        auto* g = guildModel();
        const auto* found = g && g->getSearchData() ? &*g->getSearchData() : nullptr;
        screen::label(p.layout.get(), "txt_search_result", found ? found->data.name() : "");
    });
}

void GuildJoinPanel::onCloseBtnClicked() { close(); }

// Gives an empty string when the panel is closed or has no edit box, which search() and create()
// both treat as nothing typed.
std::string GuildJoinPanel::typed() {
    auto p = panel();
    return p && p->edit ? p->edit->getText() : std::string();
}

void GuildJoinPanel::search() {
    const std::string id = typed();
    // Nothing is sent for an empty id; the player gets a toast instead.
    if (id.empty()) return scenekit::toast(screen::text("panel_guild_search_empty"));
    scenekit::send([id](SocketSender& s) { s.searchGuild(NumText(id)); });
}

void GuildJoinPanel::create() {
    // The guild takes the name typed, spaces at its ends dropped; none typed, nothing is founded.
    std::string name = typed();
    // Takes the text from the first to the last character that is no space or tab: "  Red Fox "
    // has them at 2 and 8, so 7 characters remain, "Red Fox". Blanks inside the name stay. A name
    // of blanks alone gives npos, which must be caught before substr, as substr would throw on it.
    const auto first = name.find_first_not_of(" \t");
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t") - first + 1);
    if (name.empty()) return scenekit::toast(screen::text("panel_guild_create_noName"));
    scenekit::send([name](SocketSender& s) { s.setCreateGuild(name, 1); });
}

void GuildJoinPanel::loadMore() {
    auto* g = guildModel();
    // Once the model says the whole directory is loaded, a tap asks for nothing more.
    if (!g || g->getIsAllData()) return;
    const int next = g->getGuildListPage() + 1;
    // The page is stored before the request is sent, so a second tap moves on: from page 1 the
    // first tap asks for 2 and the next for 3, even if no answer has come between them.
    g->setGuildListPage(next);
    scenekit::send([next](SocketSender& s) { s.getGuildList(next, 1); });
}

void GuildJoinPanel::redraw() {
    auto* g = guildModel();
    std::vector<std::shared_ptr<LayoutNode>> rows;
    bool more = false;
    if (g)
        for (const auto& e : g->getGuildList()) {
            // An entry marked isBottom is not drawn as a guild; it only turns on the button for
            // more.
            if (e.isBottom) {
                more = true;
                continue;
            }
            // This continues and does not break, because an isBottom entry may come after the last
            // row that fits and must still be seen for btn_more to show.
            if (static_cast<int>(rows.size()) >= kRows) continue;
            auto r = guildui::row(kRow);
            if (!r) continue;
            const auto& d = e.data;
            // An unset isApply counts as not applied, so the row offers to apply.
            const bool applied = e.isApply.value_or(false);
            screen::label(r.get(), "txt_name", d.name());
            screen::label(r.get(), "txt_level", screen::text("panel_guild_level") + " " + num(d.level()));
            screen::label(r.get(), "txt_count", num(d.membercount()));
            screen::label(r.get(), "txt_declaration", d.annoucement());
            screen::label(r.get(), "btn_apply_txt", screen::text(applied ? "panel_guild_cancelApply" : "panel_guild_apply"));
            // The handler keeps its own copies of the id and the applied state, since the model's
            // list may have changed by the time of the tap. The tap thus does what the button's
            // text said when the row was drawn.
            const std::string id = d.id();
            screen::onTap(r.get(), "btn_apply", [id, applied] {
                if (applied) scenekit::send([id](SocketSender& s) { s.cancelApply(id); });
                else scenekit::send([id](SocketSender& s) { s.setGuildApply(id); });
            });
            rows.push_back(r);
        }
    guildui::fillList(layout->getNode("list"), "guild", rows, 70.0f);
    guildui::show(layout.get(), "txt_empty", rows.empty());
    guildui::show(layout.get(), "btn_more", more);
    guildui::show(layout.get(), "btn_more_txt", more);
}

// ---- GuildManagePanel

std::shared_ptr<GuildManagePanel> GuildManagePanel::open() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        // The tab buttons only request their list; the shown tab changes in setTab().
        screen::onTap(l, "btn_tab_member", [] {
            scenekit::send([](SocketSender& s) { s.getMemberList(); });
        });
        screen::onTap(l, "btn_tab_check", [] {
            scenekit::send([](SocketSender& s) { s.getGuildApplyList(); });
        });
        screen::onTap(l, "btn_refuse_all", [] {
            // Type 2 refuses every application, so "0" fills the place of an applicant's uid.
            answerApplications("0", 2);
        });
        screen::onTap(l, "btn_verify", [] { GuildCheckSettingPanel::open(); });
        screen::onTap(l, "btn_upgrade", [] { scenekit::send([](SocketSender& s) { s.guildUpgrade(); }); });
        screen::onTap(l, "btn_quit", [] { quitOrDismiss(); });
        // The leader's settings: the notice, the emblem and the guild's name.
        screen::onTap(l, "btn_notice", [] { GuildNoticePanel::open(); });
        screen::onTap(l, "btn_icon", [] { GuildIconPanel::open(); });
        screen::onTap(l, "btn_rename", [] { GuildRenamePanel::open(); });
        screen::onTap(l, "btn_declaration", [] { GuildDeclarationPanel::open(); });
        if (auto* g = guildModel()) g->setManageIsOpen(true);
        // Asked once on opening; until the answer comes, the redraw below shows the members the
        // model already holds.
        scenekit::send([](SocketSender& s) { s.getMemberList(); });
    }
    p->redraw();
    return p;
}

// One button has three meanings: anyone but the leader quits, a leader with a dissolution pending
// withdraws it, and any other leader is asked to confirm a dismissal. redraw() picks the button's
// text by the same tests, so the two must be changed together.
void GuildManagePanel::quitOrDismiss() {
    auto* g = guildModel();
    if (!g || g->getGuildPos() != 0) return scenekit::send([](SocketSender& s) { s.GuildQuit(); });
    // A dissolution already pending is withdrawn; the guild record that follows shows whether it was.
    if (g->getGuildDismisstime() != 0)
        return scenekit::send([](SocketSender& s) {
            s.GuildDimissCancel();
            s.getGuildData();
        });
    // Dismissing ends the guild for every member: the leader confirms it first.
    GlobalSystem::alertNormal(screen::text("panel_guild_dismiss_confirm"),
                              [] { scenekit::send([](SocketSender& s) { s.GuildDimiss(); }); });
}

void GuildManagePanel::closePanel() {
    if (auto* g = guildModel()) g->setManageIsOpen(false);
    ReplyScreen::closePanel();
}

// Stores the tab and redraws at once from the model, so the list for that tab should be in the
// model beforehand. While the panel is closed the choice is not kept.
void GuildManagePanel::setTab(Tab t) {
    ifOpen([t](GuildManagePanel& p) {
        p.tab = t;
        p.redraw();
    });
}

void GuildManagePanel::updateUI() {
    ifOpen([](GuildManagePanel& p) { p.redraw(); });
}

// Touches the countdown alone and leaves the rows standing, unlike updateUI(), which rebuilds the
// list.
void GuildManagePanel::update() {
    ifOpen([](GuildManagePanel& p) { p.drawDismissal(); });
}

void GuildManagePanel::onCloseBtnClicked() { close(); }

// A pending dissolution counts down to its time; none, or one whose time has
// passed, shows nothing.
void GuildManagePanel::drawDismissal() {
    auto* g = guildModel();
    const long long at = g ? g->getGuildDismisstime() : 0;
    // The dissolution's time is a raw server time point.
    const auto* clock = ServerClock::find();
    // With a dissolution at 5000 and a server time of 4000, 1000 is left and shown; at 5000 or
    // later nothing is. Without a clock this would equal the raw time point, which is why pending
    // also requires the clock.
    const long long left = at - (clock ? clock->getOldServerTime() : 0);
    const bool pending = clock && at != 0 && left > 0;
    guildui::show(layout.get(), "txt_dismiss", pending);
    if (pending)
        screen::label(layout.get(), "txt_dismiss",
                      scenekit::text("panel_guild_dismissCountdown", {DateUtil::encodeHour(left, true)}));
}

// redraw() does not touch "tips", so the state set here lasts until the next call.
void GuildManagePanel::flagShow(bool show) {
    ifOpen([show](GuildManagePanel& p) { guildui::show(p.layout.get(), "tips", show); });
}

// ---- GuildMemberPanel

namespace {

// Null means the uid is not in the member list, for instance after the member has left. The
// pointer refers into the model's list, so callers keep the uid and look the member up again each
// time.
const msg::GuildMemberData* memberOf(const std::string& uid) {
    auto* g = guildModel();
    if (!g) return nullptr;
    for (const auto& m : g->getMemberList())
        if (m.uid() == uid) return &m;
    return nullptr;
}

}  // namespace

// The leader may act on anyone else, a deputy on anyone else but the leader, and other members on
// nobody. The player's own entry is recognised by its name. A missing model refuses everything.
bool GuildMemberPanel::actsOn(const msg::GuildMemberData& m) {
    auto* g = guildModel();
    if (!g || m.name() == PlayerOptData::instance().getName()) return false;
    return g->getGuildPos() == 0 || (g->getGuildPos() == 1 && m.pos() != 0);
}

std::shared_ptr<GuildMemberPanel> GuildMemberPanel::open(const std::string& uid) {
    const bool wasOpen = isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // Set on each open, so opening another member while the panel is up just switches it. The
    // buttons follow, because they read this uid when pressed.
    p->uid = uid;
    if (!wasOpen) {
        auto* l = p->layout.get();
        // The handlers live in the panel's own layout; a shared pointer in them would make the
        // panel own itself and never be freed.
        std::weak_ptr<GuildMemberPanel> weak = p;
        // Each action names the member the panel shows when it is pressed.
        const auto onMember = [weak](auto fn) {
            // Finds the member anew on each press and does nothing if the panel is gone or the
            // member is no longer listed.
            return [weak, fn] {
                auto s = weak.lock();
                const auto* m = s ? memberOf(s->uid) : nullptr;
                if (m) fn(*m);
            };
        };
        // Whether an officer may expel is the server's answer.
        screen::onTap(l, "btn_act", onMember([](const msg::GuildMemberData& m) {
            // Noted before sending, as the request carries only the uid and an expelled member may
            // no longer be in the list to look up.
            targetName_ = m.name();
            scenekit::send([uid = m.uid()](SocketSender& s) { s.GuildExpel(uid); });
        }));
        screen::onTap(l, "btn_deputy", onMember([](const msg::GuildMemberData& m) {
            targetName_ = m.name();
            // The button is a toggle: post 1 is dismissed as deputy, any other post is appointed.
            // Its text in redraw() uses the same test.
            const bool deputy = m.pos() == 1;
            scenekit::send([uid = m.uid(), deputy](SocketSender& s) {
                if (deputy) s.GuildFireDeputy(uid);
                else s.GuildSetDeputy(uid);
            });
        }));
        screen::onTap(l, "btn_demise", onMember([](const msg::GuildMemberData& m) {
            // The uid is copied into the confirmation, so the handover goes to the member named in
            // the question even if the panel shows another one by then.
            GlobalSystem::alertNormal(scenekit::text("panel_guild_demise_confirm", {m.name()}), [uid = m.uid()] {
                scenekit::send([uid](SocketSender& s) { s.GuildDemise(uid); });
            });
        }));
        if (auto* g = guildModel()) g->setMemberIsOpen(true);
    }
    p->redraw();
    return p;
}

void GuildMemberPanel::updateUI() {
    ifOpen([](GuildMemberPanel& p) { p.redraw(); });
}

void GuildMemberPanel::closePanel() {
    if (auto* g = guildModel()) g->setMemberIsOpen(false);
    ReplyScreen::closePanel();
}

void GuildMemberPanel::redraw() {
    const auto* m = memberOf(uid);
    // The panel closes itself when its member has left the list or the player has lost the right
    // to act, as after handing over the leadership. This must come before the first use of m
    // below.
    if (!m || !actsOn(*m)) return close();
    auto* g = guildModel();
    auto* l = layout.get();
    screen::label(l, "txt_title", screen::text("panel_guild_manageMember"));
    screen::label(l, "txt_name", m->name());
    screen::label(l, "txt_level", screen::text("panel_guild_member_level") + " " + num(m->level()));
    screen::label(l, "txt_pos", guildui::positionName(m->pos()));
    // Officers may expel ordinary members; the leader appoints or dismisses the deputy and hands over.
    const bool expel = m->pos() != 0;
    const bool leader = g && g->getGuildPos() == 0;
    guildui::show(l, "btn_act", expel);
    guildui::show(l, "btn_act_txt", expel);
    screen::label(l, "btn_act_txt", screen::text("panel_guild_expel"));
    for (const char* n : {"btn_deputy", "btn_deputy_txt", "btn_demise", "btn_demise_txt"}) guildui::show(l, n, leader);
    // Chosen by the shown member's post, while the button's visibility depends on the player's
    // own.
    screen::label(l, "btn_deputy_txt", screen::text(m->pos() == 1 ? "panel_guild_fireDeputy" : "panel_guild_setDeputy"));
    screen::label(l, "btn_demise_txt", screen::text("panel_guild_demise"));
}

void GuildManagePanel::redraw() {
    auto* g = guildModel();
    auto* l = layout.get();
    std::vector<std::shared_ptr<LayoutNode>> rows;
    const bool officer = g && (g->getGuildPos() == 0 || g->getGuildPos() == 1);
    if (g && tab == Tab::Member) {
        for (const auto& m : g->getMemberList()) {
            if (static_cast<int>(rows.size()) >= kRows) break;
            auto r = guildMemberRow(m);
            if (!r) continue;
            // An officer's actions on the member are on its own screen.
            const bool acts = GuildMemberPanel::actsOn(m);
            // guildMemberRow() hid these controls, so they are shown again here for the members
            // that actsOn() allows.
            guildui::show(r.get(), "btn_act", acts);
            guildui::show(r.get(), "btn_act_txt", acts);
            screen::label(r.get(), "btn_act_txt", screen::text("panel_guild_manageMember"));
            // Copied for the handler, because m refers to an entry of the model's list, which may
            // be replaced before the tap.
            const std::string uid = m.uid();
            screen::onTap(r.get(), "btn_act", [uid] { GuildMemberPanel::open(uid); });
            rows.push_back(r);
        }
    } else if (g) {
        for (const auto& a : g->getApplylist()) {
            if (static_cast<int>(rows.size()) >= kRows) break;
            auto r = guildui::row(kApplyRow);
            if (!r) continue;
            screen::label(r.get(), "txt_name", a.name());
            screen::label(r.get(), "txt_level", screen::text("panel_guild_member_level") + " " + num(a.level()));
            screen::label(r.get(), "txt_power", num(a.power()));
            const std::string uid = a.uid();
            screen::onTap(r.get(), "btn_accept", [uid] {
                answerApplications(uid, 0);
            });
            screen::onTap(r.get(), "btn_refuse", [uid] {
                answerApplications(uid, 1);
            });
            rows.push_back(r);
        }
    }
    // The prefix follows the tab, so the first row is named "member_1" or "apply_1".
    guildui::fillList(l->getNode("list"), tab == Tab::Member ? "member" : "apply", rows, 48.0f);
    guildui::show(l, "txt_empty", rows.empty());
    guildui::show(l, "btn_refuse_all", tab == Tab::Check);
    guildui::show(l, "btn_refuse_all_txt", tab == Tab::Check);
    screen::label(l, "txt_verify", screen::text(g && g->getNeedCheck() != 0 ? "panel_guild_verifyOn" : "panel_guild_verifyOff"));
    guildui::show(l, "btn_upgrade", g && g->getGuildPos() == 0);
    guildui::show(l, "btn_upgrade_txt", g && g->getGuildPos() == 0);
    const bool leader = g && g->getGuildPos() == 0;
    // Leadership is tested first, so an ordinary member reads the text for quitting even while a
    // dissolution is pending.
    const char* quitKey = !leader                            ? "panel_guild_exit"
                          : g->getGuildDismisstime() != 0 ? "panel_guild_dismissCancel"
                                                            : "panel_guild_dismiss";
    screen::label(l, "btn_quit_txt", screen::text(quitKey));
    for (const char* n : {"btn_notice", "btn_notice_txt", "btn_icon", "btn_icon_txt", "btn_rename", "btn_rename_txt"})
        guildui::show(l, n, g && g->getGuildPos() == 0);
    guildui::show(l, "btn_declaration", officer);
    guildui::show(l, "btn_declaration_txt", officer);
    guildui::showEmblem(l, "icon_anchor", g ? g->getGuildMedal() : 0);
    // The countdown is drawn here too, so a full redraw shows it without waiting for update().
    drawDismissal();
}

// ---- GuildContributePanel

std::shared_ptr<GuildContributePanel> GuildContributePanel::open() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The panel has no buttons of its own to wire here; the donate buttons belong to the rows and
    // get their handlers in redraw().
    if (!wasOpen)
        if (auto* g = guildModel()) g->setContriIsOpen(true);
    p->redraw();
    return p;
}

void GuildContributePanel::closePanel() {
    if (auto* g = guildModel()) g->setContriIsOpen(false);
    ReplyScreen::closePanel();
}

void GuildContributePanel::updateUi() {
    ifOpen([](GuildContributePanel& p) { p.redraw(); });
}

void GuildContributePanel::donate(int type) {
    // success() takes no argument, so the kind is kept here for it to look up the gains.
    pending_ = type;
    scenekit::send([type](SocketSender& s) { s.GuildDonate(type); });
}

void GuildContributePanel::success() {
    auto* g = guildModel();
    // Adds the table's gains at once so the screens need not wait: with 100 guild experience and a
    // gain of 10 they show 110, and one more donation. If the kind is not in the table the model
    // stays as it is, but the redraws and requests below still run.
    if (const auto row = GuildContributeDataLib::getDataById(pending_); row && g) {
        g->setGuildExp(g->getGuildExp() + row->addGuildExp);
        g->setGuildPoint(g->getGuildPoint() + row->addGuildPoint);
        g->setGuildDonatetimes(g->getGuildDonatetimes() + 1);
    }
    // Both redraws read the model, so they have to follow the changes above.
    updateUi();
    GuildNewPanel::UpdateLable();
    // The server's own figures follow with the guild record, and the donor's
    // contribution with the member list, whose rows show it.
    scenekit::send([](SocketSender& s) {
        s.getGuildData();
        s.getMemberList();
    });
}

void GuildContributePanel::redraw() {
    auto* g = guildModel();
    auto* l = layout.get();
    // Without a model the four figures keep their last text, while the donation kinds are still
    // listed, as they come from the table.
    if (g) {
        screen::label(l, "txt_level", screen::text("panel_guild_level") + " " + num(g->getGuildLevel()));
        screen::label(l, "txt_exp", num(g->getGuildExp()));
        screen::label(l, "txt_point", num(g->getGuildPoint()));
        screen::label(l, "txt_times", num(g->getGuildDonatetimes()));
    }
    std::vector<std::shared_ptr<LayoutNode>> rows;
    for (int id = 1; id <= kRows; ++id) {
        const auto kind = GuildContributeDataLib::getDataById(id);
        // Kinds are looked up by id from 1 upwards and the first missing id ends the list: with
        // ids 1, 2 and 4 only two rows appear. A row that fails to load is merely skipped.
        if (!kind) break;
        auto r = guildui::row(kRow);
        if (!r) continue;
        screen::label(r.get(), "txt_name", kind->name);
        // Cost type 2 is shown as cash and any other type as gold.
        const char* currency = kind->costType == 2 ? "panel_guild_cost_cash" : "panel_guild_cost_gold";
        screen::label(r.get(), "txt_cost", screen::text(currency) + " " + num(kind->costValue));
        // Guild experience comes first and guild points second: gains of 10 and 5 read "+10 / +5".
        screen::label(r.get(), "txt_gain", "+" + num(kind->addGuildExp) + " / +" + num(kind->addGuildPoint));
        screen::label(r.get(), "btn_donate_txt", screen::text("panel_guild_donate"));
        // The table id doubles as the donation type sent to the server, so success() later finds
        // the same table entry by it.
        screen::onTap(r.get(), "btn_donate", [id] { donate(id); });
        rows.push_back(r);
    }
    guildui::fillList(l->getNode("list"), "kind", rows, 80.0f);
}

}  // namespace kh
