// The lint of the shipped rows (TableLint.h) on small tables: each fault it
// is there to catch is named with its file, row and column, and a table
// that keeps the rule passes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TableLint.h"

using namespace kh::test::lint;

namespace {

// A gift table with rows 5001 and 5002 and an item table with 1001.
std::optional<bool> fixtureKeys(const std::string& cls, long long key) {
    if (cls == "GiftDataLib") return key == 5001 || key == 5002;
    if (cls == "ItemDataLib") return key == 1001;
    // No value, unlike false, says that the class has no rows; the ShipDataLib case relies on it
    // to get the other message.
    return std::nullopt;
}
// Type 1 leads to the item table. Any other type has no table, so the drop's id goes unchecked, as
// with type 3 and id 0 in the cases.
std::string fixtureDrops(int type) { return type == 1 ? "ItemDataLib" : ""; }

// Runs one rule over a small table, through the same parsing as real files. The rows come without
// their two header lines, and the rule without its file name; both are added here.
std::vector<std::string> lint(const std::string& rows, const std::string& ruleLine) {
    // The key column is left at its default, so the "row N" in an expected finding is the id in
    // the first column, not the line's place.
    const auto table = RawTable::read("T.txt",
                                      "id\tkind\tgift\tcost\tday\tlist\tfrom\tto\n"
                                      "int\tint\tint\tint\tlist\tlist\tint\tint\n" +
                                          rows);
    std::vector<std::string> problems;
    const auto rules = readRules("T.txt\t" + ruleLine, problems);
    // This does not end the function when it fails, so the size is tested before rules[0] is read.
    EXPECT_EQ(problems, std::vector<std::string>{});
    if (rules.size() != 1) return {"no rule"};
    return check(table, rules[0], fixtureKeys, fixtureDrops);
}

// One line of the table of cases: the rule is written as column, tab, rule and words, and an empty
// list of findings means that the rows pass.
struct Case {
    const char* name;
    const char* rule;
    std::string rows;
    std::vector<std::string> findings;
};

}  // namespace

TEST(TableLint, EachRuleNamesTheFileRowAndColumnOfWhatBreaksIt) {
    // Rows end after the last column that their rule needs, since a missing cell reads as empty.
    // Where a case has a good row beside the bad one, it also shows that only the bad one is
    // named.
    const std::vector<Case> cases = {
        {"a gift that exists", "gift\tref GiftDataLib", "1\t1\t5001\n2\t1\t0\n", {}},
        {"a gift that does not", "gift\tref GiftDataLib", "1\t1\t5001\n2\t1\t301\n",
         {"T.txt row 2 column gift: 301 is no row of GiftDataLib"}},
        {"a table that ships nothing", "gift\tref ShipDataLib", "1\t1\t7\n",
         {"T.txt row 1 column gift: refers to ShipDataLib, which ships no rows"}},
        {"every second piece of a list", "list\tref GiftDataLib 2/2", "1\t1\t0\t0\t|1|1\t|3|5001|4|5002\n", {}},
        {"a list's piece that is missing", "list\tref GiftDataLib 2/2", "1\t1\t0\t0\t|1|1\t|3|5001|4|9\n",
         {"T.txt row 1 column list: 9 is no row of GiftDataLib"}},
        {"a drop by the type of another column", "gift\tdrop kind", "1\t1\t1001\n2\t3\t0\n3\t1\t1002\n",
         {"T.txt row 3 column gift: 1002 is no row of ItemDataLib"}},
        {"drops of type, id and count", "list\tdrops", "1\t1\t0\t0\t|1|1\t|1|1001|2|3|0|500\n2\t1\t0\t0\t|1|1\t|1|1001|0\n",
         {"T.txt row 2 column list: the drop \"1|1001|0\" is no type, id and count"}},
        {"a number outside its range", "kind\trange 1 2", "1\t1\n2\t2\n3\t3\n", {"T.txt row 3 column kind: \"3\" is outside 1 to 2"}},
        {"one of a few values", "kind\tin 1,3", "1\t1\n2\t2\n", {"T.txt row 2 column kind: \"2\" is none of 1,3"}},
        {"a list of the wrong length", "list\tlen 3", "1\t1\t0\t0\t|1|1\t|1|2|3\n2\t1\t0\t0\t|1|1\t|1|2\n",
         {"T.txt row 2 column list: a list of 2 where its screen shows 3"}},
        {"no date", "day\tdate", "1\t1\t0\t0\t|2026|2|28\n2\t1\t0\t0\t|2026|2|30\n",
         {"T.txt row 2 column day: \"|2026|2|30\" is no year|month|day"}},
        {"a minute of one digit", "day\tclock 2", "1\t1\t0\t0\t|20|00\n2\t1\t0\t0\t|20|5\n",
         {"T.txt row 2 column day: \"|20|5\" is no hour|minute"}},
        {"an hour past the day", "day\tclock", "1\t1\t0\t0\t|20|5\n2\t1\t0\t0\t|24|00\n",
         {"T.txt row 2 column day: \"|24|00\" is no hour|minute"}},
        {"keys with a gap", "id\trun", "1\n2\n4\n", {"T.txt row 4 column id: the keys run 1, 2, 3 ... and this one should be 3"}},
        {"a cost that falls", "cost\trising", "1\t1\t0\t100\n2\t1\t0\t200\n3\t1\t0\t150\n",
         {"T.txt row 3 column cost: 150 falls below row 2's 200"}},
        {"costs that rise per kind", "cost\tincreasing kind", "1\t1\t0\t100\n2\t2\t0\t50\n3\t1\t0\t100\n",
         {"T.txt row 3 column cost: 100 does not rise above row 1's 100"}},
        {"chances that miss their total", "cost\tsum 100 kind", "1\t1\t0\t60\n2\t1\t0\t40\n3\t2\t0\t90\n",
         {"T.txt row 3 column cost: adds up to 90, not 100 (the rows of kind 2)"}},
        {"an end before its start", "to\tafter from", "1\t1\t0\t0\t\t\t5\t9\n2\t1\t0\t0\t\t\t5\t4\n",
         {"T.txt row 2 column to: 4 is before from 5"}},
        {"rank bands with a hole", "from\tcycle to", "1\t1\t0\t0\t\t\t1\t3\n2\t1\t0\t0\t\t\t5\t9\n",
         {"T.txt row 2 column from: 5 does not follow the last row's to (3)"}},
        {"a name two rows share", "day\tunique", "1\t1\t0\t0\tBronze\n2\t1\t0\t0\tSilver\n3\t1\t0\t0\tBronze\n",
         {"T.txt row 3 column day: \"Bronze\" is row 1's too"}},
        {"an empty text", "day\ttext", "1\t1\t0\t0\tx\n2\t1\n", {"T.txt row 2 column day: empty"}},
        {"a column the header lacks", "price\trange 1 2", "1\t1\n", {"T.txt column price: no such column in the header (rules line 1)"}},
    };
    // The whole list is compared, so an extra finding fails a case just as a missing one does.
    for (const auto& c : cases) EXPECT_EQ(lint(c.rows, c.rule), c.findings) << c.name;
}

