#pragma once
// Unpacking of zip archives (hot-update packages). Every entry is checked before
// anything is written: an absolute path, a ".." component, a link or any path
// that would land outside the target folder refuses the whole archive. Entries
// are unpacked into a staging folder inside the target and moved into place
// only when all of them unpacked, so a failure leaves the target as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace kh::platform {

struct UnzipResult {
    bool ok = false;
    std::string error;               // empty when ok
    std::vector<std::string> files;  // relative names of the files written
};

UnzipResult unzipArchive(const std::filesystem::path& archive, const std::filesystem::path& targetFolder);

// True when an entry name is safe to unpack below a folder.
bool isSafeEntryName(const std::string& name);

}  // namespace kh::platform
