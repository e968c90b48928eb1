#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "TableWorld.h"
#include "app/tables/TableRegistry.h"

using namespace kh;
using namespace kh::library;
using kh::test::TableWorld;

namespace {

// One field of each conversion.
class Probe : public TableClass<Probe> {
public:
    int id = 0;
    long long big = 0;
    double num = 0;
    std::optional<double> maybe;
    std::string text;
    std::optional<std::string> opt;
    ConfigField raw;
    std::vector<std::string> words;
    std::vector<int> ints;
    std::vector<double> nums;
    // The same lists kept in the table's storage.
    List<std::string> wordList;
    List<int> intList;
    List<long long> bigList;
    List<double> numList;
    std::string title;
    bool on = false;
    bool yes = false;

    static const Schema<Probe>& schema() {
        using T = Probe;
        static const auto s = Schema<T>("Probe", "probe.txt")
                                  .col(1, &T::id)
                                  .col(2, &T::big)
                                  .col(3, &T::num)
                                  .col(4, &T::maybe)
                                  .col(5, &T::text)
                                  .col(6, &T::opt)
                                  .col(7, &T::raw)
                                  .col(8, &T::words)
                                  .col(9, &T::ints)
                                  .col(10, &T::nums)
                                  .col(8, &T::wordList)
                                  .col(9, &T::intList)
                                  .col(9, &T::bigList)
                                  .col(10, &T::numList)
                                  .localised(11, &T::title)
                                  .col(12, &T::on)
                                  .flag(13, &T::yes, [](const Field& f) { return f.text == "Y"; });
        return s;
    }
};

class TextKeyed : public TableClass<TextKeyed, std::string> {
public:
    std::string v;
    static const Schema<TextKeyed>& schema() {
        static const auto s = Schema<TextKeyed>("TextKeyed", "textKeyed.txt").col(2, &TextKeyed::v);
        return s;
    }
};

class Numbered : public TableClass<Numbered> {
public:
    int level = 0;
    static const Schema<Numbered>& schema() {
        static const auto s = Schema<Numbered>("Numbered", "numbered.txt").keyRowNumber().col(1, &Numbered::level);
        return s;
    }
};

class ByLevel : public TableClass<ByLevel> {
public:
    int id = 0, level = 0;
    static const Schema<ByLevel>& schema() {
        static const auto s =
            Schema<ByLevel>("ByLevel", "byLevel.txt").col(1, &ByLevel::id).col(2, &ByLevel::level).keyColumn(2);
        return s;
    }
};

class OnRequest : public TableClass<OnRequest> {
public:
    static const Schema<OnRequest>& schema() {
        static const auto s = Schema<OnRequest>("OnRequest", "onRequest.txt").noLazyLoad();
        return s;
    }
};

// A table with derived state: the largest value, recomputed on every load.
class WithMax : public TableClass<WithMax> {
public:
    int v = 0;
    struct Derived {
        int maxV = 0;
        int rowsSeen = 0;
    };
    static void afterLoad(const Map& rows, Derived& d) {
        for (const auto& [k, row] : rows) {
            d.maxV = std::max(d.maxV, row->v);
            ++d.rowsSeen;
        }
    }
    static const Schema<WithMax>& schema() {
        static const auto s = Schema<WithMax>("WithMax", "withMax.txt").col(2, &WithMax::v);
        return s;
    }
};

}  // namespace

