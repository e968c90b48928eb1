/*
 * Builds a PNG in memory from RGBA pixels, then saves it through the routine that also serves
 * text. Rows are gathered into one buffer and deflated by zlib. Chunks are appended to a single
 * string, so their calls must keep file order.
 */
#include "Png.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace art {

namespace fs = std::filesystem;

// Clamping first keeps 1.2 at 255 instead of wrapping; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

namespace {

void chunk(std::string& out, const char* type, const std::string& data) {
    auto be32 = [&out](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
    };
    // The length counts the data alone, while the checksum below also covers the four type bytes.
    be32(static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

bool writePng(const fs::path& path, const Image& img) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(img.height) * (img.width * 4 + 1));
    for (int y = 0; y < img.height; ++y) {
        // Each row starts with filter type 0, so a 2-pixel row takes 9 bytes.
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(img.rgba.data()) + static_cast<std::size_t>(y) * img.width * 4,
                   static_cast<std::size_t>(img.width) * 4);
    }
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::string z(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &packed, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    z.resize(packed);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    for (int v : {img.width, img.height})
        for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<char>((v >> s) & 0xFF));
    // Depth 8, colour type 6 (RGBA); the explicit length keeps the zero bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return writeText(path, png);
}

bool writeText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == text) return true;
    }
    // An error here is ignored: if the directory is still missing, the open fails and false is
    // returned.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace art
