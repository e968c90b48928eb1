#pragma once
// The gear's rows as the local server keeps them: the pieces a captain is
// composed of ("captainData.txt": the captain, its piece and how many), the
// aircraft and precision pieces ("planePieceData.txt", "seikopiece.txt":
// the piece, what it composes and how many it takes), the medal's levels
// ("decoration.txt": 1 junior stars, else senior stars, their number and the
// gold), the military ranks ("MilitaryRank.txt": order, id, the honour and
// gold of reaching it, its daily gems) and the captain-soul exchanges
// ("CaptainRecruitExchange.txt": souls taken, their kind, what is given and
// how many times), the precision pieces' slots and the ship types they fit
// ("seiko.txt": type 1-4, equipfor a mask of ship-type bits), the parts'
// slot types and qualities ("parts.txt"), the gold of a part's upgrade
// ("partsUpgradeData.txt") and the ships' types, qualities and skills ("shipData.txt").
// ShippedRowCopiesTest reads the shipped files beside them.

#include <cstddef>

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

struct SeikoFitRow {
    int id, type, equipfor;
};
inline constexpr SeikoFitRow kSeikoFits[] = {{1, 1, 1}, {2, 2, 3}, {3, 3, 67}, {4, 4, 255}};

struct TypeRow {
    int id, type;
};
// A part's slot type (1-4) and quality (1-6).
struct PartRow {
    int id, type, quality;
};
inline constexpr PartRow kPartTypes[] = {{10101, 1, 3}, {10102, 1, 3}, {10103, 2, 3}, {10104, 3, 3}, {10105, 4, 3}};
// The highest level a part reaches: three times the commander's highest level (140).
inline constexpr int kPartTopLevel = 3 * 140;
// The gold of raising a part of the slot type and quality to `level` (the
// upgrade table's row of that level; 0 past the table, or for a type or quality it has no column of).
constexpr long long partUpgradeGold(int level, int type, int quality) {
    if (level < 1 || level > kPartTopLevel || type < 1 || type > 4 || quality < 1 || quality > 6) return 0;
    return 10LL * level * quality * type;
}
// The gold of every level a part of the slot type and quality rose to reach `level` from the first.
constexpr long long partUpgradesGold(int level, int type, int quality) {
    long long gold = 0;
    for (int l = 2; l <= level; ++l) gold += partUpgradeGold(l, type, quality);
    return gold;
}
// A ship template's quality (1-6), as the ship table has it.
struct QualityRow {
    int id, quality;
};
inline constexpr QualityRow kShipQualities[] = {{110100, 5}, {110101, 5}, {110102, 5}, {110103, 5}, {110104, 5},
                                                {110105, 5}, {110106, 5}, {110107, 5}, {110108, 5}, {110109, 5},
                                                {110110, 5}, {110111, 5}, {120100, 4}, {130100, 3}};
// A ship template's three skills at their first level, as the ship table
// has them: the normal, the active and the flagship skill.
struct SkillsRow {
    int id, normal, active, leader;
};
inline constexpr SkillsRow kShipSkills[] = {{110100, 1, 2, 3}, {110101, 1, 2, 3}, {110102, 1, 2, 3}, {110103, 1, 2, 3},
                                            {110104, 1, 2, 3}, {110105, 1, 2, 3}, {110106, 1, 2, 3}, {110107, 1, 2, 3},
                                            {110108, 1, 2, 3}, {110109, 1, 2, 3}, {110110, 1, 2, 3}, {110111, 1, 2, 3},
                                            {120100, 4, 5, 6}, {130100, 1, 4, 3}};
// The highest level a ship reaches: the commander's highest.
inline constexpr int kShipTopLevel = 140;
// The gold of raising a ship of the quality to `level` (the ship-upgrade
// table's row of that level; 0 past the table or for a quality it has no column of).
constexpr long long shipUpgradeGold(int level, int quality) {
    if (level < 1 || level > kShipTopLevel || quality < 1 || quality > 6) return 0;
    return 10LL * level * quality;
}
inline constexpr TypeRow kShipTypes[] = {{110100, 1}, {110101, 1}, {110102, 1}, {110103, 1}, {110104, 1},
                                         {110105, 1}, {110106, 1}, {110107, 1}, {110108, 1}, {110109, 1},
                                         {110110, 1}, {110111, 1}, {120100, 2}, {130100, 7}};

// The row of a template id (nullptr for one the table does not hold).
template <class Row, std::size_t N>
constexpr const Row* rowOf(const Row (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}
// Whether a precision piece of the template may be fitted to a ship of the
// ship template: its type's bit (1 << (type - 1)) is in the piece's mask.
constexpr bool seikoFitsShip(int seikoTemplate, int shipTemplate) {
    const auto* piece = rowOf(kSeikoFits, seikoTemplate);
    const auto* ship = rowOf(kShipTypes, shipTemplate);
    return piece != nullptr && ship != nullptr && ship->type >= 1 && ship->type <= 8 &&
           (piece->equipfor & (1 << (ship->type - 1))) != 0;
}

// What a captain drawn again turns into ("captainData.txt": the captain, its
// piece and how many of it, `pieceId` and `turnPiece`; piece 0 for none).
struct TurnPieceRow {
    int captain, piece, count;
};
inline constexpr TurnPieceRow kCaptainTurnPieces[] = {{101, 2101, 30}, {102, 2102, 30}, {103, 2103, 40}, {104, 2104, 40},
                                                      {105, 2105, 50}, {106, 2106, 20}, {107, 0, 20}};

// The stage tower's shop goods ("stageTowerShopData.txt": the row, what it
// gives (drop kind, item, count), the price's kind (18 precision points, 4
// gems) and amount, and whether the shop marks it special).
struct TowerShopRow {
    int id, type, item, count, costType, cost, special;
};
inline constexpr TowerShopRow kTowerShopRows[] = {
    {1, 1, 1004, 2, 18, 40, 0},  {2, 1, 1005, 1, 18, 90, 0},  {3, 1, 1010, 5, 18, 30, 0},
    {4, 12, 2101, 5, 18, 120, 0}, {5, 13, 1, 3, 18, 150, 0},  {6, 1, 1006, 1, 18, 200, 0},
    {7, 1, 1027, 1, 4, 300, 1},  {8, 1, 1009, 1, 4, 500, 1},  {9, 11, 101, 5, 4, 250, 1}};

}  // namespace kh::devserver::world