TEST(TableEngine, ConvertsEachColumnByItsFieldType) {
    TableWorld w;
    w.file("probe.txt",
           "7\t9000000000\t2.5\t1.25\tplain\there\t|a|b\t|x||y\t|3|-4|abc\t|1.5|q\tcell\t1\tY\n"
           "8\tabc\t\t\t|raw|list\t\tflat\tone\t5\t2\t\t0\tN\n"
           "9\n");
    w.text("Config_probe_10_7", "Seven");

    auto a = Probe::get(7);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->big, 9000000000LL);
    EXPECT_DOUBLE_EQ(a->num, 2.5);
    EXPECT_EQ(a->maybe, 1.25);
    EXPECT_EQ(a->text, "plain");
    EXPECT_EQ(a->opt, "here");
    EXPECT_EQ(a->raw, ConfigField(ConfigList{"a", "b"}));
    EXPECT_EQ(a->words, (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(a->ints, (std::vector<int>{3, -4, 0}));
    EXPECT_EQ(a->nums, (std::vector<double>{1.5, 0}));
    for (const auto* row : {a.get(), Probe::get(8).get(), Probe::get(9).get()}) {
        EXPECT_EQ(row->wordList, row->words) << "a kept list reads as its own list does, row " << row->id;
        EXPECT_EQ(row->intList, row->ints) << row->id;
        EXPECT_EQ(row->bigList, std::vector<long long>(row->ints.begin(), row->ints.end())) << row->id;
        EXPECT_EQ(row->numList, row->nums) << row->id;
    }
    EXPECT_EQ(a->title, "Seven");
    EXPECT_TRUE(a->on);
    EXPECT_TRUE(a->yes);

    auto b = Probe::get(8);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->big, 0) << "non-numeric integer cell";
    EXPECT_EQ(b->num, 0) << "empty number cell";
    EXPECT_EQ(b->maybe, std::nullopt) << "empty number-or-none cell";
    EXPECT_EQ(b->text, "|raw|list") << "a text column keeps a list's raw text";
    EXPECT_EQ(b->opt, "") << "an empty cell is the empty text";
    EXPECT_EQ(b->raw, ConfigField(std::string("flat"))) << "3|5 without a leading bar stays one text";
    EXPECT_EQ(b->words, (std::vector<std::string>{"one"})) << "a single text reads as a list of one";
    EXPECT_EQ(b->ints, (std::vector<int>{5}));
    EXPECT_EQ(b->title, "Config_probe_10_8") << "a missing translation reads its own key";
    EXPECT_FALSE(b->on);
    EXPECT_FALSE(b->yes);

    auto c = Probe::get(9);
    ASSERT_TRUE(c) << "a short line still gives a row";
    EXPECT_EQ(c->opt, std::nullopt) << "an absent cell is none";
    EXPECT_TRUE(c->ints.empty());
    EXPECT_EQ(c->title, "Config_probe_10_9") << "localised columns are looked up on short lines too";
}

TEST(TableEngine, Toint) {
    const std::vector<std::pair<const char*, long long>> cases = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {"", 0}, {"abc", 0}, {"12abc", 0}, {"7.9", 7}, {"-7.9", -7},
        {"1e3", 1000}, {" 5", 5}, {"0x10", 16}, {"-", 0}, {"99999999999999999999", 0}, {"123456789012", 123456789012},
        // Nineteen digits: read exactly while they fit, 0 past the range.
        {"9223372036854775807", 9223372036854775807LL}, {"-9223372036854775807", -9223372036854775807LL},
        {"9999999999999999999", 0}};
    for (const auto& [text, want] : cases) EXPECT_EQ(library::toint(std::string_view(text)), want) << text;
    EXPECT_EQ(library::toint(Field{"|5", true}), 0) << "a list reads 0";
}

