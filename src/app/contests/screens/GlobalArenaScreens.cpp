/*
 * Puts the pages of an arena contest on screen: the main page, the island pages, the opponents
 * page, rankings, battle reports, sciences with their donation dialog, an exchange shop and a few
 * alerts. The panels share one path: new_ builds the layout, wires the buttons on first opening
 * and calls redraw, which turns what the GlobalAreanSystem singleton holds into plain rows of text
 * plus an optional action. The panels themselves keep little beyond those rows, such as the chosen
 * view or science id. Taps leave as socket requests or calls on the controller, and the static
 * refresh methods redraw an open panel from whatever the controller holds by then.
 */
#include "app/contests/screens/GlobalArenaScreens.h"

#include <algorithm>
#include <ctime>

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/RankRobTables.h"
#include "app/connection/IODefines.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "engine/Button.h"

namespace kh {

namespace {

// The distance between rows both for the fixed rows of fillRows and for the scrolling lists that
// use the common row layout, so a change here moves both.
constexpr float kGaRowStep = 90.0f;
constexpr float kGaScrollRowWidth = 900.0f;
constexpr float kGaReportWidth = 1051.0f;
constexpr float kGaReportStep = 160.0f;
// The main page previews only the head of the ranking; GuardGlobalAreanPRank lists it in full.
constexpr std::size_t kGaMainRows = 3;

GlobalAreanSystem& gaArena() { return GlobalAreanSystem::instance(); }


// The player's own uid (the connection's account).
bool gaIsPlayer(const std::string& uid) {
    // While no account uid is known the answer is false, so an empty uid is never taken for the
    // player's own.
    return !ModelFlags::instance().IODefines.uid.empty() && uid == ModelFlags::instance().IODefines.uid;
}

// A value that has not arrived reads "-", which keeps it apart from a real 0.
std::string gaOptNum(const std::optional<int>& v) { return v ? arenaui::num(*v) : "-"; }

// A date as the server's wall clock reads it ("2026-12-29").
std::string gaServerDate(long long shifted) { return arenaui::dateTime(shifted, "%Y-%m-%d"); }

}  // namespace

namespace arenaui {

// Formats with localtime_r and therefore in the process's time zone; any shift to another clock
// must already be in the argument. The text has to fit 32 bytes with its terminator: "%Y-%m-%d"
// needs 11 for a four-digit year, while a longer format would leave the buffer's contents
// undefined.
std::string dateTime(long long shifted, const char* format) {
    std::time_t t = static_cast<std::time_t>(shifted);
    std::tm tm{};
    localtime_r(&t, &tm);
    char out[32];
    std::strftime(out, sizeof out, format, &tm);
    return out;
}

// Rebuilds the list from nothing on each call, so it suits a handful of rows; the longer lists go
// through rowListOf instead. With the prefix "rank", three rows become rank_1, rank_2 and rank_3
// at heights 0, -90 and -180. If a row layout fails to load, filling stops there and the rows
// already added stay.
void fillRows(LayoutNode* list, const std::string& prefix, const std::vector<Row>& rows, const char* rowLayout) {
    if (list == nullptr) return;
    list->removeAllChildren();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto r = LayoutLoader::load(screen::layoutPath() + rowLayout);
        if (!r) {
            platform::logError(std::string(rowLayout) + ": the row cannot be built");
            return;
        }
        bindRow(*r, rows[i]);
        r->setName(prefix + "_" + std::to_string(i + 1));
        r->setPosition(0, -static_cast<float>(i) * kGaRowStep);
        list->addChild(r);
    }
}

// Fills one row of the common layout and is also the binder of the scrolling lists, so it must set
// everything that can differ between two records. A row without an action hides its button. An
// empty caption leaves the button's present text alone, which matters only for rows whose button
// is shown.
void bindRow(LayoutNode& r, const Row& row) {
    screen::label(&r, "txt_1", row.line1);
    screen::label(&r, "txt_2", row.line2);
    screen::label(&r, "txt_3", row.value);
    auto* btn = r.getNode("btn");
    if (btn == nullptr) return;
    btn->setVisible(static_cast<bool>(row.action));
    if (!row.caption.empty()) screen::label(btn, "txt_name", row.caption);
    // A list's rows are bound again to other records: the earlier action goes.
    screenpath::rebind(&r, "btn/btn_red", row.action);
}

// Wires a button group, whose text is the child txt_name and whose touch area is the child
// btn_red. An empty text keeps the caption the layout came with, and a group the layout lacks is
// passed over.
void caption(LayoutNode* parent, const std::string& name, const std::string& text, std::function<void()> fn) {
    auto* group = parent ? parent->getNode(name) : nullptr;
    if (group == nullptr) return;
    if (!text.empty()) screen::label(group, "txt_name", text);
    screen::onTap(group, "btn_red", std::move(fn));
}

}  // namespace arenaui

