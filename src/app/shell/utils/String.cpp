/*
 * Works on text by character position, so that cutting and searching do not split a multi-byte
 * character. `characters` divides a text into byte ranges, from which slices and single characters
 * are taken; searches and `split` go through `CharText`, which also maps bytes back to positions.
 * `replace` and the case functions work on bytes directly, and the label size functions count with
 * `utfStrlen`. Nothing is kept between calls.
 */
#include "app/shell/utils/String.h"

#include <algorithm>

namespace kh::String {

namespace {

bool isLead(unsigned char c) { return c <= 0x7f || (c >= 0xc2 && c <= 0xf4); }
bool isContinuation(unsigned char c) { return c >= 0x80 && c <= 0xbf; }

// The characters of a text, each as its byte range.
std::vector<std::string_view> characters(std::string_view text) {
    // The views point into the caller's text, so that text must outlive the result.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!isLead(c)) {
            ++i;
            continue;
        }
        // The range takes the continuation bytes that follow, whatever length the lead byte
        // announces.
        std::size_t j = i + 1;
        while (j < text.size() && isContinuation(static_cast<unsigned char>(text[j]))) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string join(const std::vector<std::string_view>& chars, int begin, int end) {
    std::string out;
    for (int i = begin; i < end; ++i) out.append(chars[static_cast<std::size_t>(i)]);
    return out;
}

// Negative positions count from the end and stop at 0: with 5 characters, -2 becomes 3 and -9
// becomes 0. Positions past the end are left for the caller to handle.
int clampFromEnd(int value, int count) { return value < 0 ? std::max(0, count + value) : value; }

}  // namespace

int length(std::string_view text) {
    int n = 0;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (!(c >= 0x80 && c <= 0xc1)) ++n;
    }
    return n;
}

std::string slice(std::string_view text, int begin) {
    auto chars = characters(text);
    return slice(text, begin, static_cast<int>(chars.size()));
}

std::string slice(std::string_view text, int begin, int end) {
    auto chars = characters(text);
    int count = static_cast<int>(chars.size());
    // Both ends are capped at the count, because `join` indexes without checks. For "hello", -3
    // and -1 become 2 and 4, which gives "ll".
    begin = std::min(clampFromEnd(begin, count), count);
    end = std::min(clampFromEnd(end, count), count);
    if (begin >= end) return {};
    return join(chars, begin, end);
}

namespace {

// A text's characters laid end to end (bytes that belong to none left out),
// with the byte offset of each: built once per call, so that repeated searches
// (lastIndexOf, split) stay linear in the text.
struct CharText {
    explicit CharText(std::string_view text) {
        for (auto c : characters(text)) {
            offsets.push_back(clean.size());
            clean.append(c);
        }
        // For "a", a two-byte character and "b", offsets is 0, 1, 3 and positionAt is 0, 1, -1, 2.
        positionAt.assign(clean.size(), -1);
        for (std::size_t i = 0; i < offsets.size(); ++i) positionAt[offsets[i]] = static_cast<int>(i);
    }
    int count() const { return static_cast<int>(offsets.size()); }
    // The first character position at or after `start` where `search` begins, or -1.
    int find(std::string_view search, int start) const {
        // This check protects the offsets lookup below; callers pass a start that is not negative.
        if (start >= count()) return -1;
        std::size_t from = offsets[static_cast<std::size_t>(start)];
        for (;;) {
            const std::size_t at = clean.find(search, from);
            if (at == std::string::npos) return -1;
            // Only a hit that begins a character counts.
            if (positionAt[at] >= 0) return positionAt[at];
            from = at + 1;
        }
    }
    std::string clean;
    std::vector<std::size_t> offsets;
    std::vector<int> positionAt;  // by byte of `clean`: the character it begins, or -1
};

}  // namespace

int indexOf(std::string_view text, std::string_view search, int start) {
    const CharText chars(text);
    start = clampFromEnd(start, chars.count());
    // An empty search is found at the start itself, including the position just past the last
    // character: in "abc", 3 gives 3 and 4 gives -1.
    if (search.empty()) return start <= chars.count() ? start : -1;
    return chars.find(search, start);
}

int lastIndexOf(std::string_view text, std::string_view search, int start) {
    if (search.empty()) return -1;
    const CharText chars(text);
    int last = -1;
    // The start is the lowest position accepted; the search still runs to the end of the text.
    int from = clampFromEnd(start, chars.count());
    for (;;) {
        const int hit = chars.find(search, from);
        if (hit < 0) return last;
        last = hit;
        // Moving on by one character lets hits overlap: "aa" in "aaa" is last found at 1.
        from = hit + 1;
    }
}

std::string charAt(std::string_view text, int position) {
    auto chars = characters(text);
    if (position < 0 || position >= static_cast<int>(chars.size())) return {};
    return std::string(chars[static_cast<std::size_t>(position)]);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    if (separator.empty()) {
        // No separator: the whole text is the one piece.
        out.emplace_back(text);
        return out;
    }
    const CharText chars(text);
    const int count = chars.count();
    const int sepLen = length(separator);
    auto byteAt = [&](int position) {
        // The position after the last character has no offset of its own, so it maps to the end of
        // the bytes.
        return position >= count ? chars.clean.size() : chars.offsets[static_cast<std::size_t>(position)];
    };
    int p = 0;
    // The body runs once even for an empty text, which gives one empty piece. "a,,b" gives "a", ""
    // and "b"; a separator at the very end adds no piece, as p then equals count.
    do {
        const int at = chars.find(separator, p);
        const int stop = at < 0 ? count : at;
        out.push_back(chars.clean.substr(byteAt(p), byteAt(stop) - byteAt(p)));
        p = at < 0 ? count : at + sepLen;
    } while (p < count);
    return out;
}

std::string replace(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Matching continues after the replaced bytes, so inserted text is not searched again:
        // "aa" to "b" turns "aaa" into "ba".
        if (text.compare(i, search.size(), search) == 0) {
            out.append(replacement);
            i += search.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string toLowerCase(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte characters lie outside the ASCII letter ranges and stay untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string toUpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int utfStrlen(std::string_view text) {
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // A step may go past the end when the last character is cut short; the loop then ends with
        // that character counted.
        std::size_t step = c >= 252 ? 6 : c >= 248 ? 5 : c >= 240 ? 4 : c >= 224 ? 3 : c >= 192 ? 2 : 1;
        ++n;
        i += step;
    }
    return n;
}

int getTextWidth(std::string_view text, int fontSize) {
    int widest = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        // On the last line npos serves as the length, meaning the rest of the text. "ab\nabcd" at
        // size 10 is 40 wide.
        widest = std::max(widest, utfStrlen(text.substr(start, nl == std::string_view::npos ? nl : nl - start)));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return widest * fontSize;
}

int getTextHeight(std::string_view text, int fontSize) {
    // An empty text is one line high, and a closing line break adds a line.
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return lines * fontSize;
}

}  // namespace kh::String
