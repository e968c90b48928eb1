/*
 * Checks how tab-separated table text becomes rows and how those rows become objects or key-value
 * tables. The first tests feed text straight to parseConfigTable and compare whole rows; the
 * others go through the manager with lambdas standing in for the file readers, the first reader
 * serving load and the second loadTable. Rows set beforehand can replace the reading of a file.
 */
#include "app/shell/managers/LibraryManager.h"

#include <gtest/gtest.h>

using namespace kh;

namespace {

// Gives the plain-text form of a field, so that expected rows can tell it from a ConfigList.
ConfigField text(const char* s) { return std::string(s); }

struct FixtureItemLib {
    // Built once per row with the table's name. The first field must exist and start with a
    // number, otherwise at() or stoi throws; the second is optional.
    FixtureItemLib(const ConfigRow& fields, const std::string& table) : key(std::stoi(fieldText(fields.at(0)))), name(table) {
        if (fields.size() > 1) value = fieldText(fields[1]);
    }
    int key;
    std::string name;
    std::string value;
};

}  // namespace

TEST(ConfigTable, Format) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<ConfigRow> rows;
    };
    // In the lists case only a leading bar makes a list: "|5|6" gives 5 and 6 while "5|6" stays
    // text, "|" gives one empty piece, and "|1|2|" ends with an empty third. Likewise "#" marks a
    // comment only at the start of a line, so "2#3" is data.
    const std::vector<Case> cases = {
        {"rows start on line 3", "h1\nh2\n1\ta\n2\tb\n", {{text("1"), text("a")}, {text("2"), text("b")}}},
        {"carriage returns ignored", "h1\r\nh2\r\n1\ta\r\n", {{text("1"), text("a")}}},
        {"empty line ends the table", "h\nh\n1\n\n2\n", {{text("1")}}},
        {"comment lines skipped", "h\nh\n1\n#x\t#y\n2#3\n", {{text("1")}, {text("2#3")}}},
        {"lists", "h\nh\n|5|6\t5|6\t|\t|1|2|\n",
         {{ConfigList{"5", "6"}, text("5|6"), ConfigList{""}, ConfigList{"1", "2", ""}}}},
        {"empty fields kept", "h\nh\na\t\tb\t\n", {{text("a"), text(""), text("b"), text("")}}},
        {"last line without line feed kept", "h\nh\n1\n2", {{text("1")}, {text("2")}}},
        {"only headers", "h\nh", {}},
        {"data on the header lines is lost", "1\ta\n2\tb\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseConfigTable(c.text), c.rows) << c.what;
}

// The scanner looks for separators 64 bytes at a time: fields, lines and
// skipped lines that end just before, on and just after such a boundary.
TEST(ConfigTable, FieldsOnEitherSideOfTheScannersBoundaries) {
    // After the 4 header bytes a field of 59 puts its tab at offset 63 and one of 60 puts it at
    // offset 64, the first byte of the next block.
    for (std::size_t length : {1u, 55u, 56u, 57u, 58u, 59u, 60u, 63u, 64u, 65u, 119u, 120u, 121u, 127u, 128u, 200u}) {
        const std::string a(length, 'a'), b(length, 'b');
        const std::string head = "h\nh\n";  // 4 bytes, so the data starts off the boundary
        const std::vector<ConfigRow> two = {{text(a.c_str()), text("x")}, {text(b.c_str())}};
        EXPECT_EQ(parseConfigTable(head + a + "\tx\n" + b + "\n"), two) << length;
        EXPECT_EQ(parseConfigTable(head + a + "\tx\n" + b), two) << "no last line feed, " << length;
        EXPECT_EQ(parseConfigTable(head + "#" + a + "\t\n" + a + "\tx\n" + b), two) << "after a comment, " << length;
        EXPECT_EQ(parseConfigTable(a + "\t\t\nh\n" + a + "\tx\n" + b), two) << "after a long header, " << length;
        EXPECT_EQ(parseConfigTable(head + a + "\tx\n\n" + b), (std::vector<ConfigRow>{two[0]})) << "empty line, " << length;
        EXPECT_EQ(parseConfigTable(head + a + "\t\t\n"), (std::vector<ConfigRow>{{text(a.c_str()), text(""), text("")}}))
            << "empty last fields, " << length;
    }
}

TEST(LibraryManager, LoadBuildsRowsAndTheLaterRepeatedKeyStands) {
    std::string read;
    ModuleSet set;
    auto& libs = set.add<LibraryManager>(
        [&](const std::string& path) {
            read = path;
            return std::string("id\tv\nint\tstring\n7\tfirst\n8\tx\n7\tsecond\n");
        },
        nullptr);
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // The directory and file name are joined as they stand for the reader, and the table's name is
    // the file name without its extension.
    auto [rows, name] = libs.load<FixtureItemLib>("config/", "item.txt");
    EXPECT_EQ(read, "config/item.txt");
    EXPECT_EQ(name, "item");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(7)->value, "second");
    EXPECT_EQ(rows.at(7)->name, "item");
    // Key 7 occurs twice: the second object replaces the first, and the repeat is logged once.
    EXPECT_EQ(lines, std::vector<std::string>{"##########Error:Key is not only, fileName:item, id:7"});
}

TEST(LibraryManager, PrecompiledRowsReadNoFile) {
    bool readAny = false;
    LibraryManager libs([&](const std::string&) { readAny = true; return std::string(); }, nullptr);
    libs.LibOpt = true;
    // Stored under the table's name, not the file's, and without the two header lines, which exist
    // only in text.
    libs.setPrecompiledRows("item", {{text("3"), text("pre")}});
    auto [rows, name] = libs.load<FixtureItemLib>("config/", "item.txt");
    EXPECT_FALSE(readAny);
    EXPECT_EQ(rows.at(3)->value, "pre");
}

TEST(LibraryManager, LoadTableMapsFirstFieldToSecond) {
    LibraryManager libs(nullptr, [](const std::string&) {
        return std::string("k\tv\nk\tv\nonly\na\tA\nb\t|x|y\na\tA2\n");
    });
    auto table = libs.loadTable("dir/", "t.txt");
    // "only" has no second field and makes no entry, and the two rows of "a" share one, which
    // leaves a and b.
    EXPECT_EQ(table.size(), 2u);
    ASSERT_TRUE(table.find("a") && table.find("b"));
    EXPECT_EQ(table.field(*table.find("a")), text("A2"));
    EXPECT_EQ(table.field(*table.find("b")), (ConfigField{ConfigList{"x", "y"}}));
}
