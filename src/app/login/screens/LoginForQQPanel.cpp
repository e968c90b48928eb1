#include "app/login/screens/LoginForQQPanel.h"

#include "app/base/ScreenPaths.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginUI.h"

namespace kh {

std::shared_ptr<LoginForQQPanel> LoginForQQPanel::open() {
    if (auto shown = panel()) return shown;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", screen::text("panel_loginforqq_title"));
    screenpath::label(root, "btn_qq/txt_name", screen::text("panel_loginforqq_btn_qq"));
    screen::onTap(root->getNode("btn_qq"), "btn_red", [] {
        // The SDK's answer (or its absence) hides the frame again.
        LoadingFrame::instance().LoadingFrame_Show();
        LoginSystem::instance().LoginRequest();
    });
    screen::onTap(root, "btn_close", [] { close(); });
    return p;
}

void LoginForQQPanel::closePanel() {
    ReplyScreen<LoginForQQPanel>::closePanel();
    // The login screen hid itself for the panel.
    LoginUI::Visibale(true);
}

}  // namespace kh
