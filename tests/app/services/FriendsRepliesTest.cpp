// The friend replies on recorded messages, through the production reply
// table and the social modules: the invitation and gift flags, counts and
// the friends red dot; the armed friends screen opening on the friend list;
// the result operations of the friends screen with the list they ask again.

#include <gtest/gtest.h>

#include "SocialWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/screens/FriendsPanel.h"
#include "battle.pb.h"
#include "social.pb.h"

namespace kh::test {
namespace {

struct FriendsReplies : ::testing::Test {
    SocialWorld w;
    FriendsSystem& f() { return FriendsSystem::instance(); }
    bool redDot() { return CanUseSystem::instance().getFriendUseFlag(); }
    void invitations(int n) {
        msg::DseInvitedList r;
        for (int i = 0; i < n; ++i) r.add_invitedlist()->mutable_invitedinfo()->set_uid(std::to_string(i));
        w.deliver(r);
    }
    void gifts(int n, int drawnum) {
        msg::DseRecElectricList r;
        r.set_drawnum(drawnum);
        for (int i = 0; i < n; ++i) r.add_electriclist()->mutable_info()->set_uid(std::to_string(i));
        w.deliver(r);
    }
};

TEST_F(FriendsReplies, TheRedDotIsInvitationsWaitingOrGiftsDrawable) {
    struct Case {
        int invited, gifts, drawnum;
        bool addFlag, getFlag, dot;
    } cases[] = {
        {0, 0, 5, false, false, false}, {2, 0, 5, true, false, true}, {0, 3, 5, false, true, true},
        {0, 3, 0, false, false, false},  // gifts but no draws left
        {1, 3, 0, true, false, true},
    };
    for (const auto& c : cases) {
        CanUseSystem::instance().setFriendUseFlag(true);  // as the server's tips may have set it
        invitations(c.invited);
        gifts(c.gifts, c.drawnum);
        EXPECT_EQ(f().getAddFriendsFlag(), c.addFlag) << c.invited << " " << c.gifts << " " << c.drawnum;
        EXPECT_EQ(f().getGetFriendsFlag(), c.getFlag) << c.invited << " " << c.gifts << " " << c.drawnum;
        EXPECT_EQ(f().getAddFriendsNum(), c.invited);
        EXPECT_EQ(f().getGetFriendsNum(), c.gifts);
        EXPECT_EQ(redDot(), c.dot) << c.invited << " " << c.gifts << " " << c.drawnum;
    }
}

// The spar's start result (its own reply): only a spar started on the
// friends screen and accepted leads back to it, and each result uses the
// start up.
TEST_F(FriendsReplies, OnlyAnAcceptedSparFromTheFriendsScreenLeadsBackToIt) {
    struct Case {
        bool fromScreen;
        int result;
        bool back;
    } cases[] = {{true, 0, true}, {true, 2, false}, {false, 0, false}};
    for (const auto& c : cases) {
        f().ifQiecuoFromFriendsPanel = c.fromScreen;  // what the screen's spar button notes before its request
        msg::DseFightPlayer reply;
        reply.set_result(c.result);
        w.deliver(reply);
        EXPECT_EQ(f().ifQiecuoReturnFriendsPanel, c.back) << c.fromScreen << " " << c.result;
        EXPECT_FALSE(f().ifQiecuoFromFriendsPanel) << "the result ends the spar's start";
    }
    f().ifQiecuoFromFriendsPanel = true;
    w.deliver(msg::DseFightPlayer{});
    w.clearSent();
    f().reopenFriends();
    EXPECT_FALSE(f().ifQiecuoReturnFriendsPanel) << "the way back is taken once";
    EXPECT_TRUE(f().getFriendsPanelFlag());
    EXPECT_EQ(w.sentCount("DceFriendList"), 1) << "the friend list is asked again";
}

TEST_F(FriendsReplies, OnlyAnArmedFriendListOpensTheScreenOnce) {
    msg::DseFriendList list;
    list.add_friendlist()->mutable_info()->set_name("Tidewatch");
    w.deliver(list);
    EXPECT_FALSE(FriendsPanel::isOpen());
    ASSERT_TRUE(f().getFriendsData());
    EXPECT_EQ(f().getFriendsData()->friendlist(0).info().name(), "Tidewatch");

    f().setFriendsPanelFlag(true);
    w.deliver(list);
    EXPECT_TRUE(FriendsPanel::isOpen());
    EXPECT_FALSE(f().getFriendsPanelFlag());
    FriendsPanel::close();
    w.deliver(list);
    EXPECT_FALSE(FriendsPanel::isOpen());
}

TEST_F(FriendsReplies, ResultsShowTheirTextAndASuccessAsksAgainForTheListItChanged) {
    struct Case {
        std::function<void()> deliver;
        std::string toast;
        std::vector<std::string> asks;
    };
    auto invite = [this](int res) {
        msg::DseInviteFriend r;
        r.set_result(res);
        r.set_name("Northstar");
        w.deliver(r);
    };
    auto draw = [this](int res) {
        msg::DseDrawElectric r;
        r.set_result(res);
        w.deliver(r);
    };
    auto drawAll = [this](int n) {
        msg::DseDrawAllElectric r;
        r.set_successdraw(n);
        w.deliver(r);
    };
    auto accept = [this](int res) {
        msg::DseAddFriend r;
        r.set_result(res);
        w.deliver(r);
    };
    auto remove = [this](int res) {
        msg::DseDeleteFriend r;
        r.set_result(res);
        r.set_name("Ironkeel");
        w.deliver(r);
    };
    auto give = [this](int res) {
        msg::DseSendElectric r;
        r.set_result(res);
        r.set_name("Tidewatch");
        w.deliver(r);
    };
    std::vector<Case> cases = {
        {[&] { invite(0); }, english("panel_friends_invite_ok", {std::string("Northstar")}), {"DceRecommandInviteList"}},
        {[&] { invite(3); }, english("panel_friends_res_fail", {3LL}), {}},
        {[&] { accept(0); }, english("panel_friends_accept_ok"), {"DceInvitedList", "DceFriendList"}},
        {[&] { remove(0); }, english("panel_friends_delete_ok", {std::string("Ironkeel")}), {"DceFriendList"}},
        {[&] { give(0); }, english("panel_friends_give_ok", {std::string("Tidewatch")}), {"DceFriendList"}},
        {[&] { give(2); }, english("panel_friends_res_fail", {2LL}), {}},
        {[&] { draw(0); }, english("panel_friends_draw_ok"), {"DceRecElectricList"}},
        {[&] { drawAll(2); }, english("panel_friends_drawall_ok", {2LL}), {"DceRecElectricList"}},
        {[&] { drawAll(0); }, english("panel_friends_drawall_ok", {0LL}), {"DceRecElectricList"}},
        {[&] { drawAll(-1); }, english("panel_friends_drawall_fail"), {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        w.clearSent();
        const auto before = w.toasts().size();
        cases[i].deliver();
        ASSERT_EQ(w.toasts().size(), before + 1) << i;
        EXPECT_EQ(w.toasts().back(), cases[i].toast) << i;
        EXPECT_EQ(w.sent(), cases[i].asks) << i;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << i;
    }
}

// A burst of invitations answered: the toast of a name is up once however
// often it comes, the toasts up at once stay few, and the recommended list
// is asked once while its answer is awaited, then again after the answer.
TEST_F(FriendsReplies, ABurstOfInvitationsShowsFewToastsAndAsksForTheListOnce) {
    w.clearSent();
    auto invite = [this](const std::string& name) {
        msg::DseInviteFriend r;
        r.set_result(0);
        r.set_name(name);
        w.deliver(r);
    };
    const auto& stack = GlobalSystem::instance().toastStack();
    for (int i = 0; i < 10000; ++i) invite("Northstar");
    EXPECT_EQ(stack.size(), 1u);
    for (int i = 0; i < 200; ++i) invite("Captain " + std::to_string(i));
    EXPECT_EQ(stack.size(), GlobalSystem::kToastsShown);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRecommandInviteList"});

    w.deliver(msg::DseRecommandInviteList{});
    invite("Northstar");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceRecommandInviteList", "DceRecommandInviteList"}));
}

}  // namespace
}  // namespace kh::test
