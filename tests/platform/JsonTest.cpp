/*
 * Checks how the JSON helpers treat damaged or loosely typed text. parseJson gives a result that
 * tests false when it refuses the text; jsonInt and jsonString then read a member of the parsed
 * value, converting between number and text and falling back to the caller's default.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

using namespace kh::platform;

TEST(Json, ReaderGivesNothingForTextThatIsNotJson) {
    for (const char* text : {"", "<html>502</html>", "{\"code\":", "{} trailing", "\xff\xfe"}) {
        EXPECT_FALSE(parseJson(text)) << text;
    }
}

TEST(Json, ReadsAndWritesReplies) {
    auto v = parseJson(R"({"code":0,"content":{"version":"12","shutdown":"999","n":3}})");
    ASSERT_TRUE(v);
    EXPECT_EQ(jsonInt(*v, "code", -1), 0);
    const Json& c = (*v)["content"];
    EXPECT_EQ(jsonString(c, "version"), "12");
    EXPECT_EQ(jsonInt(c, "shutdown"), 999);  // numbers sent as text still read as numbers
    EXPECT_EQ(jsonString(c, "n"), "3");
    EXPECT_EQ(jsonString(c, "missing", "dflt"), "dflt");
    EXPECT_EQ(jsonInt(Json::array(), "code", 5), 5);  // not an object
    EXPECT_EQ(writeJson(Json{{"a", 1}}), R"({"a":1})");
}

TEST(Json, WriterReplacesInvalidUtf8InsteadOfThrowing) {
    // The byte 0xff can never occur in valid UTF-8, so writing this string strictly would fail.
    Json v = {{"name", std::string("bad\xff")}};
    EXPECT_NO_THROW(writeJson(v));
}

TEST(Json, FloatsReadAsIntegersOnlyWithinRange) {
    struct Case {
        const char* text;
        long long expected;
    };
    // The default 7 marks a refused number. 2.9 and -2.9 are cut toward zero, 9.3e18 lies just
    // above the long long maximum of about 9.22e18, and exactly -2^63 still fits.
    const Case cases[] = {
        {R"({"n":2.9})", 2},           {R"({"n":-2.9})", -2},
        {R"({"n":1e300})", 7},         {R"({"n":-1e300})", 7},
        {R"({"n":9.3e18})", 7},        {R"({"n":-9.223372036854775808e18})", -9223372036854775807LL - 1},
    };
    for (const auto& c : cases) {
        auto v = parseJson(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(jsonInt(*v, "n", 7), c.expected) << c.text;
    }
}

TEST(Json, DeeplyNestedTextIsRefused) {
    // The brackets balance, so depth alone can cause a refusal.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth)));
    EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1)));
    // Deep enough to overflow the stack when written or copied, had it been read.
    EXPECT_FALSE(parseJson(std::string(200000, '{')));
    EXPECT_FALSE(parseJson(nested(200000)));
    // Brackets inside strings, escaped quotes included, are text.
    std::string text = "{\"a\":\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}";
    auto v = parseJson(text);
    ASSERT_TRUE(v);
    // 1000 brackets, one unescaped quote and 1000 braces make 2001.
    EXPECT_EQ(jsonString(*v, "a").size(), 2001u);
}
