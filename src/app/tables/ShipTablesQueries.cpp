// The queries of the ship, skill, research, rank and handbook tables.
#include <random>

#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/TableText.h"
#include "app/models/PlayerOptData.h"

namespace kh {

using library::Field;
using library::Fields;
using library::LoadContext;
using library::toint;

namespace {

// Needs n of at least 1: with 0, n - 1 would wrap to the largest size_t and give an index far
// outside the list. Both callers return before this when their list is empty. The engine is seeded
// once, on the first call, and later calls carry its sequence on.
std::size_t randomIndex(std::size_t n) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

// The list pieces of a field, or its text as one piece.
std::size_t fieldLength(const Field& f) {
    // The two results count different things: pieces for a list, bytes for a text. The text "1001"
    // and a list of four ids therefore both give 4.
    if (f.isList()) return f.pieces().size();
    return f.text.size();
}

// Keeps the shape of the field: a text stays a string, a list becomes a ConfigList with its pieces
// in the same order.
ConfigField rawField(const Field& f) {
    if (!f.isList()) return std::string(f.text);
    ConfigList list;
    for (auto p : f.pieces()) list.emplace_back(p);
    return list;
}

}  // namespace

// ---------------------------------------------------------------- ShipDataLib

void ShipDataLib::readRemouldAdd(ShipDataLib& row, const Fields& f, const LoadContext&) {
    // Column 32 alone picks the branch, and column 33 follows it whatever its own shape. A text
    // such as "12345" has length 5, so both columns go through toint.
    if (f[32].present && fieldLength(f[32]) == 4) {
        row.remouldAddId = rawField(f[32]);
        row.remouldAddValue = rawField(f[33]);
    } else {
        row.remouldAddId = std::to_string(toint(f[32]));
        row.remouldAddValue = std::to_string(toint(f[33]));
    }
}

// Two lookups in a row: blueprint id to its paper row, then that row's shipId to the ship. A miss
// in either one gives null.
ShipDataLib::Ptr ShipDataLib::getShipDataByPaperId(int paperId) {
    auto paper = PaperDataLib::getDataByPaperId(paperId);
    return paper ? getShipDataById(paper->shipId) : nullptr;
}

ShipDataLib::EffectData ShipDataLib::GetEffectDataByShipId(int shipId) {
    EffectData out;
    // Whole-number division drops the last digit: ship 10234 gives base 10230, and the loop reads
    // ids 10230 to 10241.
    const int base = shipId / 10 * 10;
    for (int i = 0; i < 12; ++i) {
        auto row = getShipDataById(base + i);
        if (!row) continue;  // a missing stage adds nothing
        if (row->modifyEffect1 > 0) out.modifyEffect1.push_back(row->modifyEffect1);
        if (row->modifyEffect2 > 0) out.modifyEffect2.push_back(row->modifyEffect2);
        // Must come after the effect 2 push above, because the key is the list size at this
        // moment. Stages with effect 2 of 0, 7, 9 and openNum of 0, 3, 5 give {1: 3, 2: 5}.
        if (row->openNum > 0) out.openNum[static_cast<int>(out.modifyEffect2.size())] = row->openNum;
    }
    return out;
}

// ---------------------------------------------------------------- ShipModelDataLib

void ShipModelDataLib::readCenterPos(ShipModelDataLib& row, const Fields& f, const LoadContext&) {
    // A piece that is no number still enters as 0, so the values behind it keep their positions.
    // Three values set only the right point; the left one needs all four.
    std::vector<double> v;
    if (f[7].isList())
        for (auto p : f[7].pieces()) v.push_back(library::tonumber(p).value_or(0));
    if (v.size() >= 2) row.rightCenterPos = {v[0], v[1]};
    if (v.size() >= 4) row.leftCenterPos = {v[2], v[3]};
}

// ---------------------------------------------------------------- ShipNamelDataLib

void ShipNamelDataLib::afterLoad(const Map& rows, Derived& d) {
    for (const auto& [key, row] : rows)
        if (row->country >= 1 && row->country <= 7) d.byCountry[row->country].push_back(row);
}

std::optional<std::string> ShipNamelDataLib::getRandomNameByCountry(int country) {
    (void)all();
    // all() runs first with its result dropped; keep it ahead of this read of the derived lists.
    const auto& lists = derived().byCountry;
    auto it = lists.find(country);
    if (it == lists.end() || it->second.empty()) return std::nullopt;
    return it->second[randomIndex(it->second.size())]->chName;
}

std::optional<std::string> ShipNamelDataLib::getRandomNameByCountryAndShipType(int country, int shipType) {
    // Filters the rows anew on each call. For country 2 and ship type 13 an id must begin with
    // 2013.
    std::vector<Ptr> taken;
    forEachRow([&](const Ptr& row) {
        const std::string id = std::to_string(row->id);
        // Shorter ids have no full second pair of digits, and substr throws when its start lies
        // past the end of the text.
        if (id.size() < 4) return;
        if (toint(std::string_view(id).substr(0, 2)) == country * 10 &&
            toint(std::string_view(id).substr(2, 2)) == shipType)
            taken.push_back(row);
    });
    if (taken.empty()) return std::nullopt;
    return taken[randomIndex(taken.size())]->chName;
}

// ---------------------------------------------------------------- ScienceDataLib

void ScienceDataLib::readCosts(ScienceDataLib& row, const Fields& f, const LoadContext&) {
    // Reads three neighbouring columns as gold, item and count, so cost(8) takes columns 8, 9 and
    // 10. needlevel stays 0 unless the caller sets it.
    auto cost = [&](int column) {
        return Cost{static_cast<int>(toint(f[column])), static_cast<int>(toint(f[column + 1])),
                    static_cast<int>(toint(f[column + 2])), 0};
    };
    // Columns 2-4 hold kind 5; kinds 1 ... 4 follow from column 5.
    row.cost[IRON] = cost(2);
    row.cost[AMMO] = cost(5);
    row.cost[AIR] = cost(8);
    row.cost[MACHINE] = cost(11);
    row.cost[ELEC] = cost(14);
    if (toint(f[17]) > 0) {
        row.hdl = cost(17);
        // Copies the row's own level, which must therefore be read before this function runs.
        row.hdl->needlevel = row.level;
    }
}

void ScienceDataLib::afterLoad(const Map& rows, Derived& d) {
    // Each hit overwrites the one before, so the last row with gold above 0 sets the maximum. HDL
    // entries are numbered by arrival: if rows 80 and 81 are the first to have one, they become
    // HDL levels 1 and 2, with needlevel 80 and 81.
    for (const auto& [level, row] : rows) {
        for (int kind = 1; kind <= 5; ++kind)
            if (row->cost[static_cast<std::size_t>(kind)].costGold > 0) d.maxLevel[static_cast<std::size_t>(kind)] = level;
        if (row->hdl) d.hdl.push_back(*row->hdl);
    }
}

ScienceDataLib::LevelCost ScienceDataLib::getDataByIdAndLevel(int kind, int level) {
    auto row = get(level);
    // Tested before the kind, so an HDL request also needs a table row with that number, although
    // its cost comes from the derived list.
    if (!row) return {true, std::nullopt};
    if (kind == HDL) {
        const auto& hdl = derived().hdl;
        if (level < 1 || static_cast<std::size_t>(level) > hdl.size()) return {};
        return {false, hdl[static_cast<std::size_t>(level - 1)]};
    }
    if (kind < 1 || kind > 5) return {};
    return {false, row->cost[static_cast<std::size_t>(kind)]};
}

std::optional<int> ScienceDataLib::getMaxLevelById(int kind) {
    (void)all();
    // Guards the array index below; a valid kind that never costs gold also gives nothing.
    if (kind < 1 || kind > 5) return std::nullopt;
    return derived().maxLevel[static_cast<std::size_t>(kind)];
}

// ---------------------------------------------------------------- MilitaryRankDataLib

MilitaryRankDataLib::Ptr MilitaryRankDataLib::getDataByid(int rankId) {
    if (rankId == 0) rankId = 10;
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // The scan runs on after a hit, so the test on `found` is what keeps the first row when an
        // id occurs twice.
        if (!found && row->id == rankId) found = row;
    });
    return found;
}

