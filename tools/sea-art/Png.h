#pragma once
// The pictures the art tools draw and the PNG files they write.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Image {
    int width, height;
    std::vector<std::uint8_t> rgba;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

// 0..1 to 0..255.
std::uint8_t byte(double v);

// An 8-bit RGBA PNG; written only when its bytes change, so a rebuild leaves
// the files (and what depends on their time) alone.
bool writePng(const std::filesystem::path& path, const Image& img);

// Writes a file only when its bytes change.
bool writeText(const std::filesystem::path& path, const std::string& text);

}  // namespace art
