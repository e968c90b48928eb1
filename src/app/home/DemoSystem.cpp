/*
 * Moves the first start along by DEMO_STEP events whose payload is the step number. On phones a
 * step plays a video and the flow waits for movieCallBack, which sends the next step; without a
 * player onStep goes on directly. The intro leads to the start-up module, the title video to the
 * home port.
 */
#include "app/home/DemoSystem.h"

#include "app/base/AppEnvironment.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/events/EventDefines.h"
#include "app/home/MainSystem.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

void DemoSystem::init() {
    listener_ = makeListener([this](const EventData& data) { onStep(data); });
    EventManager::instance().addEventListener(EventDefines::DEMO_STEP, listener_);
    CG_EXIST = Module<platform::Files>::exists() && platform::Files::instance().fullPathFor(kVideo).has_value();
}

void DemoSystem::onStep(const EventData& data) {
    // The pointer form of any_cast gives null for a payload that is not an int, so such events are
    // ignored without an exception.
    const int* step = std::any_cast<int>(&data);
    if (step == nullptr) return;
    TargetPlatform platform = AppEnvironment::targetPlatform();
    bool phone = platform == TargetPlatform::IPhone || platform == TargetPlatform::IPad ||
                 platform == TargetPlatform::Android;
    if (*step == DEMO_CG) {
        if (phone && playVideo) {
            playVideo(kVideo);
        } else if (!ISREPEAT && loadStartup) {
            loadStartup();
        }
    } else if (*step == DEMO_VIDEO) {
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Hide();
        if (phone && playVideo) {
            playVideo(kTitleVideo);
        } else {
            // No video means no end callback, so the next step is sent from here.
            EventManager::instance().dispatchGameEvent(EventDefines::DEMO_STEP, DEMO_VIRTUAL);
        }
    } else if (*step == DEMO_VIRTUAL) {
        enterHomePort();
    } else if (*step == CHECK_VERSION) {
        if (AppEnvironment::exists()) {
            AppEnvironment::instance().after(0.1, [this] {
                // Tested again when the delay ends, since calling an empty std::function throws.
                if (loadStartup) loadStartup();
            });
        } else if (loadStartup) {
            loadStartup();
        }
    }
}

void DemoSystem::enterHomePort() {
    // The scripted first battle and the role choice are not here yet: a new
    // commander goes where every other one goes after the login.
    platform::logInfo("DemoSystem: no scripted battle, the new commander enters the home port");
    if (MainSystem::exists()) MainSystem::instance().init();
    EventManager::instance().dispatchGameEvent(EventDefines::BASE_ENTER);
    if (SocketSender::exists()) SocketSender::instance().getCenterRecovery();
}

void DemoSystem::movieCallBack() {
    // The replay flag is tested first: a replayed video ends without sending any step.
    if (ISREPEAT) {
        ISREPEAT = false;
    } else if (isPlayCG) {
        EventManager::instance().dispatchGameEvent(EventDefines::DEMO_STEP, CHECK_VERSION);
        isPlayCG = false;
    } else {
        EventManager::instance().dispatchGameEvent(EventDefines::DEMO_STEP, DEMO_VIRTUAL);
    }
}

}  // namespace kh
