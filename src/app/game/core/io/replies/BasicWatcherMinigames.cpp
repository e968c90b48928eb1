// The replies of the minigames. So far the fleet race's: the day's race
// state, a bet and a shot, each handed whole to its controller.

#include "app/game/controllers/RaceShipSystem.h"
#include "app/game/core/io/replies/BasicWatcher.h"
#include "app/game/core/io/replies/BasicWatcherFamilies.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

void onFleetGuess(msg::DseFleetGuess& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (!RaceShipSystem::exists()) return;
    auto& race = RaceShipSystem::instance();
    race.SetPkgData(pkg);
    race.afterReply(pkg);
}

}  // namespace

void registerMinigames(BasicWatcher& t) { t.on<msg::DseFleetGuess>(onFleetGuess); }

}  // namespace kh::replies
