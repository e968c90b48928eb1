#pragma once
// What the models ask of the fleet: the medal screen the medal model opens
// and animates after a new medal step, and whether the military rank's last
// info reply had a reward waiting (for the rank's red dot). The fleet
// implements it (FleetModelNeeds) and binds it where its rank and medal
// modules are added; until then each call does its least behaviour (see
// platform/Contract.h): nothing, and no rank info yet.

#include <optional>

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Fleet : Contract<Fleet> {
    static constexpr const char* kContractName = "ModelNeeds.Fleet";

    // ---- the medal screen ----
    virtual void openMedal() { unbound("openMedal"); }
    // One medal step gained.
    virtual void medalAction() { unbound("medalAction"); }
    // Several steps gained at once: the lines from `from` to `to`, then the burst.
    virtual void decWindWord(int /*from*/, int /*to*/) { unbound("decWindWord"); }
    virtual void levelUpSoMuch() { unbound("levelUpSoMuch"); }

    // ---- the military rank ----
    // The `hasreward` of the last military-rank info reply, nothing before the first.
    virtual std::optional<bool> getpkgdataHasReward() {
        unbound("getpkgdataHasReward");
        return std::nullopt;
    }
};

}  // namespace kh::modelneeds
