#pragma once
// Argument types of the request functions for values that callers hold either
// as numbers or as text (ids read from lists, digit strings typed by the
// player). The request converts them to the type its field has on the wire.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace kh {

// A value sent as a whole number; text is read as a decimal whole number.
// Text that is not one (empty, letters, out of range) reads as 0.
class IntArg {
public:
    IntArg(int v) : value_(v) {}  // NOLINT(google-explicit-constructor)
    IntArg(std::string_view text) : value_(parse(text)) {}  // NOLINT
    IntArg(const std::string& text) : value_(parse(text)) {}  // NOLINT
    IntArg(const char* text) : value_(parse(text == nullptr ? "" : text)) {}  // NOLINT
    int value() const { return value_; }
    operator int() const { return value_; }  // NOLINT

    static int parse(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size()) return 0;
        return v;
    }

private:
    int value_;
};

// A value sent as text; numbers become their decimal text.
class TextArg {
public:
    TextArg(std::string text) : text_(std::move(text)) {}  // NOLINT
    TextArg(const char* text) : text_(text == nullptr ? "" : text) {}  // NOLINT
    TextArg(std::string_view text) : text_(text) {}  // NOLINT
    TextArg(int v) : text_(std::to_string(v)) {}  // NOLINT
    TextArg(long v) : text_(std::to_string(v)) {}  // NOLINT
    TextArg(long long v) : text_(std::to_string(v)) {}  // NOLINT
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT

private:
    std::string text_;
};

}  // namespace kh