std::vector<MilitaryRankDataLib::Ptr> MilitaryRankDataLib::getShowData() {
    std::vector<Ptr> out;
    auto mine = getDataByid(PlayerOptData::instance().getMilitaryranktype());
    if (!mine) return out;  // a rank without a row shows nothing
    forEachRow([&](const Ptr& row) {
        // Compares `index`, not the rank id. With the player at index 5, rows up to index 7 are
        // listed; near the top there are simply fewer.
        if (row->index <= mine->index + 2) out.push_back(row);
    });
    return out;
}

// ---------------------------------------------------------------- handbook

std::pair<int, int> ManualUpdateDataLib::getCostAndCountByLevel(int level) {
    auto row = findFromOne([level](const ManualUpdateDataLib& r) { return r.level == level; });
    return row ? std::pair{row->manual, row->gold} : std::pair{0, 0};
}

ManualstarDataLib::Totals ManualstarDataLib::getTotalDataByLevel(int step) {
    long long huogong = 0, baogong = 0, huofang = 0, baofang = 0, shengming = 0, mingzhong = 0;
    for (int k = 1; k <= step; ++k) {
        auto row = get(k);
        // Stops at the first missing key, so a step above the table's end gives the full totals. A
        // step of 0 or less never enters the loop and leaves each sum at 0.
        if (!row) break;  // steps beyond the last row add nothing
        switch (row->buff) {
            case 2: huogong += row->value; break;
            case 4: baogong += row->value; break;
            case 6: huofang += row->value; break;
            case 8: baofang += row->value; break;
            case 10: shengming += row->value; break;
            case 13: mingzhong += row->value; break;
            default: break;
        }
    }
    using library::percentText;
    // The scales differ: a sum of 250 is shown as 2.5 here, while mingzhong is divided by 10, so
    // 25 becomes 2.5.
    auto per100 = [](long long v) { return percentText(static_cast<double>(v) / 100); };
    return {per100(huogong), per100(baogong), per100(huofang), per100(baofang), per100(shengming),
            percentText(static_cast<double>(mingzhong) / 10)};
}

}  // namespace kh
