#pragma once
// The sign-in panel of the QQ and WeChat channels: the login screen hides itself and
// opens it. Its QQ button starts the channel SDK's login through the login
// controller (on a build without the SDK the controller says the SDK is not
// available, and the panel stays for another try); closing the panel shows
// the login screen again.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class LoginForQQPanel : public ReplyScreen<LoginForQQPanel> {
public:
    static constexpr const char* kLayout = "panel_login_for_qq";

    static std::shared_ptr<LoginForQQPanel> open();
    void closePanel() override;
    std::string panelName() const override { return "LoginForQQPanel"; }
};

}  // namespace kh
