#pragma once
// The rows of a shipped table of res/config, for the tests that hold the
// local server's copies of its rows to the file the client reads: two header
// lines (names and types), then one row a line, cells split by tabs. A cell
// that is not a number reads as 0, as the client's tables read it.

#include <cstdlib>
#include <fstream>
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

}  // namespace kh::test
