#pragma once
// Resident pages the process can give back without losing anything: the
// executable's pages that hold only what its file holds (code and constants,
// mapped without write permission and never copied on write). Dropped from
// the process, they stay in the system's file cache and are mapped again,
// without reading the disk, when they are next run or read; what the start-up
// alone ran stops counting as the game's memory.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kh::platform {

struct MappedRange {
    std::uintptr_t start = 0, end = 0;
    std::size_t residentBytes = 0;
};

// The ranges of `file` in the text of a /proc/<pid>/smaps that hold only the
// file's own bytes: no write permission and no anonymous (written) pages.
std::vector<MappedRange> fileOnlyRanges(std::string_view smaps, std::string_view file);

// Drops this process's file-only pages of its executable; returns how many
// bytes of them were resident (0 where the system offers no such release).
std::size_t releaseExecutablePages();

// Gives the free pages inside the heap back to the system (the C library's
// allocator keeps them mapped otherwise).
void releaseFreeHeapPages();

}  // namespace kh::platform
