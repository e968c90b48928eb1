/*
 * Builds small zip archives with libzip in a temporary folder, unpacks them with unzipArchive and
 * checks both the result and what is on disk. The refusal tests put a harmless entry before the
 * bad one, so that a refusal must hold for the whole archive and not just from the bad entry on.
 * Size limits are tested with honest archives and with ones whose headers are altered after
 * writing. Each refusal case gets its own folder, so no file of an earlier case can affect a later
 * check.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "TempDir.h"
#include "platform/Files.h"

using kh::platform::Files;
using kh::platform::unzipArchive;
using kh::test::TempDir;

namespace {

// An entry is stored under exactly this name, so it may be one that no file system path should
// have. A name ending in a slash stands for a folder.
struct FixtureEntry {
    std::string name;
    std::string data;
    // When set, data is the target of the link rather than file contents.
    bool link = false;
};

// Writes a zip archive with the given entries, exactly as named.
std::filesystem::path makeArchive(const TempDir& dir, const std::string& file, const std::vector<FixtureEntry>& entries) {
    auto path = dir / file;
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    for (const auto& e : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees
        // it. The data is read only in zip_close, so the entries must live until then.
        zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        zip_int64_t index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << e.name;
        if (e.link) {
            // The upper 16 bits of the attributes carry the Unix mode. S_IFLNK | 0777 is 0xa1ff,
            // so the value stored is 0xa1ff0000, and the reader sees a symbolic link.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // Only here is the archive written to disk, so a source that cannot be read shows up in this
    // result.
    EXPECT_EQ(zip_close(z), 0);
    return path;
}

}  // namespace

TEST(Archive, UnpacksFilesAndFolders) {
    TempDir dir;
    auto zip = makeArchive(dir, "ok.zip", {{"res/normal/a.txt", "A"}, {"res/empty/", ""}, {"top.txt", "T"}});
    // An older file is already in place, to show that unpacking replaces it.
    dir.write("out/top.txt", "old");
    auto r = unzipArchive(zip, dir / "out");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Files::readFile(dir / "out/res/normal/a.txt"), "A");
    EXPECT_EQ(Files::readFile(dir / "out/top.txt"), "T");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out/res/empty"));
    // Three entries but two files: the folder entry is created and not listed.
    EXPECT_EQ(r.files.size(), 2u);
    // No staging folder is left behind.
    for (const auto& e : std::filesystem::directory_iterator(dir / "out"))
        EXPECT_EQ(e.path().filename().string().find(".unzip-staging"), std::string::npos);
}

TEST(Archive, RefusesHostileEntriesAndWritesNothing) {
    struct Case {
        const char* what;
        FixtureEntry bad;
    };
    const Case cases[] = {
        {"parent folder", {"../evil.txt", "x"}},
        {"parent inside path", {"res/../../evil.txt", "x"}},
        {"absolute path", {"/tmp/evil.txt", "x"}},
        {"backslash path", {"..\\evil.txt", "x"}},
        {"drive letter", {"C:/evil.txt", "x"}},
        {"symbolic link", {"res/link", "/etc/passwd", true}},
    };
    for (const auto& c : cases) {
        // The target is a subfolder, so that "../evil.txt" would land beside it in the temporary
        // folder, where the last check of the loop looks.
        TempDir dir;
        auto zip = makeArchive(dir, "bad.zip", {{"good.txt", "g"}, c.bad});
        auto r = unzipArchive(zip, dir / "out");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_FALSE(Files::exists(dir / "out/good.txt")) << c.what << ": nothing may be written";
        EXPECT_FALSE(Files::exists(dir / "evil.txt")) << c.what;
    }
}

TEST(Archive, RefusesArchivesThatUnpackTooLargeAndWritesNothing) {
    using kh::platform::UnzipLimits;
    // Zeros deflate to far less than a two-hundredth of their size, so this entry trips the
    // expansion limit under the default limits.
    const std::string zeros(3u << 20, '\0');  // 3 MiB that pack to a few KB
    struct Case {
        const char* what;
        std::vector<FixtureEntry> entries;
        UnzipLimits limits;
        const char* error;
    };
    // In the second case each file of 3000 bytes is below the entry cap of 4096, but 1 + 3000 +
    // 3000 = 6001 exceeds the total of 5000. A limit not named in a row keeps its default.
    const Case cases[] = {
        {"entry above its cap", {{"good.txt", "g"}, {"big.bin", std::string(5000, 'b')}},
         {.maxEntryBytes = 4096}, "unpacks to more than"},
        {"total above its cap", {{"good.txt", "g"}, {"a.bin", std::string(3000, 'a')}, {"b.bin", std::string(3000, 'b')}},
         {.maxEntryBytes = 4096, .maxTotalBytes = 5000}, "above"},
        {"expansion ratio", {{"good.txt", "g"}, {"zeros.bin", zeros}}, {}, "expands more than 200 times"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        auto zip = makeArchive(dir, "big.zip", c.entries);
        auto r = unzipArchive(zip, dir / "out", c.limits);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        EXPECT_FALSE(Files::exists(dir / "out/good.txt")) << c.what << ": nothing may be written";
        EXPECT_TRUE(r.files.empty()) << c.what;
    }
    // Within the caps the same archives unpack.
    TempDir dir;
    auto zip = makeArchive(dir, "fine.zip", {{"good.txt", "g"}, {"a.bin", std::string(3000, 'a')}});
    // The total is 1 + 3000 = 3001, exactly the cap, so a cap is the largest size still accepted.
    EXPECT_TRUE(unzipArchive(zip, dir / "out", {.maxEntryBytes = 4096, .maxTotalBytes = 3001}).ok);
    // The ratio here is about as high as in the refused case; only the size differs, 1 MiB instead
    // of 3.
    auto small = makeArchive(dir, "small.zip", {{"zeros.bin", std::string(1u << 20, '\0')}});
    EXPECT_TRUE(unzipArchive(small, dir / "out2").ok) << "a small entry may pack well";
}

namespace {

// Rewrites the uncompressed size that the headers (local and central) of an
// entry give, as a forged package does.
void declareSize(const std::filesystem::path& zip, const std::string& entry, std::uint32_t size) {
    std::string bytes = Files::readFile(zip).value_or("");
    // Both offsets count from the start of the header's signature.
    auto patch = [&](const std::string& signature, std::size_t sizeAt, std::size_t nameAt) {
        for (auto at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4)) {
            // Only the length of the given name is compared, so it must not be the beginning of
            // another entry's name.
            if (bytes.compare(at + nameAt, entry.size(), entry) != 0) continue;
            // Zip numbers are little-endian: 6000 is 0x1770 and is written as 70 17 00 00.
            for (int i = 0; i < 4; ++i) bytes[at + sizeAt + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
        }
    };
    // The local header has the size at byte 22 and the name at 30, the central one at 24 and 46.
    // Both are changed, so that the two headers agree with each other.
    patch(std::string("PK\x03\x04", 4), 22, 30);
    patch(std::string("PK\x01\x02", 4), 24, 46);
    ASSERT_TRUE(Files::writeFileAtomic(zip, bytes));
}

}  // namespace

// An entry is held to the size its headers declare: one that yields more
// bytes or fewer is refused, and nothing of the archive is written.
TEST(Archive, RefusesAnEntryThatYieldsOtherThanItsDeclaredSize) {
    // Lines of numbers: deflated to about a third, well within the expansion cap.
    std::string data;
    for (int i = 0; data.size() < 4096; ++i) data += std::to_string(i * 7919 % 100003) + "\n";
    // The last line may run past the end; cutting it makes the true size exactly 4096, which the
    // second error message quotes.
    data.resize(4096);
    const struct {
        std::uint32_t declared;
        const char* error;
    } cases[] = {
        {10, "unpacks to more than the 10 bytes its header declares"},
        {6000, "unpacks to 4096 bytes, its header declares 6000"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        auto zip = makeArchive(dir, "forged.zip", {{"good.txt", "g"}, {"update.bin", data}});
        declareSize(zip, "update.bin", c.declared);
        auto r = unzipArchive(zip, dir / "out");
        EXPECT_FALSE(r.ok) << c.declared;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_FALSE(Files::exists(dir / "out/update.bin")) << c.declared;
        EXPECT_FALSE(Files::exists(dir / "out/good.txt")) << c.declared;
    }
    // The same data with its true size unpacks, so the refusals above come from the altered
    // headers alone.
    TempDir dir;
    auto zip = makeArchive(dir, "true.zip", {{"good.txt", "g"}, {"update.bin", data}});
    EXPECT_TRUE(unzipArchive(zip, dir / "out").ok);
    EXPECT_EQ(Files::readFile(dir / "out/update.bin"), data);
}

TEST(Archive, BrokenOrMissingArchiveIsAnError) {
    TempDir dir;
    auto junk = dir.write("junk.zip", "this is not a zip file");
    EXPECT_FALSE(unzipArchive(junk, dir / "out").ok);
    // The error must name the archive, so that a missing file can be told from the message.
    auto r = unzipArchive(dir / "missing.zip", dir / "out");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("missing.zip"), std::string::npos);
}

TEST(Archive, NamesOfTheSameFileUnpackOnceAndTheLastStands) {
    TempDir dir;
    auto zip = makeArchive(dir, "same.zip", {{"d.txt", "first"}, {"./d.txt", "second"}, {"sub//e.txt", "e"},
                                             {"sub/e.txt", "e2"}});
    auto r = unzipArchive(zip, dir / "out");
    ASSERT_TRUE(r.ok) << r.error;
    // A file is listed once, under the spelling that came first, while its contents come from the
    // last entry: "sub//e.txt" is listed, and the file holds "e2".
    EXPECT_EQ(r.files, (std::vector<std::string>{"d.txt", "sub//e.txt"}));
    EXPECT_EQ(Files::readFile(dir / "out/d.txt"), "second");
    EXPECT_EQ(Files::readFile(dir / "out/sub/e.txt"), "e2");
}
