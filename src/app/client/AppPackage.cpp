#include "app/client/AppPackage.h"

#include <system_error>

namespace kh {

namespace fs = std::filesystem;

namespace {

bool holdsPackage(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "res" / "settings.json", ec);
}

}  // namespace

std::string AppPackageSearch::notFound() const {
    std::string line = "keelhaven: no game resources (res/settings.json) in ";
    for (std::size_t i = 0; i < looked.size(); ++i) line += (i == 0 ? "" : ", ") + looked[i].string();
    return line + "; start the client from the game's folder or name it with --app FOLDER";
}

AppPackageSearch findAppPackage(const fs::path& working, const fs::path& executable) {
    AppPackageSearch search;
    const auto tryFolder = [&search](const fs::path& folder) {
        if (folder.empty()) return false;
        search.looked.push_back(folder);
        if (!holdsPackage(folder)) return false;
        search.found = folder;
        return true;
    };
    if (tryFolder(working)) return search;
    if (executable.empty()) return search;
    for (fs::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (folder != working && tryFolder(folder)) return search;
        if (folder == folder.root_path()) break;
    }
    return search;
}

fs::path runningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

}  // namespace kh
