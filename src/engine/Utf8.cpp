/*
 * Turns UTF-8 into code points and back, and tells which code points are wide. The decoder moves
 * the position forward by at least one byte on each call, which is what ends the loops built on
 * it. Callers must pass a position inside the text.
 */
#include "engine/Utf8.h"

namespace kh::engine {

char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
    auto c = static_cast<unsigned char>(s[pos]);
    // The lead byte's high bits give the count of bytes that follow; a stray continuation byte
    // such as 0x80 gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) { ++pos; return c; }
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= s.size()) { ++pos; return 0xFFFD; }
    // Keeps the lead byte's payload bits. E4 BD A0: 0x4, then 0x13D, then 0x4F60.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto n = static_cast<unsigned char>(s[pos + i]);
        // Skips only the lead byte, so the byte that broke the sequence is decoded afresh.
        if ((n & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
        cp = (cp << 6) | (n & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

std::vector<char32_t> decodeUtf8All(std::string_view s) {
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (pos < s.size()) out.push_back(decodeUtf8(s, pos));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t utf8Length(std::string_view s) {
    std::size_t pos = 0, n = 0;
    while (pos < s.size()) { decodeUtf8(s, pos); ++n; }
    return n;
}

bool isWideCodePoint(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace kh::engine
