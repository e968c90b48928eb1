#pragma once
// The registry of every data-table class: what LibraryManager needs to load a
// class by name (the eager set at start), and what the lint over the shipped
// data needs (load with issues, keys, references to other tables).
//
// Adding a table: write its class with its schema, then add one line
// `r.add<MyDataLib>();` to the family list of its half (addTablesAL in
// TablesAL.cpp, addTablesMZ in TablesMZ.cpp). Registration with
// LibraryManager and the lint then cover it.

#include <functional>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {
class LibraryManager;
}

namespace kh::library {

struct TableInfo {
    std::string className;
    std::string file;
    bool lazy = true;
    bool textKey = false;
    int keyColumn = 1;  // 0: rows keyed by their place in the file
    std::vector<int> localisedColumns;
    // The class's loading, rows and references (made with its schema).
    std::function<void(const std::string&, const std::string&, LoadIssues*)> processData;
    std::function<bool()> isLoaded;
    std::function<std::size_t()> rowCount;
    std::function<bool(long long)> hasKey;
    using OnRef = TableOps::OnRef;
    std::function<void(const OnRef&)> refs;
};

class TableRegistry {
public:
    template <class Row>
    void add() {
        const auto& schema = Row::schema();
        add(schema.className(), schema.file(), schema.lazy(), !std::is_integral_v<typename Row::KeyType>,
            schema.keyColumn(), schema.localisedColumns(), schema.ops());
    }
    // What add<Row> reads of a class's schema; one function for every class,
    // so that each class's registration is a call.
    void add(const std::string& className, const std::string& file, bool lazy, bool textKey, int keyColumn,
             const std::vector<int>& localisedColumns, const TableOps& ops);

    const std::vector<TableInfo>& tables() const { return tables_; }
    const TableInfo* find(const std::string& className) const;

private:
    std::vector<TableInfo> tables_;
};

// The two halves of the table list.
void addTablesAL(TableRegistry& r);
void addTablesMZ(TableRegistry& r);

// Every table class of the game.
const TableRegistry& allTables();

// Registers the processData of every table class with LibraryManager under
// its class name, so that init loads the eager set and nothing is missing.
void registerTables(LibraryManager& libraries);

}  // namespace kh::library
