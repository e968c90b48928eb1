/*
 * Turns the cells of text tables into typed fields and supplies the helpers a table load needs
 * around that. Text is cut into blocks of lines, cells go through the convertCell overloads, and
 * standingRows then picks which rows count when keys repeat. A LoadContext travels through these
 * steps with the file name, line, locale, list storage and an optional issue collector. Conversion
 * goes on after a bad cell: the problem is noted only when a collector is set, and the value falls
 * back to a default. Localised cells are looked up through an index built once per column and
 * load.
 */
#include "app/game/library/TableEngine.h"

#include <bit>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/game/core/Config.h"
#include "app/game/managers/LibraryManager.h"
#include "app/game/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh::library {

DataTables::DataTables() {
    // The engine sits behind a shared pointer, so copies of this function draw from one sequence
    // instead of repeating each other's numbers. Both ends are included: (1, 3) can give 1, 2 or
    // 3.
    random = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int lo, int hi) {
        // The distribution requires lo <= hi, so a reversed range is answered with lo before it is
        // built.
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
}

DataTables::DisplayItem DataTables::displayItem(int type, int item, int count) const {
    // An installed itemByData decides the whole result. Without one the item carries just the
    // three arguments, and its other members keep their defaults.
    if (itemByData) return itemByData(type, item, count);
    DisplayItem d;
    d.type = type;
    d.item = item;
    d.count = count;
    return d;
}

// Maps a drop type to the name of the table its id points into. Types without a case, such as 3 to
// 5, give an empty name, which dropRef takes to mean that there is no reference to record.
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

// The pieces are views, not copies, so they may be used only while the text they point into is
// alive.
std::vector<std::string_view> Field::pieces() const {
    std::vector<std::string_view> out;
    forEachPiece([&](std::string_view p) { out.push_back(p); });
    return out;
}

// Checks form, not size: "-12" and "+5" pass, while "", "-" and "1.5" fail, and a number too long
// for any integer type still passes.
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
    // from_chars accepts a minus but not a plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long whole = 0;
    auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    // The whole text must be used up. For "2.9" the read stops at the point, so the value 2 is not
    // taken here; the path below reads 2.9 and cuts it to 2.
    if (ec == std::errc{} && last == digits.data() + digits.size() && !digits.empty()) return whole;
    // Anything else that is a number (a fraction, an exponent, leading
    // blanks, a long number) is truncated; the rest reads 0.
    auto n = tonumber(text);
    if (!n || !std::isfinite(*n)) return 0;
    // Converting a double outside the range of long long is undefined, so values this close to the
    // limit of about 9.22e18 read 0 instead.
    if (*n >= 9.2e18 || *n <= -9.2e18) return 0;
    return static_cast<long long>(*n);
}


// Reads a number only if it fills the text after leading blanks and one plus: " +1.5" gives 1.5,
// while "12abc" and "12 " give nothing.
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
            // strtod needs a terminated string, which a view does not promise, hence the copy.
            // "0x1F" gets here because from_chars stops at the x; it then reads as 31.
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

