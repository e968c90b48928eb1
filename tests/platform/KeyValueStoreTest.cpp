#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>


#include "FullDiskVfs.h"
#include "TempDir.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TextCaps.h"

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

// SQLite holds what the store's few pages need, not a cache block sized for a
// large database (20 pages, 86 KB, before the first read).
TEST(KeyValueStore, ASmallStoreHoldsLittleOfSqlitesMemory) {
    TempDir dir;
    KeyValueStore store(dir / "kv.db");
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(store.setStringForKey("key" + std::to_string(i), std::string(100, 'v')));
    EXPECT_EQ(store.getStringForKey("key7"), std::string(100, 'v'));
    EXPECT_LT(sqlite3_memory_used(), 80 * 1024);
}

TEST(KeyValueStore, AHugeValueIsReadAsItsStartOnly) {
    TempDir dir;
    KeyValueStore store(dir / "kv.db");
    // A server name of five million two-byte letters, as a damaged or hostile copy leaves it.
    std::string name;
    while (name.size() < 5'000'000) name += "\xC3\xA9";
    ASSERT_TRUE(store.setStringForKey("region", name));
    const std::string read = store.getStringForKey("region");
    EXPECT_EQ(read.size(), kh::platform::kMaxListBytes);
    EXPECT_EQ(read, name.substr(0, read.size()));
    EXPECT_TRUE(store.setStringForKey("region", "North Sea"));
    EXPECT_EQ(store.getStringForKey("region"), "North Sea");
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

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    return kh::platform::Files::readFile(file).value_or("");
}

}  // namespace

// A disk that is full at the start is no damage: the player's identity and
// settings stay in the file, are read as they were, and a second start on the
// same disk changes nothing either. Once space is back, the file still holds them.
TEST(KeyValueStore, AFullDiskAtTheStartKeepsTheStoreAsItIs) {
    TempDir dir;
    auto file = dir / "kv.db";
    {
        KeyValueStore healthy(file);
        ASSERT_TRUE(healthy.setStringForKey("OpenIdKey", "player-7"));
        ASSERT_TRUE(healthy.setBoolForKey("CG_IS_PLAYED", true));
    }
    const std::string before = bytesOf(file);
    ASSERT_FALSE(before.empty());
    kh::test::FullDisk full;
    for (int start = 0; start < 2; ++start) {
        KeyValueStore store(file, kh::test::FullDisk::kName);
        EXPECT_TRUE(store.isOpen());
        EXPECT_TRUE(store.readOnly());
        EXPECT_FALSE(store.wasReset());
        EXPECT_EQ(store.getStringForKey("OpenIdKey"), "player-7");
        EXPECT_TRUE(store.getBoolForKey("CG_IS_PLAYED"));
        // A change holds for this run and says it is not kept.
        EXPECT_FALSE(store.setStringForKey("CdnNo", "2"));
        EXPECT_EQ(store.getStringForKey("CdnNo"), "2");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "kv.db.corrupt"));
    EXPECT_EQ(bytesOf(file), before);
    KeyValueStore spaceBack(file);
    EXPECT_FALSE(spaceBack.readOnly());
    EXPECT_EQ(spaceBack.getStringForKey("OpenIdKey"), "player-7");
    EXPECT_FALSE(spaceBack.hasKey("CdnNo"));
}

// With no store yet and no room to make one, the run goes on with an empty
// store in memory, and nothing is left on the disk.
TEST(KeyValueStore, AFullDiskWithNoStoreYetRunsOnAStoreInMemory) {
    TempDir dir;
    kh::test::FullDisk full;
    KeyValueStore store(dir / "kv.db", kh::test::FullDisk::kName);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.readOnly());
    EXPECT_FALSE(store.setStringForKey("k", "v"));
    EXPECT_EQ(store.getStringForKey("k"), "v");
    EXPECT_FALSE(std::filesystem::exists(dir / "kv.db.corrupt"));
}

// Each damaged store set aside keeps its own name: a second damaged start does
// not overwrite the first one kept for inspection.
TEST(KeyValueStore, AStoreSetAsideIsNeverOverwrittenByAnother) {
    TempDir dir;
    const std::string first(4096, '\x5a'), second(4096, '\x33');
    auto file = dir.write("kv.db", first);
    { KeyValueStore store(file); }
    dir.write("kv.db", second);
    { KeyValueStore store(file); }
    EXPECT_EQ(bytesOf(dir / "kv.db.corrupt"), first);
    EXPECT_EQ(bytesOf(dir / "kv.db.corrupt.1"), second);
}
