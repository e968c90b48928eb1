#pragma once
// The login screen: the chosen game server with the button that opens the
// server list, the login button that runs the login road of the build's
// channel, and, on some channels, the hand-over to a channel login panel.
// Built from the layout "panel_login" by the login switch of scene
// switching; refreshed by the login system (not by the main tick, which
// does not run before the login), cleared at the next switch.
//
// Static operations act on the live screen and do nothing without one. The
// login system reaches the screen and its panels through its `screen` hooks,
// which bindLoginScreen sets.

#include <memory>
#include <string>

#include "app/base/ModeScreen.h"
#include "app/kit/LayoutLoader.h"
#include "platform/ModuleSet.h"

namespace kh {

// The login screen's place in the module order; the live screen itself is
// kept by the mode-screen base (LoginUI::getInstance()).
class LoginUIState : public Module<LoginUIState> {};

class LoginUI : public ModeScreen<LoginUI> {
public:
    static constexpr const char* kLayout = "panel_login";
    // Tag of the login effects below par_1.
    static constexpr int kParticleTag = 900;

    LoginUI();
    std::string className() const override { return "LoginUI"; }

    static std::string atlas();
    // The account channels of the US editions, whose players log in with an
    // own or Facebook account (the account panel may open first).
    static bool isUsAccountChannel(int channel);

    // LoginUI.new: builds the screen into the login scene's pair when none
    // is live; nothing while one is.
    static void rebuild();
    // Refreshes the login button's text and the server line from storage.
    static void refresh();
    static void Visibale(bool visible);
    // A failed or cancelled QQ/WeChat login: 1 s later the frame goes, the
    // player is told, and the channel SDK signs out.
    static void clearQQLogin();
    static void showParticle();
    // The touch of the login button (btn_red/btn_red).
    static void setLoginButtonEnabled(bool enabled);
    // RegistBindEmailPanel.new and BindEmailPanel.new: the e-mail binding of
    // the App Store edition's visitors, whose panels this build does not
    // have; the request is logged.
    static void openRegistBindEmail(const std::string& title);
    static void openBindEmail();

    engine::Node* find(const std::string& path) const;

private:
    void channelBranch();
    void addDownloadLink();
};

// Registers the login screen with scene switching and binds the ports its
// panels serve (the password panel, the QQ panel, the version dialog's
// address, the rating prompt).
void bindLoginScreen();

}  // namespace kh
