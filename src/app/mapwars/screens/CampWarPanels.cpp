/*
 * Fills the camp war's notices, ranking, reports and rules from server replies and from
 * CampBattleSystem. The functions in warpanels work on a bare layout and passed-in data, so panels
 * of another war with the same node names can use them too. The panel classes below build a
 * layout, call these helpers and keep just the selected tab and the received merit list. For the
 * ranking and the reports, tab buttons are bound only on a fresh opening, while the rows are drawn
 * on each.
 */
#include "app/mapwars/screens/CampWarPanels.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "engine/Pressable.h"

namespace kh {

namespace {

using warui::label;
using warui::text;

std::string panelNum(long long v) { return std::to_string(v); }

using warpanels::closeOnOk;

}  // namespace

namespace warpanels {

// Each of the rows is written on every call, with an empty line where the chosen list has ended.
// That wipes text left by the other tab: after five players, a switch to three camps blanks rows 4
// and 5. Camps are numbered by their position in the list, players by the rank the server sent, so
// a player list need not start at 1.
void drawRankRows(LayoutNode* r, int tab, const std::vector<msg::CampData>& camps, const std::vector<msg::RankPlayer>& players,
                  std::size_t rows) {
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string row = "row_" + panelNum(static_cast<long long>(i + 1));
        std::string line;
        if (tab == 1 && i < camps.size()) {
            const auto& c = camps[i];
            line = panelNum(static_cast<long long>(i + 1)) + ". " + text("ui_campBattle_campTitle" + panelNum(c.campid())) + "  " +
                   text("ui_campBattle_resTitle") + " " + panelNum(c.resource()) + "  " + text("ui_campBattle_portTitle") + " " +
                   panelNum(campwar::shownPortCount(c.portlist_size()));
        } else if (tab == 2 && i < players.size()) {
            const auto& pl = players[i];
            line = panelNum(pl.rank()) + ". " + pl.name() + "  " + panelNum(pl.score());
        }
        label(r, row, line);
    }
}

// Only the sign of `left` matters here: -1 reads as no war, 0 as running, and 90 puts the
// ready-made `text_` into the countdown line. The underscore keeps the parameter from hiding the
// text() function used in the body.
void drawRankTime(LayoutNode* r, const std::string& text_, long long left) {
    const std::string line = left < 0 ? text("panel_campBattle_rank_noWar")
                             : left == 0 ? text("panel_campBattle_rank_running")
                                         : text("panel_campBattle_rank_startIn", {text_});
    label(r, "txt_time", line);
}

void labelRanking(LayoutNode* r) {
    label(r, "txt_title", text("ui_mainWorld_rank"));
    label(r, "btn_tab1/txt_name", text("panel_campBattle_rank_tab1"));
    label(r, "btn_tab2/txt_name", text("panel_campBattle_rank_tab2"));
}

// Takes a plain function pointer, so a caller can pass a static function or a lambda without
// captures, but nothing bound to one panel object.
void bindOk(LayoutNode* r, void (*close)()) {
    warui::label(r, "btn_ok/txt_name", text("panel_campBattle_ok"));
    warui::onTap(r, "btn_ok/btn_red", close);
}

void fillDeadMsg(LayoutNode* r, int lost, const std::string& opponent) {
    label(r, "txt_title", text("panel_campBattle_dead_title"));
    label(r, "txt_desc", text("panel_campBattle_dead_desc", {opponent, static_cast<long long>(lost)}));
}

void fillBattleOver(LayoutNode* r, const msg::DseBattleStart& pkg) {
    // The star count alone decides the outcome: 0 is a loss, 1 or more a win.
    const bool won = pkg.star() > 0;
    label(r, "txt_title", text(won ? "panel_campBattle_over_win" : "panel_campBattle_over_lose"));
    label(r, "txt_enemy", pkg.deftac().name());
    label(r, "txt_morale", text("panel_campBattle_over_morale", {static_cast<long long>(pkg.campbattle().morale())}));
    label(r, "txt_target", text("panel_campBattle_over_targetMorale", {static_cast<long long>(pkg.campbattle().targetmorale())}));
}

void fillEnd(LayoutNode* r, const WarSummary& s) {
    label(r, "txt_title", text("panel_campBattle_end_title"));
    label(r, "txt_attack", text("panel_campBattle_end_attack", {static_cast<long long>(s.attack)}));
    label(r, "txt_defend", text("panel_campBattle_end_defend", {static_cast<long long>(s.defend)}));
    label(r, "txt_kill", text("panel_campBattle_end_kill", {static_cast<long long>(s.kill)}));
    label(r, "txt_occupy", text("panel_campBattle_end_occupy", {static_cast<long long>(s.occupy)}));
    label(r, "txt_rank", text("panel_campBattle_end_rank", {static_cast<long long>(s.rank)}));
}

// A report's id picks its text, and reportText fills that text in from the report. Rows past the
// end of the list are blanked, and txt_empty is cleared again as soon as there is a report.
void drawReportRows(LayoutNode* r, const std::vector<campwar::Report>& list, std::size_t rows) {
    for (std::size_t i = 0; i < rows; ++i) {
        std::string line;
        if (i < list.size()) line = campwar::reportText(text("panel_campBattle_report_" + panelNum(list[i].id)), list[i]);
        label(r, "row_" + panelNum(static_cast<long long>(i + 1)), line);
    }
    label(r, "txt_empty", list.empty() ? text("panel_campBattle_report_none") : "");
}

void bindReportTabs(LayoutNode* r, std::function<void(int)> select) {
    for (int k = 0; k < 4; ++k) {
        label(r, "btn_tab" + panelNum(k) + "/txt_name", text("panel_campBattle_report_tab" + panelNum(k)));
        // Each button keeps its own copy of `select` and `k`, as both are gone from the stack by
        // the time of a press.
        warui::onTap(r, "btn_tab" + panelNum(k) + "/btn", [select, k] { select(k); });
    }
}

// Every call sets all four tabs, so the one shown before is switched on again: for kind 2, tabs 0,
// 1 and 3 are enabled and 2 is disabled. A tab whose node is missing or is no Pressable is
// skipped.
void showReportTab(LayoutNode* r, int kind, const std::vector<campwar::Report>& list, std::size_t rows) {
    drawReportRows(r, list, rows);
    // The tab shown stands out, switched off: with no reports every tab reads
    // the same line, and the tabs alone tell which selection it is.
    for (int t = 0; t < 4; ++t)
        if (auto b = std::dynamic_pointer_cast<engine::Pressable>(r->findPath("btn_tab" + panelNum(t) + "/btn")))
            b->setEnabled(t != kind);
}

}  // namespace warpanels

