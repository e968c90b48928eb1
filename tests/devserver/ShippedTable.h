#pragma once
// The rows of a shipped table of res/config, for the tests that hold the
// local server's copies of its rows to the file the client reads: two header
// lines (names and types), then one row a line, cells split by tabs. A cell
// that is not a number reads as 0, as the client's tables read it.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace kh::test {

inline std::vector<std::vector<int>> shippedTable(const std::string& file) {
    std::ifstream in(sourceDir() + "/res/config/" + file);
    std::vector<std::vector<int>> rows;
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<int> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(std::atoi(cell.c_str()));
        if (!cells.empty()) rows.push_back(cells);
    }
    return rows;
}

// One column of a shipped table by its name, a number a row (0 where it is not one).
inline std::vector<long long> shippedColumn(const std::string& file, const std::string& column) {
    std::ifstream in(sourceDir() + "/res/config/" + file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::istringstream head(line);
    for (std::string cell; std::getline(head, cell, '\t');) names.push_back(cell);
    const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), column) - names.begin());
    std::vector<long long> out;
    if (at == names.size()) return out;
    std::getline(in, line);  // the types
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.empty()) continue;
        out.push_back(at < cells.size() ? std::atoll(cells[at].c_str()) : 0);
    }
    return out;
}

// The rows of a shipped table in file order, each a column name -> cell map
// (the first line names the columns, the second their kinds).
inline std::vector<std::map<std::string, std::string>> shippedTextRows(const std::string& file) {
    std::ifstream in(sourceDir() + "/res/config/" + file);
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> names;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '\t');) cells.push_back(cell);
        if (n == 0) names = cells;
        if (n < 2 || cells.empty()) continue;
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < names.size(); ++i) row[names[i]] = i < cells.size() ? cells[i] : "";
        rows.push_back(row);
    }
    return rows;
}

// The same rows with each cell as a number (0 where a cell is not one).
inline std::vector<std::map<std::string, long long>> shippedRows(const std::string& file) {
    std::vector<std::map<std::string, long long>> out;
    for (const auto& row : shippedTextRows(file)) {
        std::map<std::string, long long> numbers;
        for (const auto& [name, cell] : row) numbers[name] = std::atoll(cell.c_str());
        out.push_back(std::move(numbers));
    }
    return out;
}

}  // namespace kh::test
