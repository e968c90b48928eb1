#pragma once
// The world of the welfare-area tests: the area worlds' shared boot with the
// can-use system (it keeps the welfare state) and the activities' modules
// added by their production adders (the models, the hub, then the welfare's
// addActivityRewardModules). The screens that are
// not built yet are recorded port calls.

#include <memory>

#include "SwitchAreaWorld.h"
#include "app/activities/ActivityModules.h"

namespace kh::test {

class WelfareWorld : public SwitchAreaWorld {
public:
    explicit WelfareWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {}

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::Yes, families::activities(), [](ModuleSet& set) {
            // The hub's general window is the welfare window; the welfare adder
            // follows it, after the activity models it sets up.
            addActivityModelModules(set);
            addActivityModules(set);
            addActivityRewardModules(set);
        });
        o.shippedTexts = true;
        return o;
    }
};

}  // namespace kh::test
