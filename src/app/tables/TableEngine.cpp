#include "app/tables/TableEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/shell/core/Config.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh::library {

// A lambda made part of the loop that calls it (the compiler's own choice
// leaves some hot ones as calls).
#if defined(__GNUC__)
#define KH_LAMBDA_INLINE __attribute__((always_inline))
#else
#define KH_LAMBDA_INLINE
#endif

DataTables::DataTables(std::function<int(int lo, int hi)> appRandom) : random(std::move(appRandom)) {
    if (random) return;
    random = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
}

DataTables::DisplayItem DataTables::displayItem(int type, int item, int count) const {
    if (itemByData) return itemByData(type, item, count);
    DisplayItem d;
    d.type = type;
    d.item = item;
    d.count = count;
    return d;
}

std::string dropTable(int dropType) {
    switch (dropType) {
    case 1: return "ItemDataLib";
    case 2: return "PartDataLib";
    case 6: return "PaperDataLib";
    case 7: return "PaperPieceDataLib";
    case 8: return "VirtualDataLib";
    case 9: return "PartspiecesDataLib";
    case 10: return "ActivityitemLib";
    case 11: return "medalpieceDataLib";
    case 12: return "CaptainPieceDataDataLib";
    case 13: return "SeikopieceDataLib";
    default: return {};
    }
}

void dropRef(RefSink& sink, const std::string& field, int dropType, long long id) {
    auto target = dropTable(dropType);
    if (!target.empty()) sink.ref(field, target, id);
}

std::vector<std::string_view> Field::pieces() const {
    std::vector<std::string_view> out;
    forEachPiece([&](std::string_view p) { out.push_back(p); });
    return out;
}

bool isWholeNumber(std::string_view text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

long long tointSlow(std::string_view text) {
    // A whole number of 19 digits is read exactly while it fits.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long whole = 0;
    auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    if (ec == std::errc{} && last == digits.data() + digits.size() && !digits.empty()) return whole;
    // Anything else that is a number (a fraction, an exponent, leading
    // blanks, a long number) is truncated; the rest reads 0.
    auto n = tonumber(text);
    if (!n || !std::isfinite(*n)) return 0;
    if (*n >= 9.2e18 || *n <= -9.2e18) return 0;
    return static_cast<long long>(*n);
}


std::optional<double> tonumberSlow(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || end != t.data() + t.size() || t.empty()) {
        // Hexadecimal numbers, as the game's number conversion reads them.
        if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
            std::string s(t);
            char* e = nullptr;
            double h = std::strtod(s.c_str(), &e);
            if (e == s.c_str() + s.size()) return h;
        }
        return std::nullopt;
    }
    return v;
}

