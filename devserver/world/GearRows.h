#pragma once
// The gear's rows as the local server keeps them: the pieces a captain is
// composed of ("captainData.txt": the captain, its piece and how many), the
// aircraft and precision pieces ("planePieceData.txt", "seikopiece.txt":
// the piece, what it composes and how many it takes), the medal's levels
// ("decoration.txt": 1 junior stars, else senior stars, their number and the
// gold), the military ranks ("MilitaryRank.txt": order, id, the honour and
// gold of reaching it, its daily gems) and the captain-soul exchanges
// ("CaptainRecruitExchange.txt": souls taken, their kind, what is given and
// how many times). ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct PieceRow {
    int piece, makes, needed;
};
inline constexpr PieceRow kCaptainPieces[] = {
    {2101, 101, 50}, {2102, 102, 50}, {2103, 103, 60}, {2104, 104, 60}, {2105, 105, 70}, {2106, 106, 40}};
inline constexpr PieceRow kPlanePieces[] = {{1001, 100100, 20}, {1002, 100200, 30}};
inline constexpr PieceRow kSeikoPieces[] = {{1, 1, 10}, {2, 2, 10}, {3, 3, 10}};

struct MedalLevelRow {
    int level, costType, stars, gold;
};
inline constexpr MedalLevelRow kMedalLevels[] = {{1, 2, 1, 100}, {2, 1, 2, 200}, {3, 2, 3, 300}, {4, 1, 4, 400},
                                                 {5, 2, 5, 500}, {6, 1, 6, 600}, {7, 2, 7, 700}, {8, 1, 8, 800}};

struct RankRow {
    int index, id, honour, gold, gems;
};
inline constexpr RankRow kRanks[] = {
    {1, 10, 0, 0, 0}, {2, 12, 100, 1000, 10}, {3, 13, 200, 2000, 10}, {4, 14, 300, 3000, 10}, {5, 15, 400, 4000, 10}};

struct SoulExchangeRow {
    int id, souls, kind, gives, count, limit;
};
inline constexpr SoulExchangeRow kSoulExchanges[] = {
    {1, 2, 1, 104, 1, 1}, {2, 5, 1, 105, 1, 1}, {3, 1, 2, 106, 1, 0}, {4, 3, 2, 103, 1, 2}};

}  // namespace kh::devserver::world
