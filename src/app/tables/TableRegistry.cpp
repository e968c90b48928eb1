#include "app/tables/TableRegistry.h"

#include "app/shell/managers/LibraryManager.h"

namespace kh::library {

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
