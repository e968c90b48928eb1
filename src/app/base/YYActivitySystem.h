#pragma once
// The activity framework's start-up step: `init` runs once at `run`, before
// any switch message can arrive. The framework (its adder in the module
// order) sets onInit, which registers its activity models with ModelManager.

#include <functional>

#include "platform/ModuleSet.h"

namespace kh {

class YYActivitySystem : public Module<YYActivitySystem> {
public:
    void init() {
        initialised_ = true;
        if (onInit) onInit();
    }
    bool initialised() const { return initialised_; }

    std::function<void()> onInit;

private:
    bool initialised_ = false;
};

}  // namespace kh
