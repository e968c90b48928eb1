/*
 * Checks the development log: how values are turned into text, what reaches the console and the
 * file, and how lines written through the platform log are routed to a helper. Routing begins with
 * setLog and ends when the helper is destroyed, and a ScopedLogSink can listen alongside it. A
 * helper built with false writes nothing. The last tests cover message records with their secret
 * fields left out and standard output redirected to a file.
 */
#include "app/shell/utils/LogHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "TempDir.h"
#include "login.pb.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

using namespace kh;
using platform::Json;

namespace {

// The order of members matters: helper is built from dir's path and its console writes to lines,
// so both must exist before it and outlast it.
struct Logs : ::testing::Test {
    test::TempDir dir;
    std::vector<std::string> lines;
    LogHelper helper{true, dir.path()};
    Logs() {
        helper.console = [this](int, const std::string& line) { lines.push_back(line); };
        helper.clock = [] { return std::string("12:00:00"); };
        // Comes after the fake clock is set, because starting the log already writes a line with
        // the time to the file.
        helper.setLog();
        helper.setPrivateLog();
    }
    std::string file() { return platform::Files::readFile(helper.logFilePath()).value_or(""); }
};

}  // namespace

TEST_F(Logs, ConsoleCutAtTheLimitFileGetsEverything) {
    // 16383 characters is the longest text the console gets whole. One more and it gets the first
    // 15360, with the size notice before and after them.
    helper.log(std::string(16383, 'a'));
    EXPECT_EQ(lines.back(), "12:00:00   " + std::string(16383, 'a'));
    helper.log(std::string(16384, 'b'));
    std::string size = "log is too large! size = 16384\n";
    EXPECT_EQ(lines.back(), "12:00:00   " + size + std::string(15360, 'b') + "\n" + size);
    EXPECT_NE(file().find(std::string(16384, 'b')), std::string::npos);
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the start line.
    EXPECT_EQ(file().rfind("12:00:00   debug log start \n", 0), 0u);
}

TEST_F(Logs, ValuesAsText) {
    helper.log(Json(nullptr));
    EXPECT_EQ(lines.back(), "12:00:00   nil");
    helper.log(Json{{"a", 1}});
    EXPECT_EQ(lines.back(), "12:00:00   \n{\n\ta = 1,\n }");
    // Each value is written with a space before it, hence four spaces after the time, and a
    // missing value in the middle prints as nil without ending the list.
    helper.logX({Json(1), std::nullopt, Json(2)});
    EXPECT_EQ(lines.back(), "12:00:00    1 nil 2");
    EXPECT_EQ(LogHelper::ToString(Json::array({1, 2}), 3, ""), "[\t1,\t2]");
    EXPECT_EQ(LogHelper::ToStringC(Json("x")), "\"x\"");
    // This form does not open up an object but puts a fixed word in its place.
    EXPECT_EQ(LogHelper::ToStringC(Json::object()), "{table}");
}

TEST(LogHelperBuilds, OnlyTheDevelopmentBuildWrites) {
    test::TempDir dir;
    LogHelper quiet(false, dir.path());
    int lines = 0;
    quiet.console = [&](int, const std::string&) { ++lines; };
    quiet.setLog();
    quiet.log("hello");
    EXPECT_EQ(lines, 0);
    // The file is not even created, so setLog itself must hold back too.
    EXPECT_FALSE(std::filesystem::exists(quiet.logFilePath()));
}

TEST(LogHelperRouting, ClientLinesReachConsoleAndFileWithTheirLevelsColour) {
    test::TempDir dir;
    std::vector<std::string> captured;
    // Set up before the helper starts routing and dropped after the helper is gone, so it sees the
    // lines on both sides of the helper's life.
    platform::ScopedLogSink capture([&](platform::LogLevel, std::string_view text) { captured.emplace_back(text); });
    std::vector<int> colours;
    {
        LogHelper helper(true, dir.path());
        helper.console = [&](int colour, const std::string&) { colours.push_back(colour); };
        helper.clock = [] { return std::string("08:15:00"); };
        platform::logInfo("before setLog");  // not the helper's yet
        helper.setLog();
        // If this added a second route, each line below would reach the console and the file
        // twice.
        helper.setLog();  // a second start routes once
        struct Case {
            platform::LogLevel level;
            const char* text;
            int colour;
        };
        for (const Case c : {Case{platform::LogLevel::Info, "info line", LogHelper::WHITE},
                             Case{platform::LogLevel::Warning, "warning line", LogHelper::YELLOW},
                             Case{platform::LogLevel::Error, "error line", LogHelper::RED}}) {
            platform::logLine(c.level, c.text);
            EXPECT_EQ(colours.back(), c.colour) << c.text;
        }
        // One call for each of the three lines: neither the line before setLog nor the start line,
        // which goes to the file alone, reached the console.
        EXPECT_EQ(colours.size(), 3u);
        EXPECT_EQ(platform::Files::readFile(helper.logFilePath()).value_or(""),
                  "08:15:00   debug log start \n08:15:00   info line\n08:15:00   warning line\n"
                  "08:15:00   error line\n");
    }
    // A capture keeps every line, also once the helper is gone, which then
    // sees none.
    platform::logInfo("after the helper");
    EXPECT_EQ(captured, (std::vector<std::string>{"before setLog", "info line", "warning line", "error line",
                                                  "after the helper"}));
    EXPECT_EQ(colours.size(), 3u);
}