TEST(TableLint, RowsTheSameApartFromTheirKeyAreNamedWithTheRowTheyRepeat) {
    // Rows 1 and 2 differ only in their id; row 3 has another task and gift and must stay out.
    const auto placeholder = RawTable::read("XmasSpecialGift.txt",
                                            "id\ttask\tcharge\tgiftid\nint\tint\tint\tint\n"
                                            "1\t1\t1\t1\n2\t1\t1\t1\n3\t2\t1\t5001\n");
    EXPECT_EQ(sameRows(placeholder),
              std::vector<std::string>{"XmasSpecialGift.txt row 2: the same as row 1 apart from its id"});
    // A table keyed by another column compares the id column too.
    const auto byLevel = RawTable::read("L.txt", "id\tlevel\tgift\nint\tint\tint\n7\t1\t5001\n7\t2\t5001\n", 2);
    // Both rows have id 7 and gift 5001, so they match once the level is left out, and the message
    // names them by level.
    EXPECT_EQ(sameRows(byLevel), std::vector<std::string>{"L.txt row 2: the same as row 1 apart from its level"});
    // Parts that differ only in their names are one part under two names.
    const auto parts = RawTable::read("parts.txt", "id\tname\tquality\nint\tloc\tint\n10101\tGun\t3\n10102\tTurbine\t3\n");
    // The name is compared unless it is ignored, so the same two rows are different here and the
    // same in the next check.
    EXPECT_EQ(sameRows(parts), std::vector<std::string>{});
    EXPECT_EQ(sameRows(parts, {2}), std::vector<std::string>{"parts.txt row 10102: the same as row 10101 apart from its id and its texts"});
}

TEST(TableLint, TextsThatStandInForATextAreNamed) {
    auto boss = RawTable::read("guildBossInfo.txt", "id\tbossName\tskillInfo\nint\tloc\tloc\n1\t\t\n2\t\t\n3\t\t\n");
    const std::map<std::string, std::string> texts = {
        {"Config_guildBossInfo_1_1", "Guild Boss 1"}, {"Config_guildBossInfo_2_1", "Its coils crush the armour."},
        {"Config_guildBossInfo_1_2", "Kraken"},       {"Config_guildBossInfo_2_2", "About this guild boss."},
        {"Config_guildBossInfo_1_3", "Leviathan"},   {"Config_guildBossInfo_2_3", "Its wake slows every ship."}};
    // The cells are empty in the file and get their texts here. The map's at throws for an unknown
    // key, so a wrongly built key fails the test and does not pass as an empty text.
    boss.localise({2, 3}, [&](const std::string& key) { return texts.at(key); });
    // Row 1's name ends in a space and its own id, and row 2's skill text starts with "About this
    // ". "Kraken" and the other texts do neither and are not named.
    EXPECT_EQ(placeholderTexts(boss, {2, 3}),
              (std::vector<std::string>{"guildBossInfo.txt row 1 column bossName: \"Guild Boss 1\" stands in for a text of its own",
                                        "guildBossInfo.txt row 2 column skillInfo: \"About this guild boss.\" stands in for a text of its own"}))
        ;
    const auto icons = RawTable::read("parts.txt", "id\ticon\tlist\nint\ttext\tlist\n1\ticon_gun\t|1|2\n2\ta\t|1|a\n");
    // "icon_gun" holds no piece equal to "a". In the list only the second piece does, yet the
    // message quotes the whole cell.
    EXPECT_EQ(placeholderTexts(icons, {}),
              (std::vector<std::string>{"parts.txt row 2 column icon: \"a\" stands in for a value of its own",
                                        "parts.txt row 2 column list: \"|1|a\" stands in for a value of its own"}));
}

TEST(TableLint, ARuleLineThatIsNoRuleIsReported) {
    std::vector<std::string> problems;
    const auto rules = readRules("# a comment\nT.txt\tkind\trange 1\nT.txt\tkind\tsmall\nT.txt\tkind\n", problems);
    EXPECT_TRUE(rules.empty());
    EXPECT_EQ(problems, (std::vector<std::string>{"rules line 2: no rule \"range 1\"", "rules line 3: no rule \"small\"",
                                                  "rules line 4: not file, column, rule"}));
}
