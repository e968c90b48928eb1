/*
 * Converts byte strings to Base64 text and back, and adds a percent-encoded form for query
 * strings. Encoding takes three bytes at a time and pads the last group; decoding feeds the
 * characters before the padding through a bit accumulator. The URL functions put percent-encoding
 * around the Base64 text, so decoding has to remove that outer layer first. No state is kept
 * between calls.
 */
#include "app/shell/utils/MarlBase64.h"

#include <array>

namespace kh {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" without two hex digits after it is copied as it stands. "%2B" gives 2 * 16 + 11 = 43,
// which is "+".
std::string percentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        // A "+" also passes unchanged, because after this step it is a Base64 digit (62), not a
        // space.
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

std::string MarlBase64::encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the
    // neighbouring bits of n.
    auto b = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        unsigned n = (b(i) << 16) | (b(i + 1) << 8) | b(i + 2);
        for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(n >> s) & 63]);
    }
    if (bytes.size() - i == 1) {
        // Eight bits are left; times 16 adds four zero bits to fill two digits. "M" (77) gives
        // 1232 = 19 * 64 + 16, so "TQ==".
        unsigned n = b(i) * 16;
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
        out += "==";
    } else if (bytes.size() - i == 2) {
        // Sixteen bits plus two zero bits make three digits: "Ma" becomes "TWE=".
        unsigned n = b(i) * 1024 + b(i + 1) * 4;
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
        out += "=";
    }
    return out;
}

std::optional<std::string> MarlBase64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    if (text.size() >= 4 && text.ends_with("==")) pad = 2;
    else if (text.size() >= 4 && text.ends_with("=")) pad = 1;
    std::size_t body = text.size() - pad;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < body; ++i) {
        int v = valueOf(text[i]);
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        // Older bits may stay in acc, since the mask takes just the eight wanted. For "TQ==" the
        // second digit brings bits to 12, and 1232 >> 4 is 77, "M".
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    // Bits below the last whole byte of a final group are dropped.
    return out;
}

std::string MarlBase64::encodeURL(std::string_view bytes) { return encodeURI(encode(bytes)); }

std::optional<std::string> MarlBase64::decodeURL(std::string_view text) {
    // The inverse of encodeURL: undo the percent-encoding, then the Base64.
    return decode(percentDecode(text));
}

std::string encodeURI(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Where char is signed, a byte such as 0xE4 would be negative and index outside the hex
        // table.
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-';
        if (keep) out.push_back(static_cast<char>(c));
        else if (c == ' ') out.push_back('+');
        else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace kh
