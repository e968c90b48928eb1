#pragma once
// Where the client finds its packaged resources when no --app names the
// folder: the working folder, then the executable's own folder and the
// folders above it (a build tree's client finds the checkout's res/), the
// first whose res/ holds the packaged settings file.

#include <filesystem>
#include <string>
#include <vector>

namespace kh {

struct AppPackageSearch {
    std::filesystem::path found;                // empty when no folder holds res/settings.json
    std::vector<std::filesystem::path> looked;  // the folders looked in, in order
    // The line the player reads when none was found: where it looked and how to name the folder.
    std::string notFound() const;
};

AppPackageSearch findAppPackage(const std::filesystem::path& working, const std::filesystem::path& executable);

// The running executable's path (empty when the system does not say).
std::filesystem::path runningExecutable();

}  // namespace kh