// ---- GuardGlobalAreanPanel

std::shared_ptr<GuardGlobalAreanPanel> GuardGlobalAreanPanel::new_() {
    // Taken before build, because afterwards the panel counts as open either way. It limits the
    // wiring below to a first opening; a repeated call only redraws.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        arenaui::caption(l, "btn_islands", "", [] {
            gaArena().openIslandPage(1);
        });
        arenaui::caption(l, "btn_rank", "", [] {
            gaArena().openGlobalAreanRankPanel();
        });
        arenaui::caption(l, "btn_report", "", [] {
            gaArena().openGlobalAreanzbPanel();
        });
        arenaui::caption(l, "btn_science", "", [] {
            gaArena().openGlobalAreanKjsPanel();
        });
        arenaui::caption(l, "btn_exchange", "", [] {
            gaArena().openGlobalAreandhPanel();
        });
        arenaui::caption(l, "btn_worship", "", [] {
            gaArena().sendOp(8);
        });
    }
    p->redraw();
    return p;
}

void GuardGlobalAreanPanel::refresh() {
    ifOpen([](GuardGlobalAreanPanel& p) { p.redraw(); });
}

// Works from the controller's data alone, so it can run at any moment: before the first record
// arrives, d is null and the numbers show "-".
void GuardGlobalAreanPanel::redraw() {
    auto& a = gaArena();
    auto* l = layout.get();
    const auto* d = a.getCurData() ? &*a.getCurData() : nullptr;
    screen::label(l, "txt_score", d ? gaOptNum(d->score) : "-");
    screen::label(l, "txt_seg", d ? gaOptNum(d->lv_seg_id) : "-");
    // The main page's record has no rank of its own: the player's place in
    // the list it brings stands in until a reply names the rank.
    long long place = 0;
    // Counts from 1 and stops at the first match, so 0 means the player is not listed. A player
    // found as the third entry gets place 3, which is shown only when the record names no rank.
    if (a.getCurRankData()) {
        const auto& list = *a.getCurRankData();
        for (std::size_t i = 0; i < list.size() && place == 0; ++i)
            if (list[i].uid() == IODefines::instance().uid) place = static_cast<long long>(i + 1);
    }
    screen::label(l, "txt_rank", d && d->rank ? gaOptNum(d->rank) : place > 0 ? arenaui::num(place) : "-");
    const auto [start, end] = a.getCurOpenDate();
    screen::label(l, "txt_week", gaServerDate(start) + " - " + gaServerDate(end));
    // The week's days against today: one whose first day lies ahead has not
    // begun, one whose last day has passed is over as on its closing evening.
    const long long now = ServerClock::instance().getServerTime();
    // The closed state is tested first and wins over the dates. With a start of 100 and an end of
    // 200, a time of 50 is ahead, 100 to 200 is running and 201 is over, provided isOver is false.
    const char* state = a.isOver() || end < now ? "panel_guard_global_arean_txt_over"
                        : start > now          ? "panel_guard_global_arean_txt_ahead"
                                               : "panel_guard_global_arean_txt_running";
    screen::label(l, "txt_state", screen::text(state));
    // An unknown flag counts as not yet worshiped, so the button stays enabled until the data says
    // otherwise.
    const bool worshiped = d && d->worshiped.value_or(false);
    if (auto* w = l->getNode("btn_worship")) {
        if (auto b = w->getChildAs<engine::Button>("btn_red")) b->setEnabled(!worshiped);
    }
    std::vector<arenaui::Row> rows;
    if (a.getCurRankData())
        for (const auto& pl : *a.getCurRankData()) {
            // Stops after the first three players in the order the list arrived; nothing is sorted
            // here. The rows carry no action, so bindRow hides their buttons.
            if (rows.size() >= kGaMainRows) break;
            rows.push_back({pl.name(), "S" + arenaui::num(pl.region()) + "  Lv." + arenaui::num(pl.level()), arenaui::num(pl.score()), "", {}});
        }
    arenaui::fillRows(l->getNode("rank_list"), "rank", rows, GuardGlobalAreanFightPanel::kRow);
}

