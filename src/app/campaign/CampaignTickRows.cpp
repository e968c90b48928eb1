// The campaign's rows of the main tick (the campaign, the task lists and the
// side modes) and its start-up call, on the shared scale of
// app/ports/TickRows.h.
#include "app/campaign/CampaignModules.h"
#include "app/campaign/DayCheckSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"
#include "app/ports/TickStarts.h"

namespace kh {

// The campaign's own rows (addCampaignModules).
void addCampaignTickRows() {
    ports::addTickRows({
        {70, "GuardSystem.checkDays", 1,
         ports::whileLive(&DayCheckSystem::checkDays)},
        {330, "OilSupplyPanel.refreshSupply", 1,
         [] { OilSupplyPanel::ifOpen([](OilSupplyPanel& p) { p.refreshLabels(); }); }},
        {460, "LimitWarPanel.update", 1, [] { LimitWarPanel::update(); }},
        {650, "WorldCampaignPanel.refreshTime", 1, [] { WorldCampaignPanel::refreshPage(); }},
    });
    ports::addTickStarts({
        {20, "MainWorldSystem.init",
         ports::whileLive(&MainWorldSystem::init)},
    });
}

// The task lists' and the side modes' rows (addPveModules).
void addPveTickRows() {
    ports::addTickRows({
        {140, "DayMissionSystem.tick", 1,
         ports::whileLive(&DayMissionSystem::tick)},
        {290, "OceanCruiseSystem.tick", 1,
         ports::whileLive(&OceanCruiseSystem::tick)},
        {310, "GuardQuestionPanel.refresQuestionTime", 1, [] { GuardQuestionPanel::refresQuestionTime(); }},
        {340, "GuardOilFieldPanel.update", 1, [] { GuardOilFieldPanel::update(); }},
        {400, "GuardZonghengShopPanel.update", 1, [] { GuardZonghengShopPanel::update(); }},
        {530, "GuardGoldIslandPanel.update", 1, [] { GuardGoldIslandPanel::update(); }},
        {760, "ActiveGamePanel.tick", 1, [] { ActiveGamePanel::tick(); }},
    });
}

}  // namespace kh
