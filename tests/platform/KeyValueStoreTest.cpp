#include "platform/KeyValueStore.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <vector>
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

namespace {

// The ways a store's file is found damaged: its first bytes zeroed, all of it
// random bytes, cut after its first page, or only its header left.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;
};

std::vector<Damage> damages() {
    return {
        {"first 100 bytes zeroed", [](std::string b) { return b.replace(0, 100, 100, '\0'); }},
        {"random bytes",
         [](const std::string& b) {
             std::string out(b.size(), '\0');
             unsigned x = 2463534242u;
             for (auto& c : out) {
                 x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                 c = static_cast<char>(x);
             }
             return out;
         }},
        {"cut after its first page", [](const std::string& b) { return b.substr(0, 4096); }},
        {"its header only", [](const std::string& b) { return b.substr(0, 100); }},
    };
}

// A store holding a player's identity and a setting, closed, its file then damaged.
void storeThenDamage(const std::filesystem::path& file, const Damage& damage) {
    {
        KeyValueStore store(file);
        ASSERT_TRUE(store.setStringForKey("OpenIdKey", "v000001"));
        ASSERT_TRUE(store.setStringForKey("UniqueCodeKey", "u-7f3a"));
        ASSERT_TRUE(store.setBoolForKey("CG_IS_PLAYED", true));
        ASSERT_TRUE(store.removeKey("CG_IS_PLAYED"));
        ASSERT_TRUE(store.setStringForKey("CdnNo", "2"));
    }
    const std::string bytes = bytesOf(file);
    ASSERT_GT(bytes.size(), 4096u);
    kh::platform::Files::writeFileAtomic(file, damage.apply(bytes));
}

}  // namespace

// The player's identity survives a damaged file: every value comes back from
// the copy kept beside it as of the last write, the new file holds them, and
// nothing is reported lost.
TEST(KeyValueStore, ADamagedFileGivesBackItsValuesFromTheCopyKeptBesideIt) {
    for (const auto& damage : damages()) {
        SCOPED_TRACE(damage.what);
        TempDir dir;
        const auto file = dir / "kv.db";
        storeThenDamage(file, damage);
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.wasReset());
            EXPECT_TRUE(store.recoveredFromCopy());
            EXPECT_FALSE(store.lostValues());
            EXPECT_EQ(store.getStringForKey("OpenIdKey"), "v000001");
            EXPECT_EQ(store.getStringForKey("UniqueCodeKey"), "u-7f3a");
            EXPECT_EQ(store.getStringForKey("CdnNo"), "2");
            EXPECT_FALSE(store.hasKey("CG_IS_PLAYED"));  // removed before the damage
            EXPECT_TRUE(std::filesystem::exists(dir / "kv.db.corrupt"));
        }
        // The file made anew holds them itself.
        std::filesystem::remove(KeyValueStore::keptCopyOf(file));
        KeyValueStore again(file);
        EXPECT_FALSE(again.wasReset());
        EXPECT_EQ(again.getStringForKey("OpenIdKey"), "v000001");
        EXPECT_EQ(again.getStringForKey("CdnNo"), "2");
    }
}

// Without a good copy (none, or one damaged too) the values are lost, and the
// store says so for the player to be told; a copy that does not read whole
// gives none of its values.
TEST(KeyValueStore, ADamagedFileWithoutAGoodCopySaysItsValuesAreLost) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> copies = {
        {"no copy", [](const std::filesystem::path& kept) { std::filesystem::remove(kept); }},
        {"a copy with a value altered",
         [](const std::filesystem::path& kept) {
             std::string bytes = bytesOf(kept);
             bytes.replace(bytes.find("v000001"), 7, "v000002");
             kh::platform::Files::writeFileAtomic(kept, bytes);
         }},
        {"a copy cut short",
         [](const std::filesystem::path& kept) {
             const std::string bytes = bytesOf(kept);
             kh::platform::Files::writeFileAtomic(kept, bytes.substr(0, bytes.size() - 10));
         }},
    };
    for (const auto& damage : damages()) {
        for (const auto& [what, spoil] : copies) {
            SCOPED_TRACE(std::string(damage.what) + ", " + what);
            TempDir dir;
            const auto file = dir / "kv.db";
            storeThenDamage(file, damage);
            spoil(KeyValueStore::keptCopyOf(file));
            KeyValueStore store(file);
            EXPECT_TRUE(store.wasReset());
            EXPECT_FALSE(store.recoveredFromCopy());
            EXPECT_TRUE(store.lostValues());
            EXPECT_FALSE(store.hasKey("OpenIdKey"));
            EXPECT_TRUE(store.setStringForKey("k", "v"));
        }
    }
}

// A store an earlier version wrote without a copy gets one at its first start,
// so that damage after it loses nothing.
TEST(KeyValueStore, AStoreWithoutItsCopyGetsOneAtTheStart) {
    TempDir dir;
    const auto file = dir / "kv.db";
    storeThenDamage(file, {"none", [](const std::string& b) { return b; }});
    std::filesystem::remove(KeyValueStore::keptCopyOf(file));
    { KeyValueStore store(file); }
    EXPECT_EQ(std::filesystem::status(KeyValueStore::keptCopyOf(file)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    kh::platform::Files::writeFileAtomic(file, std::string(8192, '\x5a'));
    KeyValueStore store(file);
    EXPECT_FALSE(store.lostValues());
    EXPECT_EQ(store.getStringForKey("OpenIdKey"), "v000001");
}

// A folder where the file belongs cannot be written, and says so; the values
// come from the copy beside it.
TEST(KeyValueStore, AFolderInPlaceOfTheFileIsNamedAndItsCopyRead) {
    TempDir dir;
    const auto file = dir / "kv.db";
    storeThenDamage(file, {"none", [](const std::string& b) { return b; }});
    for (const char* name : {"kv.db", "kv.db-wal", "kv.db-shm"}) std::filesystem::remove(dir / name);
    std::filesystem::create_directory(file);
    KeyValueStore store(file);
    EXPECT_TRUE(store.readOnly());
    EXPECT_EQ(store.unwritable(), KeyValueStore::Unwritable::IsFolder);
    EXPECT_FALSE(store.wasReset());
    EXPECT_EQ(store.getStringForKey("OpenIdKey"), "v000001");
    EXPECT_TRUE(std::filesystem::is_directory(file));
}
