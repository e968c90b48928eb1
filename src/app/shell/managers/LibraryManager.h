#pragma once
// Turns config tables into tables of row objects. A data-table class passes
// itself as the row class: it is constructed from one row's fields and the
// table's name and sets its `key`. Rows with a repeated key log a line and the
// later row stands. Config files are read through the decrypting reader; the
// localisation tables are plain text and read with loadTable.
//
// init loads the eagerly loaded tables. The data-table classes register their
// processData under their class name (registerTable); init walks the fixed
// list of eager tables and logs, without stopping, every class that is not
// registered (yet).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell/managers/ConfigTable.h"
#include "app/shell/managers/KeyValueTable.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

namespace kh {

class LibraryManager : public Module<LibraryManager> {
public:
    // Gives the plain text of a file, or an empty text when it cannot be read.
    using Reader = std::function<std::string(const std::string& path)>;

    // `decryptingReader` reads config tables, `plainReader` the localisation tables.
    LibraryManager(Reader decryptingReader, Reader plainReader);

    template <class Lib>
    using RowTable = std::map<std::decay_t<decltype(std::declval<Lib>().key)>, std::shared_ptr<Lib>>;

    // The row table of dir + file and the table's name (file less ".txt").
    template <class Lib>
    std::pair<RowTable<Lib>, std::string> load(const std::string& dir, const std::string& file) {
        std::string name = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string{};
        RowTable<Lib> table;
        for (auto& fields : rowsOf(dir, file, name)) {
            auto row = std::make_shared<Lib>(fields, name);
            auto key = row->key;
            if (table.count(key) != 0) reportRepeatedKey(name, keyText(key));
            table[key] = std::move(row);
        }
        return {std::move(table), std::move(name)};
    }

    // The plain text of the table dir + file as load reads it: through the
    // decrypting reader, or, while `LibOpt` is set, the precompiled rows of the
    // table's name written out in the table format. The data-table engine
    // parses this text itself.
    std::string tableText(const std::string& dir, const std::string& file) const;

    // Logs the line of a repeated key; the later row stands.
    static void reportRepeatedKey(const std::string& name, const std::string& key);

    // The key-value table of dir + file: first field to second field.
    KeyValueTable loadTable(const std::string& dir, const std::string& file) const;

    // What init calls for a data-table class: processData(dir, file), which
    // loads the class's table through load and keeps it.
    using ProcessData = std::function<void(const std::string& dir, const std::string& file)>;
    struct EagerTable {
        const char* className;
        const char* file;
    };
    // The eagerly loaded tables, in load order.
    static const std::vector<EagerTable>& eagerTables();

    // Registers (or replaces) the processData of a data-table class.
    void registerTable(const std::string& className, ProcessData processData);
    bool hasTable(const std::string& className) const { return tables_.count(className) != 0; }
    // Loads every eager table whose class is registered, from `configDir`
    // (the config folder of Config when empty).
    void init(const std::string& configDir = {});

    // Precompiled rows: while `LibOpt` is set, load takes the rows registered
    // under the table's name instead of reading the file.
    bool LibOpt = false;
    void setPrecompiledRows(const std::string& tableName, std::vector<ConfigRow> rows);

    // A file of which no copy along the search paths is sound (the readers
    // fall back to the first readable one): `path` as it was asked for,
    // `file` the copy read. Noted once a file; a data table's is told to the
    // player in a dialog naming the file, the texts' by the start-up notice
    // of Config_LocaleText.
    static void noteDamaged(const std::string& path, const std::string& file, bool table);
    bool wasDamaged(const std::string& path) const { return damaged_.count(path) != 0; }

private:
    std::vector<ConfigRow> rowsOf(const std::string& dir, const std::string& file, const std::string& name) const;
    template <class K>
    static std::string keyText(const K& key) {
        if constexpr (std::is_arithmetic_v<K>) return std::to_string(key);
        else return std::string(key);
    }

    Reader decrypting_;
    Reader plain_;
    std::map<std::string, std::vector<ConfigRow>> precompiled_;
    std::map<std::string, ProcessData> tables_;
    std::map<std::string, std::string> damaged_;  // path asked for -> the copy read
};

}  // namespace kh
