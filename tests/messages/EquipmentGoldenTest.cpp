// Wire bytes of the equipment messages whose encoding is not the plain one:
// a field declared out of number order and a required field.
#include "WireTestSupport.h"
#include <gtest/gtest.h>

#include <string>

#include "equipment.pb.h"

namespace {

using namespace kh::test;

// Feeds hand-written wire bytes to the parser and checks the fields that come out, plus one
// request that is encoded. The tests share no state: one covers the order of fields, one the
// presence of a required field, and one the values read for fields that never arrived.
TEST(EquipmentGolden, UpgradeSeikoDecodesFieldsThreeAndFourInEitherOrder) {
    // allseiko is number 4 and declared before res, number 3.
    const std::string resFirst("\x0a\x01\x39\x18\x03\x20\x01", 7);
    const std::string allseikoFirst("\x0a\x01\x39\x20\x01\x18\x03", 7);
    for (const auto& wire : {resFirst, allseikoFirst}) {
        SCOPED_TRACE(hex(wire));
        kh::msg::DseUpgradeSeiko reply;
        ASSERT_TRUE(reply.ParsePartialFromString(wire));
        EXPECT_EQ(reply.id(), "9");
        EXPECT_EQ(reply.res(), 3);
        EXPECT_TRUE(reply.allseiko());
        std::string again;
        ASSERT_TRUE(reply.SerializePartialToString(&again));
        // Output follows field numbers, not input order: the second input has tag 20 before 18,
        // yet both inputs end up with 18 03 ahead of 20 01.
        EXPECT_EQ(hex(again), "0a 01 39 18 03 20 01");
    }
    const auto* descriptor = kh::msg::DseUpgradeSeiko::descriptor();
    // The index passed to field() is the position in the declaration, counted from 0, so index 2
    // is the third declared field even though its number is 4.
    EXPECT_EQ(descriptor->field(2)->name(), "allseiko");
    EXPECT_EQ(descriptor->field(2)->number(), 4);
    EXPECT_EQ(descriptor->field(3)->name(), "res");
    EXPECT_EQ(descriptor->field(3)->number(), 3);
}

TEST(EquipmentGolden, AutoEquipSeikoSoldierWritesItsRequiredPosAtZero) {
    kh::msg::DceAutoEquipSeikoSoldier request;
    EXPECT_FALSE(request.IsInitialized());
    request.set_pos(0);
    EXPECT_TRUE(request.IsInitialized());
    std::string wire;
    ASSERT_TRUE(request.SerializePartialToString(&wire));
    EXPECT_EQ(hex(wire), "08 00");
}

TEST(EquipmentGolden, ReductionRepliesReadAbsentCountsAsZero) {
    kh::msg::DseReductionParts parts;
    // 1a is number 3 with a length prefix, followed by two characters, so gold is text here; in
    // DseReductionSeiko below it is a number.
    ASSERT_TRUE(parts.ParsePartialFromString(std::string("\x1a\x02\x31\x30", 4)));
    EXPECT_EQ(parts.gold(), "10");
    EXPECT_EQ(parts.sucess(), 0);
    EXPECT_EQ(parts.point(), 0);

    kh::msg::DseReductionSeiko seiko;
    // Zero bytes are a valid encoding of a message with nothing set, so parsing succeeds.
    ASSERT_TRUE(seiko.ParsePartialFromString(std::string()));
    EXPECT_EQ(seiko.res(), 0);
    EXPECT_EQ(seiko.gold(), 0);
    EXPECT_EQ(seiko.juniorseikonum(), 0);
    EXPECT_EQ(seiko.proplist_size(), 0);
}

}  // namespace
