// The home port's controls of the campaign, the task lists and the side
// modes (app/ports/HomeEntries.h): what they open, their red dots and when
// they show.
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/CombatHubRoad.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/requests/SocketSender.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/HeldInterruptions.h"

namespace kh {

using namespace scenekit;

namespace {

bool canUse(bool (CanUseSystem::*get)() const) { return (CanUseSystem::instance().*get)(); }

// The combat-mode hub from the bottom bar: the PvE list from level 11, the
// PvP list from 15.
void openCombatHub(bool pve) {
    const int gate = pve ? 11 : 15;
    if (playerLevel() < gate) return levelToast(gate);
    requestCombatHub(pve);
}

// The daily tasks' button: the tasks' state (1 something to claim, 2 something
// to do), the achievements and the challenge tasks.
int dailyTasks() {
    return DayMissionSystem::instance().CanUse;
}
bool dailyExtras() {
    return ChengJiuSystem::instance().CanUse || DayMissionTiaoZhanSystem::instance().CanUseFlag;
}

}  // namespace

// The campaign's controls (addCampaignModules): the oil and gold buttons and
// the oil refinery open the supply screen, the campaign button the area map.
void addCampaignHomeEntries() {
    ports::addHomeEntries({
        {.key = "oil", .open = [] { OilSupplyPanel::open(); }},
        {.key = "gold",
         .open =
             [] {
                 if (playerLevel() < 9) return levelToast(9);
                 OilSupplyPanel::open();
             }},
        {.key = "refinery",
         .open = [] { OilSupplyPanel::open(); },
         .dot = [] { return canUse(&CanUseSystem::getSupplyUseFlag); },
         .redraw = ports::HomeRedraw::WhenAsked},
        {.key = "campaign",
         .open =
             [] { MainWorldSystem::enterFromPort(); }},
    });
}

// The side modes' and task lists' controls (addPveModules): the two combat
// hub buttons and the PvE dot, the daily tasks with their dots, the full
// assault while it runs.
void addPveHomeEntries() {
    using ports::HomeRedraw;
    ports::addHomeEntries({
        {.key = "versusHub", .open = [] { openCombatHub(false); }},
        {.key = "pveHub", .open = [] { openCombatHub(true); }},
        {.key = "pveDot",
         .dot =
             [] {
                 const auto& cruise = OceanCruiseSystem::instance();
                 const auto& raid = FleetRaidSystem::instance();
                 const auto& guard = GuardSystem::instance();
                 return canUse(&CanUseSystem::getGuardUseFlag) || cruise.ifShowRedPot || cruise.ifCanGetAchieveReward ||
                        raid.attacktimes > 0 || canUse(&CanUseSystem::getAirplanestageFlag) ||
                        guard.ifShowRewardRedPot();
             }},
        // Drawn when the tasks' pass asks; hidden while interruptions are held.
        {.key = "dailyTasks",
         .open = [] { DayMissionSystem::instance().OpenPanel(); }},
        {.key = "dailyTasksShown",
         .visible = [] { return !ports::interruptionsHeld(); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "dailyTasksDot",
         .dot = [] { return dailyTasks() == 1 || dailyExtras(); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "dailyTasksNew",
         .dot = [] { return dailyTasks() == 2 && !dailyExtras(); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "fullAssault",
         .open = [] { FullAssaultSystem::instance().OpenPanel(); }},
        {.key = "fullAssaultShown",
         .visible = [] { return FullAssaultSystem::instance().ifShowFullAssault(); },
         .redraw = HomeRedraw::EverySecond},
        {.key = "fullAssaultDot",
         .dot = [] { return FullAssaultSystem::instance().ifShowRedPot(); },
         .redraw = HomeRedraw::EverySecond},
    });
}

}  // namespace kh
