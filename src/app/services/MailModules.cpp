#include "app/services/AdviserSystem.h"
#include "app/services/AlarmSystem.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/PersonInfSystem.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShareSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/SystemSetingPanel.h"
#include "app/kit/AudioManager.h"
#include "app/ports/Services.h"

namespace kh {

void addMailModules(ModuleSet& set) {
    // The settings: the home port's settings button, and the switches the audio reads.
    ports::services().SystemSetingPanel.new_.bind([] { SystemSetingPanel::new_(); });
    if (auto* audio = AudioManager::find()) {
        audio->musicOn.bind(&SystemSetingPanel::getbgVolume);
        audio->effectsOn.bind(&SystemSetingPanel::getEffectVolume);
    }
    bindZhanBaoPorts(set.add<ZhanBaoSystem>());
    bindSharePorts(set.add<ShareSystem>());
    set.add<PlayerNameSystem>();
    set.add<PersonInfSystem>();
    bindEmailPorts(set.add<EmailSystem>());
    auto& alarms = set.add<AlarmSystem>();
    bindAlarmPorts(alarms, set.add<SetAlarmSystem>());
    bindAwardCenterPorts(set.add<AwardCenterSystem>());
    bindAdviserPorts(set.add<AdviserSystem>());
    addMailBattleModes();
    addServiceTickRows();
    addMailHomeEntries();
}

}  // namespace kh