// ---- GuardGlobalAreanFightPanel

std::shared_ptr<GuardGlobalAreanFightPanel> GuardGlobalAreanFightPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        // The handlers live in the panel's own layout. Capturing the shared pointer there would
        // make the panel hold itself alive, so they capture a weak one and do nothing once the
        // panel has gone.
        std::weak_ptr<GuardGlobalAreanFightPanel> weak = p;
        auto turn = [weak](int by) {
            auto s = weak.lock();
            if (!s) return;
            // Counts from the page of the data now held, not from a counter in the panel, so the
            // page shown changes only when new data arrives. On page 1 the previous button gives 0
            // and sends nothing; there is no upper bound here.
            const int next = s->page() + by;
            if (next >= 1) gaArena().sendOp(2, next);
        };
        arenaui::caption(l, "btn_prev", "", [turn] { turn(-1); });
        arenaui::caption(l, "btn_next", "", [turn] { turn(1); });
        arenaui::caption(l, "btn_collect", "", [weak] {
            auto s = weak.lock();
            if (s) gaArena().sendOp(7, s->page());
        });
        arenaui::caption(l, "btn_info", "", [] { GlobalGuardAreanInfoPanel::new_(); });
        arenaui::caption(l, "btn_back", "", [weak] {
            auto& a = gaArena();
            // The page is stored before the main panel is opened, so the controller already has it
            // when it switches.
            if (auto s = weak.lock()) a.curPageCount = s->page();
            a.openGlobalAreanPanel();
        });
    }
    // The list is made once and kept with the panel. It is tied to rows_, the member that each
    // redraw supplies with new rows.
    if (!p->list_)
        p->list_ = screen::rowListOf<GuardGlobalAreanFightPanel, arenaui::Row>(p->layout.get(), "island_list", kRow, kGaScrollRowWidth, kGaRowStep, p, &GuardGlobalAreanFightPanel::rows_,
                                              [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    p->redraw();
    return p;
}

// Falls back to 1 while no record or no page number is held, so paging and collecting start from
// the first page.
int GuardGlobalAreanFightPanel::page() const {
    auto& a = gaArena();
    return a.getCurData() && a.getCurData()->page ? *a.getCurData()->page : 1;
}

void GuardGlobalAreanFightPanel::refresh() {
    ifOpen([](GuardGlobalAreanFightPanel& p) { p.redraw(); });
}

void GuardGlobalAreanFightPanel::redraw() {
    auto& a = gaArena();
    auto* l = layout.get();
    const auto* d = a.getCurData() ? &*a.getCurData() : nullptr;
    screen::label(l, "txt_page", screen::text("panel_guard_global_arean_txt_page") + " " + arenaui::num(page()));
    screen::label(l, "txt_count", screen::text("panel_guard_global_arean_txt_rob_count") + " " + (d ? gaOptNum(d->rob_count) : "-"));
    screen::label(l, "txt_score", screen::text("panel_guard_global_arean_txt_score") + " " + (d ? gaOptNum(d->score) : "-"));
    // The event line depends on the goods id: without one it is blanked, which also clears the
    // text of an event that has ended. With an id but no count it shows 0.
    const auto eventId = a.getTSGoodsid();
    screen::label(l, "txt_event", eventId ? screen::text("panel_guard_global_arean_txt_event") + " " + arenaui::num(a.getTSGoldCount().value_or(0)) : "");
    std::vector<arenaui::Row> rows;
    const int pg = page();
    if (a.getDYDataList())
        for (const auto& is : *a.getDYDataList()) {
            // An empty owner uid marks a free island. That case is kept apart from the player's
            // own island, which is the only kind left without a button.
            const bool empty = is.uid().empty();
            const bool mine = !empty && gaIsPlayer(is.uid());
            arenaui::Row r{empty ? screen::text("panel_guard_global_arean_txt_free") : is.name(),
                           empty ? "" : "S" + arenaui::num(is.region()) + "  Lv." + arenaui::num(is.level()) + "  " + is.guild_name(),
                           arenaui::num(is.cur_gold()), "", {}};
            if (!mine) {
                // Page, id and owner are copied into the action, because the island list may be
                // replaced before the tap. The request thus names the island as it was drawn. Free
                // and held islands use the same request; for a free one the uid is simply empty.
                const int id = is.id();
                const std::string uid = is.uid();
                r.caption = screen::text(empty ? "panel_guard_global_arean_txt_take" : "panel_guard_global_arean_txt_attack");
                r.action = [pg, id, uid] {
                    gaArena().sendOp(5, pg, id, uid);
                };
            }
            rows.push_back(std::move(r));
        }
    arenaui::showRows(*this, std::move(rows));
}

// ---- GlobalGuardAreanInfoPanel

std::shared_ptr<GlobalGuardAreanInfoPanel> GlobalGuardAreanInfoPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        arenaui::caption(l, "btn_buy", "", [] {
            auto& a = gaArena();
            // The price table also sets the limit: when it has no row for the next purchase, the
            // player gets a message and no request is sent. Redraw uses the same lookup for the
            // button's caption, so the two agree.
            if (!robResourceCostDataLib::getDataById(a.nextPurchase())) return scenekit::toast(scenekit::text("panel_guard_global_arean_txt_35"));
            scenekit::send([](SocketSender& s) { s.ResourceBuy(1); });
        });
        arenaui::caption(l, "btn_refresh", "", [] { scenekit::send([](SocketSender& s) { s.ResourceRefresh(); }); });
        std::weak_ptr<GlobalGuardAreanInfoPanel> weak = p;
        arenaui::caption(l, "btn_ranking", "", [weak] {
            if (auto self = weak.lock()) self->toggle(View::Ranking);
        });
        arenaui::caption(l, "btn_reports", "", [weak] {
            if (auto self = weak.lock()) self->toggle(View::Reports);
        });
        // The page comes without a wait of its own.
        scenekit::send([](SocketSender& s) { s.ResourceData(); });
    }
    if (!p->list_)
        p->list_ = screen::rowListOf<GlobalGuardAreanInfoPanel, arenaui::Row>(p->layout.get(), "enemy_list", GuardGlobalAreanFightPanel::kRow, kGaScrollRowWidth, kGaRowStep, p, &GlobalGuardAreanInfoPanel::rows_,
                                              [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    p->redraw();
    return p;
}

void GlobalGuardAreanInfoPanel::refresh() {
    ifOpen([](GlobalGuardAreanInfoPanel& p) { p.redraw(); });
}

// Pressing the button of the view already shown returns to the opponents. From Ranking, a press on
// ranking gives Opponents and asks for nothing, while a press on reports gives Reports and sends
// its request. The view is set first, since both tests and the redraw read it; the redraw shows
// the data already held without waiting for the reply.
void GlobalGuardAreanInfoPanel::toggle(View v) {
    view = view == v ? View::Opponents : v;
    if (view == View::Ranking) scenekit::send([](SocketSender& s) { s.ResourceRanklist(); });
    if (view == View::Reports) scenekit::send([](SocketSender& s) { s.ResourceReport(); });
    redraw();
}

// The players by resource won, then by donations, each under its heading.
std::vector<arenaui::Row> GlobalGuardAreanInfoPanel::rankingRows() const {
    std::vector<arenaui::Row> rows;
    const auto* r = gaArena().getResourceRankData();
    // Without ranking data the result has no rows at all, not even the headings. Once data is
    // there both headings appear, even over an empty list.
    if (!r) return rows;
    auto add = [&rows](const char* heading, const auto& list, bool donations) {
        rows.push_back({screen::text(heading), "", "", "", {}});
        // The count lives inside the lambda, so places start again at 1 under the second heading.
        int place = 0;
        for (const auto& pl : list.list())
            rows.push_back({arenaui::num(++place) + ".  " + pl.name(),
                            "S" + arenaui::num(pl.region()) + "  Lv." + arenaui::num(pl.level()),
                            arenaui::num(donations ? pl.donate() : pl.score()), "", {}});
    };
    add("panel_guard_global_arean_txt_rank_score", r->scorelist(), false);
    add("panel_guard_global_arean_txt_rank_donate", r->donatelist(), true);
    return rows;
}

// Only a gain needs its sign added: a change of 3 reads "+3", -2 brings its own minus and 0 stays
// "0". Without report data the result is empty, which redraw answers with its notice.
std::vector<arenaui::Row> GlobalGuardAreanInfoPanel::reportRows() const {
    std::vector<arenaui::Row> rows;
    if (const auto* r = gaArena().getResourceReports())
        for (const auto& rep : r->reportlist())
            rows.push_back({rep.name(), screen::text(rep.res() ? "panel_guard_global_arean_txt_report_won" : "panel_guard_global_arean_txt_report_lost"),
                            screen::text("panel_guard_global_arean_txt_rank") + " " + (rep.rankchange() > 0 ? "+" : "") + arenaui::num(rep.rankchange()),
                            "", {}});
    return rows;
}

// Asks for the page again only while the panel is up, so a call made with it closed costs no
// request.
void GlobalGuardAreanInfoPanel::askForPage() {
    if (isOpen()) scenekit::send([](SocketSender& s) { s.ResourceData(); });
}

// Draws the header for every view and then one of three lists. The two switch buttons change their
// captions with the view: the active one offers the way back to the opponents.
void GlobalGuardAreanInfoPanel::redraw() {
    auto& a = gaArena();
    auto* l = layout.get();
    const auto* d = a.getCurData() ? &*a.getCurData() : nullptr;
    screen::label(l, "txt_resource", screen::text("panel_guard_global_arean_txt_resource") + " " + (d ? gaOptNum(d->resourcenum) : "-"));
    screen::label(l, "txt_rank", screen::text("panel_guard_global_arean_txt_rank") + " " + (d ? gaOptNum(d->rank) : "-"));
    screen::label(l, "txt_attempts", screen::text("panel_guard_global_arean_txt_attempts") + " " + (d ? gaOptNum(d->challengnum) : "-"));
    screen::label(l, "txt_bought", screen::text("panel_guard_global_arean_txt_attempts_bought") + " " + (d ? gaOptNum(d->buychanlengnum) : "-"));
    // The price of the next purchase on its button; none left: the plain caption.
    const auto row = robResourceCostDataLib::getDataById(a.nextPurchase());
    screen::label(l, "btn_buy/txt_name",
                  row ? scenekit::text("panel_guard_global_arean_btn_buy_attempt", {static_cast<long long>(row->cost)})
                      : screen::text("panel_guard_global_arean_btn_buy_none"));
    screen::label(l, "btn_ranking/txt_name", screen::text(view == View::Ranking ? "panel_guard_global_arean_btn_opponents" : "panel_guard_global_arean_btn_ranking"));
    screen::label(l, "btn_reports/txt_name", screen::text(view == View::Reports ? "panel_guard_global_arean_btn_opponents" : "panel_guard_global_arean_btn_reports"));
    if (view != View::Opponents) {
        auto rows = view == View::Ranking ? rankingRows() : reportRows();
        // The notice belongs to the reports alone; an empty ranking blanks it. The test must come
        // before the rows are moved into showRows, since a moved-from vector says nothing reliable
        // about what it held.
        screen::label(l, "txt_empty", rows.empty() && view == View::Reports ? screen::text("panel_guard_global_arean_txt_report_none") : "");
        return arenaui::showRows(*this, std::move(rows));
    }
    // Clears the notice that an empty report view may have left behind.
    screen::label(l, "txt_empty", "");
    std::vector<arenaui::Row> rows;
    for (const auto& e : a.getEnemyList()) {
        // The attack sends the uid and rank that were on screen when the row was drawn. Both are
        // copied, so the action does not depend on the enemy list staying in place.
        const std::string uid = e.uid();
        const int rank = e.rank();
        rows.push_back({e.name(), "Lv." + arenaui::num(e.level()) + "  " + screen::text("panel_guard_global_arean_txt_power") + " " + arenaui::num(e.power()),
                        screen::text("panel_guard_global_arean_txt_rank") + " " + arenaui::num(rank),
                        screen::text("panel_guard_global_arean_txt_attack"), [uid, rank] {
                            scenekit::send([&](SocketSender& s) { s.ResourceAttack(uid, rank); });
                        }});
    }
    arenaui::showRows(*this, std::move(rows));
}

// ---- GuardGlobalAreanPRank

std::shared_ptr<GuardGlobalAreanPRank> GuardGlobalAreanPRank::new_() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!p->list_)
        p->list_ = screen::rowListOf<GuardGlobalAreanPRank, arenaui::Row>(
            p->layout.get(), "rank_list", GuardGlobalAreanFightPanel::kRow, kGaScrollRowWidth, kGaRowStep, p,
            &GuardGlobalAreanPRank::rows_, [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    p->redraw();
    return p;
}

void GuardGlobalAreanPRank::refresh() {
    ifOpen([](GuardGlobalAreanPRank& p) { p.redraw(); });
}

void GuardGlobalAreanPRank::redraw() {
    auto& a = gaArena();
    const auto* d = a.getCurData() ? &*a.getCurData() : nullptr;
    screen::label(layout.get(), "txt_my",
                  screen::text("panel_guard_global_arean_txt_score") + " " + (d ? gaOptNum(d->score) : "-") + "   " +
                      screen::text("panel_guard_global_arean_txt_rank") + " " + (d ? gaOptNum(d->rank) : "-"));
    std::vector<arenaui::Row> rows;
    if (a.getCurRankData()) {
        int place = 0;
        // The place is the position in the list as received, counted from 1. The player's own line
        // above takes its rank from the record instead, so it can read "-" while the list is
        // already filled.
        for (const auto& pl : *a.getCurRankData())
            rows.push_back({arenaui::num(++place) + ".  " + pl.name(), "S" + arenaui::num(pl.region()) + "  Lv." + arenaui::num(pl.level()),
                            arenaui::num(pl.score()), "", {}});
    }
    arenaui::showRows(*this, std::move(rows));
}

// ---- GuardGlobalAreanZBPanel

namespace {

// A report's row: the attacker, the gold, the day and the mark of a defence held.
void bindReport(LayoutNode& row, const arenaui::Report& r, int) {
    screen::label(&row, "txt_name", r.name);
    screen::label(&row, "txt_1", r.line);
    screen::label(&row, "txt_2", r.gold);
    screen::label(&row, "txt_4", r.date);
    screen::label(&row, "txt_5", r.win);
    // Report rows have nothing to press, so the layout's flag and button are hidden whenever a row
    // is bound.
    if (auto f = row.getChild("flag")) f->setVisible(false);
    if (auto btn = row.getChild("btn_red")) btn->setVisible(false);
}

}  // namespace

std::shared_ptr<GuardGlobalAreanZBPanel> GuardGlobalAreanZBPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        arenaui::caption(p->layout.get(), "btn_share", "", [] {
            auto& a = gaArena();
            // Nothing fought in the contest yet: the player is told rather than left waiting.
            if (!a.battleId || a.battleId->empty()) return scenekit::toast(scenekit::text("panel_guard_global_arean_txt_share_none"));
            a.shareBattle();
        });
        // The reports and the chat of the contest.
        scenekit::send([](SocketSender& s) { s.RobGoldChatOp(0); });
    }
    if (!p->list_)
        p->list_ = screen::rowListOf<GuardGlobalAreanZBPanel, arenaui::Report>(p->layout.get(), "report_list", kRow, kGaReportWidth, kGaReportStep, p, &GuardGlobalAreanZBPanel::rows_,
                                              bindReport);
    p->redraw();
    return p;
}

