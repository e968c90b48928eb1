#pragma once
// The data-table engine. Every config table of the game is one class that is
// both the type of its rows and the accessor of its table; the class gives a
// declarative Schema (file, key, columns with their conversions, references
// to other tables) and the engine does the rest: reading the file through
// LibraryManager, converting every column, keying the rows, loading on first
// use, the standard getters and the walks.
//
// Index:
//   [Fields]      Field, Fields: one line's fields as views into the text
//   [Convert]     toint, tonumber on views
//   [Context]     LoadContext, LoadIssues: what a load needs and reports
//   [Schema]      Schema<Row>: columns, key policy, extra steps, references
//   [RowMap]      RowMap<K, Row>: the sorted key -> row map of a loaded table
//   [Store]       TableStore<Row>, DataTables: the loaded state, in a module
//   [TableClass]  TableClass<Self, K>: the static getters every table has
//
// Rows are read-only once loaded: getters hand out shared pointers to const
// rows. State that belongs to the player goes to the owning model, not into
// a row. A second load builds every row anew and resets the table's derived
// state (`Derived`) and its running row number.

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/tables/TableList.h"
#include "app/shell/managers/ConfigTable.h"
#include "app/shell/managers/KeyValueTable.h"
#include "platform/ModuleSet.h"

namespace kh {
class Config_LocaleText;
class LibraryManager;
}  // namespace kh

namespace kh::library {

// ---------------------------------------------------------------- [Fields]

// One field of a line as the file writes it. `present` is false for a column
// beyond the end of a short line.
struct Field {
    std::string_view text;
    bool present = false;

