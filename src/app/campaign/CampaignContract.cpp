/*
 * Answers the campaign port by reading state that others own: two controllers,
 * DramaEncounterSystem and MainWorldSystem, and a static member of ActiveGamePanel. Nothing is
 * cached here, so an answer reflects its owner's state at the moment of the call.
 */
#include "app/campaign/CampaignContract.h"

#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "platform/Contract.h"

namespace kh {

bool CampaignContract::getBattleLostFlag() {
    auto& d = DramaEncounterSystem::instance();
    return d.battleLost;
}

// Normal and elite progress are tracked apart; the flag only picks which of the two ids is read.
int CampaignContract::lastClearedId(bool elite) {
    auto& w = MainWorldSystem::instance();
    return elite ? w.getOverSpecialLastId() : w.getOverLastId();
}

// A stage missing from the cleared list gives nullopt, which is not the same answer as a stored 0.
// An entry holding the pair (2, x) gives 2.
std::optional<int> CampaignContract::clearedAttempts(int stageId) {
    auto& w = MainWorldSystem::instance();
    const auto& over = w.getOverStageList();
    const auto it = over.find(stageId);
    if (it == over.end()) return std::nullopt;
    return it->second.first;
}

// Returned by value, so a caller changing its array leaves the panel's flags untouched.
std::array<bool, 4> CampaignContract::getAutoFlags() { return ActiveGamePanel::autoFlags; }

int CampaignContract::getCurPolt() {
    auto& d = DramaEncounterSystem::instance();
    return d.getCurPolt();
}

}  // namespace kh
