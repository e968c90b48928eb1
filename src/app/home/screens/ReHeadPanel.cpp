/*
 * Opens the portrait change screen and sends the chosen portrait on confirm.
 */
#include "app/home/screens/ReHeadPanel.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<ReHeadPanel> ReHeadPanel::open() { return buildWithConfirm(kLayout); }

void ReHeadPanel::confirm() {
    auto* sender = SocketSender::find();
    // Returns before the wait starts, because the reply to a sent request is what ends it.
    if (chosen == 0 || sender == nullptr) return;
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    sender->DceChangeRole(chosen);
}

void ReHeadPanel::Wind_Words(int res) { resultToast("panel_rehead_txt_", res); }

}  // namespace kh