// ---- defeat notice

std::shared_ptr<CampBattleDeadMsgPanel> CampBattleDeadMsgPanel::open(int lost, const std::string& opponent) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    warpanels::fillDeadMsg(p->layout.get(), lost, opponent);
    closeOnOk(p);
    return p;
}

// ---- a fought battle

std::shared_ptr<CampBattleOverPanel> CampBattleOverPanel::open(const msg::DseBattleStart& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    warpanels::fillBattleOver(p->layout.get(), pkg);
    closeOnOk(p);
    return p;
}

// ---- end of the war

std::shared_ptr<CampBattleEndPanel> CampBattleEndPanel::open(const msg::DseCampBattleResult& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The values go in by position and must keep WarSummary's order: attack, defend, kill, occupy,
    // rank.
    warpanels::fillEnd(p->layout.get(), {pkg.attacknum(), pkg.defendnum(), pkg.killnum(), pkg.occupynum(), pkg.rank()});
    closeOnOk(p);
    return p;
}

// ---- ranking

std::shared_ptr<CampBattleRankListPanel> CampBattleRankListPanel::open(int tab) {
    // Must be read before build(), after which the panel counts as open. If it were wrongly true,
    // the buttons would be bound and the list requested again.
    const bool fresh = !isOpen();
    auto p = warpanels::openRanking(build(kLayout), fresh, tab, [] {
        scenekit::send([](SocketSender& s) { s.GetRankList(7, CampBattleSystem::ownCamp()); });
    });
    // The trustee switch is the cross-server war's.
    if (p) warui::show(p->layout.get(), "btn_tg", false);
    return p;
}

void CampBattleRankListPanel::updateTime(const std::string& text_, long long left) {
    if (auto p = panel()) warpanels::drawRankTime(p->layout.get(), text_, left);
}

// Replaces the stored list rather than adding to it, and redraws whichever tab is selected. A
// reply that comes after the panel was closed is dropped.
void CampBattleRankListPanel::addItemToList(const msg::DseRankList& pkg) {
    auto p = panel();
    if (!p) return;
    p->players.assign(pkg.data().list().begin(), pkg.data().list().end());
    p->redraw();
}

void CampBattleRankListPanel::redraw() {
    auto* r = layout.get();
    auto& w = CampBattleSystem::instance();
    // The camps are fetched on each redraw, while the players are the copy kept from the last
    // reply, empty until then.
    const auto camps = w.generalCampRankList();
    warpanels::drawRankRows(r, tab, camps, players, kRows);
}

// ---- reports

std::shared_ptr<CampBattleReportListPanel> CampBattleReportListPanel::open() {
    const bool fresh = !isOpen();
    return warpanels::openReports(build(kLayout), fresh);
}

void CampBattleReportListPanel::select(int k) {
    // Kept so that open() on a panel already showing draws this tab again instead of going back to
    // tab 0.
    kind = k;
    auto& w = CampBattleSystem::instance();
    warpanels::showReportTab(layout.get(), k, w.getBattleReportList(k), kRows);
}

// ---- rules

std::shared_ptr<ChristmasTreeDesPanel> ChristmasTreeDesPanel::open(int index) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->index = index;
    label(p->layout.get(), "txt_title", text("panel_oilfiled_txt_btn_1"));
    label(p->layout.get(), "txt_1", text("panel_ChristmasTreeDesPanel_desc_" + panelNum(index)));
    return p;
}

}  // namespace kh
