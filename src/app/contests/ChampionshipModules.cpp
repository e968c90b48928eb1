#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ContestModules.h"
#include "app/ports/Contests.h"

namespace kh {

// The championship and the peak challenge.
void addChampionshipModules(ModuleSet& set) {
    set.add<AllServerZBSystem>();
    // The main tick, the hub card and the cross-server list reach the
    // championship through these; looked up when called, so a call during a
    // teardown does nothing.
    auto& zb = ports::contests().AllServerZBSystem;
    zb.tick.bind([] {
        if (auto* s = AllServerZBSystem::find()) s->tick();
    });
    zb.ifLightInZhengbaPanel.bind([] {
        auto* s = AllServerZBSystem::find();
        return s ? s->ifLightInZhengbaPanel() : std::tuple<bool, std::string, std::string>{false, "", ""};
    });
    zb.requestNormalData.bind([] {
        if (auto* s = AllServerZBSystem::find()) s->requestNormalData();
    });
}

}  // namespace kh
