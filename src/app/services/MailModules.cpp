/*
 * Registers the mail, report, sharing, player information, alarm, award and adviser modules, then
 * routes places and events from other parts of the program to them. The handlers look their module
 * up when they run and hold no pointer to it. The tick rows, battle modes and home entries are
 * added last through their own functions.
 */
#include "app/ports/campaign/OceanCruiseUnderWay.h"
#include "app/ports/campaign/OilFieldSweepRunning.h"
#include "app/ports/campaign/RaceShipGuessPlaced.h"
#include "app/ports/fleet/NextFreeAircraftBuild.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/services/ActiveGame.h"
#include "app/ports/services/MailGivenWay.h"
#include "app/shell/managers/EventManager.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/Services.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/PlayerServiceScreens.h"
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
#include "app/requests/RequestEvents.h"

namespace kh {

void addMailModules(ModuleSet& set) {
    // addGuildModules registers the same two contracts, so a change to either pairing has to be
    // made in both functions.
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
    places::add<ports::ActiveGame>([](const ports::ActiveGame& p) { AdviserSystem::instance().goToActiveGamePanel(p.index); });
    places::add<ports::MailGivenWay>([](const ports::MailGivenWay&) { EmailPanel::close(); });
    // The come-back reminder, seven days ahead of the first login of a run.
    listen<BattleReviewAsked>([](const BattleReviewAsked& e) {
        // The kind is stored for the replay that follows and stays until the next request
        // overwrites it. When no mail module is found, the event is dropped.
        if (auto* m = EmailSystem::find()) m->SetReviewType(e.kind);
    });
    listen<FirstPlayerDataArrived>([](const FirstPlayerDataArrived&) {
        AlarmSystem::instance().Send_SevenDay_Back();
    });
    // The reminders of what runs elsewhere, in seconds from now.
    listen<ports::OceanCruiseUnderWay>([](const ports::OceanCruiseUnderWay& e) { AlarmSystem::instance().Send_Shop_OceanCruise(e.seconds); });
    // This event's content is not used: the reminder gets no duration, unlike its neighbours,
    // which pass on the seconds their event brings.
    listen<ports::RaceShipGuessPlaced>([](const ports::RaceShipGuessPlaced&) { AlarmSystem::instance().Send_Shop_OceanJianDui(); });
    listen<ports::OilFieldSweepRunning>([](const ports::OilFieldSweepRunning& e) { AlarmSystem::instance().Send_Guard_Oil(e.seconds); });
    listen<ports::NextFreeAircraftBuild>([](const ports::NextFreeAircraftBuild& e) { AlarmSystem::instance().Send_Shop_PlaneCenter(e.seconds); });
    addMailBattleModes();
    addServiceTickRows();
    addMailHomeEntries();
}

}  // namespace kh
