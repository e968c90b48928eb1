#pragma once
// Where the client finds its packaged resources when no --app names the
// folder: the working folder; then the executable's own folder, the data
// folder of an installed client beside it (bin/keelhaven reads
// share/keelhaven), and the folders above the executable (a build tree's
// client finds the checkout's res/); then "keelhaven" in each folder of
// XDG_DATA_DIRS. The first whose res/ holds the packaged settings file.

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

// The installed data folder, relative to the executable's folder.
std::filesystem::path installedDataFolder();

AppPackageSearch findAppPackage(const std::filesystem::path& working, const std::filesystem::path& executable,
                                const std::vector<std::filesystem::path>& dataDirs = {});

// The folders of XDG_DATA_DIRS, in order (/usr/local/share and /usr/share
// when it is unset or empty); relative entries are left out, as the
// specification of the variable asks.
std::vector<std::filesystem::path> xdgDataDirs();

// The running executable's path (empty when the system does not say).
std::filesystem::path runningExecutable();

}  // namespace kh
