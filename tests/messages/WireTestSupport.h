#pragma once
// Small helpers of the wire tests: bytes as hex text and back, and the row
// of a table of wire cases.

#include <functional>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

namespace kh::test {

// One row of a table of wire cases: how to build the message and the bytes
// (hex) it must encode to; `required` where a table also checks that the
// cleared message is incomplete.
struct GoldenCase {
    const char* name;
    std::function<std::unique_ptr<google::protobuf::Message>()> build;
    const char* bytes;
    bool required = true;
};

// "0a 03 61 62 63": lower-case hex pairs separated by spaces.
inline std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// "0a03616263": the same without separators.
inline std::string hexCompact(const std::string& bytes) {
    std::string out;
    for (char c : hex(bytes))
        if (c != ' ') out += c;
    return out;
}

// The bytes of space-separated hex pairs.
inline std::string unhex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace kh::test
