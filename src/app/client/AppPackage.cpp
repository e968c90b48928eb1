/*
 * Looks for the folder that holds res/settings.json and records each folder tried, so that
 * notFound can list them. The order is the working folder, the executable's folder, the installed
 * data folder, the executable's parents, then the data folders; the first match ends the search.
 */
#include "app/client/AppPackage.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace kh {

namespace fs = std::filesystem;

namespace {

bool holdsPackage(const fs::path& folder) {
    std::error_code ec;
    // Passing an error code makes a failed lookup count as no match instead of throwing.
    return fs::is_regular_file(folder / "res" / "settings.json", ec);
}

}  // namespace

std::string AppPackageSearch::notFound() const {
    std::string line = "keelhaven: no game resources (res/settings.json) in ";
    for (std::size_t i = 0; i < looked.size(); ++i) line += (i == 0 ? "" : ", ") + looked[i].string();
    return line + "; start the client from the game's folder or name it with --app FOLDER";
}

fs::path installedDataFolder() {
#if defined(KH_DATA_FROM_BIN)
    return KH_DATA_FROM_BIN;
#else
    return "../share/keelhaven";
#endif
}

AppPackageSearch findAppPackage(const fs::path& working, const fs::path& executable,
                                const std::vector<fs::path>& dataDirs) {
    AppPackageSearch search;
    const auto tryFolder = [&search](const fs::path& folder) {
        if (folder.empty()) return false;
        if (std::find(search.looked.begin(), search.looked.end(), folder) != search.looked.end()) return false;
        search.looked.push_back(folder);
        if (!holdsPackage(folder)) return false;
        search.found = folder;
        return true;
    };
    if (tryFolder(working)) return search;
    if (!executable.empty()) {
        const fs::path bin = executable.parent_path();
        // For /opt/game/bin/client and the default data folder this tries /opt/game/bin, then
        // /opt/game/share/keelhaven; the loop below goes on with /opt/game, /opt and /.
        if (tryFolder(bin) || tryFolder((bin / installedDataFolder()).lexically_normal())) return search;
        for (fs::path folder = bin.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            if (tryFolder(folder)) return search;
            // The root is its own parent, so without this the loop would not end.
            if (folder == folder.root_path()) break;
        }
    }
    for (const fs::path& data : dataDirs)
        if (tryFolder(data / "keelhaven")) return search;
    return search;
}

std::vector<fs::path> xdgDataDirs() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string list = value != nullptr && *value != '\0' ? value : "/usr/local/share/:/usr/share/";
    std::vector<fs::path> dirs;
    std::size_t at = 0;
    while (at <= list.size()) {
        // With no colon left, end is the list's size; at then moves past it and the loop stops.
        const std::size_t end = std::min(list.find(':', at), list.size());
        const fs::path dir = list.substr(at, end - at);
        if (dir.is_absolute()) dirs.push_back(dir.lexically_normal());
        at = end + 1;
    }
    return dirs;
}

fs::path runningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes findAppPackage skip the executable's folders.
    return ec ? fs::path() : self;
}

}  // namespace kh
