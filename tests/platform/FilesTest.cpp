/*
 * Exercises file lookup, file operations, MD5 digests, the default data folder and access rights
 * on real temporary folders. Lookup goes through a Files object added to a ModuleSet, which is
 * given a writable and a packaged folder and then its search paths in order. The other operations
 * are static and work on plain paths without such an object. The rights test joins the two: adding
 * the module narrows what is already in the folder, and later writes must come out just as narrow.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/KeyValueStore.h"

using kh::platform::Files;
using kh::test::TempDir;

TEST(Files, WritableFolderWinsOverPackagedOne) {
    TempDir writable, packaged;
    packaged.write("res/normal/a.txt", "packaged");
    packaged.write("res/normal/b.txt", "only packaged");
    writable.write("res/normal/a.txt", "updated");
    kh::ModuleSet set;
    Files& files = set.add<Files>(writable.path(), packaged.path());
    // Search paths are tried in the order added. "normal/a.txt" is found here as "updated", while
    // "normal/b.txt" falls through to the relative "res", which has to reach the packaged folder.
    files.addSearchPath(writable.path() / "res");
    files.addSearchPath("res");
    EXPECT_EQ(files.readText("normal/a.txt"), "updated");
    EXPECT_EQ(files.readText("normal/b.txt"), "only packaged");
    // Missing text reads as "", like an empty file; fullPathFor tells the two apart.
    EXPECT_EQ(files.readText("normal/missing.txt"), "");
    EXPECT_FALSE(files.fullPathFor("normal/missing.txt"));
    // An empty name must not resolve to the search folder itself, which does exist.
    EXPECT_FALSE(files.fullPathFor(""));
}

TEST(Files, FolderOperationsAndAtomicWrite) {
    TempDir dir;
    auto folder = dir / "x/y";
    EXPECT_TRUE(Files::createDirectory(folder));
    EXPECT_TRUE(Files::writeFileAtomic(folder / "f.txt", "hello"));
    EXPECT_FALSE(Files::exists(folder / "f.txt.tmp"));
    EXPECT_EQ(Files::readFile(folder / "f.txt"), "hello");
    // The folder "z" doesn't exist yet, so the copy has to create it.
    EXPECT_TRUE(Files::copyFile(folder / "f.txt", dir / "z/copy.txt"));
    EXPECT_EQ(Files::readFile(dir / "z/copy.txt"), "hello");
    EXPECT_FALSE(Files::copyFile(dir / "nope", dir / "z/none"));
    EXPECT_TRUE(Files::removeDirectory(dir / "x"));
    EXPECT_FALSE(Files::exists(folder));
    EXPECT_FALSE(Files::readFile(folder / "f.txt"));
}

TEST(Files, Md5OfFile) {
    TempDir dir;
    auto empty = dir.write("empty", "");
    auto abc = dir.write("abc", "abc");
    EXPECT_EQ(Files::md5OfFile(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Files::md5OfFile(abc), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Files::md5OfBytes("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A missing file gives no digest, which keeps it distinct from the digest of an empty file
    // above.
    EXPECT_FALSE(Files::md5OfFile(dir / "missing"));
}

TEST(Files, DefaultWritableFolderFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv points to.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Files::defaultWritableFolder(), std::filesystem::path("/tmp/xdg-test/keelhaven"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(Files::defaultWritableFolder(), std::filesystem::path("relative/ignored/keelhaven"));
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was unset is removed again, not left empty.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

// The player's files are theirs alone: the writable folder and its folders are
// 0700 and its files 0600, those an older run left with wider rights included;
// a file written later, and the key-value store with the side files SQLite
// makes beside it, get the same.
TEST(Files, TheWritableFolderAndItsFilesAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    TempDir base, packaged;
    const auto folder = base / "keelhaven";
    base.write("keelhaven/debug_log_new", "an older run's log");
    base.write("keelhaven/res/normal/a.lua", "an older update");
    // This store is a temporary and closes at the end of the statement, so the database is at rest
    // when its rights are widened.
    kh::platform::KeyValueStore(folder / "keelhaven.sqlite").setStringForKey("UniqueCodeKey", "code");
    // Read and write for the owner, read for the rest: 0644. The folders below add the execute
    // bits and become 0755.
    const auto wide = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (const char* f : {"debug_log_new", "res/normal/a.lua", "keelhaven.sqlite"})
        fs::permissions(folder / f, wide);
    for (const char* d : {"", "res", "res/normal"})
        fs::permissions(folder / d, wide | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    const auto rights = [&](const std::string& name) { return fs::status(folder / name).permissions() & fs::perms::mask; };

    kh::ModuleSet set;
    set.add<Files>(folder, packaged.path());
    EXPECT_TRUE(Files::writeFileAtomic(folder / "version.txt", "verlua:1.0.0\n"));
    // Stays open through the checks, because SQLite normally deletes the -wal and -shm files when
    // the last connection closes.
    kh::platform::KeyValueStore store(folder / "keelhaven.sqlite");
    ASSERT_TRUE(store.setStringForKey("UniqueCodeKey", "code-2"));
    for (const char* d : {"", "res", "res/normal"}) EXPECT_EQ(rights(d), fs::perms::owner_all) << "folder " << d;
    for (const char* f : {"debug_log_new", "res/normal/a.lua", "version.txt", "keelhaven.sqlite", "keelhaven.sqlite-wal",
                          "keelhaven.sqlite-shm"}) {
        ASSERT_TRUE(fs::exists(folder / f)) << f;
        EXPECT_EQ(rights(f), fs::perms::owner_read | fs::perms::owner_write) << f;
    }
}
