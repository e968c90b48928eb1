/*
 * Gives the cross-server war its own panels, most of them on the camp war's layouts and filled by
 * the warpanels helpers. The notices are drawn once from their arguments, the reports and rewards
 * once from stored data. The ranking stays live: a fresh opening sends two requests, for players
 * and for camps, and each reply stores its part and redraws. Its trustee button sends a request
 * too, and the button's label follows the state in GlobalCampBattleSystem whenever refreshTG runs.
 */
#include "app/mapwars/screens/GlobalCampPanels.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"

namespace kh {

namespace {

std::string globalPanelNum(long long v) { return std::to_string(v); }

}  // namespace

std::shared_ptr<GlobalCampBattleRandomCampPanel> GlobalCampBattleRandomCampPanel::open(int camp) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("ui_globalCampBattle_randomCamp_title"));
    // The camp's name is looked up first and then set into the description, so camp 3 uses the
    // text panel_personinf_txt_camp_3.
    warui::label(r, "txt_desc", warui::text("ui_globalCampBattle_randomCamp_desc",
                                            {warui::text("panel_personinf_txt_camp_" + globalPanelNum(camp))}));
    warpanels::closeOnOk(p);
    return p;
}

std::shared_ptr<GlobalCampBattleDeadMsgPanel> GlobalCampBattleDeadMsgPanel::open(int lost, const std::string& opponent) {
    auto p = build(CampBattleDeadMsgPanel::kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    warpanels::fillDeadMsg(p->layout.get(), lost, opponent);
    warpanels::closeOnOk(p);
    return p;
}

std::shared_ptr<GlobalCampBattleOverPanel> GlobalCampBattleOverPanel::open(const msg::DseBattleStart& pkg) {
    auto p = build(CampBattleOverPanel::kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    warpanels::fillBattleOver(p->layout.get(), pkg);
    warpanels::closeOnOk(p);
    return p;
}

std::shared_ptr<GlobalCampBattleEndPanel> GlobalCampBattleEndPanel::open(const msg::DseCenterCampBattleResult& pkg) {
    auto p = build(CampBattleEndPanel::kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    warpanels::fillEnd(p->layout.get(), {pkg.attacknum(), pkg.defendnum(), pkg.killnum(), pkg.occupynum(), pkg.rank()});
    warpanels::closeOnOk(p);
    return p;
}

std::shared_ptr<GlobalCampBattleReportListPanel> GlobalCampBattleReportListPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("ui_campBattle_zhanbao"));
    auto& w = GlobalCampBattleSystem::instance();
    // Kind 0 asks for the reports of all kinds. This panel has no tabs or rows: the reports are
    // joined into one label, each ending in a line break.
    const auto list = w.getBattleReportList(0);
    std::string lines;
    for (const auto& rep : list) {
        lines += campwar::reportText(warui::text("panel_campBattle_report_" + globalPanelNum(rep.id)), rep) + "\n";
    }
    warui::label(r, "txt_1", list.empty() ? warui::text("panel_campBattle_report_none") : lines);
    return p;
}

std::shared_ptr<GlobalCampBattleRewardListPanel> GlobalCampBattleRewardListPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("ui_globalCampBattle_RewardPanel_title"));
    const auto row = GlobalCampBattleBaseDataLib::getData();
    // Without a table row the label is emptied rather than left with the layout's own text.
    warui::label(r, "txt_1", row ? row->rankreward : std::string());
    return p;
}

std::shared_ptr<GlobalCampBattleRankListPanel> GlobalCampBattleRankListPanel::open(int tab) {
    // Taken before build(), which would make the panel count as open. On a panel already open, the
    // call just changes the tab and redraws, with no second set of handlers or requests.
    const bool fresh = !isOpen();
    auto p = warpanels::openRanking(build(CampBattleRankListPanel::kLayout), fresh, tab, [] {
        // The centre is read inside the lambda because openRanking takes a plain function pointer,
        // which allows no captures.
        const int centre = static_cast<int>(GlobalCampBattleSystem::instance().getCenterId());
        scenekit::send([centre](SocketSender& s) { s.globalCampBattleRankList(centre); });
    });
    if (!p) return p;
    // Blank until updateTime next writes the war's time.
    warui::label(p->layout.get(), "txt_time", "");
    if (fresh) {
        // The camps of the player's centre, as the server ranks them now.
        const int centre = static_cast<int>(GlobalCampBattleSystem::instance().getCenterId());
        scenekit::send([centre](SocketSender& s) { s.globalCampBattleCampRank(centre); });
    }
    if (fresh)
        warui::onTap(p->layout.get(), "btn_tg/btn", [] {
            // Read at the press and not when the button is bound, so each press asks for the
            // opposite of the state at that moment: on sends false, off sends true.
            const bool on = GlobalCampBattleSystem::instance().getTrusee();
            scenekit::send([on](SocketSender& s) { s.globalCampBattleSetTrustee(!on); });
        });
    // Runs on every opening, since the shared layout's switch has to be shown and labelled here.
    refreshTG();
    return p;
}

// The label names what a press will do, not the present state: while the trustee is on, it shows
// the "off" text. Does nothing when the panel is closed.
void GlobalCampBattleRankListPanel::refreshTG() {
    ifOpen([](GlobalCampBattleRankListPanel& p) {
        const bool on = GlobalCampBattleSystem::instance().getTrusee();
        warui::show(p.layout.get(), "btn_tg", true);
        warui::label(p.layout.get(), "btn_tg/txt_name",
                     warui::text(on ? "ui_globalCampBattle_RankPanel_tg_off" : "ui_globalCampBattle_RankPanel_tg_on"));
    });
}

void GlobalCampBattleRankListPanel::updateRankList(const msg::DseRankList& pkg) {
    auto p = panel();
    if (!p) return;
    p->players.assign(pkg.data().list().begin(), pkg.data().list().end());
    p->redraw();
}

// Kept apart from the war state's own ranking, which it replaces in redraw() from now on.
void GlobalCampBattleRankListPanel::refreshCampRankPanel(std::vector<msg::CampData> camps) {
    auto p = panel();
    if (!p) return;
    p->centreCamps = std::move(camps);
    p->redraw();
}

void GlobalCampBattleRankListPanel::updateTime(const std::string& text, long long left) {
    if (auto p = panel()) warpanels::drawRankTime(p->layout.get(), text, left);
}

void GlobalCampBattleRankListPanel::redraw() {
    auto& w = GlobalCampBattleSystem::instance();
    // Until the centre's ranking arrives, the camps of the stored war state stand in. An empty
    // ranking still counts as arrived and leaves the camp rows blank.
    const auto camps = centreCamps ? *centreCamps : w.generalCampRankList();
    warpanels::drawRankRows(layout.get(), tab, camps, players, CampBattleRankListPanel::kRows);
}

}  // namespace kh
