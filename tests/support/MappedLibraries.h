#pragma once
// Whether a library file is mapped into this process (/proc/self/maps), for
// tests of the libraries the client loads only while it uses them.

#include <fstream>
#include <string>
#include <string_view>

namespace kh::test {

// A mapped file's path holds `part` ("/libcurl.so").
inline bool libraryMapped(std::string_view part) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace kh::test
