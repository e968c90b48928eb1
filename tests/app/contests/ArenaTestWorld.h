#pragma once
// The world of the arena and tournament tests: the shared feature world with
// the shipped tables and texts, the player's uid, the toasts through the
// alerts, the scene system and the contests' modules of the production adders.

#include <fstream>
#include <memory>
#include <string>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "SceneNeedsFake.h"
#include "ServicesFake.h"
#include "TextMessage.h"
#include "FeatureWorld.h"
#include "TickRowRun.h"
#include "app/contests/ArenaSystem.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestModules.h"

namespace kh::test {

template <class M>
M arenaMessage(const std::string& text) {
    return parsed<M>(text);
}

class ArenaTestWorld : public FeatureWorld {
public:
    static constexpr const char* kUid = "30001";
    explicit ArenaTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {
        runTickStart("ArenaSystem.init");
    }
    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(arenaMessage<M>(text));
    }
    bool toasted(const std::string& key) const { return toastedKey(key); }
    ArenaSystem& arena() { return ArenaSystem::instance(); }
    BiwuSystem& biwu() { return BiwuSystem::instance(); }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::contests();
        o.tmpResFirst = false;
        o.shippedTables = true;
        o.uid = kUid;
        // The scene system comes before every feature, as the client adds it.
        o.afterIODefines = [](ModuleSet& set) { kh::test::addFeatureScenes(set); };
        o.features = [](ModuleSet& set) {
            // Every contest's adder, as the client adds them together.
            addArenaModules(set);
            addCrossServerModules(set);
            addChampionshipModules(set);
            addCampaignFake(set);
            // The adviser's hand-offs to the arena screen, none armed.
            ServicesFake::bindIn(set);
            for (const char* file : kLocaleTextFiles) {
                std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/" + file);
                for (std::string line; std::getline(texts, line);)
                    if (const auto tab = line.find('\t'); tab != std::string::npos)
                        Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
            }
        };
        return o;
    }
};

}  // namespace kh::test
