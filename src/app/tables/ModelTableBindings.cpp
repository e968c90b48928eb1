/*
 * Connects the lookups in ModelTables to the table classes, so that models receive small row types
 * of their own instead of table rows. bindModelTables runs both halves; the half for A to L is
 * here. A bound lookup runs its table query when called, turns a missing row into an empty
 * optional and otherwise copies selected fields.
 */
#include "app/tables/ModelTableBindings.h"

#include "app/tables/AlloyTables.h"
#include "app/tables/BuildingTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ItemTables.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/models/tables/ModelTables.h"

namespace kh {

void bindModelTables(ModelTables& t) {
    bindModelTablesAL(t);
    bindModelTablesMZ(t);
}

namespace {

// A lookup that copies the row a table query found into the model's row type.
template <class Out, class Query, class Convert>
auto copied(Query query, Convert convert) {
    // Query and converter are captured by value, because the returned lookup outlives this call.
    // The generic arguments let one helper serve lookups with one key or two.
    return [query, convert](auto... args) -> std::optional<Out> {
        auto row = query(args...);
        if (!row) return std::nullopt;
        return convert(*row);
    };
}

// The converters fill their rows by position, so the order must follow the target type: here
// quality precedes icon, while activityItemRow has them the other way round.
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

void bindModelTablesAL(ModelTables& t) {
    t.ItemDataLib.getItemById.bind(copied<ItemRow>([](int id) { return ItemDataLib::getItemById(id); }, itemRow));
    t.ActivityitemLib.getItemById.bind(
        copied<ActivityItemRow>([](int id) { return ActivityitemLib::getItemById(id); }, activityItemRow));
    t.BuildingLib.getDataById.bind(
        copied<BuildingRow>([](int id) { return BuildingLib::getDataById(id); }, buildingRow));
    t.AlloyDataLib.getDataById.bind(copied<AlloyRow>([](int id) { return AlloyDataLib::getDataById(id); }, alloyRow));
    // Both arguments are ints, so swapping them would still compile; level comes first, then
    // location.
    t.AlloyDataLib.getDataByTypeAndLv.bind(copied<AlloyRow>(
        [](int level, int location) { return AlloyDataLib::getDataByTypeAndLv(level, location); }, alloyRow));
    t.CaptainDataLib.getDataBtId.bind(
        copied<CaptainRow>([](int id) { return CaptainDataLib::getDataBtId(id); }, captainRow));
    t.CaptainDataLib.getDataBtPieceId.bind(
        copied<CaptainRow>([](int id) { return CaptainDataLib::getDataBtPieceId(id); }, captainRow));
    t.CaptainPieceDataDataLib.getDataBtId.bind(
        copied<CaptainPieceRow>([](int id) { return CaptainPieceDataDataLib::getDataBtId(id); }, captainPieceRow));
    // Builds a new list on each call, carrying only the level of each row. An empty table gives an
    // empty list.
    t.LevelRewardDataLib.getDataList.bind([] {
        std::vector<LevelRewardRow> out;
        LevelRewardDataLib::forEachRow([&](const LevelRewardDataLib::Ptr& r) { out.push_back({r->level}); });
        return out;
    });
    // Takes no key: there is a single base row to ask for, and the optional is empty when the
    // table has none.
    t.GlobalCampBattleBaseDataLib.getData.bind([]() -> std::optional<GlobalCampBattleBaseRow> {
        auto row = GlobalCampBattleBaseDataLib::getData();
        if (!row) return std::nullopt;
        return GlobalCampBattleBaseRow{row->openDay, row->startTime};
    });
}

}  // namespace kh