void intIssue(const Field& f, const LoadContext& ctx, int column) {
    // Empty and absent cells are not problems; only text that is there and cannot be read as a
    // whole number is noted.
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

// Converts one piece according to the element type. A bad piece is still stored, so the list keeps
// its length and later pieces keep their index.
template <class V>
KH_TABLE_INLINE void listElement(V& out, std::string_view p, const LoadContext& ctx, int column) {
    if constexpr (std::is_same_v<V, std::string>) {
        out.assign(p.data(), p.size());
    } else if constexpr (std::is_integral_v<V>) {
        // An empty piece is noted as well, because isWholeNumber refuses empty text.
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

// The elements of a "|" list of plain numbers (an optional sign and digits;
// a decimal point in a number list), read in one pass from just after the
// leading bar; false for anything else, which the general path reads.
template <class V>
bool plainNumbers(const char* p, const char* const end, V* out, std::size_t cap, std::size_t& n) {
    // The powers end at 1e15 because the digit check below allows at most 15 digits, so the
    // fraction length never indexes past the table.
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    n = 0;
    for (;;) {
        // A list longer than the caller's buffer is refused as a whole; the caller then starts
        // again and ignores what was written so far.
        if (n == cap) return false;
        const char* const start = p;
        const bool negative = p != end && *p == '-';
        if constexpr (std::is_integral_v<V>) {
            const bool sign = p != end && (*p == '-' || *p == '+');
            p += sign ? 1 : 0;
            const char* const digits = p;
            long long v = 0;
            while (p != end && static_cast<unsigned>(*p - '0') <= 9) v = v * 10 + (*p++ - '0');
            // A piece must end at a bar or at the end of the text. A sign without digits is
            // refused, but an empty piece passes and reads 0; more than 18 digits go to the
            // general path.
            if ((p != end && *p != '|') || p - digits > 18 || (sign && p == digits)) return false;
            out[n++] = static_cast<V>(negative ? -v : v);
        } else {
            // Only a minus is skipped here. A plus stops the digit loop at once and fails the
            // check for a bar, so "+1.5" takes the general path.
            p += negative ? 1 : 0;
            const char* const digits = p;
            long long v = 0;
            while (p != end && static_cast<unsigned>(*p - '0') <= 9) v = v * 10 + (*p++ - '0');
            std::ptrdiff_t count = p - digits, fraction = 0;
            if (p != end && *p == '.') {
                const char* const part = ++p;
                while (p != end && static_cast<unsigned>(*p - '0') <= 9) v = v * 10 + (*p++ - '0');
                fraction = p - part;
                count += fraction;
            }
            if (p != end && *p != '|') return false;
            if (count > 15 || (count == 0 && p != start)) return false;  // an empty piece reads 0
            // The digits are gathered as one integer and divided once: "12.50" gives 1250 with a
            // fraction of 2, so 1250 / 100 = 12.5. Up to 15 digits and these powers are exact in a
            // double, so only the division can round.
            double d = static_cast<double>(v);
            if (fraction > 0) d /= kPow10[fraction];
            out[n++] = negative ? -d : d;
        }
        // The end is tested before the bar is skipped, so a closing bar starts one more, empty
        // piece: "|1|" reads as 1 and 0.
        if (p == end) return true;
        ++p;  // the bar
    }
}

// Where a list of `n` elements is written: the table's storage for a list
// that views it, else `own`.
template <class V>
V* listRun(std::size_t n, bool view, const LoadContext& ctx, std::vector<V>& own) {
    // storeList makes the same choice again from the same arguments, so both calls must get the
    // same context and the same `own`.
    if (view && ctx.lists != nullptr) return ctx.lists->take<V>(n);
    own.resize(n);
    return own.data();
}
// Second half of listRun: call it once the elements are written. For a vector the run is the
// memory of `own`, so moving `own` hands the elements over without copying them.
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
        // Most lists are a few plain numbers: read once into a buffer.
        constexpr std::size_t kShort = 32;
        V buffer[kShort];
        std::size_t n = 0;
        // Skipped while issues are collected, because this path reports nothing: it would read the
        // empty piece in "|1||3" as 0 without a note, whereas listElement notes it.
        if (list && ctx.issues == nullptr && plainNumbers(begin + 1, end, buffer, kShort, n)) {
            V* run = listRun(n, view != nullptr, ctx, own);
            std::copy(buffer, buffer + n, run);
            storeList(vector, view, run, n, ctx, own);
            return;
        }
    }
    // The pieces are the texts after each bar (empty ones kept): counted
    // first, so that the elements are converted straight into their storage.
    std::size_t n = 0;
    if (list) {
        // A list starts with a bar, so the number of bars is the number of pieces: "|5|7" has two.
        for (const char* q = begin; q != end; ++q) n += *q == '|';
    } else if (!f.text.empty()) {
        // Text without a leading bar counts as a list of one element, so "5" still loads.
        n = 1;
    }
    if (n == 0) {
        // The old content is replaced even by an empty cell, so nothing from an earlier value
        // stays behind.
        if (vector != nullptr) vector->clear();
        else *view = List<V>();
        return;
    }
    V* into = listRun(n, view != nullptr, ctx, own);
    if (!list) {
        listElement(into[0], f.text, ctx, column);
    } else {
        const char* p = begin + 1;
        // Takes the text up to the next bar or the end, so "|a||c" stores "a", "" and "c", as many
        // elements as were counted above.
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

void convertCell(bool& out, const Field& f, const LoadContext& ctx, int column) {
    // The note comes first and does not stop the conversion; the cell is written either way.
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
    // An absent cell clears the value, while a cell that is present but empty gives an empty
    // string, so callers can tell the two apart.
    if (f.present) out.emplace(f.text);
    else out.reset();
}
void convertCell(ConfigField& out, const Field& f, const LoadContext&, int) {
    // The leading bar decides what the field holds: "|a|b" becomes a list of two, "a" a plain
    // string.
    if (f.isList()) {
        ConfigList list;
        forEachListPiece(f.text, [&](std::string_view p) { list.emplace_back(p); });
        out = std::move(list);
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
    // A null vector selects the List form, which may point into the storage of the load instead of
    // owning its elements.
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
void checkLocaleKey(const LoadContext& ctx, const std::string& key, const ConfigField* entry) {
    if (ctx.issues != nullptr && entry == nullptr) ctx.issues->missingLocaleKeys.push_back(key);
}
// The entry of a localised cell through the load's index of its column.
const ConfigField* localeEntry(const LoadContext& ctx, int column, std::string_view id) {
    LoadContext::LocaleColumn* index = nullptr;
    for (auto& c : ctx.localeColumns)
        if (c.column == column) index = &c;
    if (index == nullptr) {
        index = &ctx.localeColumns.emplace_back();
        index->column = column;
        // A key built with an empty id is the common start of the column's keys, and so serves as
        // the search prefix.
        Config_LocaleText::getKeyInto(ctx.keyBuffer, ctx.fileName, column, {});
        const std::string_view prefix = ctx.keyBuffer;
        const auto& data = ctx.locale->data;
        const auto first = data.lower_bound(prefix);
        auto last = first;
        std::size_t count = 0;
        // The map is sorted, so keys with this prefix lie next to each other and the count can
        // stop at the first one without it.
        for (; last != data.end() && last->first.starts_with(prefix); ++last) ++count;
        // At least twice as many slots as entries, rounded up to a power of two: 5 entries ask for
        // 10 and get 16, none get 8. The mask needs the power of two, and the free slots end a
        // search for an unknown id.
        index->slots.resize(std::bit_ceil(std::max<std::size_t>(count * 2, 8)));
        for (auto it = first; it != last; ++it)
            index->add(std::string_view(it->first).substr(prefix.size()), &it->second);
    }
    // Slots hold views of the locale's keys and pointers to its entries, so the locale data must
    // stay in place and unchanged while the index is in use.
    return index->find(id);
}

std::size_t idHash(std::string_view id) {
    std::uint64_t h = 1469598103934665603ull;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the upper bits of the hash.
    for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Folds higher bits into the low ones, as the mask keeps only the low bits when it picks a
    // slot.
    return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace

// Steps from the hashed slot to the next, wrapping at the end, until it meets a free slot or the
// same id, whose entry is then replaced. A null entry marks a free slot, so a null must not be
// added, and slots must be sized beforehand.
void LoadContext::LocaleColumn::add(std::string_view id, const ConfigField* entry) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = idHash(id) & mask;; i = (i + 1) & mask) {
        if (slots[i].second == nullptr || slots[i].first == id) {
            slots[i] = {id, entry};
            return;
        }
    }
}

const ConfigField* LoadContext::LocaleColumn::find(std::string_view id) const {
    if (slots.empty()) return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = idHash(id) & mask;; i = (i + 1) & mask) {
        // add would have used this free slot, so an id not met by now is not in the index. This
        // relies on entries never being removed singly.
        if (slots[i].second == nullptr) return nullptr;
        if (slots[i].first == id) return slots[i].second;
    }
}

// Tries the column index first and builds the full key only when that finds nothing, which is why
// the miss is noted with a null entry. Without a locale the key itself is returned, and with a
// collector each such cell is noted as missing.
std::string localisedText(const LoadContext& ctx, int column, const Field& first) {
    if (ctx.locale != nullptr) {
        if (const ConfigField* entry = localeEntry(ctx, column, first.text)) return Config_LocaleText::text(*entry);
    }
    const std::string& key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key, nullptr);
    if (ctx.locale == nullptr) return key;
    return ctx.locale->lang(key);
}

std::vector<std::string> localisedList(const LoadContext& ctx, int column, const Field& first) {
    // A copy, not a reference to the shared buffer, so the key stays the same through the calls
    // below.
    const std::string key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key, ctx.locale != nullptr ? ctx.locale->entry(key) : nullptr);
    if (ctx.locale != nullptr) {
        auto list = ctx.locale->langList(key);
        if (!list.empty()) return list;
        // An empty list falls back to the single text under the key, so the result has at least
        // one element in each case.
        return {ctx.locale->lang(key)};
    }
    return {key};
}

// Hands over the lines in blocks: 250 lines with blockLines 100 arrive as 100, 100 and 50. One
// block is reused throughout, so the sink must finish with it, or copy what it needs, before it
// returns.
void scanTableBlocks(std::string_view input, std::size_t blockLines, const BlockSink& sink) {
    // Declared out here because the text may point into it and must stay valid for the whole scan.
    std::string storage;
    const std::string_view text = withoutCarriageReturns(input, storage);
    LineBlock block;
    scanConfigFields(
        text, [&](const char* first, const char* last) { block.addField(first, last); },
        [&](int line) {
            block.endLine(line);
            if (block.size() >= blockLines) {
                sink(block);
                block.clear();
            }
        });
    // Passes on the lines left over; without this a table shorter than one block would never reach
    // the sink.
    if (block.size() > 0) sink(block);
}

// Counts line breaks plus one, so empty text gives 1 and "a\nb\n" gives 3. With a closing line
// break the result is one more than the lines that hold text.
std::size_t lineCount(std::string_view text) {
    std::size_t n = 1;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (nl == nullptr) break;
        ++n;
        p = nl + 1;
    }
    return n;
}

