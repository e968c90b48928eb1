#pragma once
// The shared boot of the event and activity area worlds: the feature world
// with the switch registry placed after the models (and the can-use flags,
// where the area reads them), the model tables bound and the log lines left
// to the default sink; a derived world changes what its area needs in the
// options and adds its modules by their production adders. Beside it, what
// their tests share: the loading frame raised, the toasts, the gems and the
// switch lists.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FeatureWorld.h"
#include "SwitchList.h"
#include "app/base/CanUseSystem.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {

class SwitchAreaWorld : public FeatureWorld {
public:
    enum class CanUse { No, Yes };

    // The options an area world starts from: its reply families; `features` adds the area's modules.
    static FeatureWorldOptions areaOptions(CanUse canUse, families::List replyFamilies,
                                           std::function<void(ModuleSet&)> features) {
        FeatureWorldOptions o;
        o.families = std::move(replyFamilies);
        o.captureLogs = false;
        o.bindTables = true;
        o.afterModels = [canUse](ModuleSet& set) {
            set.add<ModelManager>();
            if (canUse == CanUse::Yes) set.add<CanUseSystem>();
        };
        o.features = std::move(features);
        return o;
    }

    SwitchAreaWorld(std::unique_ptr<engine::Backend> backend, const FeatureWorldOptions& o)
        : FeatureWorld(std::move(backend), o) {}

    // The loading frame raised as a request raises it: with its picture, or the bare lock.
    void raiseWait(bool framed = true) {
        auto& f = LoadingFrame::instance();
        if (framed)
            f.LoadingFrame_Show();
        else
            f.LoadingFrame_NoImg_Show();
    }
    // A toast with exactly this text was shown.
    bool toasted(const std::string& text) const {
        for (const auto& t : toasts())
            if (t == text) return true;
        return false;
    }
    void gems(int cash) { PlayerOptData::instance().setCash(cash); }
};

}  // namespace kh::test
