/*
 * Lists the precision pieces in pages and leads on to their detail, their training and the
 * composing of fragments. Each draw rebuilds the rows and, beside them, the ids in shown_; a tap
 * on a row finds its piece through that list. Composing takes its fragment kind from composable at
 * the moment of the press.
 */
#include "app/fleet/screens/JingGongPanel.h"

#include "app/fleet/JingGongSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/JinggongOptData.h"
#include "app/requests/SocketSender.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"

namespace kh {

std::shared_ptr<JingGongPanel> JingGongPanel::open() {
    if (auto open = panel()) {  // a second open shows the open screen
        open->draw();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<JingGongPanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    // The buttons belong to row places, not to pieces, so they are wired once and the piece is
    // worked out at the tap.
    for (int i = 1; i <= GearRows::kRows; ++i)
        screen::onTap(p->layout->getNode("row_" + std::to_string(i)), "btn_pick", [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            // Pages count from 0 and rows from 1: with eight rows, row 3 of page 1 gives 8 + 3 - 1
            // = 10, the eleventh piece.
            const std::size_t at = static_cast<std::size_t>(s->rows_.page() * GearRows::kRows + i - 1);
            // On a page that is not full the lower rows point past the end and do nothing.
            if (at < s->shown_.size()) JingGongDetilPanel::open(s->shown_[at]);
        });
    screen::onTap(p->layout.get(), "btn_compose", [] { compose(); });
    p->draw();
    return p;
}

void JingGongPanel::openTraining() {
    if (!shown_.empty()) JingGongKFPanel::open(shown_.front());
}

std::optional<int> JingGongPanel::composable() {
    for (const auto& piece : JinggongOptData::instance().getPieceData()) {
        const auto row = SeikopieceDataLib::getItemById(piece.id());
        // A kind without a table row is passed over, and so is one with a piece number of 0, which
        // any count would otherwise satisfy.
        if (row && row->pieceNum > 0 && piece.count() >= row->pieceNum) return piece.id();
    }
    return std::nullopt;
}

void JingGongPanel::compose() {
    const auto kind = composable();
    if (!kind) return reply::toast("panel_jinggong_compose_none");
    SocketSender::instance().GetComposeSeiko(*kind, true);
}

void JingGongPanel::draw() {
    std::vector<GearRow> rows;
    // Emptied and refilled in the same loop as the rows, so that both keep one order; a row left
    // out of one list alone would make taps open the wrong piece.
    shown_.clear();
    JingGongSystem::List all;
    all = JinggongOptData::instance().getAllList();
    for (const auto& e : JingGongSystem::equipsortList(all)) {
        shown_.push_back(e->serverData.id());
        GearRow r;
        r.name = e->baseData && !e->baseData->name.empty() ? e->baseData->name : std::to_string(e->serverData.seikoid());
        // A red piece reads +6 whatever its remould level field holds: at level 40 it shows "Lv.40
        // +6".
        r.level = "Lv." + std::to_string(e->serverData.upgradelevel()) + " +" +
                  std::to_string(e->serverData.isred() ? 6 : e->serverData.remouldlevel());
        r.state = reply::text(JingGongSystem::isEquipped(*e) ? "panel_jinggong_fitted" : "panel_jinggong_free");
        rows.push_back(std::move(r));
    }
    rows_.show(layout.get(), rows, reply::text("panel_jinggong_count", {static_cast<long long>(all.size())}));
    // Summed over all kinds, so it can be large while nothing can be composed: 6 and 7 fragments
    // of two kinds that take 10 each show 13.
    long long fragments = 0;
    for (const auto& piece : JinggongOptData::instance().getPieceData()) fragments += piece.count();
    screen::label(layout.get(), "txt_fragments", reply::text("panel_jinggong_fragments", {fragments}));
}

void JingGongPanel::refreshCurPanel() {
    ifOpen([](JingGongPanel& p) { p.draw(); });
}

void JingGongPanel::lock_Wind_Words(int sucess) { reply::toastCode("panel_jinggong_lock_wind_", sucess); }

}  // namespace kh
