/*
 * Shows what a reduction or decomposition would return and, for a single piece, sends the real
 * request on confirmation. open fixes the kind and the piece from the preview and the detail
 * screen; confirm acts on those two fields alone. An empty piece_ marks a preview with nothing to
 * send.
 */
#include "app/fleet/screens/JingGongRetiredPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/JingGongDetilPanel.h"

namespace kh {

std::shared_ptr<JingGongRetiredPanel> JingGongRetiredPanel::open(const msg::DseReductionSeikoInfo& preview) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = buildWithConfirm(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The piece is read from the detail screen, not from the preview, and copied, so stepping to
    // another piece there later does not change what confirm acts on.
    auto detail = JingGongDetilPanel::panel();
    p->type_ = preview.type();
    // Any other kind is a batch and leaves piece_ empty even while a detail screen is open.
    const bool single = p->type_ == JingGongDetilPanel::kReduceOne || p->type_ == JingGongDetilPanel::kDecomposeOne;
    p->piece_ = single && detail ? detail->piece() : std::string();
    screen::onTap(p->layout.get(), "btn_cancel", [] { close(); });
    auto* root = p->layout.get();
    screen::label(root, "txt_title", reply::text(p->type_ == JingGongDetilPanel::kDecomposeOne ? "panel_jinggong_decompose_title"
                                                                                              : "panel_jinggong_reduce_title"));
    const auto* e = p->piece_.empty() ? nullptr : JingGongDetilPanel::lookup(p->piece_);
    screen::label(root, "txt_name", e ? seikotext::name(*e) : reply::text("panel_jinggong_reduce_batch"));
    screen::label(root, "txt_gold", reply::text("panel_jinggong_reduce_gold", {static_cast<long long>(preview.gold())}));
    screen::label(root, "txt_material", reply::text("panel_jinggong_reduce_material", {static_cast<long long>(preview.remouldmaterial())}));
    std::string items;
    // The separator goes before every item but the first, so one item stands without a comma and
    // no items give an empty label.
    for (const auto& i : preview.proplist())
        items += (items.empty() ? "" : ", ") + reply::text("panel_jinggong_reduce_item", {static_cast<long long>(i.id()), static_cast<long long>(i.count())});
    screen::label(root, "txt_items", items);
    return p;
}

void JingGongRetiredPanel::confirm() {
    if (piece_.empty()) return close();
    // A piece is held only for the two single kinds, so whatever is not a decomposition here is a
    // reduction. A new single kind would need its own branch, or it would be sent as a reduction.
    if (type_ == JingGongDetilPanel::kDecomposeOne) SocketSender::instance().GetDecomposeSeiko({piece_});
    else SocketSender::instance().GetReductionSeiko(piece_);
    // Closes right after sending, without waiting for the reply.
    close();
}

}  // namespace kh
