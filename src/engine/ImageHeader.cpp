/*
 * Finds an image's size by trying the PNG layout, then walking the JPEG segments, on one open
 * stream. Each reader rewinds to the start itself, and the width and height mean something only
 * when the result is true.
 */
#include "engine/ImageHeader.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace kh::engine {

namespace {

bool pngSize(std::ifstream& in, int& w, int& h) {
    unsigned char b[24];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (int i = 0; i < 8; ++i)
        if (b[i] != sig[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    // Big-endian: bytes 00 00 04 70 give 1024 + 112 = 1136. The top byte is made unsigned first,
    // as shifting 0x80 or more by 24 would overflow an int.
    w = static_cast<int>((std::uint32_t(b[16]) << 24) | (b[17] << 16) | (b[18] << 8) | b[19]);
    h = static_cast<int>((std::uint32_t(b[20]) << 24) | (b[21] << 16) | (b[22] << 8) | b[23]);
    return w > 0 && h > 0;
}

bool jpegSize(std::ifstream& in, int& w, int& h) {
    in.seekg(0);
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    // Walk the segments up to the first start-of-frame marker.
    for (int guard = 0; guard < 1000; ++guard) {
        unsigned char m[4];
        if (!in.read(reinterpret_cast<char*>(m), 2)) return false;
        if (m[0] != 0xFF) return false;
        // Extra 0xFF bytes may pad the space before a marker.
        while (m[1] == 0xFF)
            if (!in.read(reinterpret_cast<char*>(&m[1]), 1)) return false;
        const unsigned char marker = m[1];
        // These markers carry no length, so reading one would swallow the next marker.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        if (!in.read(reinterpret_cast<char*>(m), 2)) return false;
        // The length counts its own two bytes, hence the minimum of 2 and the skip of len - 2.
        const int len = (m[0] << 8) | m[1];
        if (len < 2) return false;
        // C4, C8 and CC lie in the range but start no frame.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), 5)) return false;
            // f[0] is the sample precision; height comes before width.
            h = (f[1] << 8) | f[2];
            w = (f[3] << 8) | f[4];
            return w > 0 && h > 0;
        }
        in.seekg(len - 2, std::ios::cur);
        if (!in) return false;
    }
    return false;
}

}  // namespace

bool readImageSize(const std::string& path, int& width, int& height, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    if (pngSize(in, width, height)) return true;
    // A file under 24 bytes leaves the stream failed, and the next seek would fail too.
    in.clear();
    if (jpegSize(in, width, height)) return true;
    error = "not a PNG or JPEG image: " + path;
    return false;
}

}  // namespace kh::engine
