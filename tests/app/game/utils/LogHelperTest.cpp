/*
 * Checks the log helper through its replaceable hooks: the console callback collects each line and
 * the clock always answers 12:00:00, so whole lines can be compared. The fixture opens both logs
 * in a temporary directory and reads the log file back. Two tests outside the fixture cover a
 * helper built with false and the conversion of protobuf messages to Json.
 */
#include "app/game/utils/LogHelper.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "login.pb.h"
#include "platform/Files.h"

using namespace kh;
using platform::Json;

namespace {

struct Logs : ::testing::Test {
    test::TempDir dir;
    std::vector<std::string> lines;
    // Must stay declared after dir, since members are initialised in declaration order and the
    // helper takes dir.path().
    LogHelper helper{true, dir.path()};
    Logs() {
        helper.console = [this](int, const std::string& line) { lines.push_back(line); };
        helper.clock = [] { return std::string("12:00:00"); };
        // The hooks come first because opening the logs already writes a stamped line, which the
        // first test expects at the top of the file.
        helper.setLog();
        helper.setPrivateLog();
    }
    std::string file() { return platform::Files::readFile(helper.logFilePath()).value_or(""); }
};

}  // namespace

TEST_F(Logs, ConsoleCutAtTheLimitFileGetsEverything) {
    helper.log(std::string(16383, 'a'));
    EXPECT_EQ(lines.back(), "12:00:00   " + std::string(16383, 'a'));
    // One character more than the line above is already too long: the console gets the size
    // notice, the first 15360 characters and the notice again, losing 1024.
    helper.log(std::string(16384, 'b'));
    std::string size = "log is too large! size = 16384\n";
    EXPECT_EQ(lines.back(), "12:00:00   " + size + std::string(15360, 'b') + "\n" + size);
    EXPECT_NE(file().find(std::string(16384, 'b')), std::string::npos);
    EXPECT_EQ(file().rfind("12:00:00   debug log start \n", 0), 0u);
}

TEST_F(Logs, ValuesAsText) {
    helper.log(Json(nullptr));
    EXPECT_EQ(lines.back(), "12:00:00   nil");
    helper.log(Json{{"a", 1}});
    EXPECT_EQ(lines.back(), "12:00:00   \n{\n\ta = 1,\n }");
    helper.logX({Json(1), std::nullopt, Json(2)});
    EXPECT_EQ(lines.back(), "12:00:00    1 nil 2");
    EXPECT_EQ(LogHelper::ToString(Json::array({1, 2}), 3, ""), "[\t1,\t2]");
    EXPECT_EQ(LogHelper::ToStringC(Json("x")), "\"x\"");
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
    EXPECT_FALSE(std::filesystem::exists(quiet.logFilePath()));
}

TEST(LogHelperRecords, ParsePkgLeavesOutSecrets) {
    msg::DseFuncSwich m;
    m.add_index(3);
    m.add_para("p");
    Json r = LogHelper::parsePkg(m);
    EXPECT_EQ(r["index"], Json::array({3}));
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
    // Searching the whole dump also rules out the token under some other key.
    EXPECT_EQ(nested.dump().find("device-token-123"), std::string::npos);
}
