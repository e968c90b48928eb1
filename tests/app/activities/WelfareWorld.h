#pragma once
// The world of the welfare-area tests: the shared feature world with the
// can-use system (it keeps the welfare state) and the welfare modules added
// by their production adder (addActivityRewardModules). The screens that are
// not built yet are recorded port calls.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/game/managers/ModelManager.h"

namespace kh::test {

class WelfareWorld : public FeatureWorld {
public:
    explicit WelfareWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    // Delivers a message written in protobuf text form.
    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    // The loading frame raised as a request would raise it.
    void raiseWait(bool framed = true) {
        auto& f = LoadingFrame::instance();
        if (framed)
            f.LoadingFrame_Show();
        else
            f.LoadingFrame_NoImg_Show();
    }
    bool waiting() const { return LoadingFrame::instance().waiting(); }
    bool toasted(const std::string& text) const {
        for (const auto& t : toasts())
            if (t == text) return true;
        return false;
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.captureLogs = false;
        o.bindTables = true;
        o.afterModels = [](ModuleSet& set) {
            set.add<ModelManager>();
            set.add<CanUseSystem>();
        };
        // The hub's general window is the welfare window; the welfare adder follows it.
        o.features = [](ModuleSet& set) {
            addActivityModules(set);
            addActivityRewardModules(set);
        };
        return o;
    }
};

}  // namespace kh::test
