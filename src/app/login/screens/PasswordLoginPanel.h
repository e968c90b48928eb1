#pragma once
// The account panel of the login screen: an account name and a password
// (shown as dots), a log-in and a register button, and a row of account
// buttons: bind the device's visitor account to the two fields (shown while
// there is one), bind a mail, change a password, a forgotten password. Both
// fields take at least six letters or digits; the account service answers through the login
// controller, which closes the panel on success. Closing the panel shows the
// login screen again.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

namespace engine {
class EditBox;
}

class PasswordLoginPanel : public ReplyScreen<PasswordLoginPanel> {
public:
    static constexpr const char* kLayout = "panel_password_login";

    static std::shared_ptr<PasswordLoginPanel> open();
    static void Close() { close(); }
    // Whether a request of the panel waits for the account service (cleared
    // by the service's answer).
    static void setOutTimeFlag(bool waiting);

    void login() { ask(false); }
    void registerAccount() { ask(true); }
    // The device's visitor account becomes an account of the two fields.
    void bindVisitor();
    void closePanel() override;
    std::string panelName() const override { return "PasswordLoginPanel"; }

    std::shared_ptr<engine::EditBox> account, password;

private:
    // Both fields pass the account check (six or more letters or digits);
    // otherwise the check's red hint under the fields and its toast.
    bool fieldsValid() const;
    // The account service's log-in or registration with the two fields.
    void ask(bool registering);
};

}  // namespace kh
