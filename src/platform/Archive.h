#pragma once
// Unpacking of zip archives (hot-update packages). Every entry is checked before
// anything is written: an absolute path, a ".." component, a link or any path
// that would land outside the target folder refuses the whole archive. Entries
// are unpacked into a staging folder inside the target and moved into place
// only when all of them unpacked, so a failure leaves the target as it was.
// Unpacked sizes are capped (per entry, in total, and the expansion ratio of a
// large entry), so that a small archive cannot fill the disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kh::platform {

struct UnzipResult {
    bool ok = false;
    std::string error;               // empty when ok
    std::vector<std::string> files;  // relative names of the files written
};

struct UnzipLimits {
    std::uint64_t maxEntryBytes = 256ull << 20;   // one unpacked entry
    std::uint64_t maxTotalBytes = 1ull << 30;     // all entries together
    // Unpacked / packed size of an entry; checked for entries above ratioFloorBytes
    // only, as small text entries legitimately pack very well.
    std::uint64_t maxRatio = 200;
    std::uint64_t ratioFloorBytes = 1ull << 20;
};

UnzipResult unzipArchive(const std::filesystem::path& archive, const std::filesystem::path& targetFolder,
                         const UnzipLimits& limits = {});

// True when an entry name is safe to unpack below a folder.
bool isSafeEntryName(const std::string& name);

}  // namespace kh::platform