// Cells are read eight bytes at a time where the bytes lie inside the text:
// numbers on either side of 8 and 16 digits, signs and decimal points at
// every end, list pieces of every kind, and each cell once inside the file
// and once as the very end of the text (a last line without a line feed),
// where the bytes after it are not there to be read. The byte-wise toint and
// tonumber are the reference.
TEST(TableEngine, CellsReadByWordsAgreeWithTheByteRules) {
    // The row of id 7 with `cell` in `column` (the other cells empty), read
    // from the middle of a file and from its very end.
    auto rowsWith = [](int column, const std::string& cell) {
        std::string line = "7";
        for (int c = 2; c <= column; ++c) line += "\t" + std::string(c == column ? cell : "");
        std::vector<Probe> rows;
        for (const std::string& rest : {line + "\n8\n", "8\n" + line}) {
            TableWorld w;
            w.file("probe.txt", rest);
            auto row = Probe::get(7);
            if (row) rows.push_back(*row);
        }
        return rows;
    };
    // Each case's cell, in both places, gives what `expect` wants of the row.
    auto check = [&](int column, const auto& cases, auto&& expect) {
        for (const auto& [cell, want] : cases) {
            const auto rows = rowsWith(column, cell);
            ASSERT_EQ(rows.size(), 2u) << cell;
            for (const auto& row : rows) expect(row, cell, want);
        }
    };
    const std::vector<std::pair<std::string, long long>> wholes = {
        {"12345678", 12345678}, {"-12345678", -12345678}, {"+12345678", 12345678}, {"00000001", 1},
        {"1234567", 1234567}, {"123456789", 123456789}, {"1234567890123456", 1234567890123456},
        {"-9999999999999999", -9999999999999999}, {"12345678901234567", 12345678901234567},
        {"1234567a", 0}, {"123456789012345a", 0}, {"1234567.5", 1234567}, {"-", 0}, {"7", 7}, {"|5", 0}};
    check(2, wholes, [](const Probe& row, const std::string& cell, long long want) {
        EXPECT_EQ(row.big, want) << cell;
        EXPECT_EQ(row.big, toint(std::string_view(cell))) << cell;
    });
    const std::vector<std::pair<std::string, std::optional<double>>> numbers = {
        {"1234.567", 1234.567}, {"-1234.56", -1234.56}, {"12345678", 12345678.0}, {"1234567.5", 1234567.5},
        {".5", 0.5}, {"5.", 5.0}, {"-.5", -0.5}, {"0.1", 0.1}, {"-0", -0.0}, {"1.2.3", std::nullopt},
        {".", std::nullopt}, {"-", std::nullopt}, {"1e3", 1000.0}, {"12a4", std::nullopt}, {"|1.5", std::nullopt}};
    check(4, numbers, [](const Probe& row, const std::string& cell, std::optional<double> want) {
        EXPECT_EQ(row.maybe, want) << cell;
        EXPECT_EQ(row.maybe, tonumber(std::string_view(cell))) << cell;
        if (cell == "-0") {
            EXPECT_TRUE(std::signbit(row.maybe.value_or(1))) << "the sign of -0 is kept";
        }
    });
    const std::vector<std::pair<std::string, std::vector<long long>>> wholeLists = {
        {"|12345678|-1||123456789", {12345678, -1, 0, 123456789}},
        {"|1234567890123456|-12345678", {1234567890123456, -12345678}},
        {"|1|", {1, 0}}, {"|-", {0}}, {"|", {0}}, {"|+3|4x|5", {3, 0, 5}}, {"|7.9|0x10", {7, 16}}, {"42", {42}}};
    check(9, wholeLists, [](const Probe& row, const std::string& cell, const std::vector<long long>& want) {
        EXPECT_EQ(row.bigList, want) << cell;
        EXPECT_EQ(row.intList, row.ints) << cell;
    });
    const std::vector<std::pair<std::string, std::vector<double>>> numberLists = {
        {"|1.5|.5|5.|-2.25|x", {1.5, 0.5, 5.0, -2.25, 0}}, {"|1234.567|12345678|1234567.5", {1234.567, 12345678, 1234567.5}},
        {"|.|-|1..2|", {0, 0, 0, 0}}, {"|-0.25", {-0.25}}, {"2.5", {2.5}}};
    check(10, numberLists, [](const Probe& row, const std::string& cell, const std::vector<double>& want) {
        EXPECT_EQ(row.numList, want) << cell;
        EXPECT_EQ(row.nums, want) << cell;
    });
    const std::string longPiece(40, 'b');
    const std::vector<std::pair<std::string, std::vector<std::string>>> textLists = {
        {"|a||" + longPiece + "|", {"a", "", longPiece, ""}}, {"|12345678|x", {"12345678", "x"}}, {"one", {"one"}}};
    check(8, textLists, [](const Probe& row, const std::string& cell, const std::vector<std::string>& want) {
        EXPECT_EQ(row.wordList, want) << cell;
        EXPECT_EQ(row.words, want) << cell;
    });
}

// The scanner takes the separators of 64 bytes at a time: lines of every
// width put tabs and line feeds at every place of a run and on its edges.
TEST(TableEngine, SeparatorsOnEveryPlaceOfARun) {
    std::string rows;
    for (int width = 0; width < 140; ++width)
        rows += std::to_string(width + 1) + "\t" + std::to_string(width) + "\t\t\t" + std::string(width, 'x') + "\n";
    rows += "999\t5\t\t\tlast";
    TableWorld w;
    w.file("probe.txt", rows);
    ASSERT_EQ(Probe::all().size(), 141u);
    for (int width = 0; width < 140; ++width) {
        auto row = Probe::get(width + 1);
        ASSERT_TRUE(row) << width;
        EXPECT_EQ(row->big, width);
        EXPECT_EQ(row->text, std::string(width, 'x'));
    }
    EXPECT_EQ(Probe::get(999)->text, "last");
}

