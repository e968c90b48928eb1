#pragma once
// The level table as the local server keeps it: the experience column of the
// shipped "exp.txt", one entry a level from level 1. The record's experience
// is what the commander gathered within the level; the experience of the row
// of level + 1 takes the commander to that level (the top level's row has no
// next). ShippedRowCopiesTest reads the shipped file beside this copy.

namespace kh::devserver::world {

inline constexpr int kLevelExp[] = {
    100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400,
    1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800,
    2900, 3000, 3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200,
    4300, 4400, 4500, 4600, 4700, 4800, 4900, 5000, 5100, 5200, 5300, 5400, 5500, 5600,
    5700, 5800, 5900, 6000, 6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900, 7000,
    7100, 7200, 7300, 7400, 7500, 7600, 7700, 7800, 7900, 8000, 8100, 8200, 8300, 8400,
    8500, 8600, 8700, 8800, 8900, 9000, 9100, 9200, 9300, 9400, 9500, 9600, 9700, 9800,
    9900, 10000, 10100, 10200, 10300, 10400, 10500, 10600, 10700, 10800, 10900, 11000, 11100, 11200,
    11300, 11400, 11500, 11600, 11700, 11800, 11900, 12000, 12100, 12200, 12300, 12400, 12500, 12600,
    12700, 12800, 12900, 13000, 13100, 13200, 13300, 13400, 13500, 13600, 13700, 13800, 13900, 14000,
};

// The fleet positions a level opens (the "poslevel" column of the same file),
// as the levels where the count grows: {first level, positions}.
struct OpenPositionsStep {
    int level;
    int positions;
};
inline constexpr OpenPositionsStep kOpenPositions[] = {
    {1, 3}, {10, 4}, {20, 5}, {25, 6}, {30, 7}, {35, 8}, {61, 9}, {71, 10}, {81, 11}, {91, 12}, {101, 13}, {111, 14},
};
inline int openPositionsAt(long long level) {
    int open = 0;
    for (const auto& step : kOpenPositions)
        if (level >= step.level) open = step.positions;
    return open;
}

}  // namespace kh::devserver::world
