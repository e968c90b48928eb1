// The activity data that the home port's activity button waits for: the
// reply is kept as the activity state, handed to the activity screens and
// ends the wait.

#include "../base/ReplyFixture.h"

namespace kh::test {
namespace {

TEST(WelfareReplies, TheActivityDataEndsTheWaitOfTheActivityButton) {
    ReplyWorld w{families::activities()};
    w.sender->ActivityData();
    ASSERT_EQ(w.frame().shown(), LoadingFrame::Kind::Framed);
    msg::DseActivityData data;
    data.set_signin(3);
    data.set_cashtype(1);
    w.deliver(data);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    ASSERT_NE(CanUseSystem::instance().getActivityData(), nullptr);
    EXPECT_EQ(CanUseSystem::instance().getActivityData()->signin(), 3);
    EXPECT_TRUE(w.calls().has("ActivitySystem.openActivityPanel(DseActivityData)"));
    EXPECT_TRUE(w.calls().has("ActivityXFFLPanel.setPkg(DseActivityData)"));
}

}  // namespace
}  // namespace kh::test
