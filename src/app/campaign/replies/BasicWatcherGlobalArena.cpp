// The rank-list reply: one message serves the rankings of many features and
// goes to its owner by its type. The rankings of the oil field, the
// campaign, the armada and the offshore exercise are this feature's; the
// others go to their owners' ports. While the all-game ranking is open the
// types it shows go to it instead. The global arena's own replies come with
// the arena.

#include "app/base/replies/BasicWatcher.h"
#include "app/campaign/screens/LeytebayScreens.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/models/GuardOptData.h"
#include "app/models/GuardOptData.h"
#include "app/ports/Activities.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/MapWars.h"
#include "arena.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// Types the all-game ranking takes while it is open.
bool toAllGameRanking(const msg::DseRankList& pkg) {
    auto& all = ports::Contests::get();
    if (!all.getPanelIsOpen()) return false;
    all.setRankData1(pkg);
    return true;
}

void onRankList(msg::DseRankList& pkg) {
    WaitCloser wait(Wait::Framed);
    const int type = pkg.type();
    auto& events = ports::Events::get();
    auto& wars = ports::MapWars::get();
    switch (type) {
        case 1:
            if (!toAllGameRanking(pkg)) GuardOptData::instance().processGuardRank(pkg);
            break;
        case 2:
        case 3:
            if (!toAllGameRanking(pkg)) {
                GuardSystem::instance().setMainWorldRankList(pkg);
                GuardSystem::instance().openMainWorldRankPanel(type);
            }
            break;
        case 4: ports::Activities::get().setTHRankData(pkg); break;
        case 5: events.setTanbaoRank(pkg); break;
        case 6: events.setXianshizhanjianRank(pkg); break;
        case 7: wars.addItemToList(pkg); break;
        case 8: wars.updateRankList(pkg); break;
        case 9: events.setLimitCaptainRank(pkg); break;
        case 10: wars.processPersonData(pkg); break;
        case 11:
            ChallengeShipSystem::instance().GetRankListData(pkg);
            break;
        case 12: ports::Activities::get().setValentinesCurRankList(pkg); break;
        case 13:
        case 14:
        case 15: toAllGameRanking(pkg); break;
        case 16: events.openPowerContestRank(pkg); break;
        case 17:
            if (!toAllGameRanking(pkg))
                OffshoreExerciseSystem::instance().DealRankPkg(pkg);
            break;
        case 18: events.openRiraruRank(pkg); break;
        case 19:
            if (!toAllGameRanking(pkg)) LeyteBayRankPanel::open(pkg);
            break;
        default: break;
    }
}

}  // namespace

void registerGlobalArena(BasicWatcher& t) { t.on<msg::DseRankList>(onRankList); }

}  // namespace kh::replies
