// The devserver's ocean-battle room answered through the client's replies:
// the room as the map gets it, an attack under way and its arrival pushed on
// the room's clock, a transport between the player's ports, and the refusals
// of the room's rules as the client shows them.

#include <gtest/gtest.h>

#include "OceanWorld.h"

namespace kh::test {
namespace {

constexpr long long kRoomNow = 1780000000;

TEST(OceanRoomRules, AnAttackRunsOnTheRoomsClockAndTakesThePort) {
    OceanWorld w;
    w.clockAt(kRoomNow);
    w.answer("opcode: 4", kRoomNow);
    auto& s = w.ocean();
    ASSERT_EQ(s.data().ports_size(), 8);
    EXPECT_TRUE(s.isOwn(1) && s.isOwn(2));
    EXPECT_FALSE(s.protecting()) << "the room started three hours ago";
    EXPECT_EQ(s.getworldChatList().size(), 2u);
    w.answer("opcode: 7", kRoomNow);
    ASSERT_EQ(s.data().fleets_size(), 2);
    EXPECT_EQ(s.data().fleets(0).portid(), 1);

    w.answer("opcode: 5 srcport: 1 dstport: 3 fleetid: 1", kRoomNow);
    const auto* target = s.getPortData(3);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->actions_size(), 1);
    EXPECT_EQ(target->actions(0).duration(), (5 + 1) * 10) << "a sortie over one hop";
    ASSERT_EQ(w.later.size(), 1u);
    EXPECT_EQ(w.later[0].first, 60);
    // The pushed refresh on arrival: the port is the player's, the action gone.
    w.clockAt(kRoomNow + 60);
    w.deliver(w.later[0].second);
    EXPECT_TRUE(s.isOwn(3));
    EXPECT_EQ(s.getPortData(3)->actions_size(), 0);
    EXPECT_TRUE(s.LineFreshFlag);
    // A later request finds the room settled too, with the battle's report.
    w.answer("opcode: 11", kRoomNow + 61);
    EXPECT_EQ(s.data().battleinfosummary_size(), 1);
}

TEST(OceanRoomRules, ATransportMovesSoldiersBetweenThePlayersPorts) {
    OceanWorld w;
    w.clockAt(kRoomNow);
    w.answer("opcode: 4", kRoomNow);
    w.answer("opcode: 6 srcport: 2 dstport: 1 soldiernum: 100", kRoomNow);
    auto& s = w.ocean();
    EXPECT_EQ(s.getPortData(2)->soldiernum(), 200);
    ASSERT_EQ(s.getPortData(1)->actions_size(), 1);
    EXPECT_EQ(s.getPortData(1)->actions(0).type(), 2);
    w.answer("opcode: 13", kRoomNow + 10);
    EXPECT_EQ(s.getPortData(1)->soldiernum(), 700);
    EXPECT_EQ(s.getPortData(1)->actions_size(), 0);
}

TEST(OceanRoomRules, TheRoomsRefusalsReachThePlayerAsToasts) {
    struct Case {
        const char* request;
        int code;
    };
    const Case cases[] = {
        {"opcode: 5 srcport: 5 dstport: 4 fleetid: 1", 1},      // a rival's port
        {"opcode: 5 srcport: 1 dstport: 3 fleetid: 7", 2},      // no such fleet
        {"opcode: 5 srcport: 1 dstport: 6 fleetid: 1", 3},      // no way across the rivals' sea
        {"opcode: 6 srcport: 1 dstport: 5 soldiernum: 10", 1},  // soldiers only to the player's ports
        {"opcode: 6 srcport: 1 dstport: 2 soldiernum: 9000", 4},
        {"opcode: 26 plantype: 3", 0},
    };
    for (const auto& c : cases) {
        OceanWorld w;
        w.clockAt(kRoomNow);
        w.answer("opcode: 4", kRoomNow);
        const std::string before = w.ocean().data().SerializeAsString();
        w.newToasts();
        w.answer(c.request, kRoomNow);
        const auto toasts = w.newToasts();
        if (c.code == 0) continue;
        EXPECT_EQ(toasts, std::vector<std::string>{w.text("panel_ActivityAtlanticeBattle_wind_" + std::to_string(c.code))})
            << c.request;
        EXPECT_EQ(w.ocean().data().SerializeAsString(), before) << c.request;
    }
    // A stratagem is used up: the third use of kind 3 is refused.
    OceanWorld w;
    w.clockAt(kRoomNow);
    w.answer("opcode: 4", kRoomNow);
    for (int i = 0; i < 2; ++i) w.answer("opcode: 26 plantype: 3", kRoomNow);
    w.newToasts();
    w.answer("opcode: 26 plantype: 3", kRoomNow);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_ActivityAtlanticeBattle_wind_6")});
}

}  // namespace
}  // namespace kh::test
