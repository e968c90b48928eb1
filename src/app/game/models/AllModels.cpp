/*
 * Adds the player, building and ship models, in that order.
 */
#include "app/game/models/AllModels.h"

namespace kh {

void addAllModels(ModuleSet& set) {
    set.add<PlayerOptData>();
    set.add<BuildingOptData>();
    set.add<ShipOptData>();
}

}  // namespace kh
