// The devserver's social rules on the standard world's starting state: each
// friend, block-list and chat request changes the account's lists in its own
// form, so the next list shows it; chat lines are echoed at once and answered
// by a push two seconds later.

#include <gtest/gtest.h>

#include "Rules.h"
#include "WorldParts.h"
#include "social.pb.h"

namespace kh::test {
namespace {

namespace world = devserver::world;

// Each test gets its own fixture object, so it starts from a freshly built state. Within one test
// the state carries over between calls of run, and the tests depend on that when they change a
// list and then ask for it.
struct SocialRules : ::testing::Test {
    SocialRules() {
        nlohmann::json w;
        world::addSocialWorld(w);
        state = w["state"];
        world::addSocialRules(rules);
    }
    // Runs the rule of a request; its replies in order.
    std::vector<world::Exchange::Out> run(const google::protobuf::Message& q) {
        world::Exchange ex(q, state, "10001", 1000);
        const auto* rule = rules.find(q.GetDescriptor()->name());
        // gtest's ASSERT macros return void and cannot stand in a function that returns a value,
        // so a missing rule is reported with EXPECT and the if below keeps it from being called.
        EXPECT_NE(rule, nullptr) << q.GetDescriptor()->name();
        if (rule) (*rule)(ex);
        return ex.out();
    }
    template <class M>
    static const M& as(const world::Exchange::Out& o) {
        // The reference cast throws std::bad_cast when the reply is of another type, so a wrong
        // reply fails the test. The result refers into the reply, so callers copy it when the
        // vector from run is a temporary.
        return dynamic_cast<const M&>(*o.message);
    }
    nlohmann::json state;
    world::Rules rules;
};

TEST_F(SocialRules, AcceptingAnInvitationMakesAFriendAndRemovingOneUnmakesIt) {
    msg::DceAddFriend add;
    add.set_uid("30201");
    EXPECT_EQ(as<msg::DseAddFriend>(run(add).at(0)).result(), 0);
    EXPECT_EQ(as<msg::DseAddFriend>(run(add).at(0)).result(), 1) << "the invitation is gone";
    const auto friends = as<msg::DseFriendList>(run(msg::DceFriendList()).at(0));
    // The state starts with three friends; the new one is appended, so he is at index 3, and
    // removing him brings the count back to three.
    ASSERT_EQ(friends.friendlist_size(), 4);
    EXPECT_EQ(friends.friendlist(3).info().name(), "Greyfin");
    EXPECT_EQ(as<msg::DseInvitedList>(run(msg::DceInvitedList()).at(0)).invitedlist_size(), 0);

    msg::DceDeleteFriend del;
    del.set_uid("30201");
    del.set_name("Greyfin");
    const auto r = as<msg::DseDeleteFriend>(run(del).at(0));
    EXPECT_EQ(r.result(), 0);
    EXPECT_EQ(r.name(), "Greyfin");
    EXPECT_EQ(as<msg::DseFriendList>(run(msg::DceFriendList()).at(0)).friendlist_size(), 3);
}

TEST_F(SocialRules, AGiftIsDrawnOnceAndGivingTwiceIsRefused) {
    msg::DceDrawElectric draw;
    draw.set_uid("30101");
    const auto r = as<msg::DseDrawElectric>(run(draw).at(0));
    EXPECT_EQ(r.result(), 0);
    EXPECT_EQ(r.drawnum(), 4);
    EXPECT_EQ(state["player"]["electric"], 41);
    EXPECT_EQ(as<msg::DseDrawElectric>(run(draw).at(0)).result(), 1);
    EXPECT_EQ(as<msg::DseRecElectricList>(run(msg::DceRecElectricList()).at(0)).electriclist_size(), 0);
    // With no gift left, drawing all reports 0 drawn; the client takes 0 as a success and -1 as a
    // failure.
    EXPECT_EQ(as<msg::DseDrawAllElectric>(run(msg::DceDrawAllElectric()).at(0)).successdraw(), 0);

    msg::DceSendElectric give;
    give.set_uid("30101");
    give.set_name("Tidewatch");
    give.set_type(0);
    EXPECT_EQ(as<msg::DseSendElectric>(run(give).at(0)).result(), 0);
    // Giving is tracked apart from drawing: the first gift to 30101 passes although his own was
    // drawn above, and the repeat gets 2.
    EXPECT_EQ(as<msg::DseSendElectric>(run(give).at(0)).result(), 2);
}

TEST_F(SocialRules, BlockingBringsThePlayerInTheListAndUnblockingTakesHimOut) {
    msg::DceBlackListOpt block;
    block.set_uid("30103");
    block.set_type(0);
    const auto out = run(block);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(as<msg::DseBlackListOpt>(out[0]).res(), 0);
    EXPECT_EQ(as<msg::DseBlackList>(out[1]).blacklist(0).name(), "Ironkeel");
    // One player is blocked from the start, so the block makes 1 + 1 = 2 and type 1 takes it back
    // to 1.
    EXPECT_EQ(as<msg::DseBlackList>(run(msg::DceBlackList()).at(0)).blacklist_size(), 2);
    block.set_type(1);
    EXPECT_EQ(as<msg::DseBlackListOpt>(run(block).at(0)).res(), 0);
    EXPECT_EQ(as<msg::DseBlackList>(run(msg::DceBlackList()).at(0)).blacklist_size(), 1);
}

TEST_F(SocialRules, AChatLineIsEchoedAtOnceAndAnsweredLater) {
    msg::DceChat chat;
    chat.set_type(2);
    chat.set_uid("30101");
    chat.set_name("Tidewatch");
    chat.set_content("Thanks for the gift");
    const auto out = run(chat);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(as<msg::DseChat>(out[0]).chattimes(), 1);
    const auto& echo = as<msg::DseChatMsg>(out[1]);
    EXPECT_EQ(echo.uid(), "10001");
    EXPECT_EQ(echo.destname(), "Tidewatch");
    EXPECT_EQ(out[1].delay, 0);
    const auto& answer = as<msg::DseChatMsg>(out[2]);
    EXPECT_EQ(answer.uid(), "30101");
    EXPECT_EQ(answer.type(), 2);
    EXPECT_EQ(out[2].delay, 2);
    // The history held one line before; the echo and the answer make three, so the answer is
    // stored at once though its push waits.
    EXPECT_EQ(state["social"]["chat"]["private"].size(), 3u) << "the history of the next login has both";
    chat.set_content("");
    EXPECT_EQ(as<msg::DseChat>(run(chat).at(0)).res(), 2);
}

}  // namespace
}  // namespace kh::test
