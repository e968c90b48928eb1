/*
 * Shows the follow-reward screen and sends the type 2 claim when its button is tapped.
 */
#include "app/home/screens/WXGuanZhuPanel.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<WXGuanZhuPanel> WXGuanZhuPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "btn_get", [] {
        auto* sender = SocketSender::find();
        // Leaves before the loading frame goes up, since no claim would be sent.
        if (sender == nullptr) return;
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
        sender->DcePromoteAward(2);
    });
    return p;
}

}  // namespace kh
