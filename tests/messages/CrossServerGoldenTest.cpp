// Wire bytes of the cross-server contest messages whose field numbers are not
// simply 1, 2, 3...: the server relies on these numbers, so a renumbering must
// fail here rather than in a live contest.
#include "WireTestSupport.h"
#include "crossserver.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace kh::test;

const GoldenCase kCrossServerCases[] = {
    // Numbers 1, 2, 4, 5, 6: number 3 is unused.
    {"DseGlobalArenaBattle",
     [] {
         auto m = std::make_unique<kh::msg::DseGlobalArenaBattle>();
         m->mutable_info();
         m->set_res(0);
         m->mutable_atktac()->set_uid("a");
         m->mutable_deftac();
         m->set_attackerwin(true);
         return m;
     },
     "0a00" "1000" "22030a0161" "2a00" "3001"},
    // The single list is field 5, not 1.
    {"DseGlobalGuildBattleChamptionMember",
     [] {
         auto m = std::make_unique<kh::msg::DseGlobalGuildBattleChamptionMember>();
         m->add_playerlist()->set_uid("u1");
         m->add_playerlist()->set_power(7);
         return m;
     },
     "2a040a027531" "2a022807"},
    // Same list number in the record that mirrors it.
    {"GlobalGuildChamption",
     [] {
         auto m = std::make_unique<kh::msg::GlobalGuildChamption>();
         m->set_guildid(1234567890123LL);
         m->add_playerlist()->set_level(3);
         return m;
     },
     "08cb89ec8ff723" "2a021803"},
};

TEST(CrossServerGolden, EncodesAndDecodesTheGivenFieldNumbers) {
    for (const auto& c : kCrossServerCases) {
        SCOPED_TRACE(c.name);
        auto message = c.build();
        std::string bytes;
        ASSERT_TRUE(message->SerializePartialToString(&bytes));
        EXPECT_EQ(hexCompact(bytes), c.bytes);

        std::unique_ptr<google::protobuf::Message> back(message->New());
        ASSERT_TRUE(back->ParsePartialFromString(bytes));
        std::string again;
        ASSERT_TRUE(back->SerializePartialToString(&again));
        EXPECT_EQ(hexCompact(again), c.bytes);
    }
}

TEST(CrossServerGolden, BattleReplyFromWireSkipsTheUnusedNumber) {
    // A field 3 sent by a newer server is ignored; the others land in place.
    const std::string wire("\x10\x05\x18\x09\x30\x01", 6);
    kh::msg::DseGlobalArenaBattle m;
    ASSERT_TRUE(m.ParsePartialFromString(wire));
    EXPECT_EQ(m.res(), 5);
    EXPECT_TRUE(m.attackerwin());
    EXPECT_FALSE(m.has_atktac());
}

}  // namespace
