#pragma once
// The world of the task-list and side-mode tests: the shared feature world
// (engine, kit, in-memory data tables, the player and the server clock, the
// ports modules with recording fakes, a Transport without a socket)
// with the pve controllers and their bindings.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleFake.h"
#include "FeatureWorld.h"
#include "FleetFake.h"
#include "ContestsFake.h"
#include "MapWarsFake.h"
#include "app/base/CanUseSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/PveModules.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/base/SenderHooks.h"

namespace kh::test {

// A table row of `width` tab-separated columns, "0" where not given.
inline std::string tableRow(int width, std::initializer_list<std::pair<int, std::string>> cols) {
    std::vector<std::string> cells(static_cast<std::size_t>(width), "0");
    for (const auto& [c, v] : cols) cells[static_cast<std::size_t>(c - 1)] = v;
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out + "\n";
}

// 2026-12-29 is a Tuesday; its server midnight (zone 0) as a raw clock.
inline constexpr long long kTuesdayMidnight = 1798502400LL;

class PveWorld : public FeatureWorld {
public:
    explicit PveWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::campaign();
        o.storeAndBridge = true;
        o.shippedTexts = true;
        o.features = [](ModuleSet& set) {
            // The fleet's screens and the fights the side modes open are the
            // fleet's and the battle's: fakes of their contracts record them.
            FleetFake::bindIn(set);
            BattleFake::bindIn(set);
            // The contests and the map wars the side modes reach.
            ContestsFake::bindIn(set);
            MapWarsFake::bindIn(set);
            // The client's start-up settings and the base's switches, which come before the side modes.
            set.add<StartupGlobals>();
            set.add<CanUseSystem>();
            // The campaign map's controllers, which the client always adds
            // before the side modes (their replies and screens reach the map).
            set.add<CampaignMapData>();
            addCampaignModules(set);
            addPveModules(set);
            bindPvePorts();
            bindPveHooks();
            addSenderHooks(set);
        };
        return o;
    }
};

}  // namespace kh::test
