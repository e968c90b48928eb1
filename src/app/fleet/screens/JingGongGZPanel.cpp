/*
 * Shows how far a piece is remoulded and sends the request for one more remould. The button and
 * the cost text both go by atTop, so a piece drawn as finished is the same one that remould
 * refuses. Nothing is changed here on sending: the labels move on when a later redraw finds new
 * piece data.
 */
#include "app/fleet/screens/JingGongGZPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JingGongGZPanel> JingGongGZPanel::open(const std::string& pieceId) {
    auto p = openOn(kLayout, pieceId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    std::weak_ptr<JingGongGZPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok", [weak] {
        if (auto s = weak.lock()) s->remould();
    });
    return p;
}

// Red passes whatever the level says. Otherwise level 3 of quality 5 is not at the top and level 5
// is. Without a base row the quality counts as 0, so such a piece is at the top from level 0.
bool JingGongGZPanel::atTop(const JinggongOptData::Entry& e) {
    return e.serverData.isred() || seikotext::remould(e) >= (e.baseData ? e.baseData->quality : 0);
}

void JingGongGZPanel::remould() {
    // Only the id is held, so the piece is looked up afresh on each press and may be gone by then.
    const auto* e = lookup(id_);
    if (!e) return;
    if (atTop(*e)) return reply::toast("panel_jinggong_remould_max");
    SocketSender::instance().GetRemouldSeiko(id_, false);
}

void JingGongGZPanel::draw(const JinggongOptData::Entry& e) {
    const auto& d = e.serverData;
    screen::label(layout.get(), "txt_name", seikotext::name(e));
    screen::label(layout.get(), "txt_remould", reply::text("panel_jinggong_remould_level", {static_cast<long long>(seikotext::remould(e)),
                                                                                         static_cast<long long>(e.baseData ? e.baseData->quality : 0)}));
    screen::label(layout.get(), "txt_have",
                  atTop(e) ? reply::text("panel_jinggong_remould_max")
                           : reply::text("panel_jinggong_remould_cost", {static_cast<long long>(d.remouldmaterialnum()),
                                                                         static_cast<long long>(d.remouldjuniorseikonum())}));
}

}  // namespace kh
