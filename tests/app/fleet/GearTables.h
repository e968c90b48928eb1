#pragma once
// Data tables for the reply tests of the equipment families: LibraryManager
// reading table texts from memory, with the data-table state, added to a
// ReplyWorld's set, and the models' table lookups bound to them.

#include <map>
#include <string>

#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class GearTables {
public:
    explicit GearTables(ModuleSet& set)
        : libraries(set.add<LibraryManager>(
              [this](const std::string& path) {
                  auto it = files.find(path);
                  return it == files.end() ? std::string{} : it->second;
              },
              nullptr)) {
        set.add<library::DataTables>();
        // The models read their rows through these tables.
        set.addContract<ModelTables, ModelTableLookups>();
    }
    // A table file under the config folder: two header lines, then `rows`
    // (tab-separated columns, one row a line).
    void file(const std::string& name, const std::string& rows) { files["config/" + name] = "h\nh\n" + rows; }
    // One row of `width` tab-separated columns with the given ones filled
    // (column numbers from 1).
    static std::string row(int width, const std::map<int, std::string>& columns) {
        std::string out;
        for (int c = 1; c <= width; ++c) {
            if (c > 1) out += '\t';
            auto it = columns.find(c);
            if (it != columns.end()) out += it->second;
        }
        return out + "\n";
    }
    void text(const std::string& key, const std::string& value) { Config_LocaleText::instance().data.set(key, value); }

    std::map<std::string, std::string> files;
    LibraryManager& libraries;
};

}  // namespace kh::test