namespace {

// ----- Eight digits at a time
//
// A cell's digits are read eight at a time from one 64-bit word: the word
// is loaded with memcpy (no alignment needed) and only where all eight bytes
// lie inside the text (`limit`, the end of the whole text, which may lie
// beyond the cell); near the end of the text the byte loops of toint and
// tonumber read the cell instead. Bytes past the cell are loaded but never
// used: they are shifted or masked out before the digits are combined.

constexpr bool kWords = std::endian::native == std::endian::little;
constexpr std::uint64_t kZeros = 0x3030303030303030ull;
constexpr std::uint64_t kTops = 0x8080808080808080ull;

KH_TABLE_INLINE std::uint64_t loadWord(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
KH_TABLE_INLINE bool wordFits(const char* p, const char* limit) { return limit - p >= 8; }
// The low `n` bytes of a word set (n from 0 to 8): a table, one load
// instead of a variable shift (several instructions without BMI2).
constexpr std::uint64_t kLowBytes[9] = {0,
                                        0xFFull,
                                        0xFFFFull,
                                        0xFFFFFFull,
                                        0xFFFFFFFFull,
                                        0xFFFFFFFFFFull,
                                        0xFFFFFFFFFFFFull,
                                        0xFFFFFFFFFFFFFFull,
                                        ~std::uint64_t{0}};
KH_TABLE_INLINE std::uint64_t lowBytes(std::size_t n) { return kLowBytes[n]; }

// The digits of a word are tested and combined as the word less '0' in
// every byte (`lessZeros`): a digit byte becomes its value 0..9. A byte
// below '0' borrows from the byte above it, so only the bytes up to the
// first one that is not a digit are exact; every use below looks at no
// byte past that one.
KH_TABLE_INLINE std::uint64_t lessZeros(std::uint64_t w) { return w - kZeros; }
// The top bit of each byte of x = lessZeros(w) whose byte of w is not a
// digit, exact up to and including the first such byte: a digit's 0..9
// plus 0x76 stays below 0x80 (no carry), anything else is 0x80 or more
// itself or after the addition.
KH_TABLE_INLINE std::uint64_t oddBytes(std::uint64_t x) { return ((x + 0x7676767676767676ull) | x) & kTops; }
// The value of the `n` digits (1 to 8) in the low bytes of x = lessZeros(w),
// the first digit lowest: moved to the top of the word (the bytes past the
// digits fall out, the emptied low bytes read as leading zeros), then
// combined pairwise: 2, 4, then 8 digits at a time.
KH_TABLE_INLINE std::uint32_t digitsValue(std::uint64_t x, std::size_t n) {
    x <<= 8 * (8 - n);
    x = ((x * 2561) >> 8) & 0x00FF00FF00FF00FFull;
    x = ((x * 6553601) >> 16) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>((x * 42949672960001ull) >> 32);
}
// The bytes of `w` after the one at `at` (0 to 7) moved down over it: a
// decimal point taken out of its digits.
KH_TABLE_INLINE std::uint64_t withoutByte(std::uint64_t w, std::size_t at) {
    return (w & lowBytes(at)) | ((w >> 8) & ~lowBytes(at));
}

// toint of a cell (0 for a "|" list, which the digit test sends to toint):
// up to 16 digits after an optional sign by words, anything else by toint.
KH_TABLE_INLINE long long wholeCell(std::string_view t, const char* limit) {
    if constexpr (kWords) {
        const char* d = t.data();
        const std::size_t size = t.size();
        // One test for an empty cell and for one too long for the words.
        if (size - 1 < 17) {
            const bool negative = *d == '-';
            const std::size_t sign = (negative || *d == '+') ? 1 : 0;
            d += sign;
            const std::size_t n = size - sign;
            if (n - 1 < 8) {
                if (wordFits(d, limit)) {
                    const std::uint64_t x = lessZeros(loadWord(d));
                    if ((oddBytes(x) & lowBytes(n)) == 0) {
                        const long long v = digitsValue(x, n);
                        return negative ? -v : v;
                    }
                }
            } else if (n - 1 < 16) {
                // The last eight digits end inside the cell, so both words
                // lie inside the text.
                const std::uint64_t hi = lessZeros(loadWord(d)), lo = lessZeros(loadWord(d + n - 8));
                if ((oddBytes(hi) & lowBytes(n - 8)) == 0 && oddBytes(lo) == 0) {
                    const long long v =
                        static_cast<long long>(digitsValue(hi, n - 8)) * 100000000 + digitsValue(lo, 8);
                    return negative ? -v : v;
                }
            }
        }
    }
    return toint(Field{t, true});
}

// tonumber of a cell (none for a "|" list): up to eight characters of
// digits with at most one decimal point, after an optional '-', by words
// (the digits as one exact integer over an exact power of ten, as
// detail::shortDecimal reads them); anything else by tonumber.
KH_TABLE_INLINE bool numberCell(std::string_view t, const char* limit, double& out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if constexpr (kWords) {
        const char* d = t.data();
        const std::size_t size = t.size();
        if (size - 1 < 9) {
            const bool negative = *d == '-';
            d += negative ? 1 : 0;
            const std::size_t n = size - (negative ? 1 : 0);
            if (n - 1 < 8 && wordFits(d, limit)) {
                const std::uint64_t w = loadWord(d);
                const std::uint64_t x = lessZeros(w);
                const std::uint64_t odd = oddBytes(x) & lowBytes(n);
                if (odd == 0) {
                    const double v = digitsValue(x, n);
                    out = negative ? -v : v;
                    return true;
                }
                // A decimal point with a digit beside it and digits alone
                // after it: the bytes after the point are moved down over
                // it and tested again (the point's borrow spoilt them).
                const auto at = static_cast<std::size_t>(std::countr_zero(odd)) / 8;
                if (d[at] == '.' && n >= 2) {
                    const std::uint64_t joined = lessZeros(withoutByte(w, at));
                    if ((oddBytes(joined) & lowBytes(n - 1)) == 0) {
                        const double v = digitsValue(joined, n - 1) / kPow10[n - 1 - at];
                        out = negative ? -v : v;
                        return true;
                    }
                }
            }
        }
    }
    const auto v = tonumber(Field{t, true});
    out = v.value_or(0);
    return v.has_value();
}

// The bars among the 16 bytes from `at` that lie before `end`, bit i for
// at[i]: one SSE2 compare where the 16 bytes lie inside the text (`limit`;
// the bits past `end` are cleared), byte by byte elsewhere.
KH_TABLE_INLINE std::uint32_t barsAt(const char* at, const char* const end, const char* limit) {
    const std::ptrdiff_t left = end - at;
#if defined(__SSE2__)
    if (limit - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto bars = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('|'))));
        return left >= 16 ? bars : bars & ((std::uint32_t{1} << left) - 1);
    }
#endif
    std::uint32_t bars = 0;
    const std::ptrdiff_t n = std::min<std::ptrdiff_t>(16, left);
    for (std::ptrdiff_t i = 0; i < n; ++i) bars |= std::uint32_t{at[i] == '|'} << i;
    return bars;
}

// Calls f(piece) for every piece of a "|" list from just after its leading
// bar to `end` (empty pieces kept). The bars are found 16 bytes at a time
// and taken a bit at a time, so that where a piece ends does not wait on
// the conversion of the piece before it.
template <class F>
KH_TABLE_INLINE void forEachBarPiece(const char* p, const char* const end, const char* limit, F&& f) {
    const char* piece = p;
    for (const char* at = p; at < end; at += 16) {
        for (std::uint32_t bars = barsAt(at, end, limit); bars != 0; bars &= bars - 1) {
            const char* const q = at + std::countr_zero(bars);
            f(std::string_view(piece, static_cast<std::size_t>(q - piece)));
            piece = q + 1;
        }
    }
    f(std::string_view(piece, static_cast<std::size_t>(end - piece)));
}

