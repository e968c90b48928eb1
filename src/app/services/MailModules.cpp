#include "app/services/AdviserSystem.h"
#include "app/services/AlarmSystem.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/PersonInfSystem.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShareSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"

namespace kh {

void addMailModules(ModuleSet& set) {
    set.addContract<ports::Services, ServicesContract>();
    set.addContract<modelneeds::Services, ServicesModelNeeds>();
    set.add<ZhanBaoSystem>();
    set.add<ShareSystem>();
    set.add<PlayerNameSystem>();
    set.add<PersonInfSystem>();
    set.add<EmailSystem>();
    set.add<AlarmSystem>();
    set.add<SetAlarmSystem>();
    set.add<AwardCenterSystem>();
    set.add<AdviserSystem>();
    addAdviserHubLink();
    addMailBattleModes();
    addServiceTickRows();
    addMailHomeEntries();
}

}  // namespace kh