TEST(LogHelperRouting, AReleaseBuildWritesNoClientLine) {
    test::TempDir dir;
    LogHelper helper(false, dir.path());
    int consoleLines = 0;
    helper.console = [&](int, const std::string&) { ++consoleLines; };
    helper.setLog();
    platform::logError("error line");
    platform::logInfo("info line");
    EXPECT_EQ(consoleLines, 0);
    EXPECT_FALSE(std::filesystem::exists(helper.logFilePath()));
}

TEST(LogHelperRouting, HelpersOfSuccessiveModuleSetsEachGetTheirOwnLines) {
    // A restart destroys the module set and builds the next one; lines written
    // between the two must not reach the destroyed helper.
    test::TempDir dir;
    std::vector<std::string> captured;
    platform::ScopedLogSink capture([&](platform::LogLevel, std::string_view text) { captured.emplace_back(text); });
    for (int boot = 1; boot <= 2; ++boot) {
        // Destroyed at the end of each round together with its helper, which must take its route
        // out of the platform log with it.
        ModuleSet set;
        // Each round has a directory of its own, so its file can hold only lines that were routed
        // to this helper.
        auto& helper = set.add<LogHelper>(true, dir.path() / std::to_string(boot));
        helper.console = [](int, const std::string&) {};
        helper.setLog();
        platform::logInfo("boot " + std::to_string(boot));
        std::string file = platform::Files::readFile(helper.logFilePath()).value_or("");
        EXPECT_NE(file.find("boot " + std::to_string(boot)), std::string::npos);
        // 3 - boot is the other round's number: 2 in the first, 1 in the second.
        EXPECT_EQ(file.find("boot " + std::to_string(3 - boot)), std::string::npos);
    }
    platform::logInfo("between boots");
    EXPECT_EQ(captured, (std::vector<std::string>{"boot 1", "boot 2", "between boots"}));
}

TEST(LogHelperRouting, ACaptureDroppedBeforeTheHelperLeavesTheHelperRouting) {
    test::TempDir dir;
    LogHelper helper(true, dir.path());
    helper.console = [](int, const std::string&) {};
    {
        std::vector<std::string> captured;
        platform::ScopedLogSink capture([&](platform::LogLevel, std::string_view text) { captured.emplace_back(text); });
        // Routing starts while the capture is active, so the capture ends first, the reverse of
        // the tests above. Removing it must take out only its own sink.
        helper.setLog();
        platform::logInfo("captured and routed");
        EXPECT_EQ(captured.size(), 1u);
    }
    platform::logInfo("routed only");
    std::string file = platform::Files::readFile(helper.logFilePath()).value_or("");
    EXPECT_NE(file.find("captured and routed"), std::string::npos);
    EXPECT_NE(file.find("routed only"), std::string::npos);
}

TEST(LogHelperRecords, ParsePkgLeavesOutSecrets) {
    msg::DseFuncSwich m;
    m.add_index(3);
    m.add_para("p");
    Json r = LogHelper::parsePkg(m);
    EXPECT_EQ(r["index"], Json::array({3}));
    // Only fields that were set appear in the record, so a reader must check for a key before
    // using it.
    EXPECT_FALSE(r.contains("enable"));  // not set

    // A set secret field is left out, at the top and inside a nested record.
    msg::DcePushNotificationSetting request;
    request.set_token("device-token-123");
    request.set_mute_start(22);
    Json top = LogHelper::parsePkg(request);
    EXPECT_EQ(top["mute_start"], 22);
    EXPECT_FALSE(top.contains("token"));
    msg::DsePushNotificationSetting reply;
    reply.mutable_setting()->set_token("device-token-123");
    reply.mutable_setting()->set_channel(4);
    Json nested = LogHelper::parsePkg(reply);
    ASSERT_TRUE(nested.contains("setting"));
    EXPECT_EQ(nested["setting"]["channel"], 4);
    EXPECT_FALSE(nested["setting"].contains("token"));
    // Searches the whole record as text, so the value would be found under any other key as well.
    EXPECT_EQ(nested.dump().find("device-token-123"), std::string::npos);
}

// A log kept in a file (standard output redirected, as `./run > log` or a test
// runner does) holds the lines as written, without terminal colour codes.
TEST(LogHelperConsole, StandardOutputSentToAFileGetsNoColourCodes) {
    test::TempDir dir;
    const auto captured = dir.path() / "stdout.txt";
    // Empties the buffer first, so that earlier output goes to the real destination and not into
    // the file.
    std::fflush(stdout);
    // Keeps a second descriptor for the original output, needed to put it back at the end.
    const int saved = ::dup(::fileno(stdout));
    ASSERT_GE(saved, 0);
    {
        std::FILE* out = std::fopen(captured.c_str(), "w");
        ASSERT_NE(out, nullptr);
        ::dup2(::fileno(out), ::fileno(stdout));
        // Standard output now has its own descriptor for the file, so closing this one does not
        // end the redirection.
        std::fclose(out);
        // Created once the redirection is in place and left with its own console function, which
        // is the one under test.
        LogHelper helper{true, dir.path()};
        helper.setLog();
        platform::logError("the red line");
        platform::logWarning("the yellow line");
    }
    // Must come before the descriptor is restored, or lines still in the buffer would go to the
    // original output and be missing from the file.
    std::fflush(stdout);
    ::dup2(saved, ::fileno(stdout));
    ::close(saved);
    const std::string text = platform::Files::readFile(captured).value_or("");
    EXPECT_NE(text.find("the red line"), std::string::npos);
    EXPECT_NE(text.find("the yellow line"), std::string::npos);
    // Terminal colour codes begin with the escape character, so its absence rules them all out.
    EXPECT_EQ(text.find('\033'), std::string::npos) << text;
}