void intIssue(const Field& f, const LoadContext& ctx, int column) {
    if (ctx.issues != nullptr && f.present && !f.text.empty() && !isWholeNumber(f.text))
        ctx.issues->add(ctx.line, column, "not a whole number: '" + std::string(f.text) + "'");
}
void numberIssue(const Field& f, const LoadContext& ctx, int column) {
    if (ctx.issues != nullptr && f.present && !f.text.empty() && !tonumber(f.text))
        ctx.issues->add(ctx.line, column, "not a number: '" + std::string(f.text) + "'");
}
void listIssue(const Field& f, const LoadContext& ctx, int column) {
    if (ctx.issues != nullptr && f.present && !f.text.empty() && !f.isList())
        ctx.issues->add(ctx.line, column, "list field without a leading '|': '" + std::string(f.text) + "'");
}

template <class V>
KH_TABLE_INLINE void listElement(V& out, std::string_view p, const LoadContext& ctx, int column) {
    if constexpr (std::is_same_v<V, std::string>) {
        out.assign(p.data(), p.size());
    } else if constexpr (std::is_integral_v<V>) {
        if (ctx.issues != nullptr && !isWholeNumber(p))
            ctx.issues->add(ctx.line, column, "list element is not a whole number: '" + std::string(p) + "'");
        out = static_cast<V>(toint(p));
    } else {
        if (detail::shortDecimal(p, out)) return;
        auto n = tonumberSlow(p);
        if (ctx.issues != nullptr && !n)
            ctx.issues->add(ctx.line, column, "list element is not a number: '" + std::string(p) + "'");
        out = n.value_or(0);
    }
}

// A whole-number list piece [s, e): plain digits after an optional '-' by
// one word where `fits` (the field ends 8 bytes or more before the end of
// the text, so the word and the byte at s lie inside it), anything else as
// a cell of its own.
template <class V>
KH_TABLE_INLINE V wholePiece(const char* s, const char* e, bool fits, const char* limit) {
    if constexpr (kWords) {
        if (fits) {
            // An empty piece's s is the bar or separator after it, never '-'.
            const bool negative = *s == '-';
            const char* const d = s + (negative ? 1 : 0);
            const auto n = static_cast<std::size_t>(e - d);
            if (n - 1 < 8) {
                const std::uint64_t x = lessZeros(loadWord(d));
                if ((oddBytes(x) & lowBytes(n)) == 0) {
                    const auto v = static_cast<V>(digitsValue(x, n));
                    return negative ? -v : v;
                }
            }
        }
    }
    return static_cast<V>(wholeCell(std::string_view(s, static_cast<std::size_t>(e - s)), limit));
}

// The elements of a "|" list of numbers from just after its leading bar:
// each piece converted as a cell of its own is (an empty piece reads 0).
template <class V>
KH_TABLE_INLINE std::size_t numberPieces(const char* p, const char* const end, const char* limit, V* out) {
    std::size_t n = 0;
    const bool fits = limit - end >= 8;
    forEachBarPiece(p, end, limit, [&](std::string_view piece) KH_LAMBDA_INLINE {
        if constexpr (std::is_integral_v<V>) {
            out[n++] = wholePiece<V>(piece.data(), piece.data() + piece.size(), fits, limit);
        } else {
            double v;
            numberCell(piece, limit, v);
            out[n++] = v;
        }
    });
    return n;
}

// Where a list of `n` elements is written: the table's storage for a list
// that views it, else `own`.
template <class V>
V* listRun(std::size_t n, bool view, const LoadContext& ctx, std::vector<V>& own) {
    if (view && ctx.lists != nullptr) return ctx.lists->take<V>(n);
    own.resize(n);
    return own.data();
}
template <class V>
void storeList(std::vector<V>* vector, List<V>* view, V* run, std::size_t n, const LoadContext& ctx,
               std::vector<V>& own) {
    if (vector != nullptr) *vector = std::move(own);
    else if (ctx.lists != nullptr) view->setView(run, n);
    else *view = List<V>(std::move(own));
}

