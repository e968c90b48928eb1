// Wire bytes of the map-war records with an irregular field: the move and
// trustee arguments carry a double with a declared default.
#include "mapwar.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
        EXPECT_EQ(hex(bytes), c.bytes);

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
    EXPECT_EQ(hex(bytes), "080c" "120909000000000000e03f");

    kh::msg::DceCenterCampBattleMove absent;
    ASSERT_TRUE(absent.ParsePartialFromString(std::string("\x08\x0c", 2)));
    EXPECT_FALSE(absent.has_args());
    EXPECT_EQ(absent.args().scoreper(), 0.0);
}

}  // namespace