void GuardGlobalAreanZBPanel::refresh() {
    ifOpen([](GuardGlobalAreanZBPanel& p) { p.redraw(); });
}

void GuardGlobalAreanZBPanel::redraw() {
    auto& a = gaArena();
    std::vector<arenaui::Report> rows;
    // The outcome is told from the defender's side, while att_win speaks for the attacker. A
    // report with att_win set and rob_gold 300 reads as lost gold, 300, with no mark; with att_win
    // unset it reads as held and carries the win mark.
    for (const auto& b : a.getCurzbData().zbList)
        rows.push_back({b.att_name(), "S" + arenaui::num(b.att_region()) + "  Lv." + arenaui::num(b.att_level()),
                        screen::text(b.att_win() ? "panel_guard_global_arean_txt_lost_gold" : "panel_guard_global_arean_txt_held") +
                            " " + arenaui::num(b.rob_gold()),
                        gaServerDate(b.time()), b.att_win() ? "" : screen::text("panel_guard_global_arean_txt_win")});
    // Read before the rows are moved away below, as the emptiness test needs them intact.
    screen::label(layout.get(), "txt_empty", rows.empty() ? screen::text("panel_guard_global_arean_txt_no_report") : "");
    arenaui::showRows(*this, std::move(rows));
}

// ---- GuardGloablAreanKJPanel

