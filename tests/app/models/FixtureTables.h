/*
 * Supplies the table lookups from in-memory maps, so code that reads rows through ModelTables can
 * run on whatever a test has written. Most lookups pass a map and a key to the private helper row,
 * and the table-wide ones copy a map out through list. Lookups by something other than the map
 * key, or with a fallback, scan or probe the maps themselves. Results are returned by value, so
 * changing a returned row leaves the fixture as it was, while a change to the maps shows in the
 * next lookup.
 */
#pragma once
// The models' row lookups answered from fixture rows: a test puts the rows it
// needs into `rows`, one map per table, and every lookup reads them. A row
// that is not there is found as nothing, as in a loaded table without it.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "platform/ModuleSet.h"

namespace kh::test {

// The map key and the id inside a row are written separately and nothing compares them. Lookups by
// key trust the key alone, while scans such as the one by piece id compare fields of the row, so a
// test must fill in both consistently.
struct FixtureRows {
    std::map<int, VipRow> vip;
    // Handed back in the order the test pushed the rows; the maps, by contrast, list theirs by
    // ascending key.
    std::vector<LevelRewardRow> levelReward;
    std::map<int, BuildingRow> building;
    std::map<int, ShipRow> ship;
    std::map<int, ShipModelRow> shipModel;
    std::map<int, PowerRow> power;
    std::map<int, SkillRow> skill;
    std::map<int, PlaneRow> plane;
    std::map<int, PlanePieceRow> planePiece;
    std::map<int, PlaneTeamTitleRow> planeTitle;
    std::map<int, ScienceRow> science;
    // A level must be present exactly: with only {5, 2} filled in, asking for science 5 at level 3
    // finds nothing and does not fall back to level 2.
    std::map<std::pair<int, int>, ScienceCost> scienceCost;  // (science id, level)
    std::map<int, PartRow> part;
    std::map<int, PartsPieceRow> partsPiece;
    std::map<int, AlloyRow> alloy;
    std::map<int, SeikoRow> seiko;
    std::map<int, SeikoPieceRow> seikoPiece;
    std::map<int, MedalPieceRow> medalPiece;
    std::map<int, MedalDecRow> medal;
    std::map<int, PaperRow> paper;
    std::map<int, PaperPieceRow> paperPiece;
    std::map<int, VirtualRow> virtualItem;
    std::map<int, ActivityItemRow> activityItem;
    std::map<int, CaptainPieceRow> captainPiece;
    std::map<int, PaperChargeRow> paperCharge;
    // Only the next two keys are probed before the last price is used. With {1: 80, 5: 60}, count
    // 0 reads key 1 and gives 80, count 3 misses key 4 and gives 60 from key 5, and count 1 misses
    // keys 2 and 3 and gives the last price, 60.
    std::map<int, int> paperChargeCount;  // count -> price percent
    std::map<int, CaptainRow> captain;
    std::map<int, ItemRow> item;
    // The key serves the lookup by index; the lookup by rank id ignores it and scans for a row
    // whose own id matches.
    std::map<int, MilitaryRankRow> militaryRank;  // by index
    std::map<int, MailRow> mail;
    std::map<int, SevendaysRow> sevendays;
    // The campaign is worked out from the map key, not from the row: key 12345 gives 123 % 100 =
    // 23, and key 350123 gives 3501 % 1000 = 501.
    std::map<int, StageRow> stage;
    std::map<int, StageRow> stageSpecial;
    std::optional<GlobalCampBattleBaseRow> globalCampBase;
    std::map<int, SpyRow> spy;
    std::map<int, MedalStepRow> medalStep;
};

class FixtureTables : public Module<FixtureTables>, public ModelTables {
public:
    // Adds the fixture (no rows yet) to the set and binds it as the lookups.
    static FixtureTables& bindIn(ModuleSet& set) { return set.addContract<ModelTables, FixtureTables>(); }

    FixtureRows rows;

