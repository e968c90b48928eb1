#pragma once
// Publishes hot-update content below a content-delivery root, the way the
// client expects it: the version file "<platform>version_<code>.txt" with
// its "verlua:", "vercpp:" and path:md5:size:file lines, and the zip packages
// in "<platform><code>/". Tests publish through the route
// POST "/test/cdn/publish" or call publishRelease in-process.
//
// Release description (JSON):
//   "platform": folder below the root, ending in "/" ("us_new_android/")
//   "version": the version code; "verlua", "vercpp": the versions
//   "packages": list of
//     "path": the folder the package occupies ("res/normal/ui")
//     "file": the archive's name
//     "files": {"name below path": "content"}, or
//     "folder": a folder below the root whose files make up the package
//     "entries": {"raw entry name": "content"} (entry names as given, for
//                hostile archives)
//     "md5", "size": listed instead of the real ones (for corrupt packages)
//     "corrupt": true: the archive on the server differs from the listed one
//   "extraLines": lines appended to the version file as they stand

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Service.h"

namespace kh::devserver {

// Gives false with a reason when the description is unusable or a file
// cannot be written.
bool publishRelease(const std::filesystem::path& root, const nlohmann::json& release, std::string& error);

// A zip archive in memory of the given entries (name to content), names as given.
bool makeZip(const std::map<std::string, std::string>& entries, std::string& out, std::string& error);

// The hex MD5 of bytes, lower case.
std::string md5Hex(const std::string& bytes);

class CdnService : public Service {
public:
    explicit CdnService(std::filesystem::path root) : root_(std::move(root)) {}
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    std::filesystem::path root_;
};

}  // namespace kh::devserver
