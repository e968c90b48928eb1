/*
 * Runs a training in two steps: train asks for new values, then settle answers whether they are
 * kept. Which step the piece is in is read from its data through pending, not remembered by the
 * screen, so a redraw after a piece update is enough to switch the buttons.
 */
#include "app/fleet/screens/JingGongKFPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JingGongKFPanel> JingGongKFPanel::open(const std::string& pieceId) {
    auto p = openOn(kLayout, pieceId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The handlers hold the screen weakly: the screen holds the layout and the layout its
    // handlers, so a strong pointer here would keep the screen alive through its own buttons.
    std::weak_ptr<JingGongKFPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_train", [weak] {
        if (auto s = weak.lock()) s->train();
    });
    screen::onTap(p->layout.get(), "btn_keep", [weak] {
        if (auto s = weak.lock()) s->settle(true);
    });
    screen::onTap(p->layout.get(), "btn_discard", [weak] {
        if (auto s = weak.lock()) s->settle(false);
    });
    return p;
}

void JingGongKFPanel::train() {
    if (lookup(id_)) SocketSender::instance().GetForgeSeiko(id_, kTrain, 0);
}

void JingGongKFPanel::settle(bool keep) {
    const auto* e = lookup(id_);
    // Asked again at the press, since the values may have been settled after the buttons were last
    // drawn; then nothing is sent.
    if (e && pending(*e)) SocketSender::instance().GetSaveForge(id_, keep);
}

// Only the presence of values counts, not their size: an offer made up of zeros still waits to be
// settled.
bool JingGongKFPanel::pending(const JinggongOptData::Entry& e) { return e.serverData.lastbuffvaluelist_size() > 0; }

void JingGongKFPanel::draw(const JinggongOptData::Entry& e) {
    auto* root = layout.get();
    const bool forged = pending(e);
    screen::label(root, "txt_name", seikotext::name(e));
    screen::label(root, "txt_now", reply::text("panel_jinggong_trained", {seikotext::values(e.serverData.buffvaluelist())}));
    screen::label(root, "txt_last", forged ? reply::text("panel_jinggong_trained_last", {seikotext::values(e.serverData.lastbuffvaluelist())}) : "");
    // Keeping or discarding is offered while a training's values wait; a
    // new training waits until they are settled.
    for (const char* name : {"btn_keep", "txt_keep", "btn_discard", "txt_discard"})
        if (auto n = root->getChild(name)) n->setVisible(forged);
    // The exact opposite of the group above, so one of the two is on offer at a time. train does
    // not ask pending itself; this hiding is what holds back another training.
    for (const char* name : {"btn_train", "txt_train"})
        if (auto n = root->getChild(name)) n->setVisible(!forged);
}

}  // namespace kh
