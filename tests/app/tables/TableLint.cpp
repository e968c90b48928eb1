/*
 * Parses a table's text into keyed rows and a rules text into rules, then tests one against the
 * other and returns each finding as a sentence. The rules read cells by 1-based column number
 * through a helper that yields an empty cell where a row is short, so no branch has to handle that
 * itself. Localised texts must be put into the cells before the searches for repeats and
 * placeholders, which take the cells as they stand. A rule's kind selects a branch by name, so a
 * new kind needs both a branch and an entry in the word-count map.
 */
#include "TableLint.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace kh::test::lint {

namespace {

// Empty pieces are kept, so the count is the number of separators plus one: "a,,b" gives "a", "",
// "b", and an empty text gives one empty piece. Column positions depend on this, as an empty
// header name still takes its place.
std::vector<std::string> splitOn(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find(sep, at);
        out.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return out;
        // When the separator is the last character, at equals the text's size; find and substr
        // both accept that and the final piece is empty.
        at = end + 1;
    }
}

// The whole text has to be one integer: "12a", "1.5", an empty text and a value too large for long
// long all give nullopt.
std::optional<long long> whole(std::string_view t) {
    if (t.empty()) return std::nullopt;
    long long v = 0;
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    const char* b = t.data() + (t.front() == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(b, t.data() + t.size(), v);
    if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<double> number(std::string_view t) {
    if (t.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Stopping before the end means something follows the number, so "5%" is refused and not read
    // as 5.
    if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return v;
}

// The pieces of a cell: a list's texts, or the text itself (none when empty).
std::vector<std::string> pieces(const ConfigField& f) {
    if (const auto* list = std::get_if<ConfigList>(&f)) return *list;
    const auto& t = std::get<std::string>(f);
    // An empty cell counts as no pieces, which is why rules that loop over pieces pass it, while a
    // length rule sees a length of 0.
    if (t.empty()) return {};
    return {t};
}

// Columns count from 1, and RawTable::column gives 0 for an unknown name, so that 0 ends up at the
// empty field too. The field is static because the function returns a reference, which must
// outlive the call.
const ConfigField& fieldOf(const RawTable::Row& row, int column) {
    static const ConfigField kEmpty = std::string{};
    if (column < 1 || static_cast<std::size_t>(column) > row.cells.size()) return kEmpty;
    return row.cells[static_cast<std::size_t>(column - 1)];
}

// Words the findings for one table and rule. It holds references and appends straight to the
// caller's vector, so it must not outlive any of the three.
struct Where {
    const RawTable& table;
    const Rule& rule;
    std::vector<std::string>& out;
    void at(const RawTable::Row& row, const std::string& what) const {
        out.push_back(table.file + " row " + row.key + " column " + rule.column + ": " + what);
    }
    // For a finding about the column as a whole, where there is no row to name.
    void table_(const std::string& what) const { out.push_back(table.file + " column " + rule.column + ": " + what); }
};

bool validDate(long long y, long long m, long long d) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it is used as an index into kDays. Years outside 2000 to 2100
    // count as no date.
    if (y < 2000 || y > 2100 || m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // kDays gives February 29 days and this takes one off outside leap years: 2000 is a leap year,
    // 2100 is not, so 2100|2|29 is refused.
    const long long days = m == 2 && !leap ? 28 : kDays[m - 1];
    return d <= days;
}

// A date cell as one comparable number (yyyymmdd), or a plain number.
std::optional<double> ordered(const ConfigField& f) {
    const auto p = pieces(f);
    if (p.size() == 3) {
        auto y = whole(p[0]), m = whole(p[1]), d = whole(p[2]);
        // Month and day take two decimal places each, so comparing the numbers compares the dates:
        // 2026|2|28 becomes 20260228, below 20260301.
        if (y && m && d) return static_cast<double>(*y * 10000 + *m * 100 + *d);
    }
    if (p.size() == 1) return number(p[0]);
    return std::nullopt;
}

// The value of the optional grouping column, which is found at a different word for each kind of
// rule: the first for rising and increasing, the second for sum. Without that word each row gives
// the same empty text, so the whole table forms one group.
std::string groupOf(const RawTable& t, const RawTable::Row& row, const Rule& r, std::size_t wordAt) {
    if (r.words.size() <= wordAt) return {};
    return t.cell(row, t.column(r.words[wordAt]));
}

}  // namespace

RawTable RawTable::read(std::string file, std::string_view text, int keyColumn) {
    RawTable t;
    t.file = std::move(file);
    t.keyColumn = keyColumn;
    // Declared outside the call because the view that comes back may refer to it, and text is read
    // until the end of the function.
    std::string storage;
    text = withoutCarriageReturns(text, storage);
    t.names = splitOn(text.substr(0, text.find('\n')), '\t');
    // Counts the parsed rows from 1, not the file's lines, and becomes the key when keyColumn is
    // 0.
    int place = 0;
    for (auto& cells : parseConfigTable(text)) {
        ++place;
        Row row;
        row.cells = std::move(cells);
        // The cells have to be moved into the row first, as fieldOf reads the key from them.
        row.key = keyColumn == 0 ? std::to_string(place) : fieldText(fieldOf(row, keyColumn));
        t.rows.push_back(std::move(row));
    }
    return t;
}

int RawTable::column(const std::string& name) const {
    // With a repeated header name the first column wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i + 1);
    return 0;
}

std::string RawTable::cell(const Row& row, int column) const { return fieldText(fieldOf(row, column)); }

// The result points into rows, so it is valid only until rows is changed or the table is gone.
std::vector<const RawTable::Row*> RawTable::inKeyOrder() const {
    std::vector<const Row*> out;
    for (const auto& r : rows) out.push_back(&r);
    // Two numeric keys compare by value, so 9 comes before 10, where text order would put 10
    // first. The sort is stable: rows with equal keys stay in the file's order.
    std::stable_sort(out.begin(), out.end(), [](const Row* a, const Row* b) {
        const auto x = number(a->key), y = number(b->key);
        if (x && y) return *x < *y;
        return a->key < b->key;
    });
    return out;
}

void RawTable::localise(const std::vector<int>& columns, const std::function<std::string(const std::string&)>& text) {
    const std::string stem = file.substr(0, file.rfind(".txt"));
    for (auto& row : rows)
        for (int c : columns) {
            if (c < 1) continue;
            // A row whose line ended early is widened with empty cells, since the assignment below
            // writes at index c - 1.
            if (row.cells.size() < static_cast<std::size_t>(c)) row.cells.resize(static_cast<std::size_t>(c), std::string{});
            // In guildBossInfo.txt the text for column 2 of the row with id 1 is asked for as
            // "Config_guildBossInfo_1_1". The id is column 1's text whatever the key column is.
            row.cells[static_cast<std::size_t>(c - 1)] =
                text("Config_" + stem + "_" + std::to_string(c - 1) + "_" + fieldText(fieldOf(row, 1)));
        }
}

std::vector<Rule> readRules(std::string_view text, std::vector<std::string>& problems) {
    // The fewest and the most words each kind takes after its name. Only the count is tested here;
    // what the words mean is left to check.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> kWords = {
        {"ref", {1, 2}},   {"drop", {1, 1}}, {"drops", {0, 0}},      {"range", {2, 2}}, {"in", {1, 1}},
        {"len", {1, 2}},   {"date", {0, 0}}, {"clock", {0, 1}},      {"text", {0, 0}},  {"run", {0, 0}},
        {"rising", {0, 1}}, {"increasing", {0, 1}}, {"sum", {1, 2}}, {"after", {1, 1}}, {"cycle", {1, 1}}, {"unique", {0, 0}}, {"texts", {0, 0}}, {"image", {0, 0}}};
    std::vector<Rule> out;
    int n = 0;
    for (const auto& line : splitOn(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // line's place in the text.
        ++n;
        if (line.empty() || line[0] == '#') continue;
        auto fields = splitOn(line, '\t');
        if (fields.size() < 3) {
            problems.push_back("rules line " + std::to_string(n) + ": not file, column, rule");
            continue;
        }
        std::istringstream words(fields[2]);
        Rule r{fields[0], fields[1], {}, {}, n};
        // The third field is split at whitespace into the kind and its words, so no word can hold
        // a space. An empty field leaves the kind empty, which the map does not know.
        words >> r.kind;
        for (std::string w; words >> w;) r.words.push_back(w);
        const auto known = kWords.find(r.kind);
        // The map's end is tested first, as the other two conditions read the entry.
        if (known == kWords.end() || r.words.size() < known->second.first || r.words.size() > known->second.second) {
            problems.push_back("rules line " + std::to_string(n) + ": no rule \"" + fields[2] + "\"");
            continue;
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<std::string> sameRows(const RawTable& t, const std::vector<int>& ignored) {
    std::vector<std::string> out;
    std::map<std::string, std::string> seen;  // the row's cells but its key -> the first row's key
    for (const auto& row : t.rows) {
        std::string rest;
        // Each compared cell is followed by a tab, which keeps "1", "23" apart from "12", "3".
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            if (static_cast<int>(c + 1) != t.keyColumn &&
                std::find(ignored.begin(), ignored.end(), static_cast<int>(c + 1)) == ignored.end())
                rest += fieldText(row.cells[c]) + '\t';
        while (rest.size() >= 2 && rest[rest.size() - 2] == '\t') rest.pop_back();  // trailing empty cells
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first row and not against the second.
        auto [it, fresh] = seen.emplace(rest, row.key);
        if (!fresh)
            out.push_back(t.file + " row " + row.key + ": the same as row " + it->second + " apart from its " +
                          (t.keyColumn == 0 ? std::string("place") : t.names.at(static_cast<std::size_t>(t.keyColumn - 1))) +
                          (ignored.empty() ? "" : " and its texts"));
    }
    return out;
}

std::vector<std::string> placeholderTexts(const RawTable& t, const std::vector<int>& columns) {
    std::vector<std::string> out;
    for (const auto& row : t.rows)
        for (std::size_t c = 1; c <= row.cells.size(); ++c) {
            // Looks at pieces and not at the joined text, so the list "|1|a" is caught, while
            // "icon_gun" is not, as a piece has to equal "a" exactly.
            const auto p = pieces(row.cells[c - 1]);
            if (std::find(columns.begin(), columns.end(), static_cast<int>(c)) == columns.end() &&
                std::find(p.begin(), p.end(), "a") != p.end())
                out.push_back(t.file + " row " + row.key + " column " + t.names.at(c - 1) + ": \"" + t.cell(row, static_cast<int>(c)) +
                              "\" stands in for a value of its own");
        }
    for (const auto& row : t.rows)
        for (int c : columns) {
            const auto text = t.cell(row, c);
            const std::string id = fieldText(fieldOf(row, 1));
            const bool about = text.rfind("About this ", 0) == 0;
            // The length test comes first so that the two subtractions cannot go below zero. The
            // space keeps longer numbers out: in row 1 "Guild Boss 1" matches, but "Guild Boss 11"
            // has a 1 before its last digit and does not.
            const bool numbered = text.size() > id.size() + 1 && text.compare(text.size() - id.size(), id.size(), id) == 0 &&
                                  text[text.size() - id.size() - 1] == ' ';
            if (about || numbered)
                out.push_back(t.file + " row " + row.key + " column " + t.names.at(static_cast<std::size_t>(c - 1)) + ": \"" +
                              text + "\" stands in for a text of its own");
        }
    return out;
}

// Applies the rule to the table it is given without comparing r.file with the table's name, so
// pairing them is up to the caller. An empty result means that the rule holds.
std::vector<std::string> check(const RawTable& t, const Rule& r, const HasKey& hasKey, const DropTable& dropTable) {
    std::vector<std::string> out;
    const Where where{t, r, out};
    // Has to come before the column lookup, because such a rule names "*" as its column and would
    // be reported as missing from the header.
    if (r.kind == "texts") return out;  // a table's kind, which sameRows is told of
    const int col = t.column(r.column);
    if (col == 0) {
        where.table_("no such column in the header (rules line " + std::to_string(r.line) + ")");
        return out;
    }
    auto refersTo = [&](const RawTable::Row& row, const std::string& cls, long long id) {
        // An id of 0 or below stands for no reference.
        if (id <= 0) return;
        // The answer has three states: no value when the class has no rows at all, false when only
        // this row is missing, true when it is there.
        const auto has = hasKey(cls, id);
        if (!has) where.at(row, "refers to " + cls + ", which ships no rows");
        else if (!*has) where.at(row, std::to_string(id) + " is no row of " + cls);
    };
    // The rules about sequence and totals walk this order; the others walk t.rows, so their
    // findings come in the file's order.
    auto rowsInOrder = t.inKeyOrder();

    if (r.kind == "ref") {
        std::size_t from = 1, step = 1;
        if (r.words.size() == 2) {
            // K/N is 1-based: with 2/2 the list |3|5001|4|5002 is read at indexes 1 and 3, giving
            // 5001 and 5002 and passing over 3 and 4. Without the word each piece is checked.
            const auto kn = splitOn(r.words[1], '/');
            from = static_cast<std::size_t>(whole(kn.at(0)).value_or(1));
            step = static_cast<std::size_t>(whole(kn.size() > 1 ? kn[1] : "1").value_or(1));
        }
        for (const auto& row : t.rows) {
            const auto p = pieces(fieldOf(row, col));
            for (std::size_t i = from - 1; i < p.size(); i += step) {
                const auto id = whole(p[i]);
                if (!id) where.at(row, "\"" + p[i] + "\" is no row id");
                else refersTo(row, r.words[0], *id);
            }
        }
    } else if (r.kind == "drop") {
        const int typeCol = t.column(r.words[0]);
        for (const auto& row : t.rows) {
            const auto type = whole(t.cell(row, typeCol));
            const auto id = whole(t.cell(row, col));
            if (!type || !id) {
                where.at(row, "no drop type and id (" + r.words[0] + " \"" + t.cell(row, typeCol) + "\", id \"" +
                                  t.cell(row, col) + "\")");
                continue;
            }
            const auto cls = dropTable(static_cast<int>(*type));
            // An empty class means that the type has no table, so there is nothing to look the id
            // up in and any whole number passes.
            if (!cls.empty()) refersTo(row, cls, *id);
        }
    } else if (r.kind == "drops") {
        for (const auto& row : t.rows) {
            const auto p = pieces(fieldOf(row, col));
            // An empty cell has no pieces and passes as a list without drops. Past this test i + 1
            // and i + 2 stay inside the list.
            if (p.size() % 3 != 0) {
                where.at(row, "\"" + t.cell(row, col) + "\" is no list of type, id and count");
                continue;
            }
            for (std::size_t i = 0; i < p.size(); i += 3) {
                const auto type = whole(p[i]), id = whole(p[i + 1]), count = whole(p[i + 2]);
                if (!type || !id || !count || *count <= 0) {
                    where.at(row, "the drop \"" + p[i] + "|" + p[i + 1] + "|" + p[i + 2] + "\" is no type, id and count");
                    continue;
                }
                const auto cls = dropTable(static_cast<int>(*type));
                if (!cls.empty()) refersTo(row, cls, *id);
            }
        }
    } else if (r.kind == "range") {
        const auto lo = number(r.words[0]), hi = number(r.words[1]);
        for (const auto& row : t.rows)
            for (const auto& p : pieces(fieldOf(row, col))) {
                const auto v = number(p);
                // Both ends belong to the range, and a piece that is not a number is reported with
                // the same message as one outside it.
                if (!v || *v < *lo || *v > *hi) where.at(row, "\"" + p + "\" is outside " + r.words[0] + " to " + r.words[1]);
            }
    } else if (r.kind == "in") {
        // Empty pieces are kept, so "1," allows 1 and an empty cell, whereas "1,3" reports an
        // empty one. The cell is compared as text: "01" is not "1".
        const auto allowed = splitOn(r.words[0], ',');
        for (const auto& row : t.rows) {
            const auto v = t.cell(row, col);
            if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
                where.at(row, "\"" + v + "\" is none of " + r.words[0]);
        }
    } else if (r.kind == "len") {
        const auto lo = whole(r.words[0]).value_or(0);
        // Without HI the length has to be exactly LO.
        const auto hi = r.words.size() > 1 ? whole(r.words[1]).value_or(lo) : lo;
        for (const auto& row : t.rows) {
            const auto n = static_cast<long long>(pieces(fieldOf(row, col)).size());
            if (n < lo || n > hi)
                where.at(row, "a list of " + std::to_string(n) + " where its screen shows " + r.words[0] +
                                  (hi != lo ? " to " + std::to_string(hi) : ""));
        }
    } else if (r.kind == "date" || r.kind == "clock") {
        for (const auto& row : t.rows) {
            const auto p = pieces(fieldOf(row, col));
            bool ok = false;
            if (r.kind == "date" && p.size() == 3) {
                const auto y = whole(p[0]), m = whole(p[1]), d = whole(p[2]);
                ok = y && m && d && validDate(*y, *m, *d);
            } else if (r.kind == "clock" && p.size() == 2) {
                const auto h = whole(p[0]), m = whole(p[1]);
                // N counts the characters of the minute alone: with 2, 20|00 passes and 20|5 does
                // not, although both are times of day.
                const bool digits = r.words.empty() || p[1].size() == static_cast<std::size_t>(whole(r.words[0]).value_or(0));
                ok = h && m && *h >= 0 && *h <= 23 && *m >= 0 && *m <= 59 && digits;
            }
            if (!ok) where.at(row, "\"" + t.cell(row, col) + "\" is no " + (r.kind == "date" ? "year|month|day" : "hour|minute"));
        }
    } else if (r.kind == "text") {
        for (const auto& row : t.rows)
            if (t.cell(row, col).empty()) where.at(row, "empty");
    } else if (r.kind == "image") {
        // A picture's file name, as the screens load it: a name without its
        // kind finds no picture, and its button stands without a size.
        for (const auto& row : t.rows) {
            const auto v = t.cell(row, col);
            // The endings are compared by case, so "a.PNG" is reported.
            if (!v.empty() && !v.ends_with(".png") && !v.ends_with(".jpg")) where.at(row, "\"" + v + "\" names no picture file");
        }
    } else if (r.kind == "unique") {
        std::map<std::string, std::string> seen;  // text -> the first row's key
        for (const auto& row : t.rows) {
            const auto v = t.cell(row, col);
            // Empty cells are not held against each other; the text rule is the one that asks for
            // a filled cell.
            if (v.empty()) continue;
            auto [it, fresh] = seen.emplace(v, row.key);
            if (!fresh) where.at(row, "\"" + v + "\" is row " + it->second + "'s too");
        }
    } else if (r.kind == "run") {
        long long expect = 1;
        for (const auto* row : rowsInOrder) {
            const auto k = whole(t.cell(*row, col));
            if (!k || *k != expect) {
                where.at(*row, "the keys run 1, 2, 3 ... and this one should be " + std::to_string(expect));
                // Stops at the first break, since each later key would be off as well. Keys 1, 2,
                // 4 give one finding at row 4, where 3 was due; a repeated key breaks the run in
                // the same way.
                break;
            }
            ++expect;
        }
    } else if (r.kind == "rising" || r.kind == "increasing") {
        const bool strict = r.kind == "increasing";
        std::map<std::string, std::pair<double, const RawTable::Row*>> last;  // group -> value, row
        for (const auto* row : rowsInOrder) {
            // A list rises by its first number.
            auto v = ordered(fieldOf(*row, col));
            // Gets here for a list that is neither a date nor a single piece. A list of three
            // whole numbers has already been compared as year, month and day.
            if (!v) {
                const auto p = pieces(fieldOf(*row, col));
                if (!p.empty()) v = number(p.front());
            }
            if (!v) continue;
            const auto g = groupOf(t, *row, r, 0);
            auto it = last.find(g);
            if (it != last.end() && (strict ? *v <= it->second.first : *v < it->second.first))
                where.at(*row, t.cell(*row, col) + (strict ? " does not rise above " : " falls below ") + "row " +
                                   it->second.second->key + "'s " + t.cell(*it->second.second, col));
            // Stored after a fall too, so each row is compared with the one before it in its
            // group: 100, 200, 150, 160 gives one finding, at 150. Rows without a number were
            // skipped above and leave the entry as it was.
            last[g] = {*v, row};
        }
    } else if (r.kind == "sum") {
        const auto want = number(r.words[0]).value_or(0);
        std::map<std::string, std::pair<double, const RawTable::Row*>> total;  // group -> sum, its last row
        for (const auto* row : rowsInOrder) {
            // A group seen for the first time starts with a sum of 0. Groups come only from rows,
            // so a table without rows has no total to miss.
            auto& [sum, at] = total[groupOf(t, *row, r, 1)];
            for (const auto& p : pieces(fieldOf(*row, col))) sum += number(p).value_or(0);
            // Ends up as the group's last row in key order, which is where a wrong total is
            // reported.
            at = row;
        }
        for (const auto& [g, entry] : total)
            if (entry.first != want) {
                std::ostringstream s;
                s << "adds up to " << entry.first << ", not " << r.words[0];
                if (r.words.size() > 1) s << " (the rows of " << r.words[1] << " " << g << ")";
                where.at(*entry.second, s.str());
            }
    } else if (r.kind == "after") {
        const int other = t.column(r.words[0]);
        for (const auto& row : t.rows) {
            const auto a = ordered(fieldOf(row, col)), b = ordered(fieldOf(row, other));
            // Equal values pass, and a row where either cell has no comparable value is left out.
            if (a && b && *a < *b) where.at(row, t.cell(row, col) + " is before " + r.words[0] + " " + t.cell(row, other));
        }
    } else if (r.kind == "cycle") {
        const int other = t.column(r.words[0]);
        // Empty until a row has been read, so the first pair may start at any number.
        std::optional<long long> next;
        for (const auto* row : rowsInOrder) {
            const auto a = whole(t.cell(*row, col)), b = whole(t.cell(*row, other));
            if (!a || !b) continue;
            if (*b < *a) where.at(*row, t.cell(*row, col) + " ends before it starts (" + r.words[0] + " " + t.cell(*row, other) + ")");
            if (next && *a != *next)
                where.at(*row, t.cell(*row, col) + " does not follow the last row's " + r.words[0] + " (" +
                                   std::to_string(*next - 1) + ")");
            // Pairs 1-3 and 5-9: after the first, next is 4, so the 5 is reported against the
            // earlier end, printed as next - 1 = 3. Rows without two whole numbers do not move it.
            next = *b + 1;
        }
    }
    return out;
}

}  // namespace kh::test::lint
