#pragma once
// The account panels of the own account platform beside the log-in panel:
// register-and-bind a mail (the visitor account becomes an own account with
// a mail address), bind a mail to the stored account, change a password and
// ask for a forgotten one. Each is a small form on the layout
// "panel_account_form" (up to three fields, a confirm button, the check's
// hint under the fields); confirm checks the fields, sends the operation to
// the account web service through the login controller and waits under the
// loading frame; the service's answer closes the form with its toast, or
// leaves it for another try with the common error toasts.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

namespace engine {
class EditBox;
}

class LayoutNode;

struct WebReply;

namespace accountform {

enum class Field { Account, Password, NewPassword, Mail };

// A text field under the layout node anchor: a hint while empty, dots for a
// password.
std::shared_ptr<engine::EditBox> loginField(LayoutNode* root, const char* anchor, const std::string& hint, bool dots);

// The fields of an open form, in their order on it.
struct Fields {
    std::vector<std::shared_ptr<engine::EditBox>> edits;
    std::vector<Field> kinds;
    std::string text(std::size_t i) const;
};

}  // namespace accountform

// A form screen of this family: Self gives open() and confirm().
template <class Self>
class AccountForm : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "panel_account_form";
    accountform::Fields fields;

protected:
    // Builds the form with its title, field kinds and confirm label.
    static std::shared_ptr<Self> buildForm(const std::string& title, const std::vector<accountform::Field>& kinds,
                                           const std::string& confirmKey);
    // Every field passes its check (its hint under the fields otherwise).
    bool fieldsValid() const;
    // The service's answer: the common error rules, or on success the
    // toast of doneKey and the form closed; true on success.
    static bool answered(const WebReply& reply, const std::string& doneKey);
};

class RegistBindEmailPanel : public AccountForm<RegistBindEmailPanel> {
public:
    // title: the localised reason the player is asked to bind.
    static std::shared_ptr<RegistBindEmailPanel> open(const std::string& title);
    void confirm();
    std::string panelName() const override { return "RegistBindEmailPanel"; }
};

class BindEmailPanel : public AccountForm<BindEmailPanel> {
public:
    static std::shared_ptr<BindEmailPanel> open();
    void confirm();
    std::string panelName() const override { return "BindEmailPanel"; }
};

class ChangePasswordPanel : public AccountForm<ChangePasswordPanel> {
public:
    static std::shared_ptr<ChangePasswordPanel> open();
    void confirm();
    std::string panelName() const override { return "ChangePasswordPanel"; }
};

class FindPasswordPanel : public AccountForm<FindPasswordPanel> {
public:
    static std::shared_ptr<FindPasswordPanel> open();
    void confirm();
    std::string panelName() const override { return "FindPasswordPanel"; }
};

}  // namespace kh
