#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/Log.h"

using kh::platform::KeyValueStore;
using kh::test::TempDir;

TEST(KeyValueStore, StringsAndBooleans) {
    TempDir dir;
    KeyValueStore store(dir / "kv.db");
    EXPECT_FALSE(store.hasKey("OpenIdKey"));
    EXPECT_EQ(store.getStringForKey("OpenIdKey"), "");
    EXPECT_EQ(store.getStringForKey("OpenIdKey", "none"), "none");
    EXPECT_FALSE(store.getBoolForKey("CG_IS_PLAYED"));
    EXPECT_TRUE(store.getBoolForKey("CG_IS_PLAYED", true));

    EXPECT_TRUE(store.setStringForKey("OpenIdKey", "id-1"));
    EXPECT_TRUE(store.setStringForKey("OpenIdKey", "id-2"));
    EXPECT_TRUE(store.setBoolForKey("CG_IS_PLAYED", true));
    EXPECT_TRUE(store.setStringForKey("quote'; DROP TABLE kv; --", std::string("a\0b", 3)));
    EXPECT_EQ(store.getStringForKey("OpenIdKey"), "id-2");
    EXPECT_TRUE(store.getBoolForKey("CG_IS_PLAYED"));
    EXPECT_EQ(store.getStringForKey("quote'; DROP TABLE kv; --"), std::string("a\0b", 3));
    EXPECT_TRUE(store.removeKey("OpenIdKey"));
    EXPECT_FALSE(store.hasKey("OpenIdKey"));
}

TEST(KeyValueStore, AValueSurvivesACrashRightAfterTheWrite) {
    TempDir dir;
    auto file = dir / "kv.db";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        KeyValueStore store(file);
        store.setStringForKey("CdnNo", "3");
        _exit(0);  // no destructors: as if the process died here
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    KeyValueStore again(file);
    EXPECT_EQ(again.getStringForKey("CdnNo"), "3");
}

TEST(KeyValueStore, ACorruptFileIsReplacedByAnEmptyStore) {
    TempDir dir;
    auto file = dir.write("kv.db", std::string(4096, '\x5a'));
    std::vector<std::string> errors;
    kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel level, std::string_view text) {
        if (level == kh::platform::LogLevel::Error) errors.emplace_back(text);
    });
    KeyValueStore store(file);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.wasReset());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "kv.db.corrupt"));
    EXPECT_TRUE(store.setStringForKey("k", "v"));
    EXPECT_EQ(store.getStringForKey("k"), "v");
}
