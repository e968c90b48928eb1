#pragma once
// The still picture behind the login and loading screens: the login
// background, the game logo and the two version lines in the bottom-right
// corner. No controls, no per-frame work.
//
// For the login flow: scene switching builds it (initLoginScene pairs it with
// the login screen and then starts the web login); the login flow needs
// nothing of it beyond hideLogo / getLogoFrame on the shared logo
// sprite it may register in `logoSpr`.

#include <memory>
#include <string>

#include "app/base/SceneObject.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

class LoginScene : public SceneObject {
public:
    static constexpr const char* kLogoDefault = "game_login_camp_logo";
    static constexpr const char* kLogoOther = "game_login_camp_logo_other";

    LoginScene();
    std::string className() const override { return "LoginScene"; }
    void clear() override;

    // The shared logo sprite (set by the login flow, never by the scene).
    static std::weak_ptr<engine::Sprite> logoSpr;
    static void hideLogo();
    static std::string getLogoFrame();

    // The atlas the scene loads.
    static std::string atlas();

    std::shared_ptr<engine::Sprite> bg, logo;
    std::shared_ptr<engine::Label> resVer, clientVer;
};

// Registers the login scene with the scene system, and the server-list
// request it makes when it shows.
void registerLoginScene();

}  // namespace kh
