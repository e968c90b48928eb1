/*
 * Checks that a2to_utf8 logs one line per input byte, as a percent sign and two upper-case hex
 * digits, and returns an empty string.
 */
#include "app/shell/utils/CharTransTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace {

TEST(CharTransTool, WritesEveryByteAsAnEscapeLineAndReturnsNothing) {
    struct Case { std::string text; std::vector<std::string> lines; };
    // The explicit length 2 keeps the zero byte, at which a plain literal would end.
    const Case cases[] = {
        {"", {}},
        {"A", {"tans,%41"}},
        {"\xE4\xB8\x80", {"tans,%E4", "tans,%B8", "tans,%80"}},
        {std::string("\x00\x0f", 2), {"tans,%00", "tans,%0F"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
        EXPECT_EQ(kh::CharTransTool::a2to_utf8(c.text), "");
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

}  // namespace
