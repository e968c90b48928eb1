#pragma once
// The data tables of a test world, read from texts kept here by path (a
// table file under the config folder: two header lines, then its rows), for
// code that looks rows up. Adds the table state and the reader to the set.

#include <map>
#include <string>

#include "app/shell/managers/LibraryManager.h"
#include "app/tables/TableEngine.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class TableFiles {
public:
    explicit TableFiles(ModuleSet& set) {
        set.add<LibraryManager>(
            [this](const std::string& path) {
                auto it = files_.find(path);
                return it == files_.end() ? std::string{} : it->second;
            },
            nullptr);
        set.add<library::DataTables>();
    }
    TableFiles(const TableFiles&) = delete;
    TableFiles& operator=(const TableFiles&) = delete;

    // The rows of a table file ("giftData.txt"), tab-separated, a line each.
    void file(const std::string& name, const std::string& rows) { files_["config/" + name] = "h\nh\n" + rows; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace kh::test
