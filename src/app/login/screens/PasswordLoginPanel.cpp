#include "app/login/screens/PasswordLoginPanel.h"

#include "app/base/ScreenPaths.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginUI.h"
#include "app/login/WebExchange.h"
#include "engine/EditBox.h"

namespace kh {

namespace {

bool passwordWaiting = false;

std::shared_ptr<engine::EditBox> loginField(LayoutNode* root, const char* anchor, const std::string& hint, bool dots) {
    auto edit = engine::EditBox::create({320, 40}, "#transparent.png");
    edit->setName("edit");
    edit->setAnchorPoint({0, 0.5f});
    edit->setMaxLength(20);
    edit->setPlaceHolder(hint);
    edit->setSensitive(dots);
    if (auto node = root->getChild(anchor)) node->addChild(edit);
    return edit;
}

}  // namespace

std::shared_ptr<PasswordLoginPanel> PasswordLoginPanel::open() {
    if (auto shown = panel()) return shown;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    const std::string hint = screen::text("panel_passwordlogin_txt_account_comment");
    screen::label(root, "txt_title", screen::text("panel_passwordlogin_title"));
    screen::label(root, "txt_account", screen::text("panel_passwordlogin_account"));
    screen::label(root, "txt_password", screen::text("panel_passwordlogin_password"));
    screen::label(root, "txt_comment", hint);
    screenpath::label(root, "btn_login/txt_name", screen::text("panel_passwordlogin_btn_login"));
    screenpath::label(root, "btn_register/txt_name", screen::text("panel_passwordlogin_btn_register"));
    p->account = loginField(root, "edit_account", hint, false);
    p->password = loginField(root, "edit_password", hint, true);
    std::weak_ptr<PasswordLoginPanel> weak = p;
    screen::onTap(root->getNode("btn_login"), "btn_red", [weak] {
        if (auto s = weak.lock()) s->login();
    });
    screen::onTap(root->getNode("btn_register"), "btn_blue", [weak] {
        if (auto s = weak.lock()) s->registerAccount();
    });
    screen::onTap(root, "btn_close", [] { close(); });
    return p;
}

bool PasswordLoginPanel::fieldsValid() const {
    if (!account || !password) return false;
    // The account check writes its hint under the fields: each field in turn,
    // so the hint speaks of the first one that is not right.
    auto& login = LoginSystem::instance();
    if (login.EditBoxStrNumCheck(*account) == FieldVerdict::Accepted &&
        login.EditBoxStrNumCheck(*password) == FieldVerdict::Accepted)
        return true;
    loginToast("panel_passwordlogin_txt_error_comment");
    return false;
}

void PasswordLoginPanel::ask(bool registering) {
    if (!fieldsValid()) return;
    passwordWaiting = true;
    LoadingFrame::instance().LoadingFrame_Show();
    auto& login = LoginSystem::instance();
    if (registering) login.RegisterLoginRequest(account->getText(), password->getText());
    else login.AccountPasswordLoginRequest(account->getText(), password->getText());
}

void PasswordLoginPanel::setOutTimeFlag(bool waiting) { passwordWaiting = waiting; }

void PasswordLoginPanel::closePanel() {
    passwordWaiting = false;
    ReplyScreen<PasswordLoginPanel>::closePanel();
    // The login screen hid itself for the panel.
    LoginUI::Visibale(true);
}

}  // namespace kh
