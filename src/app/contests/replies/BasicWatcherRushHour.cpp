// The rush-hour ladder's replies: the state reply of every ladder operation
// and the all-server welfare's. Each hands its message to the controller,
// which keeps what it brings, opens or refreshes the ladder's screens and
// ends the wait its request began.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/RushHourSystem.h"
#include "festival.pb.h"

namespace kh::replies {

namespace {

void rhOnRushHourOp(msg::DseRushHourOp& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    RushHourSystem::instance().DealData(pkg);
}

void rhOnRushHourWelfareOp(msg::DseRushHourWelfareOp& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    RushHourSystem::instance().DealWelfare(pkg);
}

}  // namespace

void registerRushHour(BasicWatcher& t) {
    t.on<msg::DseRushHourOp>(rhOnRushHourOp);
    t.on<msg::DseRushHourWelfareOp>(rhOnRushHourWelfareOp);
}

}  // namespace kh::replies
