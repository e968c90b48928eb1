/*
 * Confirms a captain's restore and sends it through the dismissal request. confirm does not close
 * the dialog itself; that is left to Close and the cancel button.
 */
#include "app/fleet/screens/JianZhangHuanYuanPanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JianZhangHuanYuanPanel> JianZhangHuanYuanPanel::open(int captainId) {
    auto p = openOn(kLayout, captainId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    std::weak_ptr<JianZhangHuanYuanPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok", [weak] {
        if (auto s = weak.lock()) s->confirm();
    });
    screen::onTap(p->layout.get(), "btn_cancel", [] { close(); });
    return p;
}

void JianZhangHuanYuanPanel::confirm() {
    // Looked up again at the tap, since the captain can have left the list while the dialog was
    // open.
    const auto* e = captaintext::owned(id_);
    if (!e) return;
    // One value above 1 is enough to go on: level 1 at rank 2 is sent, level 1 at rank 1 gets the
    // toast.
    if (e->serverData.upgradelevel() <= 1 && e->serverData.promotelevel() <= 1)
        return reply::toast("panel_jianzhang_huanyuan_none");
    // The type alone marks this as a restore; the request is otherwise that of a dismissal.
    JianZhangSystem::instance().DceFireCaptain({id_}, kRestoreType);
}

void JianZhangHuanYuanPanel::draw(const JianZhangOptData::Entry& e) {
    screen::label(layout.get(), "txt_desc", reply::text("panel_jianzhang_huanyuan_desc"));
    screen::label(layout.get(), "txt_name", captaintext::name(e) + "  Lv." + std::to_string(e.serverData.upgradelevel()) + "  " +
                                                captaintext::rank(e.serverData.promotelevel()));
}

}  // namespace kh