// A "|" list into a vector (`List<V>* view` null) or into a list that views
// the table's storage (a list of its own without a storage).
template <class V>
void convertList(std::vector<V>* vector, List<V>* view, const Field& f, const LoadContext& ctx, int column) {
    if (ctx.issues != nullptr) listIssue(f, ctx, column);
    const char* const begin = f.text.data();
    const char* const end = begin + f.text.size();
    const bool list = f.isList();
    std::vector<V> own;
    if constexpr (std::is_arithmetic_v<V>) {
        // Numbers are read in one pass straight into their storage, which
        // has room for one element per byte of the field (each element
        // follows a bar of its own); the room not used is left for the next list.
        if (list && ctx.issues == nullptr) {
            const char* const limit = ctx.textEnd != nullptr ? ctx.textEnd : end;
            const bool pooled = view != nullptr && ctx.lists != nullptr;
            V* into = pooled ? ctx.lists->room<V>(f.text.size()) : (own.resize(f.text.size()), own.data());
            const std::size_t n = numberPieces(begin + 1, end, limit, into);
            if (pooled) ctx.lists->keep<V>(n);
            else own.resize(n);
            storeList(vector, view, into, n, ctx, own);
            return;
        }
    }
    // The pieces are the texts after each bar (empty ones kept): counted
    // first, so that the elements are converted straight into their storage.
    std::size_t n = 0;
    if (list) {
        for (const char* q = begin; q != end; ++q) n += *q == '|';
    } else if (!f.text.empty()) {
        n = 1;
    }
    if (n == 0) {
        if (vector != nullptr) vector->clear();
        else *view = List<V>();
        return;
    }
    V* into = listRun(n, view != nullptr, ctx, own);
    if (!list) {
        listElement(into[0], f.text, ctx, column);
    } else {
        const char* p = begin + 1;
        for (std::size_t k = 0; k < n; ++k) {
            const char* q = p;
            while (q != end && *q != '|') ++q;
            listElement(into[k], std::string_view(p, static_cast<std::size_t>(q - p)), ctx, column);
            p = q + 1;
        }
    }
    storeList(vector, view, into, n, ctx, own);
}

}  // namespace

namespace detail {
void wholeColumn(const LineBlock& lines, std::size_t first, std::size_t count, int column, long long* out) {
    const char* const limit = lines.textEnd();
    lines.forEachCell(first, count, column,
                      [&](std::size_t i, std::string_view text) KH_LAMBDA_INLINE { out[i] = wholeCell(text, limit); });
}
void numberColumn(const LineBlock& lines, std::size_t first, std::size_t count, int column, double* out,
                  bool* some) {
    const char* const limit = lines.textEnd();
    lines.forEachCell(first, count, column, [&](std::size_t i, std::string_view text) KH_LAMBDA_INLINE {
        some[i] = numberCell(text, limit, out[i]);
    });
}
// A text that fits a string's inline buffer is made in place, which costs
// less than assigning it (the row's text is the empty text of a new row as
// a rule). Making it allocates nothing, so nothing can throw between the
// end of the old text and the start of the new one. (The inline size is read
// once at start: not every compiler takes a string's capacity as a constant.)
//
// Where the inline buffer holds 15 characters (the GNU library's strings),
// the string is made as 15 zeros (a fixed length, done with two stores
// instead of a call), the text is copied over them with loads and stores
// that stay inside the text and the string (two overlapping words for 8
// bytes and more, two overlapping halves for 4 to 7, single bytes below),
// and the string is cut to the text's length.
namespace {
const std::size_t kInlineText = std::string().capacity();
constexpr std::size_t kFixedInline = 15;
}  // namespace
void setText(std::string& out, std::string_view text) {
    const std::size_t n = text.size();
    if (n > kInlineText) {
        out.assign(text.data(), n);
        return;
    }
    if (kInlineText != kFixedInline) {
        std::destroy_at(&out);
        std::construct_at(&out, text.data(), n);
        return;
    }
    std::destroy_at(&out);
    std::construct_at(&out, kFixedInline, '\0');
    char* const d = out.data();
    const char* const s = text.data();
    if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
    out.erase(n);
}

namespace {
// The kept lists of a column, read in one pass into room for one element
// per byte of the field (each element follows a bar of its own).
template <class V>
void keptRuns(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
              const V** runs, std::size_t* sizes) {
    const char* const limit = lines.textEnd();
    lines.forEachCell(first, count, column, [&](std::size_t i, const std::string_view t) KH_LAMBDA_INLINE {
        runs[i] = nullptr;
        sizes[i] = 0;
        if (t.empty()) return;
        const char* const end = t.data() + t.size();
        const bool list = t.front() == '|';
        V* into = nullptr;
        std::size_t n = 1;
        if constexpr (std::is_same_v<V, std::string>) {
            if (!list) {
                into = lists.take<V>(1);
                setText(into[0], t);
            } else {
                // Room for one text per byte of a short list (each follows a
                // bar of its own; the texts not used stay empty for the next
                // list); a long list's pieces are counted first, so that it
                // takes room for its texts alone.
                std::size_t most = t.size();
                if (most > 64) {
                    most = 0;
                    forEachBarPiece(t.data() + 1, end, limit, [&](std::string_view) KH_LAMBDA_INLINE { ++most; });
                }
                into = lists.room<V>(most);
                n = 0;
                forEachBarPiece(t.data() + 1, end, limit,
                                [&](std::string_view piece) KH_LAMBDA_INLINE { setText(into[n++], piece); });
                lists.keep<V>(n);
            }
        } else {
            into = lists.room<V>(t.size());
            if (list) n = numberPieces(t.data() + 1, end, limit, into);
            else if constexpr (std::is_integral_v<V>) into[0] = static_cast<V>(wholeCell(t, limit));
            else numberCell(t, limit, into[0]);
            lists.keep<V>(n);
        }
        runs[i] = into;
        sizes[i] = n;
    });
}
}  // namespace

void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const int** runs, std::size_t* sizes) {
    keptRuns(lines, first, count, column, lists, runs, sizes);
}
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const long long** runs, std::size_t* sizes) {
    keptRuns(lines, first, count, column, lists, runs, sizes);
}
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const double** runs, std::size_t* sizes) {
    keptRuns(lines, first, count, column, lists, runs, sizes);
}
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const std::string** runs, std::size_t* sizes) {
    keptRuns(lines, first, count, column, lists, runs, sizes);
}
}  // namespace detail

