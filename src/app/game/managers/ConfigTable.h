#pragma once
// The text format of config tables and localisation tables: tab-separated
// fields, carriage returns ignored, two header lines skipped, lines starting
// with "#" skipped, a field starting with "|" is a list of the texts between
// the bars, and reading stops at the first empty line. A last line without a
// line feed is read like any other.
//
// forEachConfigLine is the one scanner of the format: it hands each data line
// to its callback as views of the fields, without copying or allocating per
// field (the data tables convert straight from the views). The views last
// only for the callback when the text has carriage returns (the scanner reads
// a cleaned copy of its own); a caller that keeps them longer cleans the text
// first (withoutCarriageReturns). parseConfigTable
// builds the generic rows on top of it.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kh {

using ConfigList = std::vector<std::string>;
// A field is a text, or a list of texts when it began with "|".
using ConfigField = std::variant<std::string, ConfigList>;
using ConfigRow = std::vector<ConfigField>;

std::vector<ConfigRow> parseConfigTable(std::string_view text);

// The text of a field; a list gives its texts joined with "|" after a leading "|".
std::string fieldText(const ConfigField& field);

// The text with every carriage return removed; `storage` holds the copy when
// one was needed, otherwise the text itself is returned.
std::string_view withoutCarriageReturns(std::string_view text, std::string& storage);

namespace detail {
// The first tab or line feed in [p, end), or end: eight bytes at a time.
inline const char* nextTabOrLineFeed(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    constexpr std::uint64_t tabs = ones * '\t', feeds = ones * '\n';
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        std::uint64_t a = w ^ tabs, b = w ^ feeds;
        std::uint64_t hit = ((a - ones) & ~a & highs) | ((b - ones) & ~b & highs);
        if (hit != 0) {
            // The lowest flagged byte is always a real match (a false flag
            // only ever sits above one), so on little-endian machines the
            // trailing zero count finds it; otherwise test the bytes in order.
            if constexpr (std::endian::native == std::endian::little)
                return p + (std::countr_zero(hit) >> 3);
            for (int i = 0; i < 8; ++i)
                if (p[i] == '\t' || p[i] == '\n') return p + i;
        }
        p += 8;
    }
    while (p < end && *p != '\t' && *p != '\n') ++p;
    return p;
}
}  // namespace detail

// Calls onLine(fields, lineNumber) for every data line of `text` (line
// numbers count from 1, header lines included). `fields` is a reused vector of
// views into the text, in column order; it is valid during the call only.
// One pass over the text finds tabs and line feeds together.
template <class OnLine>
void forEachConfigLine(std::string_view input, OnLine&& onLine) {
    std::string storage;
    const std::string_view text = withoutCarriageReturns(input, storage);
    std::vector<std::string_view> fields;
    fields.reserve(64);
    const char* p = text.data();
    const char* const end = p + text.size();
    int lineNo = 0;
    while (p < end) {
        ++lineNo;
        // Header lines and comment lines are skipped whole.
        if (lineNo <= 2 || *p == '#') {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            p = nl != nullptr ? nl + 1 : end;
            continue;
        }
        if (*p == '\n') break;  // the first empty line ends the table
        fields.clear();
        const char* f = p;
        for (;;) {
            const char* q = detail::nextTabOrLineFeed(f, end);
            fields.emplace_back(f, static_cast<std::size_t>(q - f));
            if (q == end) {
                // A last line without a line feed is still a row.
                p = end;
                break;
            }
            if (*q == '\n') {
                p = q + 1;
                break;
            }
            f = q + 1;
        }
        onLine(static_cast<const std::vector<std::string_view>&>(fields), lineNo);
    }
}

// The pieces of a "|" list field (the field less its leading bar, split at
// every bar, empty pieces kept); onPiece(view) is called once per piece.
template <class OnPiece>
void forEachListPiece(std::string_view field, OnPiece&& onPiece) {
    // Pieces are short: a plain loop beats a library search call per piece.
    const char* start = field.data() + 1;
    const char* const end = field.data() + field.size();
    for (const char* p = start; p < end; ++p) {
        if (*p == '|') {
            onPiece(std::string_view(start, static_cast<std::size_t>(p - start)));
            start = p + 1;
        }
    }
    onPiece(std::string_view(start, static_cast<std::size_t>(end - start)));
}

}  // namespace kh
