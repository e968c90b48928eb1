#include "app/shell/managers/KeyValueTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestPaths.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "platform/Files.h"

using namespace kh;

namespace {

using Rows = std::map<std::string, ConfigField>;

// The key-value reading of a text as the generic rows give it: the first
// field's text to the second field, a later row of a key standing.
void readRows(Rows& into, std::string_view text) {
    for (auto& row : parseConfigTable(text))
        if (row.size() >= 2) into[fieldText(row[0])] = row[1];
}

// The table's entries, in its order, as fields.
Rows contents(const KeyValueTable& t) {
    Rows out;
    std::string last;
    for (const auto& e : t.entries()) {
        const std::string key(t.key(e));
        EXPECT_TRUE(out.empty() || last < key) << "out of order: " << last << " before " << key;
        last = key;
        out[key] = t.field(e);
    }
    return out;
}

}  // namespace

// Every shipped texts file, and the three in the client's order, read as the
// generic rows give them: the same keys, texts and lists.
TEST(KeyValueTable, TheShippedTextsReadAsTheirRowsGiveThem) {
    const std::string dir = std::string(test::sourceDir()) + "/res/normal/localization/en/";
    Rows all;
    KeyValueTable merged;
    for (const char* file : kLocaleTextFiles) {
        const auto text = platform::Files::readFile(dir + file);
        ASSERT_TRUE(text) << file;
        Rows rows;
        readRows(rows, *text);
        readRows(all, *text);
        const KeyValueTable table = KeyValueTable::parse(*text);
        EXPECT_GT(table.size(), 100u) << file;
        EXPECT_EQ(contents(table), rows) << file;
        merged.merge(table);
    }
    EXPECT_EQ(merged.size(), all.size());
    EXPECT_EQ(contents(merged), all);
}

TEST(KeyValueTable, LookupsListsAndPrefixes) {
    const KeyValueTable t = KeyValueTable::parse(
        "k\tv\nk\tv\nb\tB\n# a comment\na\tA\nonly\nlist\t|x||y\nbar\t|\nempty\t\na\tA2\r\nab_1\tone\nab_2\ttwo\nac\tthree\n"
        "\nafter\tthe empty line ends the table\n");
    EXPECT_EQ(t.size(), 8u);
    EXPECT_EQ(t.find("only"), nullptr);
    EXPECT_EQ(t.find("after"), nullptr);
    EXPECT_EQ(t.find("c"), nullptr);
    ASSERT_NE(t.find("a"), nullptr);
    EXPECT_EQ(t.text(*t.find("a")), "A2");
    EXPECT_FALSE(t.find("a")->isList());
    ASSERT_NE(t.find("empty"), nullptr);
    EXPECT_EQ(t.text(*t.find("empty")), "");
    const auto* list = t.find("list");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isList());
    EXPECT_EQ(t.text(*list), "|x||y");
    EXPECT_EQ(t.list(*list), (ConfigList{"x", "", "y"}));
    EXPECT_EQ(t.list(*t.find("bar")), ConfigList{""});
    EXPECT_EQ(t.list(*t.find("a")), ConfigList{});

    struct Case {
        std::string prefix;
        std::vector<std::string> keys;
    } cases[] = {
        {"ab_", {"ab_1", "ab_2"}}, {"a", {"a", "ab_1", "ab_2", "ac"}}, {"ab", {"ab_1", "ab_2"}},
        {"ab_3", {}},              {"z", {}},                          {"", {"a", "ab_1", "ab_2", "ac", "b", "bar", "empty", "list"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys;
        for (const auto& e : t.withPrefix(c.prefix)) keys.emplace_back(t.key(e));
        EXPECT_EQ(keys, c.keys) << c.prefix;
    }
}

// A test's own texts: set one at a time, in any order, the last of a key
// standing; erased; merged under a later table.
TEST(KeyValueTable, SetEraseAndMergeKeepTheLaterText) {
    KeyValueTable t = KeyValueTable::parse("k\tv\nk\tv\nm\tfrom the file\nz\tzed\n");
    t.set("c", "first");
    t.set("a", std::string("alpha"));
    t.set("c", "second");  // set twice before any lookup
    t.set("m", "set over the file's");
    t.set("none", ConfigList{});
    t.set("one", ConfigList{""});
    t.set("pieces", ConfigList{"p", "q"});
    t.set("bar text", "|not a list");
    EXPECT_EQ(contents(t), (Rows{{"a", "alpha"},
                                 {"bar text", "|not a list"},
                                 {"c", "second"},
                                 {"m", "set over the file's"},
                                 {"none", ConfigList{}},
                                 {"one", ConfigList{""}},
                                 {"pieces", ConfigList{"p", "q"}},
                                 {"z", "zed"}}));
    EXPECT_FALSE(t.find("bar text")->isList());

    t.set("c", "third");  // over a sorted entry
    t.set("b", "beta");
    t.erase("a");
    t.erase("no such key");
    EXPECT_EQ(t.find("a"), nullptr);
    EXPECT_EQ(t.text(*t.find("c")), "third");
    EXPECT_EQ(t.text(*t.find("b")), "beta");
    EXPECT_EQ(t.size(), 8u);

    t.merge(KeyValueTable::parse("k\tv\nk\tv\nb\tlater\nnew\tN\n"));
    t.merge(KeyValueTable{});
    EXPECT_EQ(contents(t), (Rows{{"b", "later"},
                                 {"bar text", "|not a list"},
                                 {"c", "third"},
                                 {"m", "set over the file's"},
                                 {"new", "N"},
                                 {"none", ConfigList{}},
                                 {"one", ConfigList{""}},
                                 {"pieces", ConfigList{"p", "q"}},
                                 {"z", "zed"}}));
}