void convertCell(bool& out, const Field& f, const LoadContext& ctx, int column) {
    intIssue(f, ctx, column);
    detail::plainCell(out, f);
}
void convertCell(int& out, const Field& f, const LoadContext& ctx, int column) {
    intIssue(f, ctx, column);
    detail::plainCell(out, f);
}
void convertCell(long long& out, const Field& f, const LoadContext& ctx, int column) {
    intIssue(f, ctx, column);
    detail::plainCell(out, f);
}
void convertCell(double& out, const Field& f, const LoadContext& ctx, int column) {
    numberIssue(f, ctx, column);
    detail::plainCell(out, f);
}
void convertCell(std::optional<double>& out, const Field& f, const LoadContext& ctx, int column) {
    numberIssue(f, ctx, column);
    detail::plainCell(out, f);
}
void convertCell(std::string& out, const Field& f, const LoadContext&, int) { detail::plainCell(out, f); }
void convertCell(std::optional<std::string>& out, const Field& f, const LoadContext&, int) {
    if (!f.present) {
        out.reset();
        return;
    }
    if (!out) out.emplace();
    detail::setText(*out, f.text);
}
void convertCell(ConfigField& out, const Field& f, const LoadContext&, int) {
    if (f.isList()) {
        ConfigList list;
        forEachListPiece(f.text, [&](std::string_view p) { list.emplace_back(p); });
        out = std::move(list);
    } else if (auto* text = std::get_if<std::string>(&out)) {
        detail::setText(*text, f.text);
    } else {
        out = std::string(f.text);
    }
}
void convertCell(std::vector<std::string>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<std::string>(&out, nullptr, f, ctx, column);
}
void convertCell(std::vector<int>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<int>(&out, nullptr, f, ctx, column);
}
void convertCell(std::vector<long long>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<long long>(&out, nullptr, f, ctx, column);
}
void convertCell(std::vector<double>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<double>(&out, nullptr, f, ctx, column);
}
void convertCell(List<std::string>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<std::string>(nullptr, &out, f, ctx, column);
}
void convertCell(List<int>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<int>(nullptr, &out, f, ctx, column);
}
void convertCell(List<long long>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<long long>(nullptr, &out, f, ctx, column);
}
void convertCell(List<double>& out, const Field& f, const LoadContext& ctx, int column) {
    convertList<double>(nullptr, &out, f, ctx, column);
}

void LoadIssues::add(int line, int column, const std::string& what) {
    problems.push_back("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
}

namespace {
// The locale key of a cell, built in the context's reused buffer.
const std::string& localeKey(const LoadContext& ctx, int column, const Field& first) {
    Config_LocaleText::getKeyInto(ctx.keyBuffer, ctx.fileName, column, first.text);
    return ctx.keyBuffer;
}
void checkLocaleKey(const LoadContext& ctx, const std::string& key, const KeyValueTable::Entry* entry) {
    if (ctx.issues != nullptr && entry == nullptr) ctx.issues->missingLocaleKeys.push_back(key);
}
// The load's index of a localised column, made on first use.
const LoadContext::LocaleColumn& localeIndex(const LoadContext& ctx, int column) {
    LoadContext::LocaleColumn* index = nullptr;
    for (auto& c : ctx.localeColumns)
        if (c.column == column) index = &c;
    if (index == nullptr) {
        index = &ctx.localeColumns.emplace_back();
        index->column = column;
        Config_LocaleText::getKeyInto(ctx.keyBuffer, ctx.fileName, column, {});
        const std::string_view prefix = ctx.keyBuffer;
        const auto& data = ctx.locale->data;
        const auto entries = data.withPrefix(prefix);
        index->slots.resize(std::bit_ceil(std::max<std::size_t>(entries.size() * 2, 8)));
        for (const auto& e : entries) index->add(data.key(e).substr(prefix.size()), &e);
    }
    return *index;
}

// Whether a localised text may hold markup ("<...>") or a line break
// ("{n}"), which Config_LocaleText::text processes: one pass over the text,
// 16 bytes a step with SSE2, the last step overlapping the one before it so
// that every load stays inside the text.
bool hasMarkup(std::string_view text) {
    const char* const p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i open = _mm_set1_epi8('<'), brace = _mm_set1_epi8('{');
        const auto anyAt = [&](const char* at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, brace))) != 0;
        };
        for (std::size_t i = 0; i + 16 <= n; i += 16)
            if (anyAt(p + i)) return true;
        return anyAt(p + n - 16);
    }
#endif
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] == '<' || p[i] == '{') return true;
    return false;
}

