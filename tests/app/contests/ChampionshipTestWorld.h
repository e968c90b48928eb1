#pragma once
// The world of the championship tests: the shared feature world (engine, kit,
// the models, the reply table of the production families, a Transport
// without a socket) with the shipped tables and texts and the championship
// modules of the production adder.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ContestTap.h"
#include "ShippedCaptions.h"
#include "BattleFake.h"
#include "FeatureWorld.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ContestModules.h"
#include "app/kit/BasePanel.h"
#include "crossserver.pb.h"
#include "engine/Label.h"

namespace kh::test {

class ChampionshipTestWorld : public FeatureWorld {
public:
    explicit ChampionshipTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(parse<M>(text));
    }
    AllServerZBSystem& zb() { return AllServerZBSystem::instance(); }
    // A tap at a button through the engine's touch input; the text of a screen's label.
    bool tap(engine::Node* node) { return contestTap(*engine, node); }
    static std::string labelOf(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
        return l ? l->getString() : "<none>";
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::contests();
        o.tmpResFirst = false;
        o.shippedTables = true;
        o.storeAndBridge = true;
        o.uid = "30001";
        o.features = [](ModuleSet& set) {
            // Every contest's adder, as the client adds them together.
            addArenaModules(set);
            addCrossServerModules(set);
            addChampionshipModules(set);
            BattleFake::bindIn(set);  // the fights are the battle's
            kh::test::loadShippedCaptions();
            std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
            for (std::string line; std::getline(texts, line);)
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
        };
        return o;
    }
};

}  // namespace kh::test
