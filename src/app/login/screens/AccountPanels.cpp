/*
 * Builds, checks and answers four account forms through one shared template. open() passes a list
 * of field kinds to buildForm, which creates the text boxes; confirm() runs fieldsValid, reads the
 * texts by index and hands them to LoginSystem with a callback; the callback decodes the reply and
 * passes it to answered, which closes the form on success. The indices in confirm() follow the
 * order of the list in open(), so the two must change together.
 */
#include "app/login/screens/AccountPanels.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/login/LoginSystem.h"
#include "app/login/WebExchange.h"
#include "engine/EditBox.h"
#include "platform/KeyValueStore.h"

namespace kh {

namespace accountform {

std::shared_ptr<engine::EditBox> loginField(LayoutNode* root, const char* anchor, const std::string& hint, bool dots) {
    auto edit = engine::EditBox::create({320, 40}, "#transparent.png");
    edit->setName("edit");
    edit->setAnchorPoint({0, 0.5f});
    // No cap on the length: the field's check judges the whole text, so that an
    // address too long is refused rather than cut and sent.
    edit->setPlaceHolder(hint);
    edit->setSensitive(dots);
    if (auto node = root->getChild(anchor)) node->addChild(edit);
    return edit;
}

// An index past the end or an empty pointer reads as an empty text, so callers need no check of
// their own.
std::string Fields::text(std::size_t i) const { return i < edits.size() && edits[i] ? edits[i]->getText() : ""; }

namespace {

const char* labelKey(Field f) {
    switch (f) {
    case Field::Account: return "panel_passwordlogin_account";
    case Field::Password: return "panel_passwordlogin_password";
    case Field::NewPassword: return "panel_accountform_new_password";
    case Field::Mail: return "panel_accountform_mail";
    }
    return "";
}

}  // namespace

}  // namespace accountform

using accountform::Field;

template <class Self>
std::shared_ptr<Self> AccountForm<Self>::buildForm(const std::string& title, const std::vector<Field>& kinds,
                                                   const std::string& confirmKey) {
    // A form of this type that is already shown is returned as it stands: its title, boxes and
    // typed text stay and the new arguments are ignored.
    if (auto shown = ReplyScreen<Self>::panel()) return shown;
    auto p = ReplyScreen<Self>::buildWithConfirm(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", title);
    screen::label(root, "txt_ok", screen::text(confirmKey));
    const std::string accountHint = screen::text("panel_passwordlogin_txt_account_comment");
    const std::string mailHint = screen::text("panel_registerlogin_txt_phone_comment");
    // The mail hint stands here for a form whose single field is a mail; {Password, Mail} still
    // starts with the account hint.
    screen::label(root, "txt_comment", kinds.size() == 1 && kinds[0] == Field::Mail ? mailHint : accountHint);
    // The loop covers rows 1 to 3. {Password, Mail} fills rows 1 and 2 and hides the label of row
    // 3, which gets no text box; a fourth kind would get no field at all.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (i >= kinds.size()) {
            if (auto* row = root->getChild("txt_" + n).get()) row->setVisible(false);
            continue;
        }
        screen::label(root, "txt_" + n, screen::text(accountform::labelKey(kinds[i])));
        // Password and NewPassword are what is left once Mail and Account are excluded, so both
        // show dots.
        const bool mail = kinds[i] == Field::Mail;
        p->fields.edits.push_back(
            accountform::loginField(root, ("edit_" + n).c_str(), mail ? mailHint : accountHint, !mail && kinds[i] != Field::Account));
        // Pushed together with the box above: fieldsValid takes the kind at i as that of the box
        // at i.
        p->fields.kinds.push_back(kinds[i]);
    }
    return p;
}

// Stops at the first refused field with the toast for its kind. True also means that the loading
// frame is up, so the caller has to go on and send its request.
template <class Self>
bool AccountForm<Self>::fieldsValid() const {
    auto& login = LoginSystem::instance();
    // Each field in turn, so that the hint under the fields speaks of the first
    // one that is not right.
    for (std::size_t i = 0; i < fields.edits.size(); ++i) {
        auto& edit = *fields.edits[i];
        const bool mail = fields.kinds[i] == Field::Mail;
        if ((mail ? login.EditBoxPhoneNumCheck(edit) : login.EditBoxStrNumCheck(edit)) == FieldVerdict::Accepted)
            continue;
        loginToast(mail ? "panel_accountform_txt_mail_error" : "panel_passwordlogin_txt_error_comment");
        return false;
    }
    LoadingFrame::instance().LoadingFrame_Show();
    return true;
}

