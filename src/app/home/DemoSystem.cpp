#include "app/home/DemoSystem.h"

#include "app/base/AppEnvironment.h"
#include "app/game/events/EventDefines.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

void DemoSystem::init() {
    listener_ = makeListener([this](const EventData& data) { onStep(data); });
    EventManager::instance().addEventListener(EventDefines::DEMO_STEP, listener_);
    CG_EXIST = Module<platform::Files>::exists() && platform::Files::instance().fullPathFor(kVideo).has_value();
}

void DemoSystem::onStep(const EventData& data) {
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
    } else if (*step == CHECK_VERSION) {
        if (AppEnvironment::exists()) {
            AppEnvironment::instance().after(0.1, [this] {
                if (loadStartup) loadStartup();
            });
        } else if (loadStartup) {
            loadStartup();
        }
    }
}

void DemoSystem::movieCallBack() {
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
