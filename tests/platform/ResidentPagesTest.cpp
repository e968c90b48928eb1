// The pages a process may give back: from a smaps text, only the
// executable's mappings that hold nothing but the file (no write permission,
// no page copied on write); and released in this very process, its code
// still runs and its constants still read as before.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "platform/ResidentPages.h"

namespace kh::platform {
namespace {

std::string mapping(const char* range, const char* perms, const char* path, int rssKb, int anonymousKb) {
    return std::string(range) + " " + perms + " 00001000 fe:01 4242   " + path + "\n" +
           "Size:              2048 kB\nRss:               " + std::to_string(rssKb) +
           " kB\nPrivate_Clean:       12 kB\nAnonymous:         " + std::to_string(anonymousKb) +
           " kB\nVmFlags: rd mr mw me\n";
}

TEST(ResidentPages, OnlyTheExecutablesUnwrittenMappingsAreGivenBack) {
    const char* exe = "/opt/game/bin/keel haven";  // a path with a space
    const std::string smaps =
        mapping("5600000000-5600a00000", "r--p", exe, 900, 0) +      // constants
        mapping("5600a00000-5601e00000", "r-xp", exe, 2000, 0) +     // code
        mapping("5601e00000-5601e40000", "r--p", exe, 200, 200) +    // relocated, then made read-only
        mapping("5601e40000-5601e60000", "rw-p", exe, 100, 40) +     // data
        mapping("5601e60000-5601e70000", "r-xp", exe, 0, 0) +        // nothing resident
        mapping("7f0000000000-7f0000100000", "r-xp", "/usr/lib/libother.so", 300, 0) +
        mapping("7f0000100000-7f0000200000", "r-xp", "/opt/game/bin/keel haven.old", 300, 0) +
        mapping("7f0000200000-7f0000300000", "rw-p", "", 500, 500) +  // the heap's neighbour
        "7ffd00000000-7ffd00001000 r-xp 00000000 00:00 0                          [vdso]\nRss: 4 kB\nAnonymous: 0 kB\n";
    const auto ranges = fileOnlyRanges(smaps, exe);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].start, 0x5600000000u);
    EXPECT_EQ(ranges[0].end, 0x5600a00000u);
    EXPECT_EQ(ranges[0].residentBytes, 900u * 1024);
    EXPECT_EQ(ranges[1].start, 0x5600a00000u);
    EXPECT_EQ(ranges[1].end, 0x5601e00000u);
    EXPECT_TRUE(fileOnlyRanges("", exe).empty());
    EXPECT_TRUE(fileOnlyRanges(smaps, "/nowhere").empty());
}

const int kTable[4096] = {1, 2, 3, 4, 5};  // constants in the executable's file

// Read through a pointer the compiler cannot see through, so the sum is
// worked out from the pages each time.
const int* volatile table = kTable;
int sum() { return std::accumulate(table, table + 4096, 0); }

TEST(ResidentPages, AProcessRunsOnAsBeforeAfterGivingThemBack) {
    const int before = sum();
    EXPECT_GT(releaseExecutablePages(), 0u);
    EXPECT_EQ(sum(), before);
    EXPECT_EQ(before, 15);
    static int written = 7;  // data, kept
    written += 1;
    EXPECT_GT(releaseExecutablePages(), 0u);
    EXPECT_EQ(written, 8);
}

}  // namespace
}  // namespace kh::platform
