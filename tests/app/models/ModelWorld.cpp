#include "ModelWorld.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh::test {

namespace {

template <class Row>
typename RowById<Row>::Fn byId(const std::map<int, Row>& rows) {
    return [&rows](int id) { return findRow(rows, id); };
}

template <class Row>
typename RowList<Row>::Fn listOf(const std::map<int, Row>& rows) {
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
      text(set.add<Config_LocaleText>()),
      campaign(CampaignNeedsFake::bindIn(set)),
      seasonal(EventsNeedsFake::bindIn(set)),
      home(HomeNeedsFake::bindIn(set)),
      login(LoginNeedsFake::bindIn(set)),
      services(ServicesNeedsFake::bindIn(set)) {
    clock.setDeviceOffset(ServerClock::fixedOffset(0));
    bindModelNeedsFakes(set);  // the ones a test does not name (the map wars)
    // The shell's toasts and loading frame, which the models use directly.
    set.add<Alerts>();
    set.add<LoadingFrame>();
    addAllModels(set);

    auto& t = tables;
    auto& r = rows;
    t.ViplDataLib.getDataBylevel.bind(byId(r.vip));
    t.LevelRewardDataLib.getDataList.bind([&r]() { return r.levelReward; });
    t.BuildingLib.getDataById.bind(byId(r.building));
    t.ShipDataLib.getShipDataById.bind(byId(r.ship));
    t.ShipModelDataLib.getModelById.bind(byId(r.shipModel));
    t.PowerDataLib.getDataById.bind(byId(r.power));
    t.SkillDataLib.getSkillDataById.bind(byId(r.skill));
    t.PlaneDataLib.getDataById.bind(byId(r.plane));
    t.PlanePieceDataLib.getDataById.bind(byId(r.planePiece));
    t.PlaneTeamTitleDataLib.getDataList.bind(listOf(r.planeTitle));
    t.ScienceLib.getScienceList.bind(listOf(r.science));
    t.ScienceDataLib.getDataByIdAndLevel.bind([&r](int id, int level) -> std::optional<ScienceCost> {
        auto it = r.scienceCost.find({id, level});
        if (it == r.scienceCost.end()) return std::nullopt;
        return it->second;
    });
    t.PartDataLib.getPartById.bind(byId(r.part));
    t.PartspiecesDataLib.getDataByid.bind(byId(r.partsPiece));
    t.AlloyDataLib.getDataById.bind(byId(r.alloy));
    t.AlloyDataLib.getDataByTypeAndLv.bind([&r](int level, int location) -> std::optional<AlloyRow> {
        for (const auto& [id, row] : r.alloy) {
            if (row.level == level && row.location == location) return row;
        }
        return std::nullopt;
    });
    t.SeikoDataLib.getItemById.bind(byId(r.seiko));
    t.SeikopieceDataLib.getItemById.bind(byId(r.seikoPiece));
    t.medalpieceDataLib.getDataByid.bind(byId(r.medalPiece));
    t.MedalDecDataLib.getDataById.bind(byId(r.medal));
    t.PaperDataLib.getDataByPaperId.bind(byId(r.paper));
    t.PaperChargeDataLib.getDataById.bind(byId(r.paperCharge));
    t.PaperChargeCountDataLib.getPriceDataByCount.bind([&r](int c) {
        if (auto it = r.paperChargeCount.find(c + 1); it != r.paperChargeCount.end()) return it->second;
        if (auto it = r.paperChargeCount.find(c + 2); it != r.paperChargeCount.end()) return it->second;
        return r.paperChargeCount.empty() ? 100 : r.paperChargeCount.rbegin()->second;
    });
    t.CaptainDataLib.getDataBtId.bind(byId(r.captain));
    t.CaptainDataLib.getDataBtPieceId.bind([&r](int pieceId) -> std::optional<CaptainRow> {
        for (const auto& [id, row] : r.captain) {
            if (row.pieceId == pieceId) return row;
        }
        return std::nullopt;
    });
    t.ItemDataLib.getItemById.bind(byId(r.item));
    t.MedalDataLib.getDataByMedal.bind(byId(r.medalStep));
    t.MilitaryRankDataLib.getDataByindex.bind(byId(r.militaryRank));
    t.MilitaryRankDataLib.getDataByid.bind([&r](int type) -> std::optional<MilitaryRankRow> {
        for (const auto& [index, row] : r.militaryRank) {
            if (row.id == type) return row;
        }
        return std::nullopt;
    });
    t.MailDataLib.getDataById.bind(byId(r.mail));
    t.SevendaysexchangeDataLib.getListById.bind(byId(r.sevendays));
    t.StageDataLib.getDataById.bind(byId(r.stage));
    t.StageDataLib.getStageListByCampaign.bind([&r](int campaign) {
        std::vector<StageRow> out;
        for (const auto& [id, row] : r.stage) {
            const int c = id <= 349913 ? (id / 100) % 100 : (id / 100) % 1000;
            if (c == campaign) out.push_back(row);
        }
        return out;
    });
    t.StageSpecialDataLib.getDataById.bind(byId(r.stageSpecial));
    t.StageSpecialDataLib.getFirstData.bind([&r]() -> std::optional<StageRow> {
        if (r.stageSpecial.empty()) return std::nullopt;
        return r.stageSpecial.begin()->second;
    });
    t.GlobalCampBattleBaseDataLib.getData.bind([&r]() { return r.globalCampBase; });
    t.SpyDataLib.getDataBySpyId.bind(byId(r.spy));
}

}  // namespace kh::test
