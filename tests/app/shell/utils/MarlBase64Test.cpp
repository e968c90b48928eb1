/*
 * Checks the Base64 and percent-encoding helpers against fixed text pairs and then round trip, so
 * that a mistake shared by encoder and decoder still fails on the fixed pairs.
 */
#include "app/shell/utils/MarlBase64.h"

#include <gtest/gtest.h>

using namespace kh;

TEST(MarlBase64, EncodesAndDecodes) {
    struct Case {
        std::string bytes, base64;
    };
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff", 2), "AP8="}, {"\xfb\xff", "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarlBase64::encode(c.bytes), c.base64);
        EXPECT_EQ(MarlBase64::decode(c.base64), c.bytes) << c.base64;
    }
    std::string all;
    // 256 bytes are 85 groups of three with one byte left over, so this also covers text ending in
    // ==.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(MarlBase64::decode(MarlBase64::encode(all)), all);
}

TEST(MarlBase64, RefusesMalformedText) {
    for (const char* bad : {"Zg=", "Zm9", "Zm 9v", "Zm9v\n", "Z=g=", "===="}) EXPECT_FALSE(MarlBase64::decode(bad)) << bad;
}

TEST(MarlBase64, PercentEncoding) {
    EXPECT_EQ(encodeURI("a b_c.d-9"), "a+b%5Fc.d-9");
    EXPECT_EQ(encodeURI("~\xc3\xa9"), "%7E%C3%A9");
    EXPECT_EQ(MarlBase64::encodeURL("foo"), "Zm9v");
    // The Base64 text is +/8= and its three special characters are then escaped.
    EXPECT_EQ(MarlBase64::encodeURL("\xfb\xff"), "%2B%2F8%3D");
    for (std::string bytes : {std::string("\xfb\xff"), std::string("a%41+b"), std::string()})
        EXPECT_EQ(MarlBase64::decodeURL(MarlBase64::encodeURL(bytes)), bytes);
    // Unescapes to +/8, which lacks its padding and is refused.
    EXPECT_FALSE(MarlBase64::decodeURL("%2B%2F8"));
}
