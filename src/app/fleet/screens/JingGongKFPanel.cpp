#include "app/fleet/screens/JingGongKFPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JingGongKFPanel> JingGongKFPanel::open(const std::string& pieceId) {
    auto p = openOn(kLayout, pieceId);
    if (!p) return nullptr;
    std::weak_ptr<JingGongKFPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_train", [weak] {
        if (auto s = weak.lock()) s->train();
    });
    return p;
}

void JingGongKFPanel::train() {
    if (lookup(id_)) SocketSender::instance().GetForgeSeiko(id_, kTrain, 0);
}

void JingGongKFPanel::draw(const JinggongOptData::Entry& e) {
    screen::label(layout.get(), "txt_name", seikotext::name(e));
    screen::label(layout.get(), "txt_now", reply::text("panel_jinggong_trained", {seikotext::values(e.serverData.buffvaluelist())}));
    screen::label(layout.get(), "txt_last", reply::text("panel_jinggong_trained_last", {seikotext::values(e.serverData.lastbuffvaluelist())}));
}

}  // namespace kh
