#pragma once
// The battle's side of ports::Battle: what the campaign and the fleet ask of
// the battle controller.

#include "app/ports/Battle.h"
#include "platform/ModuleSet.h"

namespace kh {

class BattleContract final : public Module<BattleContract>, public ports::Battle {
public:
    bool isNextStage() override;
    bool isStart() override;
};

// The battle's places and what it hears (ports/Battle.h), registered by its adder.
void addBattlePlaces();

}  // namespace kh
