#include "app/tables/TableRegistry.h"

#include "app/shell/managers/LibraryManager.h"

namespace kh::library {

void TableRegistry::add(const std::string& className, const std::string& file, bool lazy, bool textKey,
                        int keyColumn, const std::vector<int>& localisedColumns, const TableOps& ops) {
    TableInfo info;
    info.className = className;
    info.file = file;
    info.lazy = lazy;
    info.textKey = textKey;
    info.keyColumn = keyColumn;
    info.localisedColumns = localisedColumns;
    info.processData = ops.processData;
    info.isLoaded = ops.isLoaded;
    info.rowCount = ops.rowCount;
    info.hasKey = ops.hasKey;
    info.refs = ops.refs;
    tables_.push_back(std::move(info));
}

const TableInfo* TableRegistry::find(const std::string& className) const {
    for (const auto& t : tables_)
        if (t.className == className) return &t;
    return nullptr;
}

const TableRegistry& allTables() {
    static const TableRegistry registry = [] {
        TableRegistry r;
        addTablesAL(r);
        addTablesMZ(r);
        return r;
    }();
    return registry;
}

void registerTables(LibraryManager& libraries) {
    for (const auto& t : allTables().tables()) {
        auto load = t.processData;
        libraries.registerTable(t.className, [load](const std::string& dir, const std::string& file) {
            load(dir, file, nullptr);
        });
    }
}

}  // namespace kh::library
