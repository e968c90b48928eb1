/*
 * Swaps the table files of the last run in a folder for those of the next. A hidden list file
 * beside them is the only memory between runs: it names what was written, so those files are
 * deleted and others in the folder stay. Each new table is the two header lines of its shipped
 * file plus the world's rows, and the new list is written after the tables.
 */
#include "ClientTables.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace kh::devserver {

namespace {

// plainName refuses this name, so neither a table nor a listed line can touch the list itself.
constexpr const char* kList = ".world-tables";

// A plain file name: no folder, no way out of the folder.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != ".." && name != kList;
}

}  // namespace

bool writeClientTables(const nlohmann::json& worldFile, const std::filesystem::path& shippedConfig,
                       const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The last run's tables go first, whatever this world gives.
    if (std::ifstream last(folder / kList); last) {
        for (std::string name; std::getline(last, name);)
            if (plainName(name)) fs::remove(folder / name, ec);
        // Closed before the removal, as some systems do not delete an open file.
        last.close();
        fs::remove(folder / kList, ec);
    }
    // value() throws on anything but an object, so a null world is turned into an empty table set
    // first.
    const auto tables = worldFile.is_object() ? worldFile.value("tables", nlohmann::json::object()) : nlohmann::json::object();
    if (!tables.is_object()) {
        error = "tables: not an object";
        return false;
    }
    if (tables.empty()) return true;
    fs::create_directories(folder, ec);
    std::vector<std::string> written;
    for (const auto& [name, rows] : tables.items()) {
        if (!plainName(name) || !rows.is_string()) {
            error = "tables: " + name + " is no table file with its rows";
            return false;
        }
        std::ifstream shipped(shippedConfig / name);
        std::string names, types;
        // A shipped file that is missing fails at the first getline, so this one test covers it
        // and a file with fewer than two lines.
        if (!std::getline(shipped, names) || !std::getline(shipped, types)) {
            error = "tables: no shipped table " + name + " in " + shippedConfig.string();
            return false;
        }
        std::ofstream out(folder / name, std::ios::trunc);
        out << names << "\n" << types << "\n" << rows.get<std::string>();
        if (!out) {
            error = "tables: cannot write " + (folder / name).string();
            return false;
        }
        written.push_back(name);
    }
    std::ofstream list(folder / kList, std::ios::trunc);
    for (const auto& name : written) list << name << "\n";
    if (!list) {
        error = "tables: cannot write " + (folder / kList).string();
        return false;
    }
    return true;
}

}  // namespace kh::devserver
