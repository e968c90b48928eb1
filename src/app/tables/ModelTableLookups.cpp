/*
 * Answers row lookups by handing the result of a table's static query to copied(), which tests it
 * and runs a small converter on the found row. A query that finds nothing becomes an empty
 * optional, so callers test the optional instead of a table pointer. The converters at the top fix
 * which table column lands in which row field. One list lookup differs: it walks the table and
 * returns a vector, empty when no row is visited.
 */
#include "app/tables/ModelTableLookups.h"

#include "app/tables/AlloyTables.h"
#include "app/tables/BuildingTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ItemTables.h"
#include "app/tables/ProgressRewardTables.h"

namespace kh {

namespace {

// The row a table query found, copied into the model's row type.
template <class Found, class Convert>
auto copied(const Found& row, Convert convert) -> std::optional<decltype(convert(*row))> {
    // The test has to come before the dereference: an empty result has no row to pass to convert.
    if (!row) return std::nullopt;
    return convert(*row);
}

// The braces fill ItemRow by position, so this order must match the struct's declaration. Quality
// precedes icon here but follows it in activityItemRow, so the two lists are not interchangeable.
ItemRow itemRow(const ItemDataLib& r) { return {r.id, r.name, r.quality, r.icon}; }
ActivityItemRow activityItemRow(const ActivityitemLib& r) { return {r.id, r.name, r.icon, r.quality}; }
BuildingRow buildingRow(const BuildingLib& r) { return {r.id, r.name, r.desc, r.icon}; }
AlloyRow alloyRow(const AlloyDataLib& r) {
    return {r.id, r.alloyname, r.quality, r.level, r.equalexp, r.upgradeexp, r.location};
}
CaptainRow captainRow(const CaptainDataLib& r) {
    return {r.id, r.name, r.quality, r.pieceId, r.pieceNum, r.pictureSmall, r.captainSkill, r.country};
}
CaptainPieceRow captainPieceRow(const CaptainPieceDataDataLib& r) { return {r.id, r.captainId, r.name}; }

}  // namespace

// The lookups of the tables from A to L.

std::optional<ItemRow> ModelTableLookups::ItemDataLib_getItemById(int id) const {
    return copied(ItemDataLib::getItemById(id), itemRow);
}
std::optional<ActivityItemRow> ModelTableLookups::ActivityitemLib_getItemById(int id) const {
    return copied(ActivityitemLib::getItemById(id), activityItemRow);
}
std::optional<BuildingRow> ModelTableLookups::BuildingLib_getDataById(int id) const {
    return copied(BuildingLib::getDataById(id), buildingRow);
}
std::optional<AlloyRow> ModelTableLookups::AlloyDataLib_getDataById(int id) const {
    return copied(AlloyDataLib::getDataById(id), alloyRow);
}
// Level goes first and location second, although the query's name suggests the reverse. Both are
// int, so swapped arguments would still compile.
std::optional<AlloyRow> ModelTableLookups::AlloyDataLib_getDataByTypeAndLv(int level, int location) const {
    return copied(AlloyDataLib::getDataByTypeAndLv(level, location), alloyRow);
}
std::optional<CaptainRow> ModelTableLookups::CaptainDataLib_getDataBtId(int id) const {
    return copied(CaptainDataLib::getDataBtId(id), captainRow);
}
std::optional<CaptainRow> ModelTableLookups::CaptainDataLib_getDataBtPieceId(int pieceId) const {
    return copied(CaptainDataLib::getDataBtPieceId(pieceId), captainRow);
}
std::optional<CaptainPieceRow> ModelTableLookups::CaptainPieceDataDataLib_getDataBtId(int id) const {
    return copied(CaptainPieceDataDataLib::getDataBtId(id), captainPieceRow);
}
// Rows come out in the order forEachRow visits them; no sorting is done here.
std::vector<LevelRewardRow> ModelTableLookups::LevelRewardDataLib_getDataList() const {
    std::vector<LevelRewardRow> out;
    LevelRewardDataLib::forEachRow([&](const LevelRewardDataLib::Ptr& r) { out.push_back({r->level}); });
    return out;
}
std::optional<GlobalCampBattleBaseRow> ModelTableLookups::GlobalCampBattleBaseDataLib_getData() const {
    // The query takes no key. A lambda serves as the converter because this row shape is used
    // once.
    return copied(GlobalCampBattleBaseDataLib::getData(), [](const GlobalCampBattleBaseDataLib& r) {
        return GlobalCampBattleBaseRow{r.openDay, r.startTime};
    });
}

}  // namespace kh