    std::optional<VipRow> ViplDataLib_getDataBylevel(int level) const override { return row(rows.vip, level); }
    std::vector<LevelRewardRow> LevelRewardDataLib_getDataList() const override { return rows.levelReward; }
    std::optional<BuildingRow> BuildingLib_getDataById(int id) const override { return row(rows.building, id); }
    std::optional<ShipRow> ShipDataLib_getShipDataById(int id) const override { return row(rows.ship, id); }
    std::optional<ShipModelRow> ShipModelDataLib_getModelById(int id) const override {
        return row(rows.shipModel, id);
    }
    std::optional<PowerRow> PowerDataLib_getDataById(int index) const override { return row(rows.power, index); }
    std::optional<SkillRow> SkillDataLib_getSkillDataById(int id) const override { return row(rows.skill, id); }
    std::optional<PlaneRow> PlaneDataLib_getDataById(int id) const override { return row(rows.plane, id); }
    std::optional<PlanePieceRow> PlanePieceDataLib_getDataById(int id) const override {
        return row(rows.planePiece, id);
    }
    std::vector<PlaneTeamTitleRow> PlaneTeamTitleDataLib_getDataList() const override { return list(rows.planeTitle); }
    std::vector<ScienceRow> ScienceLib_getScienceList() const override { return list(rows.science); }
    std::optional<ScienceCost> ScienceDataLib_getDataByIdAndLevel(int scienceId, int level) const override;
    std::optional<PartRow> PartDataLib_getPartById(int id) const override { return row(rows.part, id); }
    std::optional<PartsPieceRow> PartspiecesDataLib_getDataByid(int id) const override {
        return row(rows.partsPiece, id);
    }
    std::optional<AlloyRow> AlloyDataLib_getDataById(int id) const override { return row(rows.alloy, id); }
    // Both parameters are plain ints, so swapped arguments still compile: the first is compared
    // with the row's level, the second with its location. If several rows match, the one with the
    // lowest key is returned.
    std::optional<AlloyRow> AlloyDataLib_getDataByTypeAndLv(int level, int location) const override;
    std::optional<SeikoRow> SeikoDataLib_getItemById(int id) const override { return row(rows.seiko, id); }
    std::optional<SeikoPieceRow> SeikopieceDataLib_getItemById(int id) const override {
        return row(rows.seikoPiece, id);
    }
    std::optional<MedalPieceRow> medalpieceDataLib_getDataByid(int id) const override {
        return row(rows.medalPiece, id);
    }
    std::optional<MedalDecRow> MedalDecDataLib_getDataById(int id) const override { return row(rows.medal, id); }
    std::optional<PaperRow> PaperDataLib_getDataByPaperId(int id) const override { return row(rows.paper, id); }
    std::optional<PaperPieceRow> PaperPieceDataLib_getDataById(int id) const override {
        return row(rows.paperPiece, id);
    }
    std::optional<VirtualRow> VirtualDataLib_getDataById(int id) const override { return row(rows.virtualItem, id); }
    std::optional<ActivityItemRow> ActivityitemLib_getItemById(int id) const override {
        return row(rows.activityItem, id);
    }
    std::optional<CaptainPieceRow> CaptainPieceDataDataLib_getDataBtId(int id) const override {
        return row(rows.captainPiece, id);
    }
    std::optional<PaperChargeRow> PaperChargeDataLib_getDataById(int id) const override {
        return row(rows.paperCharge, id);
    }
    // Returns a price in every case, 100 when the table is empty, so a caller cannot tell from the
    // result that no row was found.
    int PaperChargeCountDataLib_getPriceDataByCount(int count) const override;
    std::optional<CaptainRow> CaptainDataLib_getDataBtId(int id) const override { return row(rows.captain, id); }
    std::optional<CaptainRow> CaptainDataLib_getDataBtPieceId(int pieceId) const override;
    std::optional<ItemRow> ItemDataLib_getItemById(int id) const override { return row(rows.item, id); }
    std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByid(int rankId) const override;
    std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByindex(int index) const override {
        return row(rows.militaryRank, index);
    }
    std::optional<MailRow> MailDataLib_getDataById(int id) const override { return row(rows.mail, id); }
    std::optional<MedalStepRow> MedalDataLib_getDataByMedal(int step) const override {
        return row(rows.medalStep, step);
    }
    std::optional<SevendaysRow> SevendaysexchangeDataLib_getListById(int id) const override {
        return row(rows.sevendays, id);
    }
    std::vector<StageRow> StageDataLib_getStageListByCampaign(int campaign) const override;
    std::optional<StageRow> StageDataLib_getDataById(int id) const override { return row(rows.stage, id); }
    std::optional<StageRow> StageSpecialDataLib_getDataById(int id) const override {
        return row(rows.stageSpecial, id);
    }
    // First means the smallest key, because the map is ordered; the order in which a test adds the
    // rows has no effect.
    std::optional<StageRow> StageSpecialDataLib_getFirstData() const override;
    std::optional<GlobalCampBattleBaseRow> GlobalCampBattleBaseDataLib_getData() const override {
        return rows.globalCampBase;
    }
    std::optional<SpyRow> SpyDataLib_getDataBySpyId(int spyId) const override { return row(rows.spy, spyId); }

private:
    // Key is deduced from the map and from the argument, so the two types must agree exactly; the
    // science cost lookup therefore passes a pair of two ints. The search uses find because the
    // table is const and a miss must not add a row.
    template <class Key, class Row>
    static std::optional<Row> row(const std::map<Key, Row>& table, const Key& key) {
        auto it = table.find(key);
        if (it == table.end()) return std::nullopt;
        return it->second;
    }
    // Rows come out by ascending key, which gives callers a stable order whatever order the test
    // filled the map in.
    template <class Row>
    static std::vector<Row> list(const std::map<int, Row>& table) {
        std::vector<Row> out;
        for (const auto& [id, r] : table) out.push_back(r);
        return out;
    }
};

}  // namespace kh::test
