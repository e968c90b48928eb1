/*
 * Registers the guild's modules and the two services contracts, then connects the guild screen to
 * the rest of the program through a place and an event. The handlers capture nothing and call the
 * screen's static functions when they run.
 */
#include "platform/PlaceOpeners.h"
#include "app/ports/Services.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/ports/services/GuildGivenWay.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/ServicesModules.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/shell/managers/EventManager.h"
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
    // Opening this place closes the guild screen through its own close button handler, so both
    // ways out run the same steps.
    places::add<ports::GuildGivenWay>([](const ports::GuildGivenWay&) { GuildNewPanel::onCloseBtnClicked(); });
    // Every arrival of the player's data redraws the guild screen's figures.
    listen<EventDefines::EVENT_REFERSH_USERDATA>([](const EventDefines::EVENT_REFERSH_USERDATA&) { GuildNewPanel::UpdateLable(); });
    addGuildBattleModes();
    addGuildHomeEntries();
}

}  // namespace kh
