// The replies of the team battle, group arena family: the championship's
// state, records, replays and hall of fame, and its two operations. The
// controller stores what it is given and opens or refreshes its screens; the
// frame goes down on every path.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/AllServerZBSystem.h"
#include "crossserver.pb.h"

namespace kh::replies {

void registerTeamBattle(BasicWatcher& t) {
    t.on<msg::DseGroupArenaData>([](msg::DseGroupArenaData& pkg) {
        reply::WaitCloser wait(reply::Wait::NoImage);
        if (auto* s = AllServerZBSystem::find()) s->DealData(pkg);
    });
    t.on<msg::DseGroupArenaOpt>([](msg::DseGroupArenaOpt& pkg) {
        reply::WaitCloser wait(reply::Wait::NoImage);
        if (auto* s = AllServerZBSystem::find()) s->DealOptData(pkg);
    });
}

}  // namespace kh::replies