    bool isList() const { return !text.empty() && text.front() == '|'; }
    // The list pieces (empty pieces kept); a field that is not a "|" list
    // gives one piece, its text, unless it is empty or absent.
    std::vector<std::string_view> pieces() const;
    template <class F>
    void forEachPiece(F&& f) const {
        if (isList()) forEachListPiece(text, f);
        else if (!text.empty()) f(text);
    }
};

// Where the fields of a line lie in the text: the offset from `base` of
// each field's first byte, then one more offset, one past the separator
// after the last field. Field k runs from starts[k] to the separator before
// starts[k + 1]. Offsets of four bytes keep a block's fields small enough
// to stay in cache beside its rows.
struct FieldStarts {
    const char* base;
    const std::uint32_t* starts;
    std::string_view operator[](std::size_t k) const {
        return {base + starts[k], static_cast<std::size_t>(starts[k + 1] - starts[k] - 1)};
    }
};

// The fields of one line, by column number from 1.
class Fields {
public:
    Fields(FieldStarts fields, std::size_t count) : fields_(fields), count_(count) {}
    Field operator[](int column) const {
        if (column < 1 || static_cast<std::size_t>(column) > count_) return {};
        return {fields_[static_cast<std::size_t>(column - 1)], true};
    }
    int size() const { return static_cast<int>(count_); }

private:
    FieldStarts fields_;
    std::size_t count_;
};

#if defined(__GNUC__)
#define KH_TABLE_INLINE [[gnu::always_inline]] inline
#else
#define KH_TABLE_INLINE inline
#endif

// The fields of a run of consecutive data lines. A table is converted a block
// at a time, column by column within the block: one call per column and
// block instead of one per cell, while the rows of a block stay in cache.
// The table scanner (TableEngine.cpp) fills it.
class LineBlock {
public:
    // The end of the whole text the fields view: the bytes between a field's
    // end and this end are readable, so a conversion may load a few bytes at
    // once where they fit before it.
    const char* textEnd() const { return textEnd_; }
    std::size_t size() const { return lines_.size(); }
    int lineNumber(std::size_t i) const { return lines_[i].number; }
    Fields line(std::size_t i) const { return Fields(starts(lines_[i].first), lines_[i].count); }
    Field field(std::size_t i, int column) const {
        const Line& l = lines_[i];
        if (column < 1 || static_cast<std::uint32_t>(column) > l.count) return {};
        return {starts(l.first)[static_cast<std::size_t>(column - 1)], true};
    }
    // Calls f(k, text) for the field `column` of lines first + k, k from 0 to
    // count - 1 (an empty text where a line is too short). Where every line
    // of the block has the same number of fields, line i's offsets start at
    // i times that number plus one, so the column is walked with a fixed
    // stride.
    template <class F>
    KH_TABLE_INLINE void forEachCell(std::size_t first, std::size_t count, int column, F&& f) const {
        if (column >= 1 && static_cast<std::uint32_t>(column) <= width_) {
            const std::size_t stride = std::size_t{width_} + 1;
            FieldStarts cell = starts(static_cast<std::uint32_t>(first * stride));
            cell.starts += column - 1;
            for (std::size_t k = 0; k < count; ++k, cell.starts += stride) f(k, cell[0]);
        } else {
            for (std::size_t k = 0; k < count; ++k) f(k, field(first + k, column).text);
        }
    }

private:
    friend struct BlockScanner;
    // A line's offsets start at starts_[first]: count fields, count + 1
    // offsets.
    struct Line {
        std::uint32_t first, count;
        int number;
    };
    FieldStarts starts(std::uint32_t first) const { return {textBegin_, starts_.data() + first}; }
    std::vector<std::uint32_t> starts_;
    std::vector<Line> lines_;
    // The number of fields of every line of the block, 0 if they differ.
    std::uint32_t width_ = 0;
    const char* textBegin_ = nullptr;
    const char* textEnd_ = nullptr;
};

// ---------------------------------------------------------------- [Convert]

// The whole number a text holds: an optional sign and digits, else the
// truncated decimal number; 0 for an empty or non-numeric text.
long long tointSlow(std::string_view text);
KH_TABLE_INLINE long long toint(std::string_view text) {
    // The common case, inline: an optional sign and at most 18 digits, which
    // cannot overflow.
    if (!text.empty() && text.size() <= 19) {
        std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
        if (i < text.size() && text.size() - i <= 18) {
            long long v = 0;
            std::size_t j = i;
            for (; j < text.size(); ++j) {
                unsigned d = static_cast<unsigned>(text[j] - '0');
                if (d > 9) break;
                v = v * 10 + static_cast<long long>(d);
            }
            if (j == text.size()) return text[0] == '-' ? -v : v;
        }
    }
    return tointSlow(text);
}
// toint of a field: 0 for an absent field and for a "|" list.
KH_TABLE_INLINE long long toint(const Field& field) { return field.isList() ? 0 : toint(field.text); }
namespace detail {
// Short plain decimals ("12", "-3.25"): the digits as one exact integer
// divided by an exact power of ten, which rounds correctly (up to 15 digits);
// false for anything else.
KH_TABLE_INLINE bool shortDecimal(std::string_view t, double& out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (t.empty() || t.size() > 17) return false;
    const char* p = t.data();
    const char* const end = p + t.size();
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    // At most 17 digits: the integer cannot overflow.
    long long digits = 0;
    const char* const whole = p;
    while (p != end && static_cast<unsigned>(*p - '0') <= 9) digits = digits * 10 + (*p++ - '0');
    auto count = p - whole;
    std::ptrdiff_t fraction = 0;
    if (p != end) {
        if (*p != '.') return false;
        const char* const part = ++p;
        while (p != end && static_cast<unsigned>(*p - '0') <= 9) digits = digits * 10 + (*p++ - '0');
        if (p != end) return false;
        fraction = p - part;
        count += fraction;
    }
    if (count == 0 || count > 15) return false;
    double v = static_cast<double>(digits);
    if (fraction > 0) v /= kPow10[fraction];
    out = negative ? -v : v;
    return true;
}
}  // namespace detail

// The decimal number a text holds, or none for an empty or non-numeric text.
std::optional<double> tonumberSlow(std::string_view text);
KH_TABLE_INLINE std::optional<double> tonumber(std::string_view text) {
    double v = 0;
    if (detail::shortDecimal(text, v)) return v;
    return tonumberSlow(text);
}
KH_TABLE_INLINE std::optional<double> tonumber(const Field& field) {
    return field.isList() ? std::nullopt : tonumber(field.text);
}
// Whether a text is exactly a whole number (what the lint expects of an
// integer column).
bool isWholeNumber(std::string_view text);
namespace detail {
// The plain conversions of a cell (no issues noted), inline so that a
// column of a block is converted in one loop without a call per cell.
template <class T>
concept PlainCell = std::is_arithmetic_v<T> || std::is_same_v<T, std::optional<double>> ||
                    std::is_same_v<T, std::string>;
template <PlainCell T>
KH_TABLE_INLINE void plainCell(T& out, const Field& f) {
    if constexpr (std::is_same_v<T, bool>) out = toint(f) != 0;
    else if constexpr (std::is_integral_v<T>) out = static_cast<T>(toint(f));
    else if constexpr (std::is_floating_point_v<T>) out = static_cast<T>(tonumber(f).value_or(0));
    else if constexpr (std::is_same_v<T, std::string>) out.assign(f.text.data(), f.text.size());
    else out = tonumber(f);
}

// The plain conversions of one column of lines [first, first + count) of a
// block (count at most kColumnRun), compiled once in TableEngine.cpp: toint
// of each field, and tonumber with whether the field held a number.
inline constexpr std::size_t kColumnRun = 64;
void wholeColumn(const LineBlock& lines, std::size_t first, std::size_t count, int column, long long* out);
void numberColumn(const LineBlock& lines, std::size_t first, std::size_t count, int column, double* out,
                  bool* some);
// A text cell (the row's text is usually empty and short).
void setText(std::string& out, std::string_view text);

// The "|" lists of one column of lines [first, first + count) of a block
// (count at most kColumnRun), their elements in the table's storage: run i
// is at runs[i] with sizes[i] elements. A field without a leading bar is a
// list of one element, an empty or absent one an empty list.
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const int** runs, std::size_t* sizes);
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const long long** runs, std::size_t* sizes);
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const double** runs, std::size_t* sizes);
void keptLists(const LineBlock& lines, std::size_t first, std::size_t count, int column, ListStorage& lists,
               const std::string** runs, std::size_t* sizes);
template <class T>
concept KeptList = std::is_same_v<T, List<int>> || std::is_same_v<T, List<long long>> ||
                   std::is_same_v<T, List<double>> || std::is_same_v<T, List<std::string>>;

