// Wire bytes of the map-war records with an irregular field: the move and
// trustee arguments carry a double with a declared default.
#include "WireTestSupport.h"
#include "mapwar.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kh::test;

TEST(MapWarGolden, ExtraArgsCarriesAFraction) {
    struct Case {
        double value;
        const char* bytes;
    } cases[] = {
        {0.5, "09000000000000e03f"},
        {0.0, "090000000000000000"},  // set to the default: still on the wire
        {-1.25, "09000000000000f4bf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        kh::msg::ExtraArgs args;
        args.set_scoreper(c.value);
        std::string bytes;
        ASSERT_TRUE(args.SerializePartialToString(&bytes));
        EXPECT_EQ(hexCompact(bytes), c.bytes);

        kh::msg::ExtraArgs back;
        ASSERT_TRUE(back.ParsePartialFromString(bytes));
        EXPECT_TRUE(back.has_scoreper());
        EXPECT_DOUBLE_EQ(back.scoreper(), c.value);
    }
}

TEST(MapWarGolden, ExtraArgsInsideTheMoveRequest) {
    kh::msg::DceCenterCampBattleMove move;
    move.set_target(12);
    move.mutable_args()->set_scoreper(0.5);
    std::string bytes;
    ASSERT_TRUE(move.SerializePartialToString(&bytes));
    EXPECT_EQ(hexCompact(bytes), "080c" "120909000000000000e03f");

    kh::msg::DceCenterCampBattleMove absent;
    ASSERT_TRUE(absent.ParsePartialFromString(std::string("\x08\x0c", 2)));
    EXPECT_FALSE(absent.has_args());
    EXPECT_EQ(absent.args().scoreper(), 0.0);
}

}  // namespace
