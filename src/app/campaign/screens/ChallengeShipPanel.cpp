/*
 * Builds the armada challenge's panel and fills it from ChallengeShipSystem, which holds the data;
 * the panel itself keeps only its list. open wires a new panel once and returns an already open
 * one redrawn. The buttons only call the system, and the ranking rows are read from it as they are
 * bound.
 */
#include "app/campaign/screens/ChallengeShipPanel.h"

#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

namespace {
ChallengeShipSystem& armada() { return ChallengeShipSystem::instance(); }
// Counts 0 until a ranking is stored, so its data is not read before it exists.
int rankCount() {
    auto& a = armada();
    return a.pkgRankListdata.has() ? a.pkgRankListdata->data().list_size() : 0;
}
}  // namespace

std::shared_ptr<ChallengeShipPanel> ChallengeShipPanel::open() {
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    pvescreen::onTap(p->layout.get(), "btn_fight/btn_red", [] {
        armada().fight();
    });
    pvescreen::onTap(p->layout.get(), "btn_rank/btn_red", [] {
        armada().socketRankList();
    });
    p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, rankCount, [](LayoutNode& row, int i) {
        // Rows count from 1 and ranking entries from 0: row 1 reads list(0). The count is taken
        // anew, so a row past the end of a shorter ranking is left as it is.
        if (i < 1 || i > rankCount()) return;
        const auto& r = armada().pkgRankListdata->data().list(i - 1);
        pvescreen::label(&row, "txt_name", std::to_string(r.rank()) + ". " + r.name());
        pvescreen::label(&row, "txt_desc", pvescreen::text("panel_challengeship_damage", {r.dmg()}));
        pvescreen::show(&row, "btn_red", false);
    });
    p->redraw();
    return p;
}

void ChallengeShipPanel::redraw() {
    auto& a = armada();
    // Null until the challenge's data is there; every number below then falls back to 0.
    const auto* d = a.getData();
    auto* root = layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_challengeship_title"));
    pvescreen::label(root, "txt_times", pvescreen::text("panel_challengeship_times", {static_cast<long long>(d ? d->canchallengetimes() : 0)}));
    pvescreen::label(root, "txt_free", pvescreen::text("panel_challengeship_free", {static_cast<long long>(d ? d->canfreetimes() : 0)}));
    pvescreen::label(root, "txt_damage", pvescreen::text("panel_challengeship_damage", {d ? d->totaldmgnum() : std::string("0")}));
    pvescreen::label(root, "txt_gold", pvescreen::text("panel_challengeship_gold", {d ? d->totalgold() : std::string("0")}));
    pvescreen::label(root, "txt_rank", pvescreen::text("panel_challengeship_rank", {static_cast<long long>(d ? d->rank() : 0)}));
    // A paid attempt names its gems on the button that takes them.
    const long long price = d && d->canchallengetimes() > 0 ? d->usecash() : 0;
    // With attempts left and usecash at 50, the button shows the priced text with 50. With no
    // attempts left, or a usecash of 0, it shows the plain text.
    pvescreen::label(root, "btn_fight/txt_name",
                     price > 0 ? pvescreen::text("panel_challengeship_btn_fight_price", {price})
                               : pvescreen::text("panel_challengeship_btn_fight"));
    pvescreen::label(root, "btn_rank/txt_name", pvescreen::text("panel_challengeship_btn_rank"));
    if (list_) list_->reset();
}

// Touches only the ranking rows; the player's own rank in txt_rank is drawn by redraw.
void ChallengeShipPanel::setRankList() {
    ifOpen([](ChallengeShipPanel& p) {
        if (p.list_) p.list_->reset();
    });
}

}  // namespace kh