// Static, and the confirm() callbacks hold no form: the answer may come after the form is gone, so
// closing goes through the form type instead of a kept pointer. False leaves this method before
// its own toast and close.
template <class Self>
bool AccountForm<Self>::answered(const WebReply& reply, const std::string& doneKey) {
    if (checkWebReply(reply) != WebVerdict::Ok) return false;
    hideLoadingFrame();
    loginToast(doneKey);
    ReplyScreen<Self>::close();
    return true;
}

// ---- register and bind a mail -----------------------------------------------

std::shared_ptr<RegistBindEmailPanel> RegistBindEmailPanel::open(const std::string& title) {
    return buildForm(title, {Field::Account, Field::Password, Field::Mail}, "panel_accountform_btn_bind");
}

void RegistBindEmailPanel::confirm() {
    if (!fieldsValid()) return;
    // Copied out before sending: answered closes the form on success, and keepBoundVisitor needs
    // the name after that.
    const std::string account = fields.text(0);
    LoginSystem::instance().registBindEmail(account, fields.text(1), fields.text(2),
                                            [account](int errorCode, const std::string& body) {
                                                WebReply reply = decodeWebReply(errorCode, body);
                                                if (answered(reply, "visitor_txt_web_binded"))
                                                    LoginSystem::instance().keepBoundVisitor(account);
                                            });
}

// ---- bind a mail to the stored account ---------------------------------------

std::shared_ptr<BindEmailPanel> BindEmailPanel::open() {
    return buildForm(screen::text("panel_accountform_title_bind_mail"), {Field::Password, Field::Mail},
                     "panel_accountform_btn_bind");
}

void BindEmailPanel::confirm() {
    if (!fieldsValid()) return;
    auto& login = LoginSystem::instance();
    // The account comes from the store, not from a box, so here index 0 is the password and index
    // 1 the mail.
    login.AccountBindEmail(platform::KeyValueStore::instance().getStringForKey(LoginSystem::ACCOUNT), fields.text(0),
                           fields.text(1), [](int errorCode, const std::string& body) {
                               answered(decodeWebReply(errorCode, body), "panel_accountform_txt_mail_bound");
                           });
}

// ---- change a password ---------------------------------------------------------

std::shared_ptr<ChangePasswordPanel> ChangePasswordPanel::open() {
    return buildForm(screen::text("panel_accountform_title_password"),
                     {Field::Account, Field::Password, Field::NewPassword}, "panel_accountform_btn_change");
}

void ChangePasswordPanel::confirm() {
    if (!fieldsValid()) return;
    LoginSystem::instance().AccountChangePwd(fields.text(0), fields.text(1), fields.text(2),
                                             [](int errorCode, const std::string& body) {
                                                 answered(decodeWebReply(errorCode, body),
                                                          "panel_accountform_txt_password_changed");
                                             });
}

// ---- a forgotten password ------------------------------------------------------

std::shared_ptr<FindPasswordPanel> FindPasswordPanel::open() {
    return buildForm(screen::text("panel_accountform_title_find"), {Field::Account, Field::Mail},
                     "panel_accountform_btn_send");
}

void FindPasswordPanel::confirm() {
    if (!fieldsValid()) return;
    LoginSystem::instance().AccountFindBack(fields.text(0), fields.text(1), [](int errorCode, const std::string& body) {
        answered(decodeWebReply(errorCode, body), "panel_accountform_txt_password_sent");
    });
}

// The template's methods are defined in this source and merely declared in the header; these lines
// instantiate them for each form type, so a new form needs its own line.
template class AccountForm<RegistBindEmailPanel>;
template class AccountForm<BindEmailPanel>;
template class AccountForm<ChangePasswordPanel>;
template class AccountForm<FindPasswordPanel>;

}  // namespace kh
