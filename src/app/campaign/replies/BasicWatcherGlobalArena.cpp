// The rank-list reply: one message serves the rankings of many features, each
// telling its own by the list's type; every feature that keeps one listens
// to it itself. The rankings of the oil field, the campaign, the armada, the
// offshore exercise and the plane stages are this feature's, unless the
// all-game ranking is open (it takes theirs then). Every rank list ends the
// wait its request began here, whichever feature keeps it. The global
// arena's own replies come with the arena.

#include "app/base/replies/BasicWatcher.h"
#include "app/campaign/screens/LeytebayScreens.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/models/GuardOptData.h"
#include "app/ports/Contests.h"
#include "arena.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The all-game ranking, while it is open, takes the campaign's types too.
bool toAllGameRanking() { return ports::Contests::get().getPanelIsOpen(); }

void onRankList(msg::DseRankList& pkg) {
    WaitCloser wait(Wait::Framed);
    const int type = pkg.type();
    switch (type) {
        case 1:
            if (!toAllGameRanking()) GuardOptData::instance().processGuardRank(pkg);
            break;
        case 2:
        case 3:
            if (!toAllGameRanking()) {
                GuardSystem::instance().setMainWorldRankList(pkg);
                GuardSystem::instance().openMainWorldRankPanel(type);
            }
            break;
        case 11:
            ChallengeShipSystem::instance().GetRankListData(pkg);
            break;
        case 17:
            if (!toAllGameRanking())
                OffshoreExerciseSystem::instance().DealRankPkg(pkg);
            break;
        case 19:
            if (!toAllGameRanking()) LeyteBayRankPanel::open(pkg);
            break;
        default: break;
    }
}

}  // namespace

void registerGlobalArena(BasicWatcher& t) { t.on<msg::DseRankList>(onRankList); }

}  // namespace kh::replies