// Uses the collector without testing it, so call this only when ctx.issues is set.
void noteShortLine(LoadContext& ctx, int fields, int lastColumn) {
    ctx.issues->add(ctx.line, fields,
                    "line has " + std::to_string(fields) + " fields, the table reads up to column " +
                        std::to_string(lastColumn));
}

namespace {
// Returns row indexes in ascending key order, one for each distinct key. Keys 3, 1, 3 sort to the
// indexes 1, 0, 2; row 0 is dropped for the later row with key 3, which leaves 1, 2.
template <class K>
std::vector<std::size_t> standing(const std::vector<K>& keys, LoadContext& ctx) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Compares keys only, so equal rows tie. The stable sort then keeps them in file order, which
    // the choice of the last one depends on.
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
            // Reported with or without a collector, once for each dropped row: a key that occurs
            // three times is reported twice.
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
// Text keys sort by character, so "10" comes before "9". The result holds indexes only and does
// not depend on the views afterwards.
std::vector<std::size_t> standingRows(const std::vector<std::string_view>& keys, LoadContext& ctx) {
    return standing(keys, ctx);
}

// Without a manager the result is empty text, the same as for an empty table, so the warning is
// what tells the two apart.
std::string readTableText(const std::string& dir, const std::string& file) {
    if (!LibraryManager::exists()) {
        platform::logWarning("data tables: no LibraryManager to read " + dir + file);
        return {};
    }
    return LibraryManager::instance().tableText(dir, file);
}

// The fallback ends in a slash because directory and file name are joined without adding one.
std::string configDir() { return Config::exists() ? Config::instance().CONFIG_PATH : std::string("config/"); }

void logNotLoaded(const std::string& className) {
    platform::logWarning(className + ": table is not loaded yet; nothing found");
}

void logNoTableModule(const std::string& className) {
    platform::logWarning(className + ": no data tables in the module set; nothing found");
}

void reportRepeatedKey(const std::string& fileName, const std::string& key) {
    // A static call, so it needs no LibraryManager instance, unlike readTableText.
    LibraryManager::reportRepeatedKey(fileName, key);
}

const Config_LocaleText* currentLocale() {
    // Null stands for having no locale, a case that localisedText and localisedList answer with
    // the key itself.
    return Config_LocaleText::exists() ? &Config_LocaleText::instance() : nullptr;
}

}  // namespace kh::library