// A row id's hash: eight bytes a step, the last up to eight bytes taken
// with loads that stay inside the id (two overlapping halves for 4 to 8,
// single bytes below, which with the length tell the bytes apart), each
// step mixed by a multiplication; the high half is folded into the low
// bits that the index uses.
std::size_t idHash(std::string_view id) {
    constexpr std::uint64_t kMix = 0xff51afd7ed558ccdull;
    const char* p = id.data();
    std::size_t n = id.size();
    std::uint64_t h = (n + 1) * 0x9E3779B97F4A7C15ull;
    for (; n > 8; p += 8, n -= 8) h = (h ^ loadWord(p)) * kMix;
    std::uint64_t tail = 0;
    if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        tail = a | (std::uint64_t{b} << 32);
    } else if (n > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
        tail = byte(0) | (byte(n / 2) << 8) | (byte(n - 1) << 16);
    }
    h = (h ^ tail) * kMix;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// Whether two row ids are the same: ids of up to eight characters (most)
// compared with loads that stay inside them, as idHash reads them, rather
// than with a call.
bool sameId(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 8) return std::memcmp(a.data(), b.data(), n) == 0;
    if (n >= 4) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), 4);
        std::memcpy(&a1, a.data() + n - 4, 4);
        std::memcpy(&b0, b.data(), 4);
        std::memcpy(&b1, b.data() + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The entry of `id` in an index's slots, probed from slot `at` on (its
// hash's slot).
const KeyValueTable::Entry* probeFrom(const decltype(LoadContext::LocaleColumn::slots)& slots, std::size_t at,
                                      std::string_view id) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = at;; i = (i + 1) & mask) {
        if (slots[i].second == nullptr) return nullptr;
        if (sameId(slots[i].first, id)) return slots[i].second;
    }
}
}  // namespace

void LoadContext::LocaleColumn::add(std::string_view id, const KeyValueTable::Entry* entry) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = idHash(id) & mask;; i = (i + 1) & mask) {
        if (slots[i].second == nullptr || sameId(slots[i].first, id)) {
            slots[i] = {id, entry};
            return;
        }
    }
}

const KeyValueTable::Entry* LoadContext::LocaleColumn::find(std::string_view id) const {
    if (slots.empty()) return nullptr;
    return probeFrom(slots, idHash(id) & (slots.size() - 1), id);
}

namespace {
// The text of a localisation entry. Most entries are plain texts without
// markup or line breaks, which stand as they are: one copy, nothing to
// process.
void entryText(std::string& out, const Config_LocaleText& locale, const KeyValueTable::Entry& entry) {
    if (const std::string_view plain = locale.data.text(entry); !entry.isList() && !hasMarkup(plain)) out.assign(plain);
    else out = locale.text(entry);
}
// The text of a cell whose entry the localisation tables lack: its key, or
// what the locale gives for a missing key.
std::string missingText(const LoadContext& ctx, int column, const Field& first) {
    const std::string& key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key, nullptr);
    if (ctx.locale == nullptr) return key;
    return ctx.locale->lang(key);
}
}  // namespace

std::string localisedText(const LoadContext& ctx, int column, const Field& first) {
    if (ctx.locale != nullptr) {
        if (const KeyValueTable::Entry* entry = localeIndex(ctx, column).find(first.text)) {
            std::string out;
            entryText(out, *ctx.locale, *entry);
            return out;
        }
    }
    return missingText(ctx, column, first);
}

#if defined(__GNUC__)
#define KH_PREFETCH(p) __builtin_prefetch(p)
#else
#define KH_PREFETCH(p) ((void)(p))
#endif

// A run of lines at once, in steps that each fetch ahead what the next step
// reads (the index slot of each id, then the key and entry it holds, then
// the entry's text), so that the memory waits of the lines overlap rather
// than come one after the other: the slots, the entries and their texts
// stand in three places apart.
void localisedTexts(const LoadContext& ctx, int column, const LineBlock& lines, std::size_t first,
                    std::size_t count, std::string* const* outs) {
    if (ctx.locale == nullptr) {
        for (std::size_t i = 0; i < count; ++i) *outs[i] = missingText(ctx, column, lines.field(first + i, 1));
        return;
    }
    const auto& index = localeIndex(ctx, column);
    const auto& slots = index.slots;
    const std::size_t mask = slots.size() - 1;
    std::string_view ids[detail::kColumnRun];
    std::size_t at[detail::kColumnRun];
    lines.forEachCell(first, count, 1, [&](std::size_t i, std::string_view id) KH_LAMBDA_INLINE {
        ids[i] = id;
        at[i] = idHash(id) & mask;
        KH_PREFETCH(&slots[at[i]]);
    });
    for (std::size_t i = 0; i < count; ++i) {
        KH_PREFETCH(slots[at[i]].first.data());
        KH_PREFETCH(slots[at[i]].second);
    }
    const auto& data = ctx.locale->data;
    const KeyValueTable::Entry* entries[detail::kColumnRun];
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = probeFrom(slots, at[i], ids[i]);
        if (entries[i] != nullptr) KH_PREFETCH(data.text(*entries[i]).data());
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i] != nullptr) entryText(*outs[i], *ctx.locale, *entries[i]);
        else *outs[i] = missingText(ctx, column, lines.field(first + i, 1));
    }
}

std::vector<std::string> localisedList(const LoadContext& ctx, int column, const Field& first) {
    const std::string key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key, ctx.locale != nullptr ? ctx.locale->entry(key) : nullptr);
    if (ctx.locale != nullptr) {
        auto list = ctx.locale->langList(key);
        if (!list.empty()) return list;
        return {ctx.locale->lang(key)};
    }
    return {key};
}

