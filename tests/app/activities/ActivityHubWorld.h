#pragma once
// The world of the activity bar and hub tests: the shared feature world
// (engine, kit, tables, models, the reply table of the production families
// on a Transport without a socket, the recording ports modules) with the
// switch models' manager, the scene system, the build settings and start-up
// globals the client holds before any screen (empty: no web host, a
// development build) and the activity modules (production adders); answer()
// runs the devserver's rule for a request on this world's account state and
// delivers its replies, as the server sends them.

#include <functional>
#include <memory>
#include <string>

#include "FeatureWorld.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "WorldRuleAnswer.h"
#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/base/CanUseSystem.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/ModelManager.h"
#include "platform/BuildSettings.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"

namespace kh::test {

class ActivityHubWorld : public FeatureWorld {
public:
    // `more`: the adders of further features, after the activity modules.
    explicit ActivityHubWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>(),
                              std::function<void(ModuleSet&)> more = nullptr)
        : FeatureWorld(std::move(backend), options(std::move(more))) {
        state = devserver::standardWorld()["state"];
        clearSent();
    }

    // Runs the devserver's rule for `request` (its text form) and delivers its replies.
    void answer(const std::string& request, const std::string& text = "") {
        answerWithWorldRule(*transport, *map, state, "30001", request, text);
    }
    // Answers the requests queued since the last look, in order, as the server would.
    void answerSent() {
        const auto names = sent();
        clearSent();
        for (const auto& n : names) {
            if (n == "DceActivity") {
                const auto& q = last<msg::DceActivity>();
                answer(n, "id: " + std::to_string(q.id()) + (q.has_type() ? " type: " + std::to_string(q.type()) : ""));
            } else if (devserver::world::standardRules()->find(n)) {
                answer(n);
            }
        }
    }

    nlohmann::json state;

private:
    static FeatureWorldOptions options(std::function<void(ModuleSet&)> more) {
        FeatureWorldOptions o;
        o.families = families::activities();
        o.uid = "30001";
        o.afterModels = [](ModuleSet& set) { set.add<ModelManager>(); };
        o.afterIODefines = [](ModuleSet& set) {
            kh::test::addFeatureScenes(set);
            set.add<CanUseSystem>();
            set.add<platform::BuildSettings>();
            set.add<StartupGlobals>();
        };
        o.features = [more = std::move(more)](ModuleSet& set) {
            addActivityModelModules(set);
            addActivityModules(set);
            addActivityRewardModules(set);
            if (more) more(set);
            addSenderHooks(set);
        };
        return o;
    }
};

}  // namespace kh::test
