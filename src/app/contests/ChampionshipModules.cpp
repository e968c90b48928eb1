#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/Contests.h"
#include "app/ports/services/TeamInvitationAccepted.h"

namespace kh {

// The championship and the peak challenge.
void addChampionshipModules(ModuleSet& set) {
    set.add<AllServerZBSystem>();
    set.add<DianFengTiaoZhanSystem>();
    // A team invitation mail accepted: the player joins the inviter's team.
    listen<ports::TeamInvitationAccepted>(
        [](const ports::TeamInvitationAccepted& e) { DianFengTiaoZhanSystem::instance().DceTeamMailRespond(e.mailid); });
    set.addContract<ports::Contests, ContestsContract>();
    addChampionshipBattleModes();
    addChampionshipHubRecords();
    addGuildTournamentModules(set);
    addContestTickRows(ContestArea::Championship);
}

}  // namespace kh