// The tabs and line feeds among the 64 bytes from `at` (fewer at the end of
// the text), bit i for byte at[i]: 16 bytes a step with SSE2 (baseline on
// x86-64), byte by byte elsewhere and for the last bytes of the text. Which
// of them end a line the scanner reads from the byte itself.
KH_TABLE_INLINE std::uint64_t separatorsAt(const char* at, const char* end) {
    std::uint64_t any = 0;
#if defined(__SSE2__)
    if (end - at >= 64) {
        const __m128i tab = _mm_set1_epi8('\t'), feed = _mm_set1_epi8('\n');
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
            const auto hit = static_cast<std::uint16_t>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, feed))));
            any |= std::uint64_t{hit} << (16 * i);
        }
        return any;
    }
#endif
    const std::ptrdiff_t n = std::min<std::ptrdiff_t>(64, end - at);
    for (std::ptrdiff_t i = 0; i < n; ++i) any |= std::uint64_t{at[i] == '\t' || at[i] == '\n'} << i;
    return any;
}

// The table scanner: the lines of the text (the format's rules as
// scanConfigFields has them) into blocks of fields. The separators of 64
// bytes are found at once and taken a bit at a time; the fields and lines
// are written into the block's arrays, which grow only when full.
struct BlockScanner {
    static void scan(std::string_view text, std::size_t blockLines, const BlockSink& sink) {
        LineBlock block;
        const char* p = text.data();
        const char* const end = p + text.size();
        block.textBegin_ = p;
        block.textEnd_ = end;
        auto& lines = block.lines_;
        lines.reserve(blockLines);
        Runs runs(block.starts_, std::max<std::size_t>(blockLines * 16, 64), p, end);
        int lineNo = 0;
        if (p < end) runs.read(p);
        while (p < end) {
            ++lineNo;
            if (const char* next = kh::detail::pastSkippedLine(p, end, lineNo); next != p) {
                p = next;
                if (p < end) runs.read(p);
                continue;
            }
            if (*p == '\n') break;  // the first empty line ends the table
            const std::uint32_t firstField = runs.used();
            p = runs.line(p);
            const std::uint32_t count = runs.used() - firstField - 1;
            lines.push_back({firstField, count, lineNo});
            if (lines.size() == 1) block.width_ = count;
            else if (count != block.width_) block.width_ = 0;
            if (lines.size() >= blockLines) {
                sink(block);
                lines.clear();
                runs.restart();
            }
        }
        if (!lines.empty()) sink(block);
    }

private:
    // The separators of the text, 64 bytes at a time, and the block's
    // array of field offsets that the lines' fields are written to.
    class Runs {
    public:
        Runs(std::vector<std::uint32_t>& starts, std::size_t size, const char* begin, const char* end)
            : starts_(starts), begin_(begin), end_(end) {
            starts_.resize(size + kRunRoom);
            slots_ = out_ = starts_.data();
            roomEnd_ = slots_ + starts_.size();
        }
        // Starts the run of separators at `at`.
        void read(const char* at) {
            base_ = at;
            any_ = separatorsAt(at, end_);
            room();
        }
        std::uint32_t used() const { return static_cast<std::uint32_t>(out_ - slots_); }
        void restart() { out_ = slots_; }

        // The fields of the line that starts at `f`, up to its line feed or
        // the end of the text (a last line without a line feed is still a
        // row): the offset of its start, then one past each separator;
        // gives where the next line starts. The state is held in locals
        // while the line is read, so that it stays in registers: the work
        // per field is a bit scan, a store of an offset and a test for the
        // line's end.
        [[gnu::noinline]] const char* line(const char* f) {
            const char* base = base_;
            std::uint64_t any = any_;
            std::uint32_t* out = out_;
            const char* next = end_;
            *out++ = offset(f);
            for (;;) {
                if (any == 0) {
                    // The next run holding a separator, if any is left
                    // (reading a run may move the fields).
                    out_ = out;
                    any_ = 0;
                    while (any_ == 0 && end_ - base_ > 64) read(base_ + 64);
                    base = base_;
                    any = any_;
                    out = out_;
                    if (any == 0) {
                        // The last field ends with the text: one past it,
                        // as if a separator followed.
                        *out++ = offset(end_) + 1;
                        break;
                    }
                }
                const auto bit = static_cast<unsigned>(std::countr_zero(any));
                any &= any - 1;
                const char* const q = base + bit;
                *out++ = offset(q) + 1;
                if (*q == '\n') {
                    next = q + 1;
                    break;
                }
            }
            base_ = base;
            any_ = any;
            out_ = out;
            return next;
        }

    private:
        std::uint32_t offset(const char* at) const { return static_cast<std::uint32_t>(at - begin_); }
        // Between two runs at most the 64 separators of a run write an
        // offset each, and so do the starts of the lines that begin in the
        // run (one after each of its line feeds, and one more) and the end
        // of the text: room for them is made when a run is read rather than
        // at every field.
        static constexpr std::ptrdiff_t kRunRoom = 64 + 65 + 1;
        void room() {
            if (roomEnd_ - out_ >= kRunRoom) return;
            const auto used = out_ - slots_;
            starts_.resize(starts_.size() * 2 + kRunRoom);
            slots_ = starts_.data();
            out_ = slots_ + used;
            roomEnd_ = slots_ + starts_.size();
        }

