#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/ServicesModules.h"
#include "social.pb.h"
#include "app/services/screens/GuildActivityScreens.h"

namespace kh {

void addGuildModules(ModuleSet& set) {
    set.add<GuardGuildBossSystem>();
    set.add<GuildActivitySystem>();
    set.add<GuildTransportSystem>();
    set.addContract<ports::Services, ServicesContract>();
    set.addContract<modelneeds::Services, ServicesModelNeeds>();
    bindGuildBossPorts();
    addGuildBattleModes();
    addGuildHomeEntries();
}

}  // namespace kh
