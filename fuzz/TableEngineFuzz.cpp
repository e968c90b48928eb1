// Data tables read by the table engine (library::buildRows) from downloaded
// or hot-updated files. The engine's scanner and conversions read words and
// 16-byte steps wherever they fit inside the text; every row it makes is
// checked against the format's own line scanner (forEachConfigLine) and the
// byte rules of the conversions (toint, tonumber, the list pieces, the
// localisation lookups).

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/ConfigTable.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"

namespace {

using namespace kh;
using namespace kh::library;

// One column of every conversion; rows keyed by their place, so that row k
// is the k-th line the format's scanner gives.
class FuzzRow : public TableClass<FuzzRow> {
public:
    long long whole = 0;
    double number = 0;
    // Stays empty when the column does not convert to a number, where `number` falls back to 0 for
    // the same text.
    std::optional<double> maybe;
    std::string text;
    List<int> ints;
    List<long long> longs;
    List<double> numbers;
    List<std::string> words;
    bool flag = false;
    std::string title;
    ConfigField raw;
    std::optional<std::string> opt;

    static const Schema<FuzzRow>& schema() {
        using T = FuzzRow;
        // Built once, on the first call. Columns count from 1. Column 10 is the exception to
        // reading the line: title is looked up in the locale texts under a key made of the file
        // name, 10 and the text of column 1.
        static const auto s = Schema<T>("FuzzRow", "fuzz.txt")
                                  .keyRowNumber()
                                  .col(1, &T::whole)
                                  .col(2, &T::number)
                                  .col(3, &T::maybe)
                                  .col(4, &T::text)
                                  .col(5, &T::ints)
                                  .col(6, &T::longs)
                                  .col(7, &T::numbers)
                                  .col(8, &T::words)
                                  .col(9, &T::flag)
                                  .localised(10, &T::title)
                                  .col(11, &T::raw)
                                  .col(12, &T::opt);
        return s;
    }
};

// NaN never equals itself, so two NaN results are accepted explicitly; otherwise == decides, with
// no tolerance.
bool sameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

const Config_LocaleText& locale() {
    static ModuleSet set;
    // The set is declared first because the initialiser adds the texts to it. Both are static, so
    // the table is filled once and the pointer handed to each LoadContext stays valid between
    // inputs.
    static Config_LocaleText& texts = []() -> Config_LocaleText& {
        auto& t = set.add<Config_LocaleText>();
        // Ids are matched as texts, not as numbers, which is why "007", "-1" and the empty id have
        // entries of their own.
        const char* plain[] = {"1", "2", "3", "10", "12", "007", "-1", "a", "", "123456789"};
        for (const char* id : plain) t.data.set(Config_LocaleText::getKey("fuzz", 10, id), std::string("text of ") + id);
        t.data.set(Config_LocaleText::getKey("fuzz", 10, "4"), "a longer text with a break{n}and <b>markup</b>");
        // A list where the other entries hold a text, so the title lookup also meets that kind of
        // value.
        t.data.set(Config_LocaleText::getKey("fuzz", 10, "5"), ConfigList{"x", "y"});
        // Same id as a plain entry but under column 11: a row with id 1 must still get "text of 1"
        // as its title, not this text.
        t.data.set(Config_LocaleText::getKey("fuzz", 11, "1"), "another column");
        return t;
    }();
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::QuietLog quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The engine reads the text in place: a copy of exactly the input's
    // size, so that a read past its end is seen.
    const std::string text(input);
    LoadContext ctx;
    // Has to stay the name used in the getKey calls of locale() and of the title check below, or
    // the expected titles no longer match.
    ctx.fileName = "fuzz";
    ctx.locale = &locale();
    const auto rows = buildRows(FuzzRow::schema(), text, ctx);

    std::vector<std::vector<std::string>> lines;
    forEachConfigLine(input, [&](const std::vector<std::string_view>& fields, int) {
        // The scanner hands over views, so the fields are copied into strings that live until the
        // comparison; the Field values built below point into these copies.
        lines.emplace_back(fields.begin(), fields.end());
    });
    KH_FUZZ_CHECK(rows.size() == lines.size());
    int key = 0;
    for (const auto& fields : lines) {
        // Row keys start at 1, so lines[0] is compared with row 1.
        const auto row = rows.get(++key);
        KH_FUZZ_CHECK(row != nullptr);
        // Turns a column counted from 1 into a field. On a line of three fields, field(3) reads
        // fields[2], while field(4) is a default Field, which stands for a column the line does
        // not have.
        auto field = [&](int column) {
            return column <= static_cast<int>(fields.size()) ? Field{fields[static_cast<std::size_t>(column - 1)], true}
                                                             : Field{};
        };
        KH_FUZZ_CHECK(row->whole == toint(field(1)));
        KH_FUZZ_CHECK(sameNumber(row->number, tonumber(field(2)).value_or(0)));
        const auto maybe = tonumber(field(3));
        KH_FUZZ_CHECK(row->maybe.has_value() == maybe.has_value());
        // The check above has shown that both sides agree on having a value, so testing `maybe`
        // alone is enough before both are dereferenced.
        KH_FUZZ_CHECK(!maybe || sameNumber(*row->maybe, *maybe));
        KH_FUZZ_CHECK(row->text == field(4).text);

        const auto ints = field(5).pieces();
        KH_FUZZ_CHECK(row->ints.size() == ints.size());
        // The sizes are compared first so that the index is valid in both lists. The int list
        // keeps the low 32 bits of the conversion: a value of 4294967297 is expected as 1, while
        // the long long list below keeps it whole.
        for (std::size_t i = 0; i < ints.size(); ++i) KH_FUZZ_CHECK(row->ints[i] == static_cast<int>(toint(ints[i])));
        const auto longs = field(6).pieces();
        KH_FUZZ_CHECK(row->longs.size() == longs.size());
        for (std::size_t i = 0; i < longs.size(); ++i) KH_FUZZ_CHECK(row->longs[i] == toint(longs[i]));
        const auto numbers = field(7).pieces();
        KH_FUZZ_CHECK(row->numbers.size() == numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            KH_FUZZ_CHECK(sameNumber(row->numbers[i], tonumber(numbers[i]).value_or(0)));
        const auto words = field(8).pieces();
        KH_FUZZ_CHECK(row->words.size() == words.size());
        for (std::size_t i = 0; i < words.size(); ++i) KH_FUZZ_CHECK(row->words[i] == words[i]);
        // Any nonzero integer sets the flag, so 2 and -1 count as true.
        KH_FUZZ_CHECK(row->flag == (toint(field(9)) != 0));

        const std::string titleKey = Config_LocaleText::getKey("fuzz", 10, field(1).text);
        const KeyValueTable::Entry* entry = locale().entry(titleKey);
        // Without an entry the expected title is whatever lang() gives for the key, so ids absent
        // from the table are checked too.
        KH_FUZZ_CHECK(row->title == (entry != nullptr ? locale().text(*entry) : locale().lang(titleKey)));

        const Field raw = field(11);
        // The plain text is the default and is replaced by the pieces only when the field is a
        // list, so the comparison covers the kind of value as well as its content.
        ConfigField expected = std::string(raw.text);
        if (raw.isList()) {
            const auto pieces = raw.pieces();
            expected = ConfigList(pieces.begin(), pieces.end());
        }
        KH_FUZZ_CHECK(row->raw == expected);
        // A column that is there but empty must give an optional holding an empty string; only a
        // missing column gives nullopt.
        KH_FUZZ_CHECK(row->opt == (field(12).present ? std::optional<std::string>(std::string(field(12).text))
                                                     : std::nullopt));
    }
    return 0;
}
