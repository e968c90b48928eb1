#pragma once
// The one engine scene of the game: `_rootScene` at the scene origin holding
// the root (`rootScene`, centred on the screen, with the six layers) and the
// empty `changeScene`. Moving between modes never replaces it; scene
// switching swaps the contents of its two lowest layers.
//
// Also here: the back key (Escape on the desktop: the open panel's close
// control, else the quit road), the confirm key (Enter: the default button
// of the dialog on top), the return of the app to the foreground, and the
// power-change display on the top layer.

#include <memory>
#include <string>

#include "engine/Scene.h"

namespace kh {

class MainScene : public engine::Scene {
public:
    static constexpr double kBackKeyDelay = 0.5;

    static std::shared_ptr<MainScene> create();
    std::string typeName() const override { return "MainScene"; }

    // The back key: the quit road of the build's channel, from level 7 and
    // while touches are not locked.
    static void onGameExit();
    // The UC SDK's exit callback: logs the text and quits.
    static void UCExitGame(const std::string& text);
    // The app is in the foreground again: one heartbeat refreshes the clock.
    static void gameOnResume();
    // The change of the player's combat power, on the powerChange layer.
    static void PowerChangeShow(long long oldPower, long long diff);

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::uint64_t backKey_ = 0, confirm_ = 0, foreground_ = 0, delay_ = 0;
};

}  // namespace kh