// A kept list column of a block into the rows' fields.
template <class Row, KeptList T, class C>
KH_TABLE_INLINE void listColumn(Row* rows, const LineBlock& lines, int column, T C::*member, ListStorage& lists) {
    for (std::size_t first = 0; first < lines.size(); first += kColumnRun) {
        const std::size_t count = std::min(kColumnRun, lines.size() - first);
        const typename T::value_type* runs[kColumnRun];
        std::size_t sizes[kColumnRun];
        keptLists(lines, first, count, column, lists, runs, sizes);
        for (std::size_t i = 0; i < count; ++i) (rows[first + i].*member).setView(runs[i], sizes[i]);
    }
}

// A plain column of a block into the rows' fields.
template <class Row, PlainCell T, class C>
KH_TABLE_INLINE void plainColumn(Row* rows, const LineBlock& lines, int column, T C::*member) {
    if constexpr (std::is_same_v<T, std::string>) {
        lines.forEachCell(0, lines.size(), column,
                          [&](std::size_t i, std::string_view text) { setText(rows[i].*member, text); });
    } else {
        for (std::size_t first = 0; first < lines.size(); first += kColumnRun) {
            const std::size_t count = std::min(kColumnRun, lines.size() - first);
            Row* const run = rows + first;
            if constexpr (std::is_integral_v<T>) {
                long long values[kColumnRun];
                wholeColumn(lines, first, count, column, values);
                for (std::size_t i = 0; i < count; ++i) {
                    if constexpr (std::is_same_v<T, bool>) run[i].*member = values[i] != 0;
                    else run[i].*member = static_cast<T>(values[i]);
                }
            } else {
                double values[kColumnRun];
                bool some[kColumnRun];
                numberColumn(lines, first, count, column, values, some);
                for (std::size_t i = 0; i < count; ++i) {
                    if constexpr (std::is_floating_point_v<T>) run[i].*member = static_cast<T>(values[i]);
                    else if (some[i]) run[i].*member = values[i];
                    else run[i].*member = std::nullopt;
                }
            }
        }
    }
}
}  // namespace detail

// ---------------------------------------------------------------- [Context]

// What a load found wrong with the data; collected only when a load is asked
// for its issues (the lint), otherwise conversions are silent.
struct LoadIssues {
    std::vector<std::string> problems;
    // Localisation keys the rows looked up, with whether they exist.
    std::vector<std::string> missingLocaleKeys;
    void add(int line, int column, const std::string& what);
};

struct LoadContext {
    std::string fileName;  // the file name without ".txt"
    const Config_LocaleText* locale = nullptr;
    LoadIssues* issues = nullptr;
    int line = 0;  // the line being read, for issues
    // Where the rows' lists keep their elements; without it a list owns them.
    ListStorage* lists = nullptr;
    // While a table's lines are converted, the end of the text their fields
    // view (see LineBlock::textEnd); null otherwise.
    const char* textEnd = nullptr;
    // The locale key being looked up, reused from row to row.
    mutable std::string keyBuffer;
    // The rows that cannot be read (a key that is not a whole number), by
    // their running number from 1; the load leaves them out.
    std::vector<int> unreadableRows;
    // The localisation entries of a localised column by row id, gathered
    // once per load from the column's run of keys (the keys of a column
    // share their start, so they stand together in the sorted texts).
    struct LocaleColumn {
        int column = 0;
        // Open addressing by row id: a power of two of slots, at least twice
        // the ids, so that the index is made with one allocation.
        std::vector<std::pair<std::string_view, const KeyValueTable::Entry*>> slots;
        void add(std::string_view id, const KeyValueTable::Entry* entry);
        const KeyValueTable::Entry* find(std::string_view id) const;
    };
    mutable std::vector<LocaleColumn> localeColumns;
};

// A row whose key cell does not read as a whole number: logged with the file,
// line and column, and left out of the table.
void noteUnreadableRow(LoadContext& ctx, int rowNumber, int column, std::string_view cell);

// The locale key of a localised cell and its text (the key when the
// localisation tables lack it, or no locale module exists).
std::string localisedText(const LoadContext& ctx, int column, const Field& first);
// localisedText of lines [first, first + count) of a block (count at most
// detail::kColumnRun) into *outs[0 ..]: the lookups of the lines overlap.
void localisedTexts(const LoadContext& ctx, int column, const LineBlock& lines, std::size_t first,
                    std::size_t count, std::string* const* outs);
std::vector<std::string> localisedList(const LoadContext& ctx, int column, const Field& first);

