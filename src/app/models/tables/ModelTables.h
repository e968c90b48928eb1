#pragma once
// The data-table rows the models read, and the lookups that find them
// (ModelTables). Rows are returned by value: a model keeps its own copy as an
// entry's `baseData`.

#include <optional>
#include <string>
#include <vector>

#include "platform/Contract.h"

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

// The lookups, one per table and key, named "<table>_<lookup>" after the
// table's own lookup. The data-table layer implements them from the loaded
// tables (ModelTableLookups) and binds them where it is added; tests bind a
// fixture of rows. A row not in the table is found as nothing; a lookup while
// nothing is bound is a wiring fault (see platform/Contract.h).
struct ModelTables : Contract<ModelTables> {
    static constexpr const char* kContractName = "ModelTables";
    virtual std::optional<VipRow> ViplDataLib_getDataBylevel(int /*level*/) const {
        unbound("ViplDataLib.getDataBylevel");
        return {};
    }
    virtual std::vector<LevelRewardRow> LevelRewardDataLib_getDataList() const {
        unbound("LevelRewardDataLib.getDataList");
        return {};
    }
    virtual std::optional<BuildingRow> BuildingLib_getDataById(int /*id*/) const {
        unbound("BuildingLib.getDataById");
        return {};
    }
    virtual std::optional<ShipRow> ShipDataLib_getShipDataById(int /*id*/) const {
        unbound("ShipDataLib.getShipDataById");
        return {};
    }
    virtual std::optional<ShipModelRow> ShipModelDataLib_getModelById(int /*id*/) const {
        unbound("ShipModelDataLib.getModelById");
        return {};
    }
    virtual std::optional<PowerRow> PowerDataLib_getDataById(int /*index*/) const {
        unbound("PowerDataLib.getDataById");
        return {};
    }
    virtual std::optional<SkillRow> SkillDataLib_getSkillDataById(int /*id*/) const {
        unbound("SkillDataLib.getSkillDataById");
        return {};
    }
    virtual std::optional<PlaneRow> PlaneDataLib_getDataById(int /*id*/) const {
        unbound("PlaneDataLib.getDataById");
        return {};
    }
    virtual std::optional<PlanePieceRow> PlanePieceDataLib_getDataById(int /*id*/) const {
        unbound("PlanePieceDataLib.getDataById");
        return {};
    }
    // In id order.
    virtual std::vector<PlaneTeamTitleRow> PlaneTeamTitleDataLib_getDataList() const {
        unbound("PlaneTeamTitleDataLib.getDataList");
        return {};
    }
    // In id order.
    virtual std::vector<ScienceRow> ScienceLib_getScienceList() const {
        unbound("ScienceLib.getScienceList");
        return {};
    }
    // The cost record of a science's level, or nothing when the table has no row
    // of that level (or science 6 has fewer records).
    virtual std::optional<ScienceCost> ScienceDataLib_getDataByIdAndLevel(int /*scienceId*/, int /*level*/) const {
        unbound("ScienceDataLib.getDataByIdAndLevel");
        return {};
    }
    virtual std::optional<PartRow> PartDataLib_getPartById(int /*id*/) const {
        unbound("PartDataLib.getPartById");
        return {};
    }
    virtual std::optional<PartsPieceRow> PartspiecesDataLib_getDataByid(int /*id*/) const {
        unbound("PartspiecesDataLib.getDataByid");
        return {};
    }
    virtual std::optional<AlloyRow> AlloyDataLib_getDataById(int /*id*/) const {
        unbound("AlloyDataLib.getDataById");
        return {};
    }
    // A row of that level and location.
    virtual std::optional<AlloyRow> AlloyDataLib_getDataByTypeAndLv(int /*level*/, int /*location*/) const {
        unbound("AlloyDataLib.getDataByTypeAndLv");
        return {};
    }
    virtual std::optional<SeikoRow> SeikoDataLib_getItemById(int /*id*/) const {
        unbound("SeikoDataLib.getItemById");
        return {};
    }
    virtual std::optional<SeikoPieceRow> SeikopieceDataLib_getItemById(int /*id*/) const {
        unbound("SeikopieceDataLib.getItemById");
        return {};
    }
    virtual std::optional<MedalPieceRow> medalpieceDataLib_getDataByid(int /*id*/) const {
        unbound("medalpieceDataLib.getDataByid");
        return {};
    }
    virtual std::optional<MedalDecRow> MedalDecDataLib_getDataById(int /*id*/) const {
        unbound("MedalDecDataLib.getDataById");
        return {};
    }
    virtual std::optional<PaperRow> PaperDataLib_getDataByPaperId(int /*id*/) const {
        unbound("PaperDataLib.getDataByPaperId");
        return {};
    }
    virtual std::optional<PaperPieceRow> PaperPieceDataLib_getDataById(int /*id*/) const {
        unbound("PaperPieceDataLib.getDataById");
        return {};
    }
    virtual std::optional<VirtualRow> VirtualDataLib_getDataById(int /*id*/) const {
        unbound("VirtualDataLib.getDataById");
        return {};
    }
    virtual std::optional<ActivityItemRow> ActivityitemLib_getItemById(int /*id*/) const {
        unbound("ActivityitemLib.getItemById");
        return {};
    }
    virtual std::optional<CaptainPieceRow> CaptainPieceDataDataLib_getDataBtId(int /*id*/) const {
        unbound("CaptainPieceDataDataLib.getDataBtId");
        return {};
    }
    virtual std::optional<PaperChargeRow> PaperChargeDataLib_getDataById(int /*id*/) const {
        unbound("PaperChargeDataLib.getDataById");
        return {};
    }
    // The price of the next purchase, in percent, after `count` purchases.
    virtual int PaperChargeCountDataLib_getPriceDataByCount(int /*count*/) const {
        unbound("PaperChargeCountDataLib.getPriceDataByCount");
        return 100;
    }
    virtual std::optional<CaptainRow> CaptainDataLib_getDataBtId(int /*id*/) const {
        unbound("CaptainDataLib.getDataBtId");
        return {};
    }
    // The captain whose piece this is.
    virtual std::optional<CaptainRow> CaptainDataLib_getDataBtPieceId(int /*pieceId*/) const {
        unbound("CaptainDataLib.getDataBtPieceId");
        return {};
    }
    virtual std::optional<ItemRow> ItemDataLib_getItemById(int /*id*/) const {
        unbound("ItemDataLib.getItemById");
        return {};
    }
    // By the rank's id (see militaryRankId below).
    virtual std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByid(int /*rankId*/) const {
        unbound("MilitaryRankDataLib.getDataByid");
        return {};
    }
    // By its place on the ladder.
    virtual std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByindex(int /*index*/) const {
        unbound("MilitaryRankDataLib.getDataByindex");
        return {};
    }
    virtual std::optional<MailRow> MailDataLib_getDataById(int /*id*/) const {
        unbound("MailDataLib.getDataById");
        return {};
    }
    virtual std::optional<MedalStepRow> MedalDataLib_getDataByMedal(int /*step*/) const {
        unbound("MedalDataLib.getDataByMedal");
        return {};
    }
    virtual std::optional<SevendaysRow> SevendaysexchangeDataLib_getListById(int /*id*/) const {
        unbound("SevendaysexchangeDataLib.getListById");
        return {};
    }
    // A campaign's stages, in id order.
    virtual std::vector<StageRow> StageDataLib_getStageListByCampaign(int /*campaign*/) const {
        unbound("StageDataLib.getStageListByCampaign");
        return {};
    }
    virtual std::optional<StageRow> StageDataLib_getDataById(int /*id*/) const {
        unbound("StageDataLib.getDataById");
        return {};
    }
    virtual std::optional<StageRow> StageSpecialDataLib_getDataById(int /*id*/) const {
        unbound("StageSpecialDataLib.getDataById");
        return {};
    }
    virtual std::optional<StageRow> StageSpecialDataLib_getFirstData() const {
        unbound("StageSpecialDataLib.getFirstData");
        return {};
    }
    virtual std::optional<GlobalCampBattleBaseRow> GlobalCampBattleBaseDataLib_getData() const {
        unbound("GlobalCampBattleBaseDataLib.getData");
        return {};
    }
    // The draw table, by draw id.
    virtual std::optional<SpyRow> SpyDataLib_getDataBySpyId(int /*spyId*/) const {
        unbound("SpyDataLib.getDataBySpyId");
        return {};
    }
};

// The military-rank id of a player's rank type: a type of 0 (no rank sent yet)
// is the first rank, id 10.
inline int militaryRankId(int type) { return type == 0 ? 10 : type; }

// The bound lookups.
inline const ModelTables& tables() { return ModelTables::get(); }

}  // namespace kh
