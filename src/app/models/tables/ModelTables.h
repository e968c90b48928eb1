#pragma once
// The data-table rows the models read, and one small row-lookup interface per
// table. The data-table layer fills these lookups when it is built; until then
// (and in tests) they are bound to fixture rows. An unbound lookup finds
// nothing. Rows are returned by value: a model keeps its own copy as an
// entry's `baseData`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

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

template <class Row>
using RowById = std::function<std::optional<Row>(int)>;
template <class Row>
using RowList = std::function<std::vector<Row>()>;

class ModelTables : public Module<ModelTables> {
public:
    struct { RowById<VipRow> getDataBylevel; } ViplDataLib;
    struct { RowList<LevelRewardRow> getDataList; } LevelRewardDataLib;
    struct { RowById<BuildingRow> getDataById; } BuildingLib;
    struct { RowById<ShipRow> getShipDataById; } ShipDataLib;
    struct { RowById<ShipModelRow> getModelById; } ShipModelDataLib;
    struct { RowById<PowerRow> getDataById; } PowerDataLib;
    struct { RowById<SkillRow> getSkillDataById; } SkillDataLib;
    struct { RowById<PlaneRow> getDataById; } PlaneDataLib;
    struct { RowById<PlanePieceRow> getDataById; } PlanePieceDataLib;
    struct { RowList<PlaneTeamTitleRow> getDataList; } PlaneTeamTitleDataLib;  // in id order
    struct { RowList<ScienceRow> getScienceList; } ScienceLib;                // in id order
    // (science id, level) -> the cost record, or nothing when the table has no
    // row of that level (or science 6 has fewer records).
    struct { std::function<std::optional<ScienceCost>(int, int)> getDataByIdAndLevel; } ScienceDataLib;
    struct { RowById<PartRow> getPartById; } PartDataLib;
    struct { RowById<PartsPieceRow> getDataByid; } PartspiecesDataLib;
    struct {
        RowById<AlloyRow> getDataById;
        // (level, location) -> a row of that level and location.
        std::function<std::optional<AlloyRow>(int, int)> getDataByTypeAndLv;
    } AlloyDataLib;
    struct { RowById<SeikoRow> getItemById; } SeikoDataLib;
    struct { RowById<SeikoPieceRow> getItemById; } SeikopieceDataLib;
    struct { RowById<MedalPieceRow> getDataByid; } medalpieceDataLib;
    struct { RowById<MedalDecRow> getDataById; } MedalDecDataLib;
    struct { RowById<PaperRow> getDataByPaperId; } PaperDataLib;
    struct { RowById<PaperPieceRow> getDataById; } PaperPieceDataLib;
    struct { RowById<VirtualRow> getDataById; } VirtualDataLib;
    struct { RowById<ActivityItemRow> getItemById; } ActivityitemLib;
    struct { RowById<CaptainPieceRow> getDataBtId; } CaptainPieceDataDataLib;
    struct {
        RowById<PaperChargeRow> getDataById;
    } PaperChargeDataLib;
    // c purchases made -> the price of the next one, in percent.
    struct { std::function<int(int)> getPriceDataByCount; } PaperChargeCountDataLib;
    struct { RowById<CaptainRow> getDataBtId; RowById<CaptainRow> getDataBtPieceId; } CaptainDataLib;
    struct { RowById<ItemRow> getItemById; } ItemDataLib;
    struct { RowById<MilitaryRankRow> getDataByid; RowById<MilitaryRankRow> getDataByindex; } MilitaryRankDataLib;
    struct { RowById<MailRow> getDataById; } MailDataLib;
    struct { RowById<MedalStepRow> getDataByMedal; } MedalDataLib;
    struct { RowById<SevendaysRow> getListById; } SevendaysexchangeDataLib;
    struct {
        std::function<std::vector<StageRow>(int)> getStageListByCampaign;
        RowById<StageRow> getDataById;
    } StageDataLib;
    struct {
        RowById<StageRow> getDataById;
        std::function<std::optional<StageRow>()> getFirstData;
    } StageSpecialDataLib;
    struct { std::function<std::optional<GlobalCampBattleBaseRow>()> getData; } GlobalCampBattleBaseDataLib;
    struct { RowById<SpyRow> getDataBySpyId; } SpyDataLib;  // the draw table, by draw id
};

// The military-rank id of a player's rank type: a type of 0 (no rank sent yet)
// is the first rank, id 10.
inline int militaryRankId(int type) { return type == 0 ? 10 : type; }

// Calls a lookup, or finds nothing when the lookup is not bound.
template <class Fn, class... Args>
auto lookupRow(const Fn& fn, Args&&... args) -> decltype(fn(std::forward<Args>(args)...)) {
    if (!fn) return {};
    return fn(std::forward<Args>(args)...);
}

// The live table set; an empty one (every lookup unbound) while none is part
// of the module set.
const ModelTables& tables();

}  // namespace kh
