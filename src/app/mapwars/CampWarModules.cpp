#include "app/mapwars/MapWarModules.h"

#include "app/mapwars/PortModels.h"

namespace kh {

// The camp battle, the cross-server camp battle, the port models and their map scenes.
void addCampWarModules(ModuleSet& set) {
    set.add<CampBattlePortOptData>();
    set.add<GlobalCampBattlePortOptData>();
    set.add<GuildBattlePortOptData>();
}

}  // namespace kh