// List pieces are found by the bars of 16 bytes at a time, and a line's
// fields are written into the block's array, which grows while a block is
// read: bars on every place of a 16-byte step and on its edges, in the
// middle of the text and in its last line (where 16 bytes are not there to
// be read), and blocks of lines holding many fields.
TEST(TableEngine, ListsAndLinesAcrossTheScannersSteps) {
    // The list "|0...05|-6|7" with k leading zeros: its bars move one place
    // further along the field with every k, over several 16-byte steps and
    // past the length where a text list counts its pieces first.
    auto list = [](int k) { return "|" + std::string(static_cast<std::size_t>(k), '0') + "5|-6|7"; };
    auto row = [&](int id, int k) {
        return std::to_string(id) + "\t\t\t\t\t\t\t" + list(k) + "\t" + list(k) + "\t" + list(k);
    };
    struct Case {
        std::string what;
        std::string rows;
        std::map<int, int> zeros;  // the rows read: id -> k of their lists
    };
    std::vector<Case> cases;
    for (int k = 0; k < 72; ++k) {
        cases.push_back({"inside the text, k=" + std::to_string(k), row(1, k) + "\n" + row(2, 0) + "\n", {{1, k}, {2, 0}}});
        cases.push_back({"the last line, k=" + std::to_string(k), row(2, 0) + "\n" + row(1, k), {{1, k}, {2, 0}}});
    }
    // Lines of 40 fields: a block of them needs more than the array
    // of fields that it starts with.
    Case wide{"lines of many fields", "", {}};
    for (int id = 1; id <= 150; ++id) {
        wide.rows += row(id, id % 20);
        for (int c = 11; c <= 40; ++c) wide.rows += "\t" + std::to_string(c);
        wide.rows += "\n";
        wide.zeros[id] = id % 20;
    }
    cases.push_back(wide);
    for (const auto& c : cases) {
        TableWorld w;
        w.file("probe.txt", c.rows);
        ASSERT_EQ(Probe::all().size(), c.zeros.size()) << c.what;
        for (const auto& [id, k] : c.zeros) {
            auto r = Probe::get(id);
            ASSERT_TRUE(r) << c.what << ", row " << id;
            const std::vector<std::string> words = {std::string(static_cast<std::size_t>(k), '0') + "5", "-6", "7"};
            EXPECT_EQ(r->wordList, words) << c.what << ", row " << id;
            EXPECT_EQ(r->intList, (std::vector<int>{5, -6, 7})) << c.what << ", row " << id;
            EXPECT_EQ(r->bigList, (std::vector<long long>{5, -6, 7})) << c.what << ", row " << id;
            EXPECT_EQ(r->numList, (std::vector<double>{5, -6, 7})) << c.what << ", row " << id;
            EXPECT_EQ(r->ints, r->intList.vector()) << c.what << ", row " << id;
        }
    }
}

// A block whose lines all have the same number of fields is read column by
// column with a fixed stride; a block whose lines differ is read line by
// line. Both give every row its own cells, and a column past a line's end
// reads as absent.
TEST(TableEngine, BlocksOfLinesOfEqualAndUnequalWidth) {
    // Row `id` with its first `width` fields: id, id * 10, id + 0.5, -, "t<id>",
    // -, -, -, |id|-id, |id.5.
    auto line = [](int id, int width) {
        const std::string i = std::to_string(id);
        const std::vector<std::string> fields = {i, i + "0", i + ".5", "", "t" + i, "", "", "", "|" + i + "|-" + i,
                                                 "|" + i + ".5"};
        std::string out;
        for (int c = 0; c < width; ++c) out += (c ? "\t" : "") + fields[static_cast<std::size_t>(c)];
        return out + "\n";
    };
    struct Case {
        std::string what;
        std::vector<int> widths;  // of rows 1, 2, 3 ...
    };
    std::vector<Case> cases = {
        {"every line as wide as the columns read", {10, 10, 10}},
        {"every line short of the later columns", {2, 2, 2}},
        {"every line one field long", {1, 1, 1, 1}},
        {"one line wider than the others", {5, 5, 10, 5}},
        {"one line shorter than the others", {10, 10, 3, 10}},
    };
    // Equal lines in the first blocks (64 lines), unequal ones in the later ones.
    Case twoBlocks{"a block of equal lines, then one of unequal lines", {}};
    for (int id = 1; id <= 100; ++id) twoBlocks.widths.push_back(id <= 64 ? 10 : 5 + id % 6);
    cases.push_back(twoBlocks);
    for (const auto& c : cases) {
        std::string text;
        for (std::size_t r = 0; r < c.widths.size(); ++r) text += line(static_cast<int>(r) + 1, c.widths[r]);
        TableWorld w;
        w.file("probe.txt", text);
        ASSERT_EQ(Probe::all().size(), c.widths.size()) << c.what;
        for (std::size_t r = 0; r < c.widths.size(); ++r) {
            const int id = static_cast<int>(r) + 1, width = c.widths[r];
            auto row = Probe::get(id);
            ASSERT_TRUE(row) << c.what << ", row " << id;
            EXPECT_EQ(row->big, width >= 2 ? id * 10 : 0) << c.what << ", row " << id;
            EXPECT_EQ(row->num, width >= 3 ? id + 0.5 : 0) << c.what << ", row " << id;
            EXPECT_EQ(row->text, width >= 5 ? "t" + std::to_string(id) : "") << c.what << ", row " << id;
            EXPECT_EQ(row->opt, width >= 6 ? std::optional<std::string>("") : std::nullopt) << c.what << ", row " << id;
            const std::vector<int> ints = width >= 9 ? std::vector<int>{id, -id} : std::vector<int>{};
            const std::vector<double> nums = width >= 10 ? std::vector<double>{id + 0.5} : std::vector<double>{};
            EXPECT_EQ(row->intList, ints) << c.what << ", row " << id;
            EXPECT_EQ(row->numList, nums) << c.what << ", row " << id;
        }
    }
}

