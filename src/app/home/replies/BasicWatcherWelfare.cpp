// The replies of welfare, gifts and activities, as far as the home port needs
// them: the activity data that the activity button and the first-recharge
// button wait for. The activity framework owns the screens it opens.

#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/Activities.h"
#include "bag.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onActivityData(msg::DseActivityData& pkg) {
    WaitCloser wait(Wait::Framed);
    if (CanUseSystem::exists()) CanUseSystem::instance().setActivityData(pkg);
    auto& a = ports::activities();
    a.ActivitySystem.openActivityPanel(pkg);
    a.ActivityXFFLPanel.setPkg(pkg);
}

// A claimed activity gift: the activity framework shows what it gave, or
// the refusal.
void onActivity(msg::DseActivity& pkg) {
    WaitCloser wait(Wait::Framed);
    ports::activities().ActivityHubReplies.activityClaimed(pkg.id(), pkg.res());
}

}  // namespace

void registerWelfare(BasicWatcher& t) {
    t.on<msg::DseActivityData>(onActivityData);
    t.on<msg::DseActivity>(onActivity);
}

}  // namespace kh::replies
