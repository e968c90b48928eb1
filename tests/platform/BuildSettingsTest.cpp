/*
 * Writes pairs of settings files into two temporary folders, loads them as the packaged settings
 * and the writable override, and reads values by paths such as "io/server_port". Whole files that
 * cannot be used are reported through problems(), single override values of the wrong type through
 * refused(). Values read as the wrong type fall back to the caller's default and are logged. One
 * test loads the project's own packaged settings instead.
 */
#include "platform/BuildSettings.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestPaths.h"
#include "platform/Log.h"

using kh::platform::BuildSettings;
using kh::test::TempDir;

TEST(BuildSettings, WritableFileOverridesPackagedKeyByKey) {
    TempDir packaged, writable;
    packaged.write("settings.json",
                   R"({"platform":{"channel":1,"web":"http://a/"},"io":{"server_port":8601,"conectNet":false}})");
    // Only one key of each section is overridden; the other keys must survive, so sections are
    // merged and not replaced whole.
    writable.write("settings.json", R"({"platform":{"web":"http://127.0.0.1:9/"},"io":{"conectNet":true}})");
    auto s = BuildSettings::load(packaged.path(), writable.path());
    EXPECT_EQ(s.getInt("platform/channel"), 1);
    EXPECT_EQ(s.getString("platform/web"), "http://127.0.0.1:9/");
    EXPECT_EQ(s.getInt("io/server_port"), 8601);
    EXPECT_TRUE(s.getBool("io/conectNet"));
    EXPECT_EQ(s.getString("io/missing", "x"), "x");
    // A number can be read as text, though text is not read as a number.
    EXPECT_EQ(s.getString("platform/channel"), "1");
}

TEST(BuildSettings, BrokenOrMissingFilesAreSkipped) {
    TempDir packaged, writable;
    packaged.write("settings.json", R"({"platform":{"channel":4}})");
    writable.write("settings.json", "not json");
    auto s = BuildSettings::load(packaged.path(), writable.path());
    EXPECT_EQ(s.getInt("platform/channel"), 4);
    // The file skipped is named with what is wrong with it, for the player.
    ASSERT_EQ(s.problems().size(), 1u);
    EXPECT_EQ(s.problems()[0], (writable.path() / "settings.json").string() + ": not valid JSON");
    // This is valid JSON, but the top level must be an object, which gives a different message.
    writable.write("settings.json", "[1, 2]");
    auto list = BuildSettings::load(packaged.path(), writable.path());
    ASSERT_EQ(list.problems().size(), 1u);
    EXPECT_NE(list.problems()[0].find(": not a JSON object"), std::string::npos);
    // A folder without a settings file is a normal case: nothing is set and no problem is
    // reported.
    auto none = BuildSettings::load(packaged.path() / "nowhere", writable.path() / "nowhere");
    EXPECT_FALSE(none.has("platform"));
    EXPECT_TRUE(none.problems().empty());
}

// A value of the override whose type is not the packaged value's is left out
// and named with its file and key; the packaged value stands, and keys the
// packaged file lacks take any type.
TEST(BuildSettings, AnOverrideOfTheWrongTypeIsRefusedWithItsFileAndKey) {
    TempDir packaged, writable;
    packaged.write("settings.json",
                   R"({"platform":{"web":"http://a/","channel":1},"io":{"conectNet":false,"uid":""},"list":[1]})");
    writable.write("settings.json",
                   R"({"platform":{"web":5,"channel":2.0},"io":{"conectNet":"yes","uid":"7"},"list":{},"extra":3})");
    auto s = BuildSettings::load(packaged.path(), writable.path());
    const std::string file = (writable.path() / "settings.json").string();
    // The refusals are expected in the order of their keys, io, list, platform, not in the order
    // of the override file.
    EXPECT_EQ(s.refused(), (std::vector<std::string>{file + ": \"io/conectNet\" is \"yes\", not true or false",
                                                     file + ": \"list\" is {}, not a list",
                                                     file + ": \"platform/web\" is 5, not text"}));
    EXPECT_EQ(s.getString("platform/web"), "http://a/");
    // Whole and fractional numbers count as one type, so 2.0 may replace 1 and reads as 2.
    EXPECT_EQ(s.getInt("platform/channel"), 2);
    // The default is the opposite of the packaged value, so false can only come from the packaged
    // file.
    EXPECT_FALSE(s.getBool("io/conectNet", true));
    EXPECT_EQ(s.getString("io/uid"), "7");
    EXPECT_EQ(s.getInt("extra"), 3);
    // A refused value does not make its file a problem; the rest of the override still applies.
    EXPECT_TRUE(s.problems().empty());
}

// A value of the wrong type falls back, and the log says which setting and why,
// once however often it is read.
TEST(BuildSettings, AValueOfTheWrongTypeIsLoggedOnce) {
    // Declared before the sink, which writes to it by reference, so that it outlives the sink. The
    // text is copied because the sink gets only a view.
    std::vector<std::string> errors;
    kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel level, std::string_view text) {
        if (level == kh::platform::LogLevel::Error) errors.emplace_back(text);
    });
    BuildSettings s(kh::platform::Json::parse(R"({"io":{"server_port":"8601","conectNet":1}})"));
    EXPECT_EQ(s.getInt("io/server_port", 7), 7);
    EXPECT_EQ(s.getInt("io/server_port", 7), 7);
    EXPECT_FALSE(s.getBool("io/conectNet", false));
    // Three reads give two errors: the port's second read adds none, and the flag is a setting of
    // its own.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"io/server_port\" is \"8601\", not a number"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"io/conectNet\" is 1, not true or false"), std::string::npos) << errors[1];
}

TEST(BuildSettings, FloatsReadAsIntegersOnlyWithinRange) {
    BuildSettings s(kh::platform::Json::parse(R"({"a":2.5,"big":1e300,"small":-1e19,"text":"3"})"));
    // The fraction is cut off, 2.5 to 2. Both 1e300 and -1e19 lie outside even a 64-bit integer,
    // so they give the default instead of a converted value.
    EXPECT_EQ(s.getInt("a", 7), 2);
    EXPECT_EQ(s.getInt("big", 7), 7);
    EXPECT_EQ(s.getInt("small", 7), 7);
    EXPECT_EQ(s.getInt("text", 7), 7);
}

TEST(BuildSettings, ThePackagedSettingsParse) {
    // The override folder does not exist, so only the packaged file is read.
    auto s = BuildSettings::load(std::filesystem::path(kh::test::sourceDir()) / "res", "/nonexistent");
    EXPECT_TRUE(s.has("platform/web"));
    EXPECT_TRUE(s.has("io/server_ip"));
    EXPECT_EQ(s.getString("io/secret"), "");  // no secret ships with the build
}
