#include "app/fleet/screens/JianzhangPieceExchangePanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/models/JianZhangOptData.h"

namespace kh {

std::shared_ptr<JianzhangPieceExchangePanel> JianzhangPieceExchangePanel::open() {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<JianzhangPieceExchangePanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int i = 1; i <= GearRows::kRows; ++i) {
        LayoutNode* row = p->layout->getNode("row_" + std::to_string(i));
        screen::onTap(row, "btn_pick", [weak, i] {
            if (auto s = weak.lock()) s->composeRow(i);
        });
        screen::onTap(row, "btn_sell", [weak, i] {
            if (auto s = weak.lock()) s->sellRow(i);
        });
    }
    p->draw();
    return p;
}

const JianzhangPieceExchangePanel::Kind* JianzhangPieceExchangePanel::kindOfRow(int row) const {
    const std::size_t at = static_cast<std::size_t>(rows_.page() * GearRows::kRows + row - 1);
    return row >= 1 && row <= GearRows::kRows && at < kinds_.size() ? &kinds_[at] : nullptr;
}

void JianzhangPieceExchangePanel::composeRow(int row) {
    const auto* k = kindOfRow(row);
    if (!k) return;
    if (k->held < k->needed) return reply::toast("panel_jianzhang_piece_short", {static_cast<long long>(k->needed)});
    JianZhangSystem::instance().DceComposeCaptain(k->captainId, false);
}

void JianzhangPieceExchangePanel::sellRow(int row) {
    const auto* k = kindOfRow(row);
    if (k) SocketSender::instance().DceCaptainPieceSale(k->captainId, kSellStyle);
}

void JianzhangPieceExchangePanel::draw() {
    kinds_.clear();
    std::vector<GearRow> rows;
    for (const auto& piece : JianZhangOptData::instance().getPieceList()) {
        auto captain = CaptainDataLib::getDataBtPieceId(piece.id());
        if (!captain || piece.count() <= 0) continue;  // a piece without its captain cannot be used here
        Kind k{captain->id, piece.count(), captain->pieceNum};
        kinds_.push_back(k);
        const bool owned = JianZhangOptData::instance().getDataById(k.captainId) != nullptr;
        rows.push_back({captain->name.empty() ? std::to_string(k.captainId) : captain->name,
                        std::to_string(k.held) + "/" + std::to_string(k.needed),
                        reply::text(owned ? "panel_jianzhang_piece_owned" : k.held >= k.needed ? "panel_jianzhang_piece_ready" : "")});
    }
    rows_.show(layout.get(), rows, reply::text("panel_jianzhang_piece_count", {static_cast<long long>(rows.size())}));
}

void JianzhangPieceExchangePanel::refresh() {
    ifOpen([](JianzhangPieceExchangePanel& p) { p.draw(); });
}

void JianzhangPieceExchangePanel::Wind_Words(const msg::DseCaptainPieceSale& pkg) {
    reply::toastCode("panel_jianzhang_piece_sale_wind_", pkg.res());
    if (pkg.res() == 0) refresh();
}

}  // namespace kh
