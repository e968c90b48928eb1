#include "platform/KeyValueStore.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "FullDiskVfs.h"
#include "MappedLibraries.h"
#include "TempDir.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TextCaps.h"

using kh::platform::KeyValueStore;
using kh::test::TempDir;
using namespace std::chrono_literals;

namespace {

// SQLite's file is mapped into this process.
bool sqliteMapped() { return kh::test::libraryMapped("/libsqlite3.so"); }

// The bytes SQLite has allocated, asked of the library the store loaded.
long long sqliteMemoryUsed() {
    void* lib = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (lib == nullptr) return 0;
    auto used = reinterpret_cast<long long (*)()>(dlsym(lib, "sqlite3_memory_used"));
    const long long bytes = used != nullptr ? used() : 0;
    dlclose(lib);
    return bytes;
}

// Polls the store until it has let SQLite go.
bool pollUntilIdle(KeyValueStore& store) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (store.holdsLibrary() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        store.poll();
    }
    return !store.holdsLibrary();
}

}  // namespace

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
    EXPECT_LT(sqliteMemoryUsed(), 80 * 1024);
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

// The idle game holds none of SQLite: the store loads it to start and to
// write, and lets it go once it has written nothing for its idle time. Reads
// need no SQLite; a value written stays in the file after the library went.
TEST(KeyValueStore, SqliteIsLoadedWhileTheStoreWritesAndUnloadedWhenIdle) {
    TempDir dir;
    const auto file = dir / "kv.db";
    ASSERT_FALSE(sqliteMapped()) << "loaded before any store";
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.holdsLibrary());
        ASSERT_TRUE(store.setStringForKey("OpenIdKey", "player-7"));
        store.poll();
        EXPECT_TRUE(sqliteMapped()) << "kept for the idle time after a write";

        store.setIdleUnload(50ms);
        ASSERT_TRUE(pollUntilIdle(store));
        EXPECT_FALSE(sqliteMapped());
        EXPECT_TRUE(store.isOpen());
        EXPECT_EQ(store.getStringForKey("OpenIdKey"), "player-7");
        EXPECT_TRUE(store.hasKey("OpenIdKey"));
        EXPECT_FALSE(store.getBoolForKey("CG_IS_PLAYED"));
        EXPECT_FALSE(sqliteMapped()) << "a read loads the library";

        EXPECT_TRUE(store.setBoolForKey("CG_IS_PLAYED", true));
        EXPECT_TRUE(sqliteMapped());
        EXPECT_TRUE(store.removeKey("OpenIdKey"));
        EXPECT_TRUE(store.setStringForKey("CdnNo", "3"));
        ASSERT_TRUE(pollUntilIdle(store));
        EXPECT_FALSE(sqliteMapped());
        EXPECT_EQ(store.getStringForKey("CdnNo"), "3");
    }
    EXPECT_FALSE(sqliteMapped());
    KeyValueStore again(file);
    EXPECT_FALSE(again.wasReset());
    EXPECT_EQ(again.getStringForKey("CdnNo"), "3");
    EXPECT_TRUE(again.getBoolForKey("CG_IS_PLAYED"));
    EXPECT_FALSE(again.hasKey("OpenIdKey"));
}

// A write the disk refuses is reported and changes nothing, whether the store
// still had its file open or had closed it while idle; once the disk takes
// writes again, so does the store.
TEST(KeyValueStore, AWriteTheDiskRefusesIsReportedAndChangesNothing) {
    for (const bool idle : {false, true}) {
        SCOPED_TRACE(idle ? "the store was idle" : "the store had just written");
        TempDir dir;
        const auto file = dir / "kv.db";
        kh::test::FullDisk disk(false, false);
        std::vector<std::string> errors;
        kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel level, std::string_view text) {
            if (level == kh::platform::LogLevel::Error) errors.emplace_back(text);
        });
        {
            KeyValueStore store(file, kh::test::FullDisk::kName);
            ASSERT_TRUE(store.setStringForKey("CdnNo", "1"));
            if (idle) {
                store.setIdleUnload(0ms);
                ASSERT_TRUE(pollUntilIdle(store));
            }
            kh::test::FullDisk::full = true;
            EXPECT_FALSE(store.setStringForKey("CdnNo", "2"));
            EXPECT_FALSE(store.removeKey("CdnNo"));
            EXPECT_FALSE(errors.empty());
            EXPECT_FALSE(store.readOnly());
            EXPECT_EQ(store.getStringForKey("CdnNo"), "1");

            kh::test::FullDisk::full = false;
            EXPECT_TRUE(store.setStringForKey("server", "North Sea"));
        }
        KeyValueStore again(file);
        EXPECT_EQ(again.getStringForKey("CdnNo"), "1");
        EXPECT_EQ(again.getStringForKey("server"), "North Sea");
    }
}

// A file damaged while the store was idle is set aside at the next write and
// replaced by one holding every value of the store.
TEST(KeyValueStore, AFileRemovedWhileIdleIsMadeAgainWithTheValuesHeld) {
    TempDir dir;
    const auto file = dir / "kv.db";
    KeyValueStore store(file);
    ASSERT_TRUE(store.setStringForKey("OpenIdKey", "player-7"));
    store.setIdleUnload(0ms);
    ASSERT_TRUE(pollUntilIdle(store));
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir / (std::string("kv.db") + suffix));

    EXPECT_TRUE(store.setStringForKey("CdnNo", "3"));
    KeyValueStore again(file);
    EXPECT_EQ(again.getStringForKey("OpenIdKey"), "player-7");
    EXPECT_EQ(again.getStringForKey("CdnNo"), "3");
}

TEST(KeyValueStore, AFileDamagedWhileIdleIsReplacedWithTheValuesHeld) {
    TempDir dir;
    const auto file = dir / "kv.db";
    KeyValueStore store(file);
    ASSERT_TRUE(store.setStringForKey("OpenIdKey", "player-7"));
    store.setIdleUnload(0ms);
    ASSERT_TRUE(pollUntilIdle(store));
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir / (std::string("kv.db") + suffix));
    dir.write("kv.db", std::string(4096, '\x5a'));

    EXPECT_TRUE(store.setStringForKey("CdnNo", "3"));
    EXPECT_TRUE(store.wasReset());
    EXPECT_TRUE(std::filesystem::exists(dir / "kv.db.corrupt"));
    KeyValueStore again(file);
    EXPECT_FALSE(again.wasReset());
    EXPECT_EQ(again.getStringForKey("OpenIdKey"), "player-7");
    EXPECT_EQ(again.getStringForKey("CdnNo"), "3");
}
