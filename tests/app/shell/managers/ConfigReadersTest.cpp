/*
 * Writes small config tables into a temporary app folder and a writable folder, then loads them
 * through LibraryManager to see which copy is read and what is logged. A table may be plain or
 * enciphered, and the writable copy takes precedence over the packaged one. A damaged copy is
 * reported and the packaged one used instead; if none is sound, the damaged text is still read and
 * the player is told once. The row counts differ between copies, so a size tells which file was
 * read. The init test covers the fixed order of the eager tables.
 */
#include "app/shell/managers/ConfigReaders.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "platform/Log.h"

using namespace kh;

namespace {

// The tests encipher with this key and the reader in World deciphers with it, so both sides must
// use the same one.
const char* kKeyHex = "6b68656c686176656e2d6465762d7461626c652d6b65792d6e6f742d73656372";

// Minimal row class: the first column must be a number, since std::stoi throws on other text.
struct ItemLib {
    ItemLib(const ConfigRow& fields, const std::string&) : key(std::stoi(fieldText(fields.at(0)))) {}
    int key;
};

struct World {
    World() {
        files = &set.add<platform::Files>(dir / "writable", dir / "app");
        // Search order is the order of adding. The writable folder comes first, so a hot-updated
        // table hides the packaged one of the same name.
        files->addSearchPath(dir / "writable" / "res");
        files->addSearchPath(dir / "app" / "res");
        set.add<Config>(TargetPlatform::Linux);
        // The readers work on *files, so Files has to be in the set before the manager is built.
        libs = &set.add<LibraryManager>(
            makeDecryptingReader(*files, platform::ConfigCipher(*platform::ConfigCipher::keyFromHex(kKeyHex))),
            makePlainReader(*files));
    }
    // Declared before the set, so it is destroyed after it and the folders outlive the modules
    // that use them. The two pointers below own nothing; the set does.
    test::TempDir dir;
    ModuleSet set;
    platform::Files* files;
    LibraryManager* libs;
};

}  // namespace

TEST(ConfigReaders, EncipheredPlainHotUpdatedAndMissingTables) {
    World w;
    platform::ConfigCipher cipher(*platform::ConfigCipher::keyFromHex(kKeyHex));
    // The first two lines hold column names and types, so this table has two rows, not four.
    w.dir.write("app/res/config/item.txt", *cipher.encipher("id\nint\n1\n2\n"));
    w.dir.write("app/res/config/plain.txt", "id\nint\n5\n");
    w.dir.write("app/res/config/ship.txt", "id\nint\n1\n");
    // Three rows against one in the packaged copy, so a size of 3 can come from this file alone.
    w.dir.write("writable/res/config/ship.txt", *cipher.encipher("id\nint\n1\n2\n3\n"));
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });

    EXPECT_EQ(w.libs->load<ItemLib>("config/", "item.txt").first.size(), 2u);
    EXPECT_EQ(w.libs->load<ItemLib>("config/", "plain.txt").first.size(), 1u);
    EXPECT_EQ(w.libs->load<ItemLib>("config/", "ship.txt").first.size(), 3u) << "the writable copy wins";
    EXPECT_TRUE(lines.empty());
    // A missing file gives an empty table and one log line, not an exception.
    EXPECT_TRUE(w.libs->load<ItemLib>("config/", "none.txt").first.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"LibraryManager: config file missing: config/none.txt"});
}

TEST(ConfigReaders, AnEncipheredTableWithoutKeyIsLoggedAndEmpty) {
    test::TempDir dir;
    ModuleSet set;
    auto& files = set.add<platform::Files>(dir / "w", dir / "a");
    files.addSearchPath(dir / "a" / "res");
    platform::ConfigCipher cipher(*platform::ConfigCipher::keyFromHex(kKeyHex));
    dir.write("a/res/config/item.txt", *cipher.encipher("id\nint\n1\n"));
    // No key is given, so the reader can tell that the file is enciphered but cannot open it; it
    // returns an empty text instead of the raw bytes.
    auto reader = makeDecryptingReader(files, std::nullopt);
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    EXPECT_EQ(reader("config/item.txt"), "");
    EXPECT_EQ(lines, std::vector<std::string>{"LibraryManager: no table key for enciphered file: config/item.txt"});
}

