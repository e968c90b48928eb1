#pragma once
// Small helpers shared by the fuzz targets: cutting one input into numbers and
// texts, writing it to a file, a check that stops the run loudly, and a quiet
// log sink. They build with g++ (the regression driver) as well as with clang
// (libFuzzer).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/Log.h"

namespace kh::fuzz {

// Reads an input front to back; past the end every read gives 0 or "".
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // A small signed number from one byte (-128..127).
    int small() { return static_cast<std::int8_t>(byte()); }
    // The text up to the next NUL byte (which is consumed), or all that is left.
    std::string_view piece() {
        std::size_t nul = rest_.find('\0');
        std::string_view out = rest_.substr(0, nul);
        rest_.remove_prefix(nul == std::string_view::npos ? rest_.size() : nul + 1);
        return out;
    }
    std::string_view rest() {
        std::string_view out = rest_;
        rest_ = {};
        return out;
    }

private:
    std::string_view rest_;
};

// Drops every log line for as long as it lives (parsers log refusals).
struct QuietLog {
    platform::ScopedLogSink sink{[](platform::LogLevel, std::string_view) {}};
};

[[noreturn]] inline void checkFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::abort();
}

// Writes one input to a file for a reader that takes a path. The old file is
// removed first instead of truncated: on ext4, truncating a file that was just
// written starts a flush to disk on close, which held the file-based targets
// at a few hundred inputs a second.
inline void writeInput(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.good()) checkFailed("the input file was written", __FILE__, __LINE__);
}

}  // namespace kh::fuzz

// A property every input must keep; a broken one aborts, so libFuzzer keeps the input.
#define KH_FUZZ_CHECK(cond) ((cond) ? (void)0 : ::kh::fuzz::checkFailed(#cond, __FILE__, __LINE__))
