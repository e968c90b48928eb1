// The replies of card flips, coastal storm and thunder bombing, the anniversary review.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/StormSystems.h"

namespace kh::replies {

namespace {

// Each hides the no-image frame on every path and hands the reply to its controller.
template <class System, class Reply>
void cardEventReply(Reply& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    System::instance().dealReply(pkg);
}

}  // namespace

void registerEventCards(BasicWatcher& t) {
    t.on<msg::DseModernMod>(cardEventReply<ActivityJDGZSystem, msg::DseModernMod>);
    t.on<msg::DseCenterLuckyCard>(cardEventReply<ActivityXYFPSystem, msg::DseCenterLuckyCard>);
    t.on<msg::DseCoastalStormOp>(cardEventReply<ActivityHAFBSystem, msg::DseCoastalStormOp>);
    t.on<msg::DseThunderBombingOp>(cardEventReply<ActivityLTHZSystem, msg::DseThunderBombingOp>);
    t.on<msg::DseAnniversaryReview>(cardEventReply<ActivitySZNHGSystem, msg::DseAnniversaryReview>);
}

}  // namespace kh::replies
