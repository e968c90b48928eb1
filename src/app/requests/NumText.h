#pragma once
// An argument that screens hold either as a number or as a text of digits
// (ids, modes, counts read back from labels and table cells). Requests turn it
// into the whole number (`toint`) or the decimal text that their field takes.

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace kh {

class NumText {
public:
    NumText(int value) : text_(std::to_string(value)), number_(value) {}        // NOLINT(google-explicit-constructor)
    NumText(long long value) : text_(std::to_string(value)), number_(value) {}  // NOLINT
    NumText(std::string_view text) : text_(text), number_(parse(text)) {}       // NOLINT
    NumText(const char* text) : NumText(std::string_view(text == nullptr ? "" : text)) {}  // NOLINT
    NumText(const std::string& text) : NumText(std::string_view(text)) {}       // NOLINT

    // The whole number; a text that is not a number (after surrounding blanks)
    // counts as 0, and a text with a fraction ("4.0", "4.5") as its whole part.
    long long toint() const { return number_; }
    // The whole number for a 32-bit field; one that does not fit counts as 0.
    int whole() const {
        return number_ < std::numeric_limits<int>::min() || number_ > std::numeric_limits<int>::max()
                   ? 0
                   : static_cast<int>(number_);
    }
    const std::string& text() const { return text_; }

private:
    static long long parse(std::string_view t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        long long v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc()) return 0;
        std::string_view rest(end, static_cast<std::size_t>(t.data() + t.size() - end));
        if (rest.empty()) return v;
        if (rest.front() != '.') return 0;
        rest.remove_prefix(1);
        for (char c : rest)
            if (c < '0' || c > '9') return 0;
        return v;
    }

    std::string text_;
    long long number_;
};

}  // namespace kh
