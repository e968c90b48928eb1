/*
 * Makes a randomly named folder when constructed and removes it when destroyed; write fills it in
 * between.
 */
#include "TempDir.h"

#include <fstream>
#include <random>
#include <system_error>

namespace kh::test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("kh-test-" + std::to_string(rd()));
        std::error_code ec;
        // False for a folder already there, so a taken name leads to another draw.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& text) const {
    auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << text;
    return full;
}

}  // namespace kh::test
