#pragma once
// The first-start demo, as far as the start-up needs it: the listener of
// DEMO_STEP for the intro video (DEMO_CG), the version check
// (CHECK_VERSION) and the title video of a new commander (DEMO_VIDEO), the
// flags of the videos and the video player's end callback. The demo battle,
// camp and portrait choice come with the demo's own module; until then the
// step after the title video (DEMO_VIRTUAL) enters the home port.

#include <functional>
#include <string>

#include "app/game/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class DemoSystem : public Module<DemoSystem> {
public:
    static constexpr int DEMO_VIDEO = 1, DEMO_VIRTUAL = 2, DEMO_WORDS = 3, DEMO_SELECT = 4, DEMO_FIRST = 5,
                         CHECK_VERSION = 6, DEMO_CG = 7;
    static constexpr const char* kVideo = "res/normal/video/cg.mp4";
    static constexpr const char* kTitleVideo = "res/normal/video/title.mp4";

    // Registers the DEMO_STEP listener and notes whether the intro video exists.
    void init();
    // The native player's end of a video (normal end or skip).
    void movieCallBack();

    bool CG_EXIST = false;
    bool isPlayCG = false;
    bool ISREPEAT = false;

    // How the start-up module is loaded (set by the application).
    std::function<void()> loadStartup;
    // Plays a video on the phones; empty on the desktop.
    std::function<void(const std::string& file)> playVideo;

private:
    void onStep(const EventData& data);
    // Starts the main tick and enters the home port, as the login does for
    // every commander above level 1.
    void enterHomePort();
    Listener listener_;
};

}  // namespace kh
