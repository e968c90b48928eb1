#pragma once
// The text format of config tables and localisation tables: tab-separated
// fields, carriage returns ignored, two header lines skipped, lines starting
// with "#" skipped, a field starting with "|" is a list of the texts between
// the bars, and reading stops at the first empty line. A last line without a
// line feed is read like any other.
//
// scanConfigFields is the one scanner of the format: it hands out the fields
// as views into the text, without copying or allocating per field (the data
// tables convert straight from the views). forEachConfigLine gives them a
// line at a time (the views last only for the callback when the text has
// carriage returns: a caller that keeps them longer cleans the text first with
// withoutCarriageReturns); parseConfigTable builds the generic rows on top of it.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// Where reading goes on from the start `p` of line `lineNo` (counted from 1,
// p before `end`): past the line when it is a header line (the first two) or
// a comment line ("#"), which are skipped whole; else p itself.
inline const char* pastSkippedLine(const char* p, const char* end, int lineNo) {
    if (lineNo > 2 && *p != '#') return p;
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    return nl != nullptr ? nl + 1 : end;
}

// The tabs and line feeds of a text, found 64 bytes at a time: a bit mask
// per run of 64 bytes, handed out one separator at a time.
class Separators {
public:
    Separators(const char* from, const char* end) : end_(end) { seek(from); }
    // Restarts the search at `from` (after a skipped line).
    void seek(const char* from) {
        base_ = from;
        load();
    }
    // The next tab or line feed, or the end of the text.
    const char* next() {
        while (mask_ == 0) {
            if (end_ - base_ <= 64) return end_;  // the last run was searched
            base_ += 64;
            load();
        }
        const char* at = base_ + std::countr_zero(mask_);
        mask_ &= mask_ - 1;
        return at;
    }

private:
    void load() {
        if (end_ - base_ >= 64) {
#if defined(__SSE2__)
            const __m128i tab = _mm_set1_epi8('\t'), feed = _mm_set1_epi8('\n');
            std::uint64_t m = 0;
            for (int i = 0; i < 4; ++i) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base_ + 16 * i));
                const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, feed)));
                m |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(hit)) << (16 * i);
            }
            mask_ = m;
            return;
#endif
        }
        std::uint64_t m = 0;
        const std::ptrdiff_t n = std::min<std::ptrdiff_t>(64, end_ - base_);
        for (std::ptrdiff_t i = 0; i < n; ++i)
            if (base_[i] == '\t' || base_[i] == '\n') m |= std::uint64_t{1} << i;
        mask_ = m;
    }

    const char* base_ = nullptr;
    const char* end_;
    std::uint64_t mask_ = 0;
};
}  // namespace detail

// The one scanner of the format. Calls onField(first, last) for every field
// of every data line, in order, then onLine(lineNumber) at the end of the
// line (line numbers count from 1, header lines included). The fields are
// views into `text`, which must be free of carriage returns.
template <class OnField, class OnLine>
void scanConfigFields(std::string_view text, OnField&& onField, OnLine&& onLine) {
    const char* p = text.data();
    const char* const end = p + text.size();
    detail::Separators seps(p, end);
    int lineNo = 0;
    while (p < end) {
        ++lineNo;
        if (const char* next = detail::pastSkippedLine(p, end, lineNo); next != p) {
            p = next;
            if (p < end) seps.seek(p);
            continue;
        }
        if (*p == '\n') break;  // the first empty line ends the table
        const char* f = p;
        for (;;) {
            const char* q = seps.next();
            onField(f, q);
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
        onLine(lineNo);
    }
}

// Calls onLine(fields, lineNumber) for every data line of `input`. `fields`
// is a reused vector of views into the text, in column order; it is valid
// during the call only.
template <class OnLine>
void forEachConfigLine(std::string_view input, OnLine&& onLine) {
    std::string storage;
    const std::string_view text = withoutCarriageReturns(input, storage);
    std::vector<std::string_view> fields;
    fields.reserve(64);
    scanConfigFields(
        text, [&](const char* first, const char* last) { fields.emplace_back(first, static_cast<std::size_t>(last - first)); },
        [&](int lineNo) {
            onLine(static_cast<const std::vector<std::string_view>&>(fields), lineNo);
            fields.clear();
        });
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