TEST(TableEngine, FileFormat) {
    struct Case {
        std::string what;
        std::string text;
        std::vector<std::string> keys;
    };
    // Lines without carriage returns over more than one block, then lines
    // with them.
    Case laterReturns{"carriage returns first seen after some blocks", "h\nh\n", {}};
    for (int k = 1; k <= 80; ++k) {
        laterReturns.text += std::to_string(k) + (k > 70 ? "\r\n" : "\n");
        laterReturns.keys.push_back(std::to_string(k));
    }
    std::sort(laterReturns.keys.begin(), laterReturns.keys.end());
    std::vector<Case> cases = {
        {"rows start on line 3", "1\n2\n3\n4\n", {"3", "4"}},
        {"an empty line ends the table", "h\nh\n1\n\n2\n", {"1"}},
        {"a comment line is skipped; '#' elsewhere is data", "h\nh\n1\n#2\n3#\n", {"1", "3#"}},
        {"carriage returns are ignored", "h\r\nh\r\n1\r\n2\r\n", {"1", "2"}},
        // Keys longer than a short string's inline buffer: the cleaned copy of
        // the text is on the heap and must outlive the last block of rows.
        {"carriage returns in a text of long keys",
         "h\r\nh\r\nthe-first-key-of-the-table\r\nthe-second-key-of-the-table\r\n",
         {"the-first-key-of-the-table", "the-second-key-of-the-table"}},
        {"carriage returns in the header lines only", "h\r\nh\r\n1\n2\n", {"1", "2"}},
        {"a carriage return inside a field is dropped", "h\nh\na\rb\nc\n", {"ab", "c"}},
        {"a line of a carriage return alone is empty and ends the table", "h\nh\n1\n\r\n2\n", {"1"}},
        {"a comment line behind a carriage return", "h\nh\n1\n\r#2\n3\n", {"1", "3"}},
        {"carriage returns after the end of the table", "h\nh\n1\n\n\r\r2\r\n", {"1"}},
        {"a last line of a carriage return", "h\nh\n1\n2\r", {"1", "2"}},
        {"a last line without a line feed is kept", "h\nh\n1\n2", {"1", "2"}},
        {"fields are not trimmed", "h\nh\n 1\t\n", {" 1"}},
        {"only headers", "h\nh\n", {}},
        {"empty text", "", {}},
    };
    cases.push_back(laterReturns);
    for (const auto& c : cases) {
        TableWorld w;
        w.files["config/textKeyed.txt"] = c.text;
        std::vector<std::string> keys;
        for (const auto& [k, row] : TextKeyed::all()) keys.push_back(k);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST(TableEngine, KeyPolicies) {
    TableWorld w;
    w.file("textKeyed.txt", "3\tthree\n03\tzero-three\n");
    w.file("numbered.txt", "50\n10\n30\n");
    w.file("byLevel.txt", "1\t20\n2\t10\n");

    EXPECT_EQ(TextKeyed::get(std::string_view("3"))->v, "three");
    EXPECT_EQ(TextKeyed::get(std::string_view("03"))->v, "zero-three") << "text keys are not converted";
    EXPECT_FALSE(TextKeyed::get(std::string_view("4")));

    std::vector<int> levels;
    Numbered::walkFromOne([&](const Numbered::Ptr& r) { levels.push_back(r->level); });
    EXPECT_EQ(levels, (std::vector<int>{50, 10, 30})) << "rows numbered 1, 2, 3 in file order";
    Numbered::processData("config/", "numbered.txt");
    EXPECT_EQ(Numbered::get(1)->level, 50) << "the row number starts again at 1 on a second load";
    EXPECT_FALSE(Numbered::get(4));

    EXPECT_EQ(ByLevel::get(20)->id, 1);
    EXPECT_EQ(ByLevel::get(10)->id, 2);
    EXPECT_FALSE(ByLevel::get(1));
    EXPECT_EQ(ByLevel::getConverted("10")->id, 2) << "getters that convert accept the text of a number";
}

// A row that cannot be read is left out and logged with its file, line and
// column: a key that is not a whole number, and a last line cut off before
// the columns the table reads (a whole last line without its line end stays).
TEST(TableEngine, ARowThatCannotBeReadIsLeftOutAndNamed) {
    struct Case {
        std::string what, rows;
        std::vector<int> levels;  // the rows' keys (their column 2)
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"a word as the key", "1\t20\n2\tten\n3\t30\n", {20, 30},
         "data tables: byLevel.txt line 4, column 2: the key 'ten' is not a whole number; the row is left out"},
        {"a last line cut off", "1\t20\n2\t30\n3", {20, 30},
         "data tables: byLevel.txt line 5 is cut off after column 1 of 2 (the file ends inside it); the row is left "
         "out"},
        {"a whole last line without its line end", "1\t20\n2\t30", {20, 30}, ""},
    };
    for (const auto& c : cases) {
        TableWorld w;
        w.file("byLevel.txt", c.rows);
        std::vector<int> levels;
        for (const auto& [k, row] : ByLevel::all()) levels.push_back(row->level);
        EXPECT_EQ(levels, c.levels) << c.what;
        const bool logged = std::find(w.log.begin(), w.log.end(), c.logged) != w.log.end();
        EXPECT_EQ(logged, !c.logged.empty()) << c.what;
    }
}

TEST(TableEngine, RepeatedKeyKeepsTheLaterRowAndLogsOnce) {
    TableWorld w;
    w.file("textKeyed.txt", "7\tfirst\n8\tx\n7\tsecond\n");
    EXPECT_EQ(TextKeyed::get(std::string_view("7"))->v, "second");
    EXPECT_EQ(TextKeyed::all().size(), 2u);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "##########Error:Key is not only, fileName:textKeyed, id:7"), 1);
}

