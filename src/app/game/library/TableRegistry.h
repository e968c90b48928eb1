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

#include "app/game/library/TableEngine.h"

namespace kh {
class LibraryManager;
}

namespace kh::library {

struct TableInfo {
    std::string className;
    std::string file;
    bool lazy = true;
    bool textKey = false;
    std::vector<int> localisedColumns;
    // processData(dir, file, issues or nullptr)
    std::function<void(const std::string&, const std::string&, LoadIssues*)> processData;
    std::function<bool()> isLoaded;
    std::function<std::size_t()> rowCount;
    // Whether a reference to the table finds a row: by key, or by the field
    // the schema names (false for text-keyed tables).
    std::function<bool(long long)> hasKey;
    // Calls onRef(row key, field, target class, id) for every reference of
    // every loaded row.
    using OnRef = std::function<void(const std::string&, const std::string&, const std::string&, long long)>;
    std::function<void(const OnRef&)> refs;
};

class TableRegistry {
public:
    template <class Row>
    void add() {
        const auto& schema = Row::schema();
        TableInfo info;
        info.className = schema.className();
        info.file = schema.file();
        info.lazy = schema.lazy();
        info.textKey = !std::is_integral_v<typename Row::KeyType>;
        info.localisedColumns = schema.localisedColumns();
        info.processData = [](const std::string& dir, const std::string& file, LoadIssues* issues) {
            Row::processData(dir, file, issues);
        };
        info.isLoaded = [] { return Row::isLoaded(); };
        info.rowCount = [] { return Row::isLoaded() ? Row::all().size() : 0; };
        info.hasKey = [](long long k) {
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
        info.refs = [](const TableInfo::OnRef& onRef) {
            if (!Row::isLoaded()) return;
            struct Sink : RefSink {
                const TableInfo::OnRef* on = nullptr;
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
        tables_.push_back(std::move(info));
    }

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
