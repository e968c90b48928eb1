#pragma once
// The data-table rows the models read, and one small row-lookup interface per
// table: typed ports named "<table>.<lookup>", which the data-table layer binds
// when it is built (and tests bind to fixture rows). An unbound lookup finds
// nothing, and the wiring test lists it. Lookups are reads, so PortCalls does
// not note them. Rows are returned by value: a model
// keeps its own copy as an entry's `baseData`.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

struct VipRow { int level = 0; int addOilLimit = 0; int oilguardskip = 0; };
struct LevelRewardRow { int level = 0; };
struct BuildingRow { int id = 0; std::string name, desc, icon; };
struct ShipRow {
    int id = 0; std::string name; int quality = 0; int shipType = 0; int modelId = 0;
    int drawingId = 0; int leaderSkill = 0; int fire = 0; int atkType = 0;
};
struct ShipModelRow { int id = 0; std::string url; };
struct PowerRow { int index = 0; double power = 0; };
struct SkillRow { int id = 0; int level = 0; };
struct PlaneRemouldBase { long long hp = 0, fire = 0, explosion = 0, fireDef = 0, explosionDef = 0; };
struct PlaneRow {
    int id = 0; int quality = 0; int remouldMaterial = 0; int remouldGold = 0;
    int decomposition = 0; int skilllimit = 0; PlaneRemouldBase remouldBase;
};
struct PlanePieceRow { int id = 0; int pieceNum = 0; };
struct PlaneTeamTitleRow {
    int id = 0; int remouldLv = 0; std::vector<int> addBuffId; std::vector<int> addBuffValue;
    std::string name; int quality = 0;
};
struct ScienceRow { int id = 0; std::string name, desc, icon; };
// The cost record of one science level; `needlevel` only for science 6.
struct ScienceCost { long long costGold = 0; int costItem = 0; int costCount = 0; int needlevel = 0; };
struct PartRow { int id = 0; int type = 0; int quality = 0; std::string name; std::string icon; };
struct PartsPieceRow { int id = 0; int part_id = 0; std::string name, icon; };
struct AlloyRow {
    int id = 0; std::string alloyname; int quality = 0; int level = 0; int equalexp = 0;
    int upgradeexp = 0; int location = 0;
};
struct SeikoRow { int id = 0; std::string name; int type = 0; int quality = 0; };
struct SeikoPieceRow { int id = 0; int pieceNum = 0; std::string name, icon; int quality = 0; };
struct MedalPieceRow { int id = 0; int medal_id = 0; std::string name, icon; };
struct MedalDecRow { int id = 0; std::string name; int quality = 0; };
struct PaperRow {
    int id = 0; std::string name; int quality = 0; int shipId = 0; int pieceId = 0; int pieceCount = 0;
    std::string icon;
};
struct PaperPieceRow { int id = 0; std::string name, icon; int quality = 0; };
struct VirtualRow { int id = 0; std::string name, icon; int quality = 0; };
struct ActivityItemRow { int id = 0; std::string name, icon; int quality = 0; };
struct CaptainPieceRow { int id = 0; int captainId = 0; std::string name; };
struct PaperChargeRow { int id = 0; int chargeType = 0; int type = 0; int count = 0; int vipLevel = 0; int order = 0; };
struct CaptainRow { int id = 0; std::string name; int quality = 0; int pieceId = 0; int pieceNum = 0; std::string pictureSmall; int captainSkill = 0; int country = 0; };
struct ItemRow { int id = 0; std::string name; int quality = 0; std::string icon; };
struct MilitaryRankRow { int index = 0; int id = 0; long long gold = 0; long long honour = 0; int diamond = 0; };
struct MailRow { int id = 0; int newType = 0; std::vector<std::string> color; };
struct SevendaysRow {
    int id = 0; int itemid = 0; int itemcount = 0; int vipitemid = 0; int vipitemcount = 0;
    int viplevel = 0; int playerlevel = 0;
};
struct StageRow { int id = 0; std::string name; };
struct SpyRow { int id = 0; std::string name_1; int freeCount = 0; int cd = 0; int itemId = 0; int credit = 0; int gold = 0; };
// One step of the medal ladder.
struct MedalStepRow { int id = 0; int decorationType = 0; int buffValue = 0; int costType = 0; int costStars = 0; long long costGold = 0; };
struct GlobalCampBattleBaseRow { std::vector<std::string> openDay; std::vector<std::string> startTime; };

// A table's lookup by one key, and its whole list; the data-table layer binds
// them (ModelTableBindings), and an unbound one finds nothing.
template <class Row>
using RowById = Port<std::optional<Row>(int)>;
template <class Row>
using RowList = Port<std::vector<Row>()>;