TEST(TableEngine, LoadsOnFirstUseOnce) {
    TableWorld w;
    w.file("byLevel.txt", "1\t5\n");
    EXPECT_FALSE(ByLevel::isLoaded());
    EXPECT_TRUE(ByLevel::get(5));
    EXPECT_TRUE(ByLevel::get(5));
    EXPECT_FALSE(ByLevel::get(6));
    EXPECT_EQ(ByLevel::all().size(), 1u);
    EXPECT_EQ(w.reads["config/byLevel.txt"], 1);
    EXPECT_EQ(ByLevel::fileName(), "byLevel");
}

TEST(TableEngine, MissingFileGivesAnEmptyLoadedTable) {
    TableWorld w;
    EXPECT_FALSE(ByLevel::get(1));
    EXPECT_TRUE(ByLevel::isLoaded());
    EXPECT_FALSE(ByLevel::get(1));
    EXPECT_EQ(w.reads["config/byLevel.txt"], 1) << "an empty table is not read again";
}

TEST(TableEngine, TableThatLoadsOnlyOnRequestFindsNothingBeforeAndLogs) {
    TableWorld w;
    w.file("onRequest.txt", "1\n");
    EXPECT_FALSE(OnRequest::get(1));
    EXPECT_EQ(w.reads.count("config/onRequest.txt"), 0u);
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "OnRequest: table is not loaded yet; nothing found"), w.log.end());
    OnRequest::processData("config/", "onRequest.txt");
    EXPECT_TRUE(OnRequest::get(1));
}

TEST(TableEngine, WithoutTheTableModuleNothingIsFound) {
    ModuleSet set;
    std::vector<std::string> log;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { log.emplace_back(t); });
    EXPECT_FALSE(ByLevel::get(1));
    EXPECT_TRUE(ByLevel::all().empty());
    EXPECT_FALSE(log.empty());
}

TEST(TableEngine, Walks) {
    TableWorld w;
    w.file("byLevel.txt", "0\t1\n0\t2\n0\t3\n0\t5\n0\t-1\n");
    std::vector<int> fromOne;
    ByLevel::walkFromOne([&](const ByLevel::Ptr& r) { fromOne.push_back(r->level); });
    EXPECT_EQ(fromOne, (std::vector<int>{1, 2, 3})) << "the walk from key 1 stops at the first gap";
    EXPECT_EQ(ByLevel::keyRun(), 3);
    std::vector<int> all;
    ByLevel::forEachRow([&](const ByLevel::Ptr& r) { all.push_back(r->level); });
    EXPECT_EQ(all, (std::vector<int>{-1, 1, 2, 3, 5}));
}

