#pragma once
// The questions the battle answers other features and the layers below (one
// contract, see platform/Contract.h, implemented by the battle's
// `BattleContract` and bound where the battle is added, `addBattleModules`;
// each body is what the call does while no battle is bound). The places that
// set up and play every kind of fight (platform/Places.h) and the fight a side
// mode's own reply reports have a header each in ports/battle/.

#include <optional>
#include <vector>

#include <common.pb.h>

#include "platform/Contract.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

// ---- the questions the battle answers ----

struct Battle : Contract<Battle> {
    static constexpr const char* kContractName = "Battle";

    // Whether the battle that just ended goes on to the next stage.
    virtual bool isNextStage() { return unbound("isNextStage", false); }
    // Whether a battle is being played now.
    virtual bool isStart() { return unbound("isStart", false); }
};

}  // namespace kh::ports
