#pragma once
// The activity framework's start-up step: `init` runs once at `run`, before
// any switch message can arrive, and tells it (ActivityFrameworkStarted):
// the activities then register their models with ModelManager.

#include "app/ports/activities/ActivityFrameworkStarted.h"
#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class YYActivitySystem : public Module<YYActivitySystem> {
public:
    void init() {
        initialised_ = true;
        dispatchGameEvent(ports::ActivityFrameworkStarted{});
    }
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

}  // namespace kh