TEST(TableEngine, DerivedStateIsRebuiltOnEveryLoad) {
    TableWorld w;
    w.file("withMax.txt", "1\t4\n2\t9\n");
    EXPECT_EQ(WithMax::derived().maxV, 9);
    w.file("withMax.txt", "1\t3\n");
    WithMax::processData("config/", "withMax.txt");
    EXPECT_EQ(WithMax::derived().maxV, 3);
    EXPECT_EQ(WithMax::derived().rowsSeen, 1);
}

TEST(TableEngine, ListsKeptInTheTableAndTheirCopies) {
    TableWorld w;
    w.file("probe.txt", "1\t\t\t\t\t\t\t|a|b\t|1|2|3\n2\t\t\t\t\t\t\t|c\t|4\n");
    auto one = Probe::get(1);
    auto two = Probe::get(2);
    ASSERT_TRUE(one && two);
    // A copy made from a row owns its elements: it does not point into the
    // table, so it outlives a reload and the last row handed out.
    Probe copiedRow = *one;
    List<int> copiedList = one->intList;
    std::vector<int> asVector = one->intList;
    EXPECT_NE(copiedRow.intList.data(), one->intList.data());
    EXPECT_NE(copiedList.data(), one->intList.data());
    w.file("probe.txt", "1\t\t\t\t\t\t\t|z\t|9\n");
    Probe::processData("config/", "probe.txt");
    one.reset();
    two.reset();
    EXPECT_EQ(copiedRow.intList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copiedRow.wordList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(copiedList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(asVector, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Probe::get(1)->intList, std::vector<int>{9});

    // Lists built by hand (steps, rows made in tests) own their elements.
    List<std::string> built = {"x"};
    List<std::string> grown = built;
    grown.push_back("y");
    EXPECT_EQ(built, std::vector<std::string>{"x"}) << "a change to a copy leaves the original";
    EXPECT_EQ(grown, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(std::vector<std::string>(grown.begin(), grown.end()), grown.vector());
    EXPECT_THROW((void)grown.at(2), std::out_of_range);
    grown.clear();
    EXPECT_TRUE(grown.empty());
}

TEST(TableEngine, ListsOfManyElementsAndManyRows) {
    // Past the short-list path and past the first block of the storage.
    std::string longList, rows;
    std::vector<int> want;
    for (int i = 0; i < 40; ++i) {
        longList += "|" + std::to_string(i);
        want.push_back(i);
    }
    for (int r = 1; r <= 800; ++r) rows += std::to_string(r) + "\t\t\t\t\t\t\t\t|" + std::to_string(r) + "|" + std::to_string(-r) + "\n";
    TableWorld w;
    w.file("probe.txt", "1000\t\t\t\t\t\t\t\t" + longList + "\n" + rows);
    EXPECT_EQ(Probe::get(1000)->intList, want);
    EXPECT_EQ(Probe::get(1000)->ints, want);
    for (int r : {1, 400, 513, 800}) EXPECT_EQ(Probe::get(r)->intList, (std::vector<int>{r, -r})) << r;
}

// A loaded table keeps its list blocks while it is loaded: a table of a few
// short lists holds room for about as many elements as it read, and a long
// one at most about twice what it uses.
TEST(TableEngine, ListBlocksHoldAboutWhatTheTableRead) {
    ListStorage few;
    for (int i = 0; i < 3; ++i) {
        few.take<std::string>(2);
        few.room<int>(6);
        few.keep<int>(3);
    }
    EXPECT_LE(few.reservedBytes(), 64 * (sizeof(std::string) + sizeof(int)));

    ListStorage many;
    for (int i = 0; i < 1000; ++i) many.take<std::string>(5);
    EXPECT_LE(many.reservedBytes(), 2 * 5000 * sizeof(std::string) + 64 * sizeof(std::string));
}

TEST(TableEngine, LocalisedColumnsFindTheirOwnKeys) {
    TableWorld w;
    w.file("probe.txt", "1\n2\n12\n3\n");
    // Keys of another column, another table and a longer id share the start
    // of the column's keys; each cell finds only its own.
    w.text("Config_probe_10_1", "One");
    w.text("Config_probe_10_12", "Twelve <b>bold</b>{n}next");
    w.locale.data.set("Config_probe_10_3", ConfigList{"a", "b"});
    w.text("Config_probe_1_2", "column 2");
    w.text("Config_probe2_10_2", "other table");
    EXPECT_EQ(Probe::get(1)->title, "One");
    EXPECT_EQ(Probe::get(2)->title, "Config_probe_10_2");
    EXPECT_EQ(Probe::get(12)->title, w.locale.lang("Config_probe_10_12")) << "the text is processed as lang does";
    EXPECT_EQ(Probe::get(12)->title.substr(0, 12), "Twelve bold\n");
    EXPECT_EQ(Probe::get(3)->title, "|a|b") << "a list entry reads as its text";
    w.text("Config_probe_10_2", "Two");
    Probe::processData("config/", "probe.txt");
    EXPECT_EQ(Probe::get(2)->title, "Two") << "a new load sees the texts as they are now";
}

// Rows are looked up a run of lines at a time, and a text is searched for
// markup 16 bytes a step: a line break ("{n}") at every place of texts of 1
// to 40 characters, texts without one, and rows without an entry, over more
// lines than one run holds, with row ids of 1 to 9 digits.
TEST(TableEngine, LocalisedTextsOfManyRowsWithMarkupAnywhere) {
    TableWorld w;
    auto rowId = [](int n) { return n % 3 == 0 ? n : n % 3 == 1 ? n * 101 : n * 1000003; };
    std::string rows;
    for (int n = 1; n <= 150; ++n) {
        rows += std::to_string(rowId(n)) + "\n";
        const auto length = static_cast<std::size_t>(n % 40 + 1);
        std::string text(length, 'x');
        if (n % 3 == 0) text.replace(static_cast<std::size_t>(n) % length, 1, "{n}");
        if (n % 7 != 0) w.text("Config_probe_10_" + std::to_string(rowId(n)), text);
    }
    w.file("probe.txt", rows);
    for (int n = 1; n <= 150; ++n) {
        const std::string key = "Config_probe_10_" + std::to_string(rowId(n));
        auto row = Probe::get(rowId(n));
        ASSERT_TRUE(row) << "row " << rowId(n);
        EXPECT_EQ(row->title, n % 7 != 0 ? w.locale.lang(key) : key) << "row " << rowId(n);
    }
    EXPECT_NE(Probe::get(3)->title, "xxx{n}") << "a line break is processed";
}

TEST(TableEngine, RowsKeptAcrossAReloadStayValid) {
    TableWorld w;
    w.file("withMax.txt", "1\t4\n");
    auto kept = WithMax::get(1);
    w.file("withMax.txt", "1\t5\n");
    WithMax::processData("config/", "withMax.txt");
    EXPECT_EQ(kept->v, 4);
    EXPECT_EQ(WithMax::get(1)->v, 5);
}

TEST(TableEngine, PrecompiledRowsWhenLibOptIsSet) {
    TableWorld w;
    w.libraries.LibOpt = true;
    w.libraries.setPrecompiledRows("textKeyed", {{std::string("k"), ConfigList{"a", "b"}}});
    EXPECT_EQ(TextKeyed::get(std::string_view("k"))->v, "|a|b");
    EXPECT_EQ(w.reads.size(), 0u);
}

TEST(TableEngine, IssuesOfAStrictLoad) {
    TableWorld w;
    w.file("probe.txt", "x\t1.5\tq\t\tt\to\tr\tnolist\t|1|z\n");
    LoadIssues issues;
    Probe::processData("config/", "probe.txt", &issues);
    auto has = [&](const std::string& part) {
        return std::any_of(issues.problems.begin(), issues.problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("key is not a whole number: 'x'"));
    EXPECT_TRUE(has("column 2: not a whole number: '1.5'"));
    EXPECT_TRUE(has("column 3: not a number: 'q'"));
    EXPECT_TRUE(has("column 8: list field without a leading '|'"));
    EXPECT_TRUE(has("list element is not a whole number: 'z'"));
    EXPECT_TRUE(has("line has 9 fields, the table reads up to column 13"));
    EXPECT_EQ(issues.missingLocaleKeys, std::vector<std::string>{"Config_probe_10_x"});
}

TEST(TableEngine, EveryRegisteredClassIsKnownToTheLoader) {
    TableWorld w;
    library::registerTables(w.libraries);
    for (const auto& t : library::allTables().tables()) EXPECT_TRUE(w.libraries.hasTable(t.className)) << t.className;
    // The classes of the eager set of this half load without a warning.
    w.log.clear();
    w.libraries.init("config/");
    for (const char* name : {"ItemDataLib"}) {
        for (const auto& line : w.log) EXPECT_EQ(line.find(std::string("no table class ") + name + " "), std::string::npos);
    }
}
