#pragma once
// The world of the social tests: the shared feature world (engine, kit,
// in-memory data tables, the player and the server clock, the recording
// ports modules, a Transport without a socket, the reply table
// of the production families) with the player's uid, the scene system and
// the social modules (production adder).

#include <memory>

#include "FeatureWorld.h"
#include "app/base/CanUseSystem.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"
#include "app/services/ServicesModules.h"

namespace kh::test {

class SocialWorld : public FeatureWorld {
public:
    explicit SocialWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::services();
        o.uid = "10001";
        o.shippedTexts = true;
        o.afterIODefines = [](ModuleSet& set) {
            kh::test::addFeatureScenes(set);
            set.add<CanUseSystem>();
        };
        o.features = [](ModuleSet& set) {
            addSocialModules(set);
            addSenderHooks(set);
        };
        return o;
    }
};

}  // namespace kh::test
