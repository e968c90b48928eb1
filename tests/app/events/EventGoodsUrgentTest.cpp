// Urgent recruit and urgent dispatch, one table of cases run on both twins:
// the task list in display order, the screen opened once by the info reply,
// the purchase, claim and item replies, and the one failure text.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "ActivityEntryTaps.h"
#include "EventGoodsWorld.h"

namespace kh::test {
namespace {

// Runs each test body below against two event systems through their common base, so a rule that
// holds for one twin is checked on the other as well. A twin supplies its entry id, its request
// name and three callables: one fetches the system, one feeds it a reply of its own message type,
// one asks whether its screen is open. Replies go in as protobuf text, and the tests then read the
// system's state, the requests sent and the toasts. Both systems are reached through instance(),
// while the fixture builds a new world for each test.
struct UrgentTwin {
    const char* name;
    int entry;
    const char* request;
    std::function<UrgentEventSystem&()> sys;
    std::function<void(EventGoodsWorld&, const std::string&)> deliver;
    std::function<bool()> screenOpen;
};

// The first lambda spells out its reference return type, because a deduced one would drop the
// reference and return a copy.
std::vector<UrgentTwin> urgentTwins() {
    return {
        {"recruit", 122, "DceUrgentRecruit", []() -> UrgentEventSystem& { return ActivityFDJJHSystem::instance(); },
         [](EventGoodsWorld& w, const std::string& t) { w.deliverText<msg::DseUrgentRecruit>(t); },
         [] { return ActivityFDJJHPanel::isOpen(); }},
        {"dispatch", 121, "DceUrgentDispatch", []() -> UrgentEventSystem& { return ActivityQXGJSystem::instance(); },
         [](EventGoodsWorld& w, const std::string& t) { w.deliverText<msg::DseUrgentDispatch>(t); },
         [] { return ActivityQXGJPanel::isOpen(); }},
    };
}

class EventGoodsUrgent : public ::testing::TestWithParam<UrgentTwin> {
protected:
    // The second field of the para comes back as levelLimit() and the fourth as getItemId(): entry
    // 121 gives 20 and 1004, entry 122 gives 30 and 1010.
    void SetUp() override { w.switches({{121, "0|20|50|1004"}, {122, "0|30|60|1010"}}); }
    std::vector<int> order() {
        std::vector<int> ids;
        for (const auto& t : GetParam().sys().tasks) ids.push_back(t.id);
        return ids;
    }
    EventGoodsWorld w;
};

TEST_P(EventGoodsUrgent, TheTapAsksForTheInfoAndItsReplyOpensTheScreenOnce) {
    ASSERT_TRUE(test::openActivityEntry(GetParam().entry));
    EXPECT_EQ(w.sentCount(GetParam().request), 1);
    EXPECT_TRUE(w.waiting());
    GetParam().deliver(w, "op_type: 0 res: 0");
    EXPECT_FALSE(w.waiting());
    EXPECT_TRUE(GetParam().screenOpen());
    EXPECT_TRUE(GetParam().sys().OpenPanel);
    // An empty list: one task per row, all at 0, in table order.
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    for (const auto& t : GetParam().sys().tasks) EXPECT_EQ(t.progress + t.status, 0);
    // A second info reply changes the state but opens no second screen.
    GetParam().deliver(w, "op_type: 0 res: 0 status: 1");
    EXPECT_EQ(GetParam().sys().status, 1);
    EXPECT_TRUE(GetParam().screenOpen());
}

TEST_P(EventGoodsUrgent, TasksAreShownClaimableFirstThenOpenThenClaimed) {
    GetParam().deliver(w,
                       "op_type: 0 res: 0 challenge_list { challenge_id: 1 status: 2 } challenge_list { challenge_id: 2 "
                       "status: 1 progress: 4 } challenge_list { challenge_id: 3 status: 0 } challenge_list { "
                       "challenge_id: 4 status: 1 } challenge_list { challenge_id: 9 status: 1 } challenge_list { "
                       "challenge_id: 2 status: 1 progress: 5 }");
    // Tasks 2 and 4 have status 1, task 3 has 0 and task 1 has 2, hence 2, 4, 3, 1. Id 9 has no
    // table row and is dropped.
    EXPECT_EQ(order(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(GetParam().sys().tasks.front().progress, 5);  // a later duplicate wins
}

TEST_P(EventGoodsUrgent, ClaimsAndTheItemShowTheirRewards) {
    auto& sys = GetParam().sys();
    sys.requestChanllengeAward(3);
    EXPECT_EQ(w.sentCount(GetParam().request), 1);
    GetParam().deliver(w, "op_type: 2 res: 0 challengePrizes { droplist { type: 1 id: 1004 count: 2 } }");
    EXPECT_TRUE(CampaignFake::instance().has("openChest")) << ::testing::PrintToString(CampaignFake::instance().calls);
    w.clearSent();
    // The claim reply has already recorded an openChest call, so without this the count of 1 below
    // would not belong to the item reply alone.
    CampaignFake::instance().calls.clear();
    GetParam().deliver(w, "op_type: 3 res: 0 challengePrizes { droplist { type: 1 id: 7 count: 9 } }");
    ASSERT_EQ(CampaignFake::instance().count("openChest"), 1);
    EXPECT_EQ(sys.getItemId(), GetParam().entry == 121 ? 1004 : 1010);
    EXPECT_EQ(sys.levelLimit(), GetParam().entry == 121 ? 20 : 30);
}

TEST_P(EventGoodsUrgent, AFailureKeepsTheStateAndShowsOneText) {
    auto& sys = GetParam().sys();
    GetParam().deliver(w, "op_type: 0 res: 0 status: 1 challenge_list { challenge_id: 2 status: 1 }");
    // Task 2 leads here (2, 1, 3, 4), which differs from table order, so a list rebuilt from the
    // failed replies' missing tasks would show.
    const auto before = order();
    for (int op : {0, 1, 2, 3}) {
        // The status of 0 differs from the stored 1, so a failed reply that was applied would be
        // noticed.
        GetParam().deliver(w, "res: 4 status: 0 op_type: " + std::to_string(op));
        EXPECT_EQ(w.toasts().back(), english("panel_plane_desc_err"));
        EXPECT_EQ(sys.status, 1);
        EXPECT_EQ(order(), before);
    }
}

TEST_P(EventGoodsUrgent, ClosingTheScreenLetsTheNextInfoOpenIt) {
    GetParam().deliver(w, "op_type: 0 res: 0");
    // Closing through the system also resets OpenPanel; while that is set, an info reply only
    // refreshes the state.
    GetParam().sys().closePanel();
    EXPECT_FALSE(GetParam().screenOpen());
    EXPECT_FALSE(GetParam().sys().OpenPanel);
    GetParam().deliver(w, "op_type: 0 res: 0");
    EXPECT_TRUE(GetParam().screenOpen());
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EventGoods, EventGoodsUrgent, ::testing::ValuesIn(urgentTwins()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kh::test
