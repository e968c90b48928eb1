// The shipped level table against the levels a run can start at: every level
// --player-level accepts has its row, so the fleet's open positions and the
// captains' level limit read from it at any commander level.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Options.h"
#include "TestPaths.h"

namespace {

struct LevelRow {
    int positions = 0;     // poslevel: the fleet positions the level opens
    int captainLimit = 0;  // captainLevelLimit
};

// The rows of res/config/exp.txt by level (two header lines: names and types).
std::map<int, LevelRow> shippedLevels() {
    std::ifstream in(std::string(kh::test::sourceDir()) + "/res/config/exp.txt");
    std::map<int, LevelRow> out;
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 13) continue;
        out[std::stoi(cells[0])] = {std::stoi(cells[2]), std::stoi(cells[12])};
    }
    return out;
}

bool levelAccepted(int level) {
    const std::string value = std::to_string(level);
    const char* args[] = {"keelhaven-devserver", "--player-level", value.c_str()};
    kh::devserver::Options options;
    std::string error;
    return kh::devserver::parseOptions(3, args, options, error);
}

TEST(LevelTable, EveryLevelARunCanStartAtHasItsRow) {
    const auto rows = shippedLevels();
    ASSERT_FALSE(rows.empty());
    int accepted = 0, positions = 0;
    for (int level = 1; level <= 1000; ++level) {
        if (!levelAccepted(level)) continue;
        ++accepted;
        const auto row = rows.find(level);
        ASSERT_NE(row, rows.end()) << "no row for level " << level;
        EXPECT_GE(row->second.positions, positions) << "level " << level << " closes a fleet position";
        EXPECT_LE(row->second.positions, 14) << "level " << level << ": the fleet has 14 positions";
        EXPECT_GT(row->second.captainLimit, 0) << "level " << level << " lets no captain be upgraded";
        positions = row->second.positions;
    }
    EXPECT_EQ(accepted, kh::devserver::kMaxPlayerLevel) << "levels 1 to the top are accepted";
    EXPECT_EQ(positions, 14) << "the top level opens every fleet position";
}

}  // namespace
