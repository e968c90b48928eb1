#include "platform/BuildSettings.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestPaths.h"

using kh::platform::BuildSettings;
using kh::test::TempDir;

TEST(BuildSettings, WritableFileOverridesPackagedKeyByKey) {
    TempDir packaged, writable;
    packaged.write("settings.json",
                   R"({"platform":{"channel":1,"web":"http://a/"},"io":{"server_port":8601,"conectNet":false}})");
    writable.write("settings.json", R"({"platform":{"web":"http://127.0.0.1:9/"},"io":{"conectNet":true}})");
    auto s = BuildSettings::load(packaged.path(), writable.path());
    EXPECT_EQ(s.getInt("platform/channel"), 1);
    EXPECT_EQ(s.getString("platform/web"), "http://127.0.0.1:9/");
    EXPECT_EQ(s.getInt("io/server_port"), 8601);
    EXPECT_TRUE(s.getBool("io/conectNet"));
    EXPECT_EQ(s.getString("io/missing", "x"), "x");
    EXPECT_EQ(s.getString("platform/channel"), "1");
}

TEST(BuildSettings, BrokenOrMissingFilesAreSkipped) {
    TempDir packaged, writable;
    packaged.write("settings.json", R"({"platform":{"channel":4}})");
    writable.write("settings.json", "not json");
    auto s = BuildSettings::load(packaged.path(), writable.path());
    EXPECT_EQ(s.getInt("platform/channel"), 4);
    auto none = BuildSettings::load(packaged.path() / "nowhere", writable.path() / "nowhere");
    EXPECT_FALSE(none.has("platform"));
}

TEST(BuildSettings, FloatsReadAsIntegersOnlyWithinRange) {
    BuildSettings s(kh::platform::Json::parse(R"({"a":2.5,"big":1e300,"small":-1e19,"text":"3"})"));
    EXPECT_EQ(s.getInt("a", 7), 2);
    EXPECT_EQ(s.getInt("big", 7), 7);
    EXPECT_EQ(s.getInt("small", 7), 7);
    EXPECT_EQ(s.getInt("text", 7), 7);
}

TEST(BuildSettings, ThePackagedSettingsParse) {
    auto s = BuildSettings::load(std::filesystem::path(kh::test::sourceDir()) / "res", "/nonexistent");
    EXPECT_TRUE(s.has("platform/web"));
    EXPECT_TRUE(s.has("io/server_ip"));
    EXPECT_EQ(s.getString("io/secret"), "");  // no secret ships with the build
}
