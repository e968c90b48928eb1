// The replies of the minigames. So far the fleet race's: the day's race
// state, a bet and a shot, each handed whole to its controller, and the red
// dots' mark of today's bet.

#include "app/campaign/RaceShipSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

void onFleetGuess(msg::DseFleetGuess& pkg) {
    reply::endWait(reply::Wait::NoImage);
    auto& race = RaceShipSystem::instance();
    race.SetPkgData(pkg);
    race.afterReply(pkg);
}

}  // namespace

void registerMinigames(BasicWatcher& t) {
    t.on<msg::DseFleetGuess>(onFleetGuess);
    // Every arrival of the red dots sets the mark anew (a missing field clears it).
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) { RaceShipSystem::setGuessed(pkg.fleetsguess()); });
}

}  // namespace kh::replies
