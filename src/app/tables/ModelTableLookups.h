/*
 * Declares one object through which models read table rows without touching the table classes. A
 * method name joins the table class and the query it stands for, split at the underscore, so a
 * call can be traced straight to its table. Single-row lookups return an optional that is empty
 * when no row is found, while list lookups return a vector that may be empty. The object declares
 * no fields of its own, so a lookup depends on its arguments and the tables, which must be loaded
 * first.
 */
#pragma once
// The models' row lookups (ModelTables) answered from the loaded data tables:
// each copies the row a table's own query finds into the models' row type.
// Added and bound with the data-table layer; each half of the table list
// answers the lookups of its own tables (ModelTableLookups.cpp: A to L,
// ModelTableLookupsMZ.cpp: M to Z).

#include "app/models/tables/ModelTables.h"
#include "platform/ModuleSet.h"

namespace kh {

// Module takes the class itself as its template argument, while ModelTables supplies the virtual
// interface. Because the methods are marked override, changing a signature here without changing
// ModelTables stops the build.
class ModelTableLookups : public Module<ModelTableLookups>, public ModelTables {
public:
    std::optional<VipRow> ViplDataLib_getDataBylevel(int level) const override;
    std::vector<LevelRewardRow> LevelRewardDataLib_getDataList() const override;
    std::optional<BuildingRow> BuildingLib_getDataById(int id) const override;
    std::optional<ShipRow> ShipDataLib_getShipDataById(int id) const override;
    std::optional<ShipModelRow> ShipModelDataLib_getModelById(int id) const override;
    std::optional<PowerRow> PowerDataLib_getDataById(int index) const override;
    std::optional<SkillRow> SkillDataLib_getSkillDataById(int id) const override;
    std::optional<PlaneRow> PlaneDataLib_getDataById(int id) const override;
    std::optional<PlanePieceRow> PlanePieceDataLib_getDataById(int id) const override;
    std::vector<PlaneTeamTitleRow> PlaneTeamTitleDataLib_getDataList() const override;
    std::vector<ScienceRow> ScienceLib_getScienceList() const override;
    std::optional<ScienceCost> ScienceDataLib_getDataByIdAndLevel(int scienceId, int level) const override;
    std::optional<PartRow> PartDataLib_getPartById(int id) const override;
    std::optional<PartsPieceRow> PartspiecesDataLib_getDataByid(int id) const override;
    std::optional<AlloyRow> AlloyDataLib_getDataById(int id) const override;
    // Two ints that the compiler cannot tell apart: the level comes first, then the location.
    std::optional<AlloyRow> AlloyDataLib_getDataByTypeAndLv(int level, int location) const override;
    std::optional<SeikoRow> SeikoDataLib_getItemById(int id) const override;
    std::optional<SeikoPieceRow> SeikopieceDataLib_getItemById(int id) const override;
    std::optional<MedalPieceRow> medalpieceDataLib_getDataByid(int id) const override;
    std::optional<MedalDecRow> MedalDecDataLib_getDataById(int id) const override;
    std::optional<PaperRow> PaperDataLib_getDataByPaperId(int id) const override;
    std::optional<PaperPieceRow> PaperPieceDataLib_getDataById(int id) const override;
    std::optional<VirtualRow> VirtualDataLib_getDataById(int id) const override;
    std::optional<ActivityItemRow> ActivityitemLib_getItemById(int id) const override;
    std::optional<CaptainPieceRow> CaptainPieceDataDataLib_getDataBtId(int id) const override;
    std::optional<PaperChargeRow> PaperChargeDataLib_getDataById(int id) const override;
    // The one lookup that returns a bare int, so a missing price has no empty optional to signal
    // it.
    int PaperChargeCountDataLib_getPriceDataByCount(int count) const override;
    std::optional<CaptainRow> CaptainDataLib_getDataBtId(int id) const override;
    // Finds a captain from the id of its piece, not from the captain's own id.
    std::optional<CaptainRow> CaptainDataLib_getDataBtPieceId(int pieceId) const override;
    std::optional<ItemRow> ItemDataLib_getItemById(int id) const override;
    std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByid(int rankId) const override;
    // Index and rank id are separate numbers in the same table; passing one where the other is
    // expected compiles but asks a different question.
    std::optional<MilitaryRankRow> MilitaryRankDataLib_getDataByindex(int index) const override;
    std::optional<MailRow> MailDataLib_getDataById(int id) const override;
    std::optional<MedalStepRow> MedalDataLib_getDataByMedal(int step) const override;
    std::optional<SevendaysRow> SevendaysexchangeDataLib_getListById(int id) const override;
    std::vector<StageRow> StageDataLib_getStageListByCampaign(int campaign) const override;
    std::optional<StageRow> StageDataLib_getDataById(int id) const override;
    // Returns the same StageRow type as the ordinary stage lookup, and the row does not tell which
    // of the two tables it came from.
    std::optional<StageRow> StageSpecialDataLib_getDataById(int id) const override;
    std::optional<StageRow> StageSpecialDataLib_getFirstData() const override;
    std::optional<GlobalCampBattleBaseRow> GlobalCampBattleBaseDataLib_getData() const override;
    std::optional<SpyRow> SpyDataLib_getDataBySpyId(int spyId) const override;
};

}  // namespace kh
