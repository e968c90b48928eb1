#include "ModelWorld.h"

namespace kh::test {

namespace {

template <class Row>
RowById<Row> byId(const std::map<int, Row>& rows) {
    return [&rows](int id) { return findRow(rows, id); };
}

template <class Row>
RowList<Row> listOf(const std::map<int, Row>& rows) {
    return [&rows]() {
        std::vector<Row> out;
        for (const auto& [id, row] : rows) out.push_back(row);
        return out;
    };
}

}  // namespace

ModelWorld::ModelWorld()
    : clock(set.add<ServerClock>()),
      ports(set.add<ModelPorts>()),
      tables(set.add<ModelTables>()),
      events(set.add<EventManager>()),
      text(set.add<Config_LocaleText>()) {
    clock.setDeviceOffset(ServerClock::fixedOffset(0));
    addAllModels(set);

    auto& t = tables;
    auto& r = rows;
    t.ViplDataLib.getDataBylevel = byId(r.vip);
    t.LevelRewardDataLib.getDataList = [&r]() { return r.levelReward; };
    t.BuildingLib.getDataById = byId(r.building);
    t.ShipDataLib.getShipDataById = byId(r.ship);
    t.ShipModelDataLib.getModelById = byId(r.shipModel);
    t.PowerDataLib.getDataById = byId(r.power);
    t.SkillDataLib.getSkillDataById = byId(r.skill);
    t.PlaneDataLib.getDataById = byId(r.plane);
    t.PlanePieceDataLib.getDataById = byId(r.planePiece);
    t.PlaneTeamTitleDataLib.getDataList = listOf(r.planeTitle);
    t.ScienceLib.getScienceList = listOf(r.science);
    t.ScienceDataLib.getDataByIdAndLevel = [&r](int id, int level) -> std::optional<ScienceCost> {
        auto it = r.scienceCost.find({id, level});
        if (it == r.scienceCost.end()) return std::nullopt;
        return it->second;
    };
    t.PartDataLib.getPartById = byId(r.part);
    t.PartspiecesDataLib.getDataByid = byId(r.partsPiece);
    t.AlloyDataLib.getDataById = byId(r.alloy);
    t.AlloyDataLib.getDataByTypeAndLv = [&r](int level, int location) -> std::optional<AlloyRow> {
        for (const auto& [id, row] : r.alloy) {
            if (row.level == level && row.location == location) return row;
        }
        return std::nullopt;
    };
    t.SeikoDataLib.getItemById = byId(r.seiko);
    t.SeikopieceDataLib.getItemById = byId(r.seikoPiece);
    t.medalpieceDataLib.getDataByid = byId(r.medalPiece);
    t.MedalDecDataLib.getDataById = byId(r.medal);
    t.PaperDataLib.getDataByPaperId = byId(r.paper);
    t.PaperChargeDataLib.getDataById = byId(r.paperCharge);
    t.PaperChargeCountDataLib.getPriceDataByCount = [&r](int c) {
        if (auto it = r.paperChargeCount.find(c + 1); it != r.paperChargeCount.end()) return it->second;
        if (auto it = r.paperChargeCount.find(c + 2); it != r.paperChargeCount.end()) return it->second;
        return r.paperChargeCount.empty() ? 100 : r.paperChargeCount.rbegin()->second;
    };
    t.CaptainDataLib.getDataBtId = byId(r.captain);
    t.CaptainDataLib.getDataBtPieceId = [&r](int pieceId) -> std::optional<CaptainRow> {
        for (const auto& [id, row] : r.captain) {
            if (row.pieceId == pieceId) return row;
        }
        return std::nullopt;
    };
    t.ItemDataLib.getItemById = byId(r.item);
    t.MedalDataLib.getDataByMedal = byId(r.medalStep);
    t.MilitaryRankDataLib.getDataByindex = byId(r.militaryRank);
    t.MilitaryRankDataLib.getDataByid = [&r](int type) -> std::optional<MilitaryRankRow> {
        for (const auto& [index, row] : r.militaryRank) {
            if (row.id == type) return row;
        }
        return std::nullopt;
    };
    t.MailDataLib.getDataById = byId(r.mail);
    t.SevendaysexchangeDataLib.getListById = byId(r.sevendays);
    t.StageDataLib.getDataById = byId(r.stage);
    t.StageDataLib.getStageListByCampaign = [&r](int campaign) {
        std::vector<StageRow> out;
        for (const auto& [id, row] : r.stage) {
            const int c = id <= 349913 ? (id / 100) % 100 : (id / 100) % 1000;
            if (c == campaign) out.push_back(row);
        }
        return out;
    };
    t.StageSpecialDataLib.getDataById = byId(r.stageSpecial);
    t.StageSpecialDataLib.getFirstData = [&r]() -> std::optional<StageRow> {
        if (r.stageSpecial.empty()) return std::nullopt;
        return r.stageSpecial.begin()->second;
    };
    t.GlobalCampBattleBaseDataLib.getData = [&r]() { return r.globalCampBase; };
    t.SpyDataLib.getDataBySpyId = byId(r.spy);
}

}  // namespace kh::test
