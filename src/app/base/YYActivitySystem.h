#pragma once
// The catalogue of operational activities, as far as the start-up needs it:
// `init` runs once at `run`, before any switch message can arrive. The
// catalogue's models and their registration with ModelManager come with the
// activity framework.

#include "platform/ModuleSet.h"

namespace kh {

class YYActivitySystem : public Module<YYActivitySystem> {
public:
    void init() { initialised_ = true; }
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

}  // namespace kh
