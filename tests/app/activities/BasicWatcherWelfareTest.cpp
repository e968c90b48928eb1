// The activity data that the home port's activity button waits for: the
// reply is kept as the activity state, handed to the activity screens and
// ends the wait.

#include "../base/ReplyFixture.h"
#include "../base/ReplyFixture.h"
#include "app/base/CanUseSystem.h"
#include "../base/ReplyFixture.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/screens/ActivityListScreens.h"

namespace kh::test {
namespace {

TEST(WelfareReplies, TheActivityDataEndsTheWaitOfTheActivityButton) {
    ReplyWorld w{families::activities()};
    // The activities as the kept activity data's checks read them: the
    // server-open window does not run.
    w.activities->answer("getStartTime", false);
    // The flags, dots and hub the reply reaches.
    w.set.add<ActivityFlags>();
    w.set.add<ActivityRedDots>();
    w.set.add<ActivityHub>();
    w.sender->ActivityData();
    ASSERT_EQ(w.frame().shown(), LoadingFrame::Kind::Framed);
    msg::DseActivityData data;
    data.set_signin(3);
    data.set_cashtype(1);
    w.deliver(data);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    ASSERT_NE(CanUseSystem::instance().getActivityData(), nullptr);
    EXPECT_EQ(CanUseSystem::instance().getActivityData()->signin(), 3);
    // The spending rebate's screen keeps every data reply (the hub's routing
    // to the screens its openers armed is the activity hub's tests').
    EXPECT_EQ(ActivityXFFLPanel::kept().signin(), 3);
    EXPECT_EQ(ActivityXFFLPanel::kept().cashtype(), 1);
}

}  // namespace
}  // namespace kh::test