// One cell converted into a field of each type a column may have, with the
// issues of a strict load noted (TableEngine.cpp: the conversions are
// compiled once, not with every table).
void convertCell(bool& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(int& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(long long& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(double& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::optional<double>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::string& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::optional<std::string>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(ConfigField& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::vector<std::string>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::vector<int>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::vector<long long>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(std::vector<double>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(List<std::string>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(List<int>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(List<long long>& out, const Field& f, const LoadContext& ctx, int column);
void convertCell(List<double>& out, const Field& f, const LoadContext& ctx, int column);

// ---------------------------------------------------------------- [Schema]

// Collects the references of rows to other tables, for the lint.
class RefSink {
public:
    virtual ~RefSink() = default;
    // `id` must be a key of the table class `target`; 0 and negative ids mean
    // "none" and are not checked.
    virtual void ref(const std::string& field, const std::string& target, long long id) = 0;
};

// The table class that the id of a drop record of a type names ("" for the
// drop types without a table: none, gold, cash, science), for references of
// reward rows. The types are the server's drop types.
std::string dropTable(int dropType);
// A reference of a reward row: its type and id, checked against dropTable.
void dropRef(RefSink& sink, const std::string& field, int dropType, long long id);

// What the registry and the lint need of a table class beyond its schema:
// its loading, its rows and its references. Made by the schema's
// constructor, so that the loading code of a class is compiled with the
// class's own schema and not all at once where the registry lists the
// classes (a registry file that instantiated every class grew past 5 GB of
// compiler memory).
struct TableOps {
    // Plain functions (each class's are captureless), so that the schemas of
    // all classes, built at start for the registry, set five pointers each
    // instead of building five function objects.
    void (*processData)(const std::string&, const std::string&, LoadIssues*) = nullptr;
    bool (*isLoaded)() = nullptr;
    std::size_t (*rowCount)() = nullptr;
    // Whether a whole-number key has a row (false for text-keyed tables).
    bool (*hasKey)(long long) = nullptr;
    // Calls onRef(row key, field, target class, id) for every reference of
    // every loaded row.
    using OnRef = std::function<void(const std::string&, const std::string&, const std::string&, long long)>;
    void (*refs)(const OnRef&) = nullptr;
};

namespace detail {
// A schema's steps over a block of rows and its reference finders, held
// without the row type: one vector type serves every class, so growing the
// lists as the start-up builds each class's schema is one function, not one
// per class.
using ErasedBlockStep = std::function<void(void* rows, const LineBlock& lines, LoadContext& ctx)>;
using ErasedRefs = std::function<void(const void* row, RefSink& sink)>;
}  // namespace detail

template <class Row>
class Schema {
public:
    using Key = typename Row::KeyType;
    using Step = std::function<void(Row&, const Fields&, const LoadContext&)>;
    using Refs = std::function<void(const Row&, RefSink&)>;

    Schema(std::string className, std::string file)
        : className_(std::move(className)), file_(std::move(file)), ops_(makeOps()) {}
    // A schema is built once per class, as a chain of calls on a temporary
    // that the class's static takes over: each call below has a form for
    // the temporary that hands it on, so the chain moves the schema into
    // place and never copies its steps.
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
    Schema(Schema&&) noexcept = default;
    Schema& operator=(Schema&&) noexcept = default;

    // A column converted by the type of its field: int / long long (toint),
    // double (number, 0 when empty), std::optional<double> (number or none),
    // bool (toint != 0), std::string (the text; a list keeps its raw "|" text),
    // std::optional<std::string> (none when absent), ConfigField (text or list
    // as the loader gives it), List<std::string> / <int> / <long long> /
    // <double> (a "|" list, elements converted, kept in the table's storage)
    // and the same as std::vector (each list allocated on its own).
    // The field may belong to a base of the row (tables that share a row shape).
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema& col(int column, M C::*member) & {
        noteColumn(column);
        steps_.push_back([column, member](void* block, const LineBlock& lines, LoadContext& ctx) {
            Row* rows = static_cast<Row*>(block);
            if constexpr (detail::PlainCell<M>) {
                if (ctx.issues == nullptr) {
                    detail::plainColumn(rows, lines, column, member);
                    return;
                }
            } else if constexpr (detail::KeptList<M>) {
                if (ctx.issues == nullptr && ctx.lists != nullptr) {
                    detail::listColumn(rows, lines, column, member, *ctx.lists);
                    return;
                }
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ctx.line = lines.lineNumber(i);
                convertInto(rows[i].*member, lines.field(i, column), ctx, column);
            }
        });
        return *this;
    }
    // A localised column: the text of "Config_" + file name + "_" + (column-1)
    // + "_" + column 1's text; the cell itself is not read.
    Schema& localised(int column, std::string Row::*member) & {
        localisedColumns_.push_back(column);
        steps_.push_back([column, member](void* block, const LineBlock& lines, LoadContext& ctx) {
            Row* rows = static_cast<Row*>(block);
            if (ctx.issues == nullptr) {
                for (std::size_t first = 0; first < lines.size(); first += detail::kColumnRun) {
                    const std::size_t count = std::min(detail::kColumnRun, lines.size() - first);
                    std::string* outs[detail::kColumnRun];
                    for (std::size_t i = 0; i < count; ++i) outs[i] = &(rows[first + i].*member);
                    localisedTexts(ctx, column, lines, first, count, outs);
                }
                return;
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ctx.line = lines.lineNumber(i);
                rows[i].*member = localisedText(ctx, column, lines.field(i, 1));
            }
        });
        return *this;
    }
    // A localised column whose entry is written as a "|" list.
    template <class L>
        requires std::is_same_v<L, std::vector<std::string>> || std::is_same_v<L, List<std::string>>
    Schema& localised(int column, L Row::*member) & {
        localisedColumns_.push_back(column);
        rowStep([column, member](Row& row, const Fields& f, const LoadContext& ctx) {
            row.*member = localisedList(ctx, column, f[1]);
        });
        return *this;
    }
    // Notes a localised column that a hand-written step looks up (for the
    // registry's list of localised columns).
    Schema& localisedKey(int column) & {
        localisedColumns_.push_back(column);
        return *this;
    }
    // A flag by the rule its table gives.
    Schema& flag(int column, bool Row::*member, std::function<bool(const Field&)> rule) & {
        noteColumn(column);
        rowStep([column, member, rule = std::move(rule)](Row& row, const Fields& f, const LoadContext&) {
            row.*member = rule(f[column]);
        });
        return *this;
    }
    // A hand-written step, run after the columns listed before it (sub-records
    // built from several columns, defaults, fields derived from fields).
    Schema& then(Step step) & {
        rowStep(std::move(step));
        return *this;
    }

    // The last column a hand-written step reads (for the lint's row width).
    Schema& reads(int lastColumn) & {
        noteColumn(lastColumn);
        return *this;
    }

    // Key policies. The default is column 1: toint for integer keys, the
    // unconverted text for text keys.
    Schema& keyColumn(int column) & {
        keyColumn_ = column;
        keyKind_ = KeyKind::Column;
        return *this;
    }
    // The row's place among the rows read: 1, 2, 3 ... (restarts at every load).
    Schema& keyRowNumber() & {
        keyKind_ = KeyKind::RowNumber;
        return *this;
    }

    // Tables whose getters do not load on first use answer only after an
    // explicit processData; before it they find nothing and log.
    Schema& noLazyLoad() & {
        lazy_ = false;
        return *this;
    }

    // References to other tables, checked by the lint over the shipped data.
    // `field` names the field in the lint's messages.
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema& ref(M C::*member, std::string target, std::string field) & {
        refs_.push_back([member, target = std::move(target), field = std::move(field)](const void* r,
                                                                                      RefSink& sink) {
            const auto& v = static_cast<const Row*>(r)->*member;
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
                sink.ref(field, target, static_cast<long long>(v));
            } else {
                for (const auto& id : v) sink.ref(field, target, static_cast<long long>(id));
            }
        });
        return *this;
    }
    Schema& refs(Refs fn) & {
        refs_.push_back([fn = std::move(fn)](const void* r, RefSink& sink) { fn(*static_cast<const Row*>(r), sink); });
        return *this;
    }
    // References to this table name this field rather than the row key (the
    // package id of the reward tables, whose key is a running index).
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema& referencedBy(M C::*member) & {
        referencedBy_ = [member](const Row& row) { return static_cast<long long>(row.*member); };
        return *this;
    }
    const std::function<long long(const Row&)>& referencedBy() const { return referencedBy_; }

    // The same calls on the temporary of a schema's definition, handing it on.
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema&& col(int column, M C::*member) && { return std::move(col(column, member)); }
    Schema&& localised(int column, std::string Row::*member) && { return std::move(localised(column, member)); }
    template <class L>
        requires std::is_same_v<L, std::vector<std::string>> || std::is_same_v<L, List<std::string>>
    Schema&& localised(int column, L Row::*member) && {
        return std::move(localised(column, member));
    }
    Schema&& localisedKey(int column) && { return std::move(localisedKey(column)); }
    Schema&& flag(int column, bool Row::*member, std::function<bool(const Field&)> rule) && {
        return std::move(flag(column, member, std::move(rule)));
    }
    Schema&& then(Step step) && { return std::move(then(std::move(step))); }
    Schema&& reads(int lastColumn) && { return std::move(reads(lastColumn)); }
    Schema&& keyColumn(int column) && { return std::move(keyColumn(column)); }
    Schema&& keyRowNumber() && { return std::move(keyRowNumber()); }
    Schema&& noLazyLoad() && { return std::move(noLazyLoad()); }
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema&& ref(M C::*member, std::string target, std::string field) && {
        return std::move(ref(member, std::move(target), std::move(field)));
    }
    Schema&& refs(Refs fn) && { return std::move(refs(std::move(fn))); }
    template <class M, class C>
        requires std::is_base_of_v<C, Row>
    Schema&& referencedBy(M C::*member) && {
        return std::move(referencedBy(member));
    }

    // ----- what the engine reads
    const std::string& className() const { return className_; }
    const TableOps& ops() const { return ops_; }
    const std::string& file() const { return file_; }
    bool lazy() const { return lazy_; }
    int lastColumn() const { return lastColumn_; }
    // The column of the row key; 0 for rows keyed by their place.
    int keyColumn() const { return keyKind_ == KeyKind::RowNumber ? 0 : keyColumn_; }
    const std::vector<int>& localisedColumns() const { return localisedColumns_; }

    // Fills the default-constructed rows of a block of lines in place: every
    // step over the block in order, then the keys. `firstRowNumber` is the
    // running row number of the block's first line.
    void fill(Row* rows, const LineBlock& lines, LoadContext& ctx, int firstRowNumber) const {
        for (const auto& step : steps_) step(rows, lines, ctx);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Row& row = rows[i];
            ctx.line = lines.lineNumber(i);
            if (keyKind_ == KeyKind::RowNumber) {
                if constexpr (std::is_integral_v<Key>) row.key = static_cast<Key>(firstRowNumber + static_cast<int>(i));
            } else {
                Field k = lines.field(i, keyColumn_);
                if constexpr (std::is_integral_v<Key>) {
                    row.key = static_cast<Key>(toint(k));
                    if (!isWholeNumber(k.text)) {
                        if (ctx.issues != nullptr)
                            ctx.issues->add(ctx.line, keyColumn_,
                                            "key is not a whole number: '" + std::string(k.text) + "'");
                        else
                            noteUnreadableRow(ctx, firstRowNumber + static_cast<int>(i), keyColumn_, k.text);
                    }
                } else {
                    row.key = Key(k.text);
                }
            }
        }
    }
    void refsOf(const Row& row, RefSink& sink) const {
        for (const auto& fn : refs_) fn(&row, sink);
    }

private:
    enum class KeyKind { Column, RowNumber };
    void noteColumn(int column) { lastColumn_ = std::max(lastColumn_, column); }
    // A step written for one row at a time, run for each row of a block.
    void rowStep(Step step) {
        steps_.push_back([step = std::move(step)](void* block, const LineBlock& lines, LoadContext& ctx) {
            Row* rows = static_cast<Row*>(block);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ctx.line = lines.lineNumber(i);
                step(rows[i], lines.line(i), ctx);
            }
        });
    }

    static TableOps makeOps();

    std::string className_;
    std::string file_;
    TableOps ops_;
    std::vector<detail::ErasedBlockStep> steps_;
    std::vector<detail::ErasedRefs> refs_;
    std::function<long long(const Row&)> referencedBy_;
    std::vector<int> localisedColumns_;
    KeyKind keyKind_ = KeyKind::Column;
    int keyColumn_ = 1;
    int lastColumn_ = 1;
    bool lazy_ = true;

    template <class T>
    static void convertInto(T& out, const Field& f, const LoadContext& ctx, int column) {
        if constexpr (requires { convertCell(out, f, ctx, column); }) {
            convertCell(out, f, ctx, column);
        } else if constexpr (std::is_integral_v<T>) {
            long long v = 0;
            convertCell(v, f, ctx, column);
            out = static_cast<T>(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            double v = 0;
            convertCell(v, f, ctx, column);
            out = static_cast<T>(v);
        } else {
            static_assert(sizeof(T) == 0, "no conversion for this field type");
        }
    }
};

// ---------------------------------------------------------------- [RowMap]

// The loaded rows of a table, sorted by key; the "whole table" of the
// getters. Iteration gives (key, row) pairs in key order.
template <class K, class Row>
class RowMap {
public:
    using Ptr = std::shared_ptr<const Row>;
    using value_type = std::pair<K, Ptr>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    RowMap() = default;
    // `entries` sorted by key, keys unique.
    explicit RowMap(std::vector<value_type> entries) : entries_(std::move(entries)) {}

    template <class Q>
    Ptr get(const Q& key) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const value_type& e, const Q& k) { return e.first < k; });
        if (it == entries_.end() || !(it->first == key)) return nullptr;
        return it->second;
    }
    template <class Q>
    bool contains(const Q& key) const {
        return get(key) != nullptr;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
};

// ---------------------------------------------------------------- [Store]

struct StoreBase {
    virtual ~StoreBase() = default;
};

template <class Row>
struct DerivedOf {
    struct None {};
    using type = None;
};
template <class Row>
    requires requires { typename Row::Derived; }
struct DerivedOf<Row> {
    using type = typename Row::Derived;
};

// The state of one table: its rows once loaded, its file name and the derived
// state of its class.
template <class Row>
struct TableStore : StoreBase {
    using Map = RowMap<typename Row::KeyType, Row>;
    std::optional<Map> dataList;
    std::string fileName;
    typename DerivedOf<Row>::type derived{};
    int loads = 0;  // how many times the file was read
};

// Owns the state of every table for the life of the module set, so a
// restart (a fresh set) starts with every table unloaded.
class DataTables : public Module<DataTables> {
public:
    // random: the application's random source; without one the tables
    // draw from their own generator.
    explicit DataTables(std::function<int(int lo, int hi)> random = {});

    // The process-wide random source of the queries that pick at random:
    // a whole number in [lo, hi].
    std::function<int(int lo, int hi)> random;

    // The display item of a reward (type, id, amount), as the event screens
    // show it. The application binds the kit's drop lookup (it reads tables,
    // the settings and the features' activity items); without it the item
    // has no name.
    struct DisplayItem {
        int type = 0;
        int item = 0;
        int count = 0;
        std::string name;
        std::string icon;
        int quality = 0;
        bool operator==(const DisplayItem&) const = default;
    };
    std::function<DisplayItem(int type, int item, int count)> itemByData;
    DisplayItem displayItem(int type, int item, int count) const;

    template <class Row>
    TableStore<Row>& store() {
        auto& slot = stores_[std::type_index(typeid(Row))];
        if (!slot) slot = std::make_unique<TableStore<Row>>();
        return static_cast<TableStore<Row>&>(*slot);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<StoreBase>> stores_;
};

// Reading a table's text and logging, outside the templates.
std::string readTableText(const std::string& dir, const std::string& file);
std::string configDir();
void logNotLoaded(const std::string& className);
void logNoTableModule(const std::string& className);
void reportRepeatedKey(const std::string& fileName, const std::string& key);
const Config_LocaleText* currentLocale();

// The pieces of a load that do not depend on the row type, compiled once.
using BlockSink = std::function<void(const LineBlock& lines)>;
// Calls sink for every block of up to `blockLines` consecutive data lines of
// the table text, in file order.
void scanTableBlocks(std::string_view text, std::size_t blockLines, const BlockSink& sink);
// The rows that stand, in key order: indexes into the rows read, sorted by
// key; of equal keys the last row read stands and the others are logged
// (and noted as issues).
std::vector<std::size_t> standingRows(const std::vector<long long>& keys, LoadContext& ctx);
std::vector<std::size_t> standingRows(const std::vector<std::string_view>& keys, LoadContext& ctx);
void noteShortLine(LoadContext& ctx, int fields, int lastColumn);
// The table text to read: a last line without a line end that has fewer
// fields than the table reads and than the line above it (a file cut off in a
// row) is left out, and the log says so with the file, line and column; a
// whole last line stays.
std::string_view withoutCutLastLine(std::string_view text, int lastColumn, const LoadContext& ctx);

// Parses `text` with the schema into the sorted row map; repeated keys keep
// the later row and log (and are issues when issues are collected).
template <class Row>
typename TableStore<Row>::Map buildRows(const Schema<Row>& schema, std::string_view text, LoadContext& ctx) {
    using Key = typename Row::KeyType;
    using Map = typename TableStore<Row>::Map;
    // The rows and the elements of their lists, owned together: a row handed
    // out keeps the whole table alive. The rows of each block of lines are
    // made together, so that no row moves once made and the row count need
    // not be known beforehand.
    struct Block {
        ListStorage lists;
        std::vector<std::vector<Row>> chunks;
    };
    auto whole = std::make_shared<Block>();
    ctx.lists = &whole->lists;
    ctx.localeColumns.clear();
    std::vector<Row*> rows;
    int rowNumber = 0;
    // The lint collects issues line by line, in the order of the columns.
    // Otherwise blocks of 32 lines: the rows of a block, its fields and its
    // text then mostly stay in the first-level cache while its columns are
    // converted one after the other (a row of a wide table is about 1 KB).
    const std::size_t blockLines = ctx.issues != nullptr ? 1 : 32;
    scanTableBlocks(text, blockLines, [&](const LineBlock& lines) {
        if (ctx.issues != nullptr) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ctx.line = lines.lineNumber(i);
                if (lines.line(i).size() < schema.lastColumn())
                    noteShortLine(ctx, lines.line(i).size(), schema.lastColumn());
            }
        }
        ctx.textEnd = lines.textEnd();
        auto& chunk = whole->chunks.emplace_back(lines.size());
        schema.fill(chunk.data(), lines, ctx, rowNumber + 1);
        for (Row& row : chunk) rows.push_back(&row);
        rowNumber += static_cast<int>(lines.size());
    });
    if (!ctx.unreadableRows.empty()) {
        // The running numbers are noted in order, each once.
        std::size_t next = 0, kept = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (next < ctx.unreadableRows.size() && ctx.unreadableRows[next] == static_cast<int>(i) + 1) {
                ++next;
                continue;
            }
            rows[kept++] = rows[i];
        }
        rows.resize(kept);
        ctx.unreadableRows.clear();
    }
    std::vector<std::conditional_t<std::is_integral_v<Key>, long long, std::string_view>> keys;
    keys.reserve(rows.size());
    for (const Row* row : rows) keys.emplace_back(row->key);
    std::vector<typename Map::value_type> entries;
    const auto standing = standingRows(keys, ctx);
    entries.reserve(standing.size());
    for (std::size_t i : standing) entries.emplace_back(rows[i]->key, std::shared_ptr<const Row>(whole, rows[i]));
    ctx.lists = nullptr;
    ctx.textEnd = nullptr;
    ctx.localeColumns.clear();
    return Map(std::move(entries));
}

// A schema step that keeps the row's line of the file in `fileLine`, for
// derived lists that follow the file order rather than the key order.
template <class Row>
void keepLine(Row& row, const Fields&, const LoadContext& ctx) {
    row.fileLine = ctx.line;
}

// ---------------------------------------------------------------- [TableClass]

// The static side of a table class. A table class derives from
// TableClass<Self> (or TableClass<Self, std::string> for a text key),
// declares its fields and `static const Schema<Self>& schema()`, and may
// declare `struct Derived` (state derived from the rows: caches, maxima) and
// `static void afterLoad(const Map&, Derived&)`, run after every load on a
// fresh Derived. Its getters are one-line aliases of get / all / first.
template <class Self, class K = int>
class TableClass {
public:
    using KeyType = K;
    using Ptr = std::shared_ptr<const Self>;
    using Map = RowMap<K, Self>;

    K key{};

    // Loads the table from dir + file, replacing an earlier load. The loading
    // code is reached through the schema, so only the table's own source
    // (where its schema is made) compiles it; every other source that calls
    // a getter compiles a call.
    static void processData(const std::string& dir, const std::string& file, LoadIssues* issues = nullptr) {
        Self::schema().ops().processData(dir, file, issues);
    }
    // What processData runs.
    static void loadRows(const std::string& dir, const std::string& file, LoadIssues* issues) {
        auto* st = storeOrNull();
        if (st == nullptr) return;
        const auto& schema = Self::schema();
        LoadContext ctx;
        ctx.fileName = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string{};
        ctx.locale = currentLocale();
        ctx.issues = issues;
        const std::string text = readTableText(dir, file);
        st->dataList = buildRows(schema, withoutCutLastLine(text, schema.lastColumn(), ctx), ctx);
        st->fileName = std::move(ctx.fileName);
        st->derived = {};
        ++st->loads;
        if constexpr (requires { Self::afterLoad(*st->dataList, st->derived); })
            Self::afterLoad(*st->dataList, st->derived);
    }

    static bool isLoaded() {
        auto* st = storeOrNull();
        return st != nullptr && st->dataList.has_value();
    }
    static const std::string& fileName() {
        static const std::string none;
        auto* st = loaded();
        return st != nullptr ? st->fileName : none;
    }

    // The row of a key, or nothing.
    template <class Q = K>
    static Ptr get(const Q& k) {
        auto* st = loaded();
        return st != nullptr ? st->dataList->get(k) : nullptr;
    }
    // The row of the whole number a text holds (getters that convert with toint).
    static Ptr getConverted(std::string_view text)
        requires std::is_integral_v<K>
    {
        return get(static_cast<K>(toint(text)));
    }
    // The whole table; an empty map when it cannot be loaded.
    static const Map& all() {
        static const Map empty;
        auto* st = loaded();
        return st != nullptr ? *st->dataList : empty;
    }
    // The row of key 1 (single-row settings tables).
    static Ptr first()
        requires std::is_integral_v<K>
    {
        return get(K{1});
    }

    // Visits rows 1, 2, 3 ... up to the first key without a row; f(const Ptr&).
    template <class F>
    static void walkFromOne(F&& f)
        requires std::is_integral_v<K>
    {
        const auto& map = all();
        for (K k = 1;; ++k) {
            auto row = map.get(k);
            if (!row) return;
            f(row);
        }
    }
    // The first row of the walk from key 1 that `pred` accepts, or nothing.
    template <class P>
    static Ptr findFromOne(P&& pred)
        requires std::is_integral_v<K>
    {
        const auto& map = all();
        for (K k = 1;; ++k) {
            auto row = map.get(k);
            if (!row) return nullptr;
            if (pred(*row)) return row;
        }
    }
    // The number n of rows whose keys are exactly 1 ... n.
    static int keyRun()
        requires std::is_integral_v<K>
    {
        int n = 0;
        walkFromOne([&](const Ptr&) { ++n; });
        return n;
    }
    // Visits every row once, in key order; f(const Ptr&).
    template <class F>
    static void forEachRow(F&& f) {
        for (const auto& entry : all()) f(entry.second);
    }

    // The derived state, after loading the table.
    static const auto& derived() {
        static const typename DerivedOf<Self>::type none{};
        auto* st = loaded();
        return st != nullptr ? st->derived : none;
    }
    // Caches that a query builds on first use live in Derived too.
    static auto* mutableDerived() {
        auto* st = loaded();
        return st != nullptr ? &st->derived : static_cast<typename DerivedOf<Self>::type*>(nullptr);
    }
    // The derived state without loading the table (lists that queries keep).
    static auto* derivedNoLoad() {
        auto* st = storeOrNull();
        return st != nullptr ? &st->derived : static_cast<typename DerivedOf<Self>::type*>(nullptr);
    }

private:
    static TableStore<Self>* storeOrNull() {
        // Several areas' screen and reply worlds hold no table module yet:
        // their lookups find nothing.
        auto* tables = DataTables::find();
        if (tables == nullptr) {
            logNoTableModule(Self::schema().className());
            return nullptr;
        }
        return &tables->template store<Self>();
    }
    // The store, loaded on first use unless the table loads only on request.
    static TableStore<Self>* loaded() {
        auto* st = storeOrNull();
        if (st == nullptr) return nullptr;
        if (!st->dataList) {
            if (!Self::schema().lazy()) {
                logNotLoaded(Self::schema().className());
                return nullptr;
            }
            processData(configDir(), Self::schema().file());
        }
        return st->dataList ? st : nullptr;
    }
};

template <class Row>
TableOps Schema<Row>::makeOps() {
    TableOps ops;
    ops.processData = [](const std::string& dir, const std::string& file, LoadIssues* issues) {
        Row::loadRows(dir, file, issues);
    };
    ops.isLoaded = [] { return Row::isLoaded(); };
    ops.rowCount = [] { return Row::isLoaded() ? Row::all().size() : std::size_t{0}; };
    ops.hasKey = [](long long k) {
        if (const auto& by = Row::schema().referencedBy()) {
            for (const auto& entry : Row::all())
                if (by(*entry.second) == k) return true;
            return false;
        }
        if constexpr (std::is_integral_v<typename Row::KeyType>)
            return Row::isLoaded() && Row::all().contains(static_cast<typename Row::KeyType>(k));
        else
            return false;
    };
    ops.refs = [](const TableOps::OnRef& onRef) {
        if (!Row::isLoaded()) return;
        struct Sink : RefSink {
            const TableOps::OnRef* on = nullptr;
            std::string rowKey;
            void ref(const std::string& field, const std::string& target, long long id) override {
                if (id > 0) (*on)(rowKey, field, target, id);
            }
        } sink;
        sink.on = &onRef;
        for (const auto& [k, row] : Row::all()) {
            if constexpr (std::is_arithmetic_v<typename Row::KeyType>) sink.rowKey = std::to_string(k);
            else sink.rowKey = std::string(k);
            Row::schema().refsOf(*row, sink);
        }
    };
    return ops;
}

}  // namespace kh::library
