/*
 * Gets table rows from a reader function or from rows set beforehand, and leaves the parsing to
 * parseConfigTable. LibOpt picks the source for rowsOf, while loadTable uses the plain reader in
 * either case.
 */
#include "app/game/managers/LibraryManager.h"

namespace kh {

LibraryManager::LibraryManager(Reader decryptingReader, Reader plainReader)
    : decrypting_(std::move(decryptingReader)), plain_(std::move(plainReader)) {}

std::vector<ConfigRow> LibraryManager::rowsOf(const std::string& dir, const std::string& file,
                                              const std::string& name) const {
    if (LibOpt) {
        auto it = precompiled_.find(name);
        return it == precompiled_.end() ? std::vector<ConfigRow>{} : it->second;
    }
    // The path is joined as is, so dir must bring its own trailing separator. An unbound reader
    // counts as empty text and gives no rows.
    return parseConfigTable(decrypting_ ? decrypting_(dir + file) : std::string{});
}

std::map<std::string, ConfigField> LibraryManager::loadTable(const std::string& dir, const std::string& file) const {
    std::map<std::string, ConfigField> out;
    for (auto& row : parseConfigTable(plain_ ? plain_(dir + file) : std::string{})) {
        if (row.size() < 2) continue;
        // A repeated key overwrites silently, so the last row wins; columns after the second are
        // ignored.
        out[fieldText(row[0])] = std::move(row[1]);
    }
    return out;
}

void LibraryManager::setPrecompiledRows(const std::string& tableName, std::vector<ConfigRow> rows) {
    precompiled_[tableName] = std::move(rows);
}

// Only logs; the caller decides which row to keep.
void LibraryManager::reportRepeatedKey(const std::string& name, const std::string& key) {
    platform::logWarning("##########Error:Key is not only, fileName:" + name + ", id:" + key);
}

}  // namespace kh
