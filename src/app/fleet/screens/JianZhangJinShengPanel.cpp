#include "app/fleet/screens/JianZhangJinShengPanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JianZhangJinShengPanel> JianZhangJinShengPanel::open(int captainId) {
    auto p = openOn(kLayout, captainId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    std::weak_ptr<JianZhangJinShengPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok", [weak] {
        if (auto s = weak.lock()) s->promote();
    });
    return p;
}

void JianZhangJinShengPanel::promote() {
    const auto* e = captaintext::owned(id_);
    if (!e) return;
    const int rank = e->serverData.promotelevel();
    if (rank >= kTopRank) return reply::toast("panel_jianzhang_jinsheng_max");
    // Set for every promotion from here, so a refused one leaves no mark for the next.
    auto& c = JianZhangSystem::instance();
    c.isRedJZ = rank + 1 == kRedRank;
    c.RedJZ_id = c.isRedJZ ? std::optional<int>(id_) : std::nullopt;
    // A promotion past the red rank is the advanced training: its captain is shown after it.
    c.ShenZaoJZ_id = rank + 1 > kRedRank ? std::optional<int>(id_) : std::nullopt;
    c.DcePromoteCaptain(id_);
}

void JianZhangJinShengPanel::draw(const JianZhangOptData::Entry& e) {
    const int rank = e.serverData.promotelevel();
    screen::label(layout.get(), "txt_name", captaintext::name(e));
    screen::label(layout.get(), "txt_rank_now", captaintext::rank(rank));
    screen::label(layout.get(), "txt_rank_next",
                  rank >= kTopRank ? reply::text("panel_jianzhang_jinsheng_max") : "> " + captaintext::rank(rank + 1));
}

void JianZhangJinShengPanel::Wind_Words(int res) {
    reply::toastCode("panel_jianzhang_jinsheng_wind_", res);
    if (res == 0) redraw();
}

}  // namespace kh
