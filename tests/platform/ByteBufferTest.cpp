/*
 * Checks that numbers are stored high byte first, that reads advance one shared position, and that
 * compacting discards what was read.
 */
#include "platform/ByteBuffer.h"

#include <gtest/gtest.h>

using kh::platform::ByteBuffer;

TEST(ByteBuffer, WritesBigEndianAndReadsBack) {
    ByteBuffer b;
    b.writeU16(0x0102);
    b.writeU32(0x03040506);
    // The explicit length keeps the zero byte, which would otherwise end the string.
    b.writeBytes(std::string("\x00\xff", 2));
    EXPECT_EQ(b.bytes(), std::string("\x01\x02\x03\x04\x05\x06\x00\xff", 8));
    EXPECT_EQ(b.length(), 8u);
    EXPECT_EQ(b.readU16(), 0x0102);
    EXPECT_EQ(b.readU32(), 0x03040506u);
    EXPECT_EQ(b.readBytes(2), std::string("\x00\xff", 2));
    EXPECT_EQ(b.remaining(), 0u);
}

TEST(ByteBuffer, ShortReadsGiveNothingAndKeepThePosition) {
    ByteBuffer b(std::string("\x01\x02\x03", 3));
    // Four bytes are asked of three; had the failed read consumed any, the next one would not give
    // 0x0102.
    EXPECT_FALSE(b.readU32());
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.readU16(), 0x0102);
    EXPECT_FALSE(b.readU16());
    EXPECT_FALSE(b.readBytes(2));
    EXPECT_EQ(b.readBytes(1), std::string("\x03"));
}

TEST(ByteBuffer, CompactDropsReadBytes) {
    ByteBuffer b;
    b.writeU32(0xffffffffu);
    b.writeU16(7);
    ASSERT_TRUE(b.readU32());
    b.compact();
    EXPECT_EQ(b.length(), 2u);
    EXPECT_EQ(b.readU16(), 7);
}
