#pragma once
// What the models ask of the campaign: the oil-field defence screens the
// guard model opens and redraws, the plot board's ship effects after a new
// soldier list, the normal stages the player has won, and the chest window
// that shows what a claimed gift gave. The campaign
// implements it (CampaignModelNeeds) and binds it where its modules are
// added; until then each call does its least behaviour (see
// platform/Contract.h): nothing, no stage won and no stars.

#include <utility>
#include <vector>

#include "platform/Contract.h"

namespace kh::msg { class DropData; }

namespace kh::modelneeds {

struct Campaign : Contract<Campaign> {
    static constexpr const char* kContractName = "ModelNeeds.Campaign";

    // ---- the oil-field defence ----
    virtual void openGuardOilField() { unbound("openGuardOilField"); }
    virtual void updateGuardOilField() { unbound("updateGuardOilField"); }
    // The seconds left of a running sweep, for the screen's countdown.
    virtual void setGuardOilFieldDiffTime(long long /*remaining*/) { unbound("setGuardOilFieldDiffTime"); }
    // The ranking screen, with the rank list the guard model keeps.
    virtual void openGuardOilRank() { unbound("openGuardOilRank"); }

    // ---- the plot board ----
    virtual void updateDramaEncounterEff() { unbound("updateDramaEncounterEff"); }

    // ---- the normal stages ----
    // The latest won normal stage id, 0 before it is known.
    virtual int getLastStagaID() {
        unbound("getLastStagaID");
        return 0;
    }
    // The player's star records of normal stages (stage id, stars).
    virtual std::vector<std::pair<int, int>> getStarList() {
        unbound("getStarList");
        return {};
    }

    // ---- the chest window ----
    // Shows the drops of a claim; `style` is where they came from.
    virtual void openChest(const std::vector<msg::DropData>& /*drops*/, int /*style*/) { unbound("openChest"); }
};

}  // namespace kh::modelneeds