TEST(LibraryManager, InitLoadsTheRegisteredEagerTablesInOrderAndLogsTheOthers) {
    World w;
    std::vector<std::string> calls;
    // Registered out of order: init keeps its own order.
    w.libs->registerTable("ItemDataLib", [&](const std::string& dir, const std::string& file) {
        calls.push_back(dir + file);
    });
    w.libs->registerTable("BuildingLib", [&](const std::string& dir, const std::string& file) {
        calls.push_back(dir + file);
    });
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    w.libs->init();
    // The building table comes first although it was registered second. The callback receives
    // folder and file name separately.
    EXPECT_EQ(calls, (std::vector<std::string>{"config/building.txt", "config/item.txt"}));
    // Of the 34 eager tables two are registered, so 32 are logged as having no class, between the
    // start and end lines.
    ASSERT_EQ(lines.size(), 2u + 32u);
    EXPECT_EQ(lines.front(), "LibraryManager init start");
    EXPECT_EQ(lines.back(), "LibraryManager init end");
    EXPECT_EQ(lines[1], "LibraryManager init: no table class ScienceLib for science.txt");
    EXPECT_EQ(LibraryManager::eagerTables().size(), 34u);
}

// A hot-updated table that a crash or a full disk left zero-filled, or that
// holds bytes that are not UTF-8, is named in the log with its line, and the
// packaged copy is read in its place; with no sound copy the damaged one is
// still read, and logged.
TEST(ConfigReaders, ADamagedCopyIsNamedAndGivesWayToThePackagedOne) {
    // One damaged or sound writable copy: packaged says whether a good copy stands behind it, rows
    // is the size expected from the copy that gets read, and a null logged means that nothing may
    // be logged.
    struct Case {
        const char* what;
        std::string writable;
        bool packaged;
        std::size_t rows;
        const char* logged;
    };
    // The packaged table has two rows, so a result of 2 beside it means the fallback was used,
    // while the sound Chinese table gives its own 3. Without a packaged copy the 2 rows come from
    // the damaged file itself. The zero-filled text is built with an explicit length because a
    // literal would end at its first NUL. \xC3 needs a continuation byte and "(" is none; \xE4\xB8
    // is a three-byte character lacking its last byte.
    const Case cases[] = {
        {"zero-filled", std::string(12, '\0'), true, 2, "config/ship.txt is damaged (line 1 holds a NUL byte)"},
        {"not UTF-8", "id\nint\n1\n\xC3(\n", true, 2, "config/ship.txt is damaged (line 4 is not valid UTF-8)"},
        {"a cut character", "id\nint\n1\n\xE4\xB8", true, 2, "is damaged (line 4 is not valid UTF-8)"},
        {"sound Chinese text", "id\tname\nint\tstring\n1\t\xE8\x88\xB9\n3\tx\n4\ty\n", true, 3, nullptr},
        {"no sound copy", "id\tname\nint\tstring\n7\t\xFF\n8\tz\n", false, 2, "is damaged (line 3 is not valid UTF-8)"},
        {"emptied", "", true, 2, "config/ship.txt is damaged (it is empty)"},
        {"cut inside its last row", "id\tname\nint\tstring\n1\tCommand Center\n2\tBarr", true, 2,
         "is damaged (it ends inside line 4, cut short)"},
        {"cut inside its headers", "id\tname\n", true, 2, "is damaged (it ends inside its header lines)"},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, so neither files nor remembered damage carry over.
        World w;
        if (c.packaged) w.dir.write("app/res/config/ship.txt", "id\nint\n1\n2\n");
        w.dir.write("writable/res/config/ship.txt", c.writable);
        std::vector<std::string> lines;
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
        EXPECT_EQ(w.libs->load<ItemLib>("config/", "ship.txt").first.size(), c.rows) << c.what;
        if (c.logged == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.what;
            continue;
        }
        // Exactly one line: the damaged copy is named, and falling back to the packaged one adds
        // no message of its own.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << c.what << ": " << lines[0];
        EXPECT_NE(lines[0].find("writable"), std::string::npos) << "names the damaged copy: " << lines[0];
    }
}

// With no sound copy left the player is told which file, once however often
// it is read.
TEST(ConfigReaders, ATableWithNoSoundCopyIsToldOnce) {
    World w;
    // Added after the manager was built, which is enough because the first load comes later.
    w.set.add<Alerts>();
    // The last row stops in the middle of a word with no line end, and there is no writable copy
    // to turn to.
    w.dir.write("app/res/config/building.txt", "id\tname\nint\tstring\n1\tCommand Center\n2\tBarr");
    for (int read = 0; read < 2; ++read) w.libs->load<ItemLib>("config/", "building.txt");
    // Two reads, one request: the second read finds the file already reported.
    EXPECT_EQ(Alerts::instance().dialogsAsked(), 1u);
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text,
              "A game data file is damaged, so the game may miss some of its names, numbers or screens: "
              "res/config/building.txt (in " + (w.dir / "app").string() + "). Reinstalling the game restores it.");
    // The damage is remembered under folder plus file name, without the "res/" that the message to
    // the player shows.
    EXPECT_TRUE(w.libs->wasDamaged("config/building.txt"));
}