class ModelTables : public Module<ModelTables> {
public:
    struct { RowById<VipRow> getDataBylevel{"ViplDataLib.getDataBylevel", unnoted}; } ViplDataLib;
    struct { RowList<LevelRewardRow> getDataList{"LevelRewardDataLib.getDataList", unnoted}; } LevelRewardDataLib;
    struct { RowById<BuildingRow> getDataById{"BuildingLib.getDataById", unnoted}; } BuildingLib;
    struct { RowById<ShipRow> getShipDataById{"ShipDataLib.getShipDataById", unnoted}; } ShipDataLib;
    struct { RowById<ShipModelRow> getModelById{"ShipModelDataLib.getModelById", unnoted}; } ShipModelDataLib;
    struct { RowById<PowerRow> getDataById{"PowerDataLib.getDataById", unnoted}; } PowerDataLib;
    struct { RowById<SkillRow> getSkillDataById{"SkillDataLib.getSkillDataById", unnoted}; } SkillDataLib;
    struct { RowById<PlaneRow> getDataById{"PlaneDataLib.getDataById", unnoted}; } PlaneDataLib;
    struct { RowById<PlanePieceRow> getDataById{"PlanePieceDataLib.getDataById", unnoted}; } PlanePieceDataLib;
    // In id order, both.
    struct {
        RowList<PlaneTeamTitleRow> getDataList{"PlaneTeamTitleDataLib.getDataList", unnoted};
    } PlaneTeamTitleDataLib;
    struct { RowList<ScienceRow> getScienceList{"ScienceLib.getScienceList", unnoted}; } ScienceLib;
    // (science id, level) -> the cost record, or nothing when the table has no
    // row of that level (or science 6 has fewer records).
    struct {
        Port<std::optional<ScienceCost>(int, int)> getDataByIdAndLevel{"ScienceDataLib.getDataByIdAndLevel", unnoted};
    } ScienceDataLib;
    struct { RowById<PartRow> getPartById{"PartDataLib.getPartById", unnoted}; } PartDataLib;
    struct { RowById<PartsPieceRow> getDataByid{"PartspiecesDataLib.getDataByid", unnoted}; } PartspiecesDataLib;
    struct {
        RowById<AlloyRow> getDataById{"AlloyDataLib.getDataById", unnoted};
        // (level, location) -> a row of that level and location.
        Port<std::optional<AlloyRow>(int, int)> getDataByTypeAndLv{"AlloyDataLib.getDataByTypeAndLv", unnoted};
    } AlloyDataLib;
    struct { RowById<SeikoRow> getItemById{"SeikoDataLib.getItemById", unnoted}; } SeikoDataLib;
    struct { RowById<SeikoPieceRow> getItemById{"SeikopieceDataLib.getItemById", unnoted}; } SeikopieceDataLib;
    struct { RowById<MedalPieceRow> getDataByid{"medalpieceDataLib.getDataByid", unnoted}; } medalpieceDataLib;
    struct { RowById<MedalDecRow> getDataById{"MedalDecDataLib.getDataById", unnoted}; } MedalDecDataLib;
    struct { RowById<PaperRow> getDataByPaperId{"PaperDataLib.getDataByPaperId", unnoted}; } PaperDataLib;
    struct { RowById<PaperPieceRow> getDataById{"PaperPieceDataLib.getDataById", unnoted}; } PaperPieceDataLib;
    struct { RowById<VirtualRow> getDataById{"VirtualDataLib.getDataById", unnoted}; } VirtualDataLib;
    struct { RowById<ActivityItemRow> getItemById{"ActivityitemLib.getItemById", unnoted}; } ActivityitemLib;
    struct {
        RowById<CaptainPieceRow> getDataBtId{"CaptainPieceDataDataLib.getDataBtId", unnoted};
    } CaptainPieceDataDataLib;
    struct {
        RowById<PaperChargeRow> getDataById{"PaperChargeDataLib.getDataById", unnoted};
    } PaperChargeDataLib;
    // c purchases made -> the price of the next one, in percent (100 while unbound).
    struct {
        Port<int(int)> getPriceDataByCount{"PaperChargeCountDataLib.getPriceDataByCount", 100, unnoted};
    } PaperChargeCountDataLib;
    struct {
        RowById<CaptainRow> getDataBtId{"CaptainDataLib.getDataBtId", unnoted};
        RowById<CaptainRow> getDataBtPieceId{"CaptainDataLib.getDataBtPieceId", unnoted};
    } CaptainDataLib;
    struct { RowById<ItemRow> getItemById{"ItemDataLib.getItemById", unnoted}; } ItemDataLib;
    struct {
        RowById<MilitaryRankRow> getDataByid{"MilitaryRankDataLib.getDataByid", unnoted};
        RowById<MilitaryRankRow> getDataByindex{"MilitaryRankDataLib.getDataByindex", unnoted};
    } MilitaryRankDataLib;
    struct { RowById<MailRow> getDataById{"MailDataLib.getDataById", unnoted}; } MailDataLib;
    struct { RowById<MedalStepRow> getDataByMedal{"MedalDataLib.getDataByMedal", unnoted}; } MedalDataLib;
    struct {
        RowById<SevendaysRow> getListById{"SevendaysexchangeDataLib.getListById", unnoted};
    } SevendaysexchangeDataLib;
    struct {
        Port<std::vector<StageRow>(int)> getStageListByCampaign{"StageDataLib.getStageListByCampaign", unnoted};
        RowById<StageRow> getDataById{"StageDataLib.getDataById", unnoted};
    } StageDataLib;
    struct {
        RowById<StageRow> getDataById{"StageSpecialDataLib.getDataById", unnoted};
        Port<std::optional<StageRow>()> getFirstData{"StageSpecialDataLib.getFirstData", unnoted};
    } StageSpecialDataLib;
    struct {
        Port<std::optional<GlobalCampBattleBaseRow>()> getData{"GlobalCampBattleBaseDataLib.getData", unnoted};
    } GlobalCampBattleBaseDataLib;
    // The draw table, by draw id.
    struct { RowById<SpyRow> getDataBySpyId{"SpyDataLib.getDataBySpyId", unnoted}; } SpyDataLib;
};

// The military-rank id of a player's rank type: a type of 0 (no rank sent yet)
// is the first rank, id 10.
inline int militaryRankId(int type) { return type == 0 ? 10 : type; }

// The live table set; an empty one (every lookup unbound) while none is part
// of the module set.
const ModelTables& tables();

}  // namespace kh