namespace {

// A science of the resource contest as the player reads it: its table's
// name, else "Science <id>" for one the tables do not hold.
std::string gaScienceName(int scienceId) {
    const auto row = robResourceScienceDataLib::getItemById(scienceId);
    return row && !row->name.empty() ? row->name : screen::text("panel_guard_global_arean_txt_science") + " " + arenaui::num(scienceId);
}

}  // namespace

std::shared_ptr<GuardGloablAreanKJPanel> GuardGloablAreanKJPanel::new_() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!p->list_)
        p->list_ = screen::rowListOf<GuardGloablAreanKJPanel, arenaui::Row>(p->layout.get(), "science_list", GuardGlobalAreanFightPanel::kRow, kGaScrollRowWidth, kGaRowStep, p, &GuardGloablAreanKJPanel::rows_,
                                              [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    p->redraw();
    return p;
}

void GuardGloablAreanKJPanel::updateCurKjList() {
    ifOpen([](GuardGloablAreanKJPanel& p) { p.redraw(); });
}

// Lists the sciences in the order the data gives them, and stays empty until that data is held.
// The button sends nothing itself: it opens the donation dialog, which makes the request.
void GuardGloablAreanKJPanel::redraw() {
    auto& a = gaArena();
    std::vector<arenaui::Row> rows;
    if (const auto* s = a.getCurKjsData())
        for (const auto& sc : s->gamescience()) {
            // A row's donation is made in its science's dialog.
            const int id = sc.scienceid();
            rows.push_back({gaScienceName(id),
                            screen::text("panel_guard_global_arean_txt_exp") + " " + arenaui::num(sc.scienceexp()),
                            arenaui::num(sc.donatenum()), screen::text("panel_guard_global_arean_btn_donate"),
                            [id] { GuardGlobalAreanKjBuyPanel::new_(id); }});
        }
    arenaui::showRows(*this, std::move(rows));
}

// ---- GuardGlobalAreanKjBuyPanel

std::shared_ptr<GuardGlobalAreanKjBuyPanel> GuardGlobalAreanKjBuyPanel::new_(int scienceId) {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set on every call, not just the first, and before the redraw that reads it. An open dialog
    // can thus be turned to another science, and the button wired once still donates to the right
    // one because it reads the id at the tap.
    p->scienceId_ = scienceId;
    if (!wasOpen) {
        std::weak_ptr<GuardGlobalAreanKjBuyPanel> weak = p;
        arenaui::caption(p->layout.get(), "btn_donate", "", [weak] {
            auto s = weak.lock();
            if (!s) return;
            // The donation upgrades the science from the level its table row stands at.
            const int id = s->scienceId_;
            const auto row = robResourceScienceDataLib::getItemById(id);
            // A science without a table row is sent with level 0.
            const int level = row ? row->level : 0;
            scenekit::send([id, level](SocketSender& q) { q.ResourceUpscience(GuardGloablAreanKJPanel::kDonationKind, id, level); });
        });
    }
    // Reopening the dialog, perhaps on another science, must not keep the level-up note of an
    // earlier donation.
    screen::label(p->layout.get(), "txt_levelup", "");
    p->redraw();
    return p;
}

void GuardGlobalAreanKjBuyPanel::refresh() {
    ifOpen([](GuardGlobalAreanKjBuyPanel& p) { p.redraw(); });
}

// Follows up a donation: the old note is cleared, the held figures are redrawn and the sciences
// are asked for again. Because it clears the note, showParticial has to run after it for the same
// donation, or the new note would be wiped at once.
void GuardGlobalAreanKjBuyPanel::updateCurPanel() {
    if (!isOpen()) return;
    // The level-up note is this donation's: one that gains no level shows none.
    ifOpen([](GuardGlobalAreanKjBuyPanel& p) { screen::label(p.layout.get(), "txt_levelup", ""); });
    refresh();
    scenekit::send([](SocketSender& s) { s.ResourceScience(); });
}

void GuardGlobalAreanKjBuyPanel::showParticial() {
    ifOpen([](GuardGlobalAreanKjBuyPanel& p) {
        screen::label(p.layout.get(), "txt_levelup", screen::text("panel_guard_global_arean_txt_levelup"));
    });
}

// Joins two sources: the level comes from the science table, the experience and donations from the
// contest's data. Either may lack this science, and its figures then read "-".
void GuardGlobalAreanKjBuyPanel::redraw() {
    auto& a = gaArena();
    auto* l = layout.get();
    const auto row = robResourceScienceDataLib::getItemById(scienceId_);
    // Points into the controller's science data, so it is good only for the length of this draw
    // and must not be stored.
    const msg::ResourceScince* held = nullptr;
    if (const auto* s = a.getCurKjsData())
        for (const auto& sc : s->gamescience())
            if (sc.scienceid() == scienceId_) {
                held = &sc;
                break;
            }
    screen::label(l, "txt_name", gaScienceName(scienceId_));
    screen::label(l, "txt_level", screen::text("panel_guard_global_arean_txt_level") + " " + (row ? arenaui::num(row->level) : "-"));
    screen::label(l, "txt_exp", screen::text("panel_guard_global_arean_txt_exp") + " " + (held ? arenaui::num(held->scienceexp()) : "-"));
    screen::label(l, "txt_donations", screen::text("panel_guard_global_arean_txt_donations") + " " + (held ? arenaui::num(held->donatenum()) : "-"));
}

// ---- GuardGlobalAreanDHPanel

std::shared_ptr<GuardGlobalAreanDHPanel> GuardGlobalAreanDHPanel::new_() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!p->list_)
        p->list_ = screen::rowListOf<GuardGlobalAreanDHPanel, arenaui::Row>(
            p->layout.get(), "goods_list", GuardGlobalAreanFightPanel::kRow, kGaScrollRowWidth, kGaRowStep, p,
            &GuardGlobalAreanDHPanel::rows_, [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    p->redraw();
    return p;
}

void GuardGlobalAreanDHPanel::refreshNumber() {
    ifOpen([](GuardGlobalAreanDHPanel& p) { p.redraw(); });
}

// Asks for the shop's data again only after a result of 0 and while the shop is open; other
// results change nothing here.
void GuardGlobalAreanDHPanel::Wind_Words(int res) {
    if (res == 0 && isOpen())
        scenekit::send([](SocketSender& s) { s.ResourceExchangeenter(); });
}

// Combines the shop table, which supplies the goods and prices, with the counts already bought,
// which come from the controller.
void GuardGlobalAreanDHPanel::redraw() {
    auto& a = gaArena();
    const auto* d = a.getCurData() ? &*a.getCurData() : nullptr;
    screen::label(layout.get(), "txt_resource",
                  screen::text("panel_guard_global_arean_txt_resource") + " " + (d ? gaOptNum(d->resourcenum) : "-"));
    std::vector<robResourceShopDataLib::Ptr> goods;
    for (const auto& [id, row] : robResourceShopDataLib::getShopData())
        if (row && row->enable == 1) goods.push_back(row);
    // Sorts by the table's order value and settles ties by id, which gives a fixed sequence. Goods
    // 5, 9 and 3 with the order values 2, 1 and 2 are listed as 9, 3, 5.
    std::stable_sort(goods.begin(), goods.end(), [](const auto& x, const auto& y) {
        return x->order != y->order ? x->order < y->order : x->id < y->id;
    });
    std::vector<arenaui::Row> rows;
    for (const auto& g : goods) {
        const int id = g->id;
        // The table's own name goes first; goods without one are named after the item they give.
        const std::string name = !g->name.empty() ? g->name : dropShownName(g->itemType, g->itemId);
        const int bought = a.getCurdhServerCountByid(id);
        // A count below 1 is still shown as "x1". The limit is added only when it is above 0: two
        // bought with a limit of 5 reads "2/5", and without a limit just "2".
        rows.push_back({name + " x" + arenaui::num(std::max(1, g->count)),
                        screen::text("panel_guard_global_arean_txt_bought") + " " + arenaui::num(bought) +
                            (g->countLimit > 0 ? "/" + arenaui::num(g->countLimit) : std::string()),
                        arenaui::num(g->saleValue), screen::text("panel_guard_global_arean_txt_buy"), [id] {
                            scenekit::send([id](SocketSender& s) { s.ResourceExchange(id, 1); });
                        }});
    }
    arenaui::showRows(*this, std::move(rows));
}

// ---- the resource contest's dialogs

void GuardGlobalAreanClearPanel::new_() { Alerts::instance().alertOK(screen::text("panel_guard_global_arean_txt_clear"), [] {}); }

// Pure notice: its OK runs an empty callback, so closing it sends nothing.
void GuardGlobalAreanEndPanel::new_() { Alerts::instance().alertOK(screen::text("panel_guard_global_arean_txt_end"), [] {}); }

// The purchase number serves only to look up the price in the question. Confirming sends the same
// request as the buy button of the opponents page, whatever that number is.
void GuardGlobalAreanBuyAttacksPanel::new_(int purchase) {
    const auto row = robResourceCostDataLib::getDataById(purchase);
    const long long cost = row ? row->cost : 0;
    Alerts::instance().alertNormal(scenekit::text("panel_guard_global_arean_txt_buy_attack", {cost}),
                                   [] { scenekit::send([](SocketSender& s) { s.ResourceBuy(1); }); });
}

}  // namespace kh
