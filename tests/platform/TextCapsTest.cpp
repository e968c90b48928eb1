/*
 * Checks that texts are cut in place to a limit in bytes, first as single UTF-8 strings and then
 * inside a parsed JSON reply. capUtf8 tells whether it cut its text; capJsonTexts goes down
 * through nested objects and arrays and returns how many texts it cut.
 */
#include "platform/TextCaps.h"

#include <gtest/gtest.h>

using namespace kh::platform;

TEST(TextCaps, CutsNeverInsideACharacter) {
    struct Case {
        std::string text;
        std::size_t cap;
        std::string kept;
    };
    // Caps count bytes, not characters: the four-byte symbol twice makes 8 bytes, so a cap of 6
    // falls inside the second one and 4 bytes stay.
    const Case cases[] = {
        {"harbour", 10, "harbour"},
        {"harbour", 4, "harb"},
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},                 // two-byte letters: the second would be split
        {"a\xE4\xB8\x80", 3, "a"},                            // a CJK character does not fit whole
        {"\xF0\x9F\x9A\xA2\xF0\x9F\x9A\xA2", 6, "\xF0\x9F\x9A\xA2"},
        {"", 0, ""},
    };
    for (auto c : cases) {
        // Taken before the call, since capUtf8 shortens c.text itself.
        const bool longer = c.text.size() > c.cap;
        EXPECT_EQ(capUtf8(c.text, c.cap), longer) << c.kept;
        EXPECT_EQ(c.text, c.kept);
    }
}

TEST(TextCaps, AServiceReplyIsCutFieldByField) {
    auto reply = parseJson(R"({"code":0,"content":{"serverlist":[{"name":"","regionName":"","notice":"","idlist":""}]}})");
    ASSERT_TRUE(reply);
    Json& server = (*reply)["content"]["serverlist"][0];
    server["name"] = std::string(1'000'000, 'n');
    server["regionName"] = std::string(1'000'000, 'r');
    server["notice"] = std::string(1'000'000, 't');
    server["idlist"] = std::string(1'000'000, '1');
    server["port"] = 7000;
    // Four texts are over their caps; the number in port is not counted.
    EXPECT_EQ(capJsonTexts(*reply), 4u);
    EXPECT_EQ(server["name"].get<std::string>().size(), kMaxNameBytes);
    EXPECT_EQ(server["regionName"].get<std::string>().size(), kMaxNameBytes);
    EXPECT_EQ(server["notice"].get<std::string>().size(), kMaxTextBytes);
    EXPECT_EQ(server["idlist"].get<std::string>().size(), kMaxListBytes);
    EXPECT_EQ(server["port"], 7000);
    EXPECT_EQ(capJsonTexts(*reply), 0u);  // within their caps now
}
