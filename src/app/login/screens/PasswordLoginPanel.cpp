/*
 * Shows the account and password panel and turns its buttons into requests to LoginSystem. Log-in
 * and registration share ask(), while binding has its own method; both check the fields, set the
 * waiting flag, raise the loading frame and then send. The flag belongs to the file, not to a
 * panel object, and closing the panel clears it and brings the login screen back.
 */
#include "app/login/screens/PasswordLoginPanel.h"

#include "app/base/ScreenPaths.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginUI.h"
#include "app/login/WebExchange.h"
#include "app/login/screens/AccountPanels.h"
#include "engine/EditBox.h"

namespace kh {

namespace {

// Kept outside the class object so that the static setOutTimeFlag can write it whether or not a
// panel is open.
bool passwordWaiting = false;

}  // namespace

std::shared_ptr<PasswordLoginPanel> PasswordLoginPanel::open() {
    // A panel already shown comes back untouched, with its typed text; the visibility of btn_bind
    // is not worked out again either.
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
    p->account = accountform::loginField(root, "edit_account", hint, false);
    p->password = accountform::loginField(root, "edit_password", hint, true);
    screenpath::label(root, "btn_bind/txt_name", screen::text("panel_passwordlogin_btn_bind"));
    screenpath::label(root, "btn_mail/txt_name", screen::text("panel_passwordlogin_btn_mail"));
    screenpath::label(root, "btn_change/txt_name", screen::text("panel_passwordlogin_btn_change"));
    screenpath::label(root, "btn_find/txt_name", screen::text("panel_passwordlogin_btn_find"));
    // Binding keeps the visitor account of this device: shown only while there is one.
    if (auto bind = root->getChild("btn_bind")) bind->setVisible(LoginSystem::instance().checkVisitor());
    // The handlers hang on the panel's own layout, so they hold it weakly: a shared pointer there
    // could keep the panel alive through its own buttons.
    std::weak_ptr<PasswordLoginPanel> weak = p;
    screen::onTap(root->getNode("btn_login"), "btn_red", [weak] {
        if (auto s = weak.lock()) s->login();
    });
    screen::onTap(root->getNode("btn_register"), "btn_blue", [weak] {
        if (auto s = weak.lock()) s->registerAccount();
    });
    screen::onTap(root->getNode("btn_bind"), "btn_small", [weak] {
        if (auto s = weak.lock()) s->bindVisitor();
    });
    // Mail goes through the login controller, while the change and find buttons open their forms
    // directly. None of these three handlers closes this panel.
    screen::onTap(root->getNode("btn_mail"), "btn_small", [] { LoginSystem::instance().registeAndBindEmail(); });
    screen::onTap(root->getNode("btn_change"), "btn_small", [] { ChangePasswordPanel::open(); });
    screen::onTap(root->getNode("btn_find"), "btn_small", [] { FindPasswordPanel::open(); });
    screen::onTap(root, "btn_close", [] { close(); });
    return p;
}

bool PasswordLoginPanel::fieldsValid() const {
    if (!account || !password) return false;
    // The account check writes its hint under the fields: each field in turn,
    // so the hint speaks of the first one that is not right.
    auto& login = LoginSystem::instance();
    // The second check is not run once the first has refused, so a bad account keeps its hint even
    // when the password is bad too.
    if (login.EditBoxStrNumCheck(*account) == FieldVerdict::Accepted &&
        login.EditBoxStrNumCheck(*password) == FieldVerdict::Accepted)
        return true;
    loginToast("panel_passwordlogin_txt_error_comment");
    return false;
}

void PasswordLoginPanel::ask(bool registering) {
    if (!fieldsValid()) return;
    // Flag and frame are set before the request goes out: an answer delivered during the call
    // could otherwise clear them first, and they would then be set again with nothing left to wait
    // for.
    passwordWaiting = true;
    LoadingFrame::instance().LoadingFrame_Show();
    auto& login = LoginSystem::instance();
    if (registering) login.RegisterLoginRequest(account->getText(), password->getText());
    else login.AccountPasswordLoginRequest(account->getText(), password->getText());
}

// Follows the same steps as ask(). Whether there is a visitor account to bind is not asked here;
// open() settles that by showing or hiding the button.
void PasswordLoginPanel::bindVisitor() {
    if (!fieldsValid()) return;
    passwordWaiting = true;
    LoadingFrame::instance().LoadingFrame_Show();
    LoginSystem::instance().BindLoginRequest(account->getText(), password->getText());
}

void PasswordLoginPanel::setOutTimeFlag(bool waiting) { passwordWaiting = waiting; }

void PasswordLoginPanel::closePanel() {
    passwordWaiting = false;
    ReplyScreen<PasswordLoginPanel>::closePanel();
    // The login screen hid itself for the panel.
    LoginUI::Visibale(true);
}

}  // namespace kh
