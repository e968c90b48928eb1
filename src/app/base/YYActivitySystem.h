#pragma once
// The activity framework's start-up step: `init` runs once at `run`, before
// any switch message can arrive. The framework (its adder in the module
// order) binds onInit, which registers its activity models with ModelManager.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

class YYActivitySystem : public Module<YYActivitySystem> {
public:
    void init() {
        initialised_ = true;
        onInit();
    }
    bool initialised() const { return initialised_; }

    Port<void()> onInit{"ActivityFlags.registerModels"};

private:
    bool initialised_ = false;
};

}  // namespace kh
