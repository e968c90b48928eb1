/*
 * Draws the camp war's standings by resources from the state held in CampBattleSystem. The panel
 * keeps no figures of its own: each redraw reads the ranking, the shares and the player's score
 * anew, so it shows whatever state was stored last. ask() only raises the flag and sends the
 * request; it opens nothing itself.
 */
#include "app/mapwars/screens/CampResourcePanel.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/screens/WarScreenKit.h"

namespace kh {

namespace {

std::string resourceNum(long long n) { return std::to_string(n); }

}  // namespace

std::shared_ptr<ResourceCountPanel> ResourceCountPanel::open() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "btn_ok/txt_name", warui::text("panel_campBattle_ok"));
    warui::onTap(r, "btn_ok/btn_red", [] { close(); });
    p->redraw();
    return p;
}

void ResourceCountPanel::ask() {
    // Raised before the request leaves, so the reply finds it set however soon it comes.
    ifOpen = true;
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.getCampBattleData(); });
}

void ResourceCountPanel::redraw() {
    auto* r = layout.get();
    auto& w = CampBattleSystem::instance();
    warui::label(r, "txt_title", warui::text("panel_ResourceCountPanel_title"));
    warui::label(r, "txt_head/txt_camp", warui::text("ui_campBattle_campTitle"));
    warui::label(r, "txt_head/txt_res", warui::text("panel_ResourceCountPanel_resource"));
    warui::label(r, "txt_head/txt_share", warui::text("panel_ResourceCountPanel_share"));
    warui::label(r, "txt_head/txt_port", warui::text("panel_ResourceCountPanel_ports"));
    const auto camps = w.generalCampRankList();
    // Worked out from the same copy of the list, so shares[i] belongs to camps[i] in the loop
    // below.
    const auto shares = campwar::resourceShares(camps);
    const int own = CampBattleSystem::ownCamp();
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "row_" + resourceNum(i + 1);
        // With two camps in the list, row_3 is hidden and skipped before camps or shares could be
        // read past their end.
        const bool has = i < static_cast<int>(camps.size());
        warui::show(r, row, has);
        if (!has) continue;
        const auto& c = camps[static_cast<std::size_t>(i)];
        const std::string name = warui::text("ui_campBattle_campTitle" + resourceNum(c.campid()));
        // Both texts take the same two values, the place counted from 1 and the camp's name; only
        // the wording differs for the player's own camp.
        warui::label(r, row + "/txt_camp",
                     warui::text(c.campid() == own ? "panel_ResourceCountPanel_own" : "panel_ResourceCountPanel_camp",
                                 {static_cast<long long>(i + 1), name}));
        warui::label(r, row + "/txt_res", resourceNum(c.resource()));
        warui::label(r, row + "/txt_share", resourceNum(shares[static_cast<std::size_t>(i)]) + "%");
        warui::label(r, row + "/txt_port", resourceNum(campwar::shownPortCount(c.portlist_size())));
    }
    warui::label(r, "txt_score",
                 warui::text("panel_ResourceCountPanel_score", {static_cast<long long>(w.getCampbattlescore())}));
}

}  // namespace kh
