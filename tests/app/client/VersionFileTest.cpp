/*
 * Feeds short literal texts to the version-list parser, the two version comparisons, the download
 * planner and the installed-files record, with no client running. Parsed lists are the input of
 * the planner and of the record merge, so the parser's rules carry over to the later tests. A bad
 * path refuses a whole version list, whereas the installed-files record loses just the bad line.
 */
#include "app/client/VersionFile.h"

#include <gtest/gtest.h>

#include <set>

using namespace kh;

namespace {
// Lets a table row write nullptr for a version that is missing altogether.
std::optional<std::string> v(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
}  // namespace

TEST(VersionFile, LinesAndEntries) {
    auto parsed = parseVersionFile(
        "verlua:1.0.3:ignored\r\n"
        "vercpp:1.0.0\r\n"
        "\r\n"
        "a:b:c\n"                                // three fields, no version word: ignored
        "res/normal/ui:aaa:100:ui.zip\n"
        "res/normal/audio:bbb:x:audio.zip\n"     // size that is not a number
        "res/normal/ui2:ccc:200:ui.zip\n"        // a later line for the same file replaces it
        "verlua:1.0.4");                         // the last line without line feed still counts
    ASSERT_TRUE(parsed.file) << parsed.error;
    const auto& f = *parsed.file;
    // The later verlua line wins over 1.0.3, and the extra field of the first one is ignored.
    EXPECT_EQ(f.verlua, "1.0.4");
    EXPECT_EQ(f.vercpp, "1.0.0");
    // Entries are keyed by file name: the second ui.zip line overwrites the first but keeps its
    // position ahead of audio.zip.
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_EQ(f.entries[0].file, "ui.zip");
    EXPECT_EQ(f.entries[0].path, "res/normal/ui2");
    EXPECT_EQ(f.entries[0].size, 200);
    // An unreadable size is stored as -1 and the entry is kept.
    EXPECT_EQ(f.entries[1].size, -1);
}

TEST(VersionFile, UnsafePathsAndFilesRefuseTheFile) {
    // The rows cover absolute paths, climbing, a bare res, another root, backslashes as
    // separators, file names with folders or dots, and an empty path part. The valid verlua line
    // in front does not save the list.
    for (const char* line : {"/etc:aaa:1:a.zip", "res/../../x:aaa:1:a.zip", "res:aaa:1:a.zip", "other/x:aaa:1:a.zip",
                             "res/x\\..\\y:aaa:1:a.zip", "res/x:aaa:1:../a.zip", "res/x:aaa:1:d/a.zip",
                             "res/x:aaa:1:..", "res//x:aaa:1:a.zip"}) {
        auto parsed = parseVersionFile(std::string("verlua:1.0.0\n") + line + "\n");
        EXPECT_FALSE(parsed.file) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
    // One trailing slash is accepted, unlike the empty part inside "res//x".
    EXPECT_TRUE(parseVersionFile("res/normal/ui/:a:1:a.zip\n").file);
}

TEST(VersionFile, VerNumberComp) {
    struct Case {
        const char* x;
        const char* y;
        int want;
    };
    // The result is 1 when y is newer and -1 when x is. Parts compare as numbers, so 1.10.0 beats
    // 1.9.0 and 02 equals 2. A missing or malformed version ranks below a valid one, and two
    // missing ones are equal.
    const Case cases[] = {
        {"1.0.5", "1.0.5", 0}, {"1.0.4", "1.0.5", 1},  {"1.0.5", "1.0.4", -1}, {"1.02.3", "1.2.3", 0},
        {nullptr, "1.0.0", 1}, {"1.0", "1.0.0", 1},    {"1.0.0", "1.0", -1},   {"1.x.0", "1.0.0", 1},
        {"1.0.0", "1.x.0", -1}, {"2.0.0", "1.9.9", -1}, {nullptr, nullptr, 0}, {"1.10.0", "1.9.0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verNumberComp(v(c.x), v(c.y)), c.want) << (c.x ? c.x : "-") << " vs " << (c.y ? c.y : "-");
}

TEST(VersionFile, CppVerNumberCompIsPartWise) {
    struct Case {
        const char* x;
        const char* y;
        int want;
    };
    // The result is 1 as soon as one part of y is greater: 1.1.5 against 1.2.0 counts because 5
    // exceeds 0. A missing or malformed side gives 1 as well, and a newer x gives 0 instead of -1.
    const Case cases[] = {
        {"1.2.0", "1.3.0", 1}, {"1.2.0", "1.1.5", 1}, {"1.2.0", "1.2.0", 0}, {"1.3.5", "1.2.0", 0},
        {nullptr, "1.0.0", 1}, {"1.0.0", nullptr, 1}, {"1.0", "1.0.0", 1},   {"a.0.0", "1.0.0", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cppVerNumberComp(v(c.x), v(c.y)), c.want) << (c.x ? c.x : "-") << " vs " << (c.y ? c.y : "-");
}

TEST(VersionFile, CompareVersion) {
    auto file = [](const char* text) { return *parseVersionFile(text).file; };
    auto old = file("verlua:1.0.5\nvercpp:1.0.0\nres/a:m1:10:a.zip\nres/b:m2:20:b.zip\nres/c:m3:30:c.zip\n");

    // With equal script versions the result is Newest, even though this list has dropped all three
    // packages.
    EXPECT_EQ(compareVersion(old, file("verlua:1.0.5\nvercpp:1.0.0\n")).result, CompareResult::Newest);
    // The native requirement outranks the newer script version.
    EXPECT_EQ(compareVersion(old, file("verlua:1.0.6\nvercpp:2.0.0\n")).result, CompareResult::NativeTooOld);

    // Changed MD5 and new files are downloaded; a changed size alone is not.
    auto plan = compareVersion(
        old, file("verlua:1.0.4\nvercpp:1.0.0\nres/a:m1:11:a.zip\nres/b:X2:25:b.zip\nres/d:m4:40:d.zip\n"));
    // The offered 1.0.4 is lower than the installed 1.0.5 and still gives Old, so a server can
    // also take clients back.
    EXPECT_EQ(plan.result, CompareResult::Old);
    ASSERT_EQ(plan.packages.size(), 2u);
    EXPECT_EQ(plan.packages[0].file, "b.zip");
    EXPECT_EQ(plan.packages[1].file, "d.zip");
    // Sizes come from the new list: 25 for b.zip plus 40 for d.zip.
    EXPECT_EQ(plan.totalSize, 65);
}

TEST(VersionFile, DamagedPackagesArePlannedAgain) {
    auto file = [](const char* text) { return *parseVersionFile(text).file; };
    auto old = file("verlua:1.0.5\nvercpp:1.0.0\nres/a:m1:10:a.zip\nres/b:m2:20:b.zip\n");
    // damaged holds archive names, matched against the file field of the new list.
    struct Case {
        const char* newText;
        std::set<std::string> damaged;
        CompareResult result;
        std::vector<std::string> planned;
    };
    const Case cases[] = {
        // The same version with a damaged package fetches that package only.
        {"verlua:1.0.5\nvercpp:1.0.0\nres/a:m1:10:a.zip\nres/b:m2:20:b.zip\n", {"b.zip"}, CompareResult::Old, {"b.zip"}},
        // A damaged package the version no longer lists cannot be fetched.
        {"verlua:1.0.5\nvercpp:1.0.0\nres/a:m1:10:a.zip\n", {"b.zip"}, CompareResult::Newest, {}},
        // A newer version fetches its changed packages and the damaged unchanged one.
        {"verlua:1.0.6\nvercpp:1.0.0\nres/a:X1:10:a.zip\nres/b:m2:20:b.zip\n", {"b.zip"}, CompareResult::Old,
         {"a.zip", "b.zip"}},
    };
    for (const auto& c : cases) {
        auto plan = compareVersion(old, file(c.newText), c.damaged);
        EXPECT_EQ(plan.result, c.result) << c.newText;
        std::vector<std::string> planned;
        for (const auto& p : plan.packages) planned.push_back(p.file);
        EXPECT_EQ(planned, c.planned) << c.newText;
    }
}

TEST(VersionFile, InstalledFilesRecordKeepsTheLatestCopyOfEachFile) {
    auto record = parseInstalledFiles(
        "a.zip:m1:3:f1:res/a/one.txt\n"
        "a.zip:m1:4:f2:res/a/shared.txt\n"
        "b.zip:m2:5:f3:res/b/two.txt\n"
        "b.zip:m2:x:f4:res/b/bad-size.txt\n"    // not a number: dropped
        "c.zip:m3:1:f5:../outside.txt\n"        // outside res/: dropped
        "truncated:line\n");
    // Three of the six lines survive; each bad one is dropped without affecting its neighbours.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[1].path, "res/a/shared.txt");
    EXPECT_EQ(record[1].size, 4);

    // b.zip changes and installs again; a.zip stays, but c.zip's copy of
    // shared.txt replaces a.zip's.
    auto next = *parseVersionFile("verlua:2\nres/a:m1:1:a.zip\nres/b:N2:1:b.zip\nres/c:m3:1:c.zip\n").file;
    // The fields are archive, archive MD5, size, content digest and path, in the order of the text
    // form.
    std::vector<InstalledFile> fresh{{"b.zip", "N2", 6, "g3", "res/b/two.txt"},
                                     {"c.zip", "m3", 7, "g4", "res/a/shared.txt"}};
    // one.txt stays because a.zip is still listed with m1. The old two.txt line gives way to the
    // one under N2, and shared.txt moves to c.zip, since a path belongs to one archive at a time.
    auto merged = mergeInstalledFiles(record, fresh, next);
    EXPECT_EQ(formatInstalledFiles(merged),
              "a.zip:m1:3:f1:res/a/one.txt\n"
              "b.zip:N2:6:g3:res/b/two.txt\n"
              "c.zip:m3:7:g4:res/a/shared.txt\n");
    // The written form has to survive its own parser, or the next start would lose track of
    // installed files.
    EXPECT_EQ(parseInstalledFiles(formatInstalledFiles(merged)).size(), 3u);
}
