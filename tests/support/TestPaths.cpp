/*
 * Finds the build and source folders at run time. The environment is asked first; failing that,
 * the build folder is sought above the running executable through /proc, and the source folder is
 * read from the CMake cache there.
 */
#include "TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kh::test {

namespace {

// Unset and empty variables both read as empty, which sends the callers to their fallback.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

fs::path buildFolderAboveExecutable() {
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "CMakeCache.txt", ec)) return dir;
        // The root is its own parent, so without this stop the walk would not end.
        if (dir == dir.root_path()) break;
    }
    throw std::runtime_error("no build folder above this executable; set KH_BINARY_DIR");
}

std::string sourceDirOfCache(const fs::path& build) {
    std::ifstream in(build / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(in, line);) {
        // A prefix test: CMAKE_HOME_DIRECTORY:INTERNAL=/src/kh gives /src/kh.
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    }
    throw std::runtime_error("no source folder in " + (build / "CMakeCache.txt").string() + "; set KH_SOURCE_DIR");
}

}  // namespace

const std::string& binaryDir() {
    // Worked out once and then kept; a throw leaves it to be tried again at the next call.
    static const std::string dir = [] {
        std::string env = fromEnvironment("KH_BINARY_DIR");
        return env.empty() ? buildFolderAboveExecutable().string() : env;
    }();
    return dir;
}

const std::string& sourceDir() {
    static const std::string dir = [] {
        std::string env = fromEnvironment("KH_SOURCE_DIR");
        return env.empty() ? sourceDirOfCache(binaryDir()) : env;
    }();
    return dir;
}

}  // namespace kh::test