        std::vector<std::uint32_t>& starts_;
        const char* const begin_;
        const char* const end_;
        std::uint32_t* slots_ = nullptr;
        std::uint32_t* out_ = nullptr;
        std::uint32_t* roomEnd_ = nullptr;
        // The separators of the 64 bytes from `base_` not yet taken.
        const char* base_ = nullptr;
        std::uint64_t any_ = 0;
    };
};

void scanTableBlocks(std::string_view input, std::size_t blockLines, const BlockSink& sink) {
    // Fields are kept as four-byte offsets into the text.
    if (input.size() >= std::numeric_limits<std::uint32_t>::max()) {
        platform::logWarning("data tables: a table text of " + std::to_string(input.size()) +
                             " bytes is too large to read; no rows");
        return;
    }
    std::string storage;
    BlockScanner::scan(withoutCarriageReturns(input, storage), std::max<std::size_t>(blockLines, 1), sink);
}

void noteUnreadableRow(LoadContext& ctx, int rowNumber, int column, std::string_view cell) {
    ctx.unreadableRows.push_back(rowNumber);
    std::string shown(cell.substr(0, 64));
    platform::logWarning("data tables: " + ctx.fileName + ".txt line " + std::to_string(ctx.line) + ", column " +
                         std::to_string(column) + ": the key '" + shown +
                         "' is not a whole number; the row is left out");
}

std::string_view withoutCutLastLine(std::string_view text, int lastColumn, const LoadContext& ctx) {
    std::string_view body = text;
    while (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    if (body.empty() || body.back() == '\n') return text;
    const std::size_t lastEnd = body.rfind('\n');
    if (lastEnd == std::string_view::npos) return text;  // no row yet: a header cut off
    const std::string_view head = body.substr(0, lastEnd + 1);
    const std::string_view last = body.substr(lastEnd + 1);
    const auto fields = std::count(last.begin(), last.end(), '\t') + 1;
    // The line above it tells how wide the rows are written.
    const std::size_t aboveStart = lastEnd == 0 ? 0 : body.rfind('\n', lastEnd - 1) + 1;
    const std::string_view above = body.substr(aboveStart, lastEnd - aboveStart);
    const auto aboveFields = std::count(above.begin(), above.end(), '\t') + 1;
    // An empty line before it ended the table; a comment line is no row.
    if (fields >= lastColumn || fields >= aboveFields || last.front() == '#' ||
        head.find("\n\n") != std::string_view::npos || head.find("\n\r\n") != std::string_view::npos)
        return text;
    const auto line = std::count(head.begin(), head.end(), '\n') + 1;
    if (line <= 2) return text;  // a header line
    platform::logWarning("data tables: " + ctx.fileName + ".txt line " + std::to_string(line) +
                         " is cut off after column " + std::to_string(fields) + " of " + std::to_string(lastColumn) +
                         " (the file ends inside it); the row is left out");
    return head;
}

void noteShortLine(LoadContext& ctx, int fields, int lastColumn) {
    ctx.issues->add(ctx.line, fields,
                    "line has " + std::to_string(fields) + " fields, the table reads up to column " +
                        std::to_string(lastColumn));
}

namespace {
template <class K>
std::vector<std::size_t> standing(const std::vector<K>& keys, LoadContext& ctx) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto byKey = [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; };
    // Most files list their rows by key already.
    if (!std::is_sorted(order.begin(), order.end(), byKey)) std::stable_sort(order.begin(), order.end(), byKey);
    std::vector<std::size_t> out;
    out.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Of equal keys (adjacent, in file order) the last one stands.
        if (i + 1 < order.size() && keys[order[i + 1]] == keys[order[i]]) {
            std::string keyText;
            if constexpr (std::is_arithmetic_v<K>) keyText = std::to_string(keys[order[i]]);
            else keyText = std::string(keys[order[i]]);
            reportRepeatedKey(ctx.fileName, keyText);
            if (ctx.issues != nullptr) ctx.issues->problems.push_back("repeated key " + keyText);
            continue;
        }
        out.push_back(order[i]);
    }
    return out;
}
}  // namespace

std::vector<std::size_t> standingRows(const std::vector<long long>& keys, LoadContext& ctx) {
    return standing(keys, ctx);
}
std::vector<std::size_t> standingRows(const std::vector<std::string_view>& keys, LoadContext& ctx) {
    return standing(keys, ctx);
}

std::string readTableText(const std::string& dir, const std::string& file) {
    return LibraryManager::instance().tableText(dir, file);
}

std::string configDir() { return Config::instance().CONFIG_PATH; }

void logNotLoaded(const std::string& className) {
    platform::logWarning(className + ": table is not loaded yet; nothing found");
}

void logNoTableModule(const std::string& className) {
    platform::logWarning(className + ": no data tables in the module set; nothing found");
}

void reportRepeatedKey(const std::string& fileName, const std::string& key) {
    LibraryManager::reportRepeatedKey(fileName, key);
}

const Config_LocaleText* currentLocale() {
    // The table bench loads the packaged tables with no localisation.
    return Config_LocaleText::find();
}

}  // namespace kh::library
