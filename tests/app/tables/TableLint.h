#pragma once
// The lint of a table's rows as its file writes them: rows that differ only
// in their key, and the field rules of tests/app/tables/data/field_rules.txt
// (what a column holds: references to other tables, ranges, lists of a
// length, dates and times of day, orders across the rows, totals). Every
// finding names the file, the row (by its key) and the column.
//
// A rule line: file, column, rule and its words, tab-separated:
//   ref CLASS [K/N]   every number > 0 of the cell names a row of CLASS
//                     (with K/N only the list's pieces K, K+N, K+2N ...)
//   drop COLUMN       the cell names a row of the table COLUMN's drop type gives
//   drops             the cell is a list of drops "|type|id|count ...": each
//                     id names a row of its type's table, each count above 0
//   range LO HI       every number of the cell lies in LO ... HI
//   in A,B,...        the cell is one of these texts
//   len LO [HI]       the cell's list has LO (to HI) pieces
//   date              "|year|month|day", a day of the calendar
//   clock [N]         "|hour|minute", hour 0-23, minute 0-59 (with N: written with N digits)
//   text              the cell is not empty
//   image             a cell that is not empty names a picture file (.png, .jpg)
//   unique            no two rows hold the same text (names, descriptions)
//   run               (the key column) keys 1, 2, 3 ... without a gap
//   rising [COLUMN]   the first number never falls from row to row in key
//                     order (with COLUMN: within the rows of one COLUMN value)
//   increasing [COLUMN]  the same, rising strictly
//   sum N [COLUMN]    the numbers of the column add up to N (per COLUMN value)
//   after COLUMN      the cell (a number or a date) is not before COLUMN's
//   texts             (column "*") a table of texts: rows may differ in their texts alone
//   cycle COLUMN      read with COLUMN of the same row, a list of pairs whose
//                     ends, in key order, follow each other (the next row's
//                     first value is the last one's plus one)

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/managers/ConfigTable.h"

namespace kh::test::lint {

struct RawTable {
    struct Row {
        std::string key;
        ConfigRow cells;
    };
    std::string file;
    std::vector<std::string> names;  // the header's column names, column 1 first
    int keyColumn = 1;               // 0: the rows are keyed by their place
    std::vector<Row> rows;           // in the file's order

    // The table of a file's text (its two header lines, then the rows).
    static RawTable read(std::string file, std::string_view text, int keyColumn = 1);
    // The column of a name, from 1; 0 when the header has none.
    int column(const std::string& name) const;
    // The cell of a row, empty when the line is short.
    std::string cell(const Row& row, int column) const;
    // The rows sorted by their key (as numbers where they are).
    std::vector<const Row*> inKeyOrder() const;
    // Puts the texts of localised columns in their cells (which the file
    // leaves empty): `text` of column n's key, "Config_" + the file's name
    // without ".txt" + "_" + (n - 1) + "_" + the row's column 1.
    void localise(const std::vector<int>& columns, const std::function<std::string(const std::string& key)>& text);
};

struct Rule {
    std::string file, column, kind;
    std::vector<std::string> words;
    int line = 0;  // in the rules file
};

// The rules of a rules text; a line that is not one of them goes to problems.
std::vector<Rule> readRules(std::string_view text, std::vector<std::string>& problems);

// Whether the table class has a row of this key; none when there is no such
// class or it ships no rows.
using HasKey = std::function<std::optional<bool>(const std::string& className, long long key)>;
// The table class of a drop type ("" for the types without a table).
using DropTable = std::function<std::string(int type)>;

// The rows that are the same as an earlier one apart from their key and the
// columns `ignored` (the localised texts: rows that differ only in their names
// hold one thing under many names, unless the table is one of texts).
std::vector<std::string> sameRows(const RawTable& table, const std::vector<int>& ignored = {});
// The cells that stand in for a value: a localised text (in `columns`) that
// reads "About this ..." or ends in the row's id ("Guild Boss 3" in row 3 of
// guildBossInfo.txt), and any cell (or list piece) "a".
std::vector<std::string> placeholderTexts(const RawTable& table, const std::vector<int>& columns);
// What breaks a rule in the table.
std::vector<std::string> check(const RawTable& table, const Rule& rule, const HasKey& hasKey,
                               const DropTable& dropTable);

}  // namespace kh::test::lint
