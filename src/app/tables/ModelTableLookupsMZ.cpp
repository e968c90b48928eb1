/*
 * Answers row lookups mostly through byKey, which fetches a row by the table's key, returns an
 * empty optional if there is none, and otherwise converts the row. Lookups that search by
 * something other than the key call the table's own query and repeat the null test by hand. List
 * lookups build a fresh vector, which is empty when nothing matches. Converters shared by several
 * lookups are named functions, and the rest are lambdas beside their single use. Mail rows also
 * have a text column split into a list by textList.
 */
#include "app/tables/ModelTableLookups.h"

#include <utility>

#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TextTables.h"
#include "app/tables/VipTables.h"
#include "app/tables/VirtualBattleTables.h"

namespace kh {

namespace {

// The row of a table by its key, copied into the model's row type.
template <class Lib, class Convert>
auto byKey(int id, Convert convert) -> std::optional<decltype(convert(std::declval<const Lib&>()))> {
    // Lib appears in no parameter, so callers must name it, as in byKey<ShipDataLib>(id, shipRow),
    // while Convert is deduced. The local keeps the query's result in hand until the conversion is
    // done.
    auto row = Lib::get(id);
    if (!row) return std::nullopt;
    return convert(*row);
}

// Splits text into a list when it begins with a bar; otherwise the whole text is one entry.
// "|12|7" gives "12" and "7": the search from 1 finds the bar at 3, and the search from 4 finds
// none, so the rest is taken. "12|7" stays a single entry, and empty text gives an empty list.
std::vector<std::string> textList(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (text.front() != '|') return {text};
    // Starting after the leading bar keeps it from producing an empty first entry.
    std::size_t at = 1;
    while (true) {
        const auto bar = text.find('|', at);
        // Empty pieces are kept: "|a||b" gives "a", "" and "b". After a closing bar, at equals the
        // text length, which substr accepts and answers with an empty string, so "|a|" gives "a"
        // and "".
        out.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        // This test follows the push so that the last piece, which has no bar after it, is still
        // added.
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

// Values are matched to ShipRow by position, so a field added in the middle of that struct must be
// added at the same place here.
ShipRow shipRow(const ShipDataLib& r) {
    return {r.id, r.name, r.quality, r.shipType, r.modelId, r.drawingId, r.leaderSkill, r.fire, r.atkType};
}
StageRow stageRow(const StageDataLib& r) { return {r.id, r.name}; }
// Special stages reuse StageRow, so code that reads a stage's id and name can handle both kinds.
StageRow specialRow(const StageSpecialDataLib& r) { return {r.id, r.name}; }
// The index goes first and the rank id second, which sets this row apart from the others here that
// begin with the id.
MilitaryRankRow rankRow(const MilitaryRankDataLib& r) { return {r.index, r.id, r.gold, r.honour, r.diamond}; }

}  // namespace

// The lookups of the tables from M to Z.

std::optional<VipRow> ModelTableLookups::ViplDataLib_getDataBylevel(int level) const {
    // The table's key is the VIP level itself, so the argument goes to byKey unchanged.
    return byKey<ViplDataLib>(level, [](const ViplDataLib& r) { return VipRow{r.level, r.addOilLimit, r.oilguardskip}; });
}
std::optional<ShipRow> ModelTableLookups::ShipDataLib_getShipDataById(int id) const {
    return byKey<ShipDataLib>(id, shipRow);
}
std::optional<ShipModelRow> ModelTableLookups::ShipModelDataLib_getModelById(int id) const {
    return byKey<ShipModelDataLib>(id, [](const ShipModelDataLib& r) { return ShipModelRow{r.id, r.url}; });
}
std::optional<PowerRow> ModelTableLookups::PowerDataLib_getDataById(int index) const {
    // A row without a power value yields 0, while a missing row yields an empty optional, so
    // callers can tell the two cases apart.
    return byKey<PowerDataLib>(index, [](const PowerDataLib& r) { return PowerRow{r.id, r.power.value_or(0)}; });
}
std::optional<SkillRow> ModelTableLookups::SkillDataLib_getSkillDataById(int id) const {
    return byKey<SkillDataLib>(id, [](const SkillDataLib& r) { return SkillRow{r.id, r.level}; });
}
std::optional<PlaneRow> ModelTableLookups::PlaneDataLib_getDataById(int id) const {
    return byKey<PlaneDataLib>(id, [](const PlaneDataLib& r) {
        // The base values are fetched once and then fill the nested braces that form the last
        // member of PlaneRow.
        const auto b = r.remouldBase();
        return PlaneRow{r.id, r.quality, r.remouldMaterial, r.remouldGold, r.decomposition, r.skilllimit,
                        {b.hp, b.fire, b.explosion, b.fireDef, b.explosionDef}};
    });
}
std::optional<PlanePieceRow> ModelTableLookups::PlanePieceDataLib_getDataById(int id) const {
    return byKey<PlanePieceDataLib>(id, [](const PlanePieceDataLib& r) { return PlanePieceRow{r.id, r.pieceNum}; });
}
std::vector<PlaneTeamTitleRow> ModelTableLookups::PlaneTeamTitleDataLib_getDataList() const {
    std::vector<PlaneTeamTitleRow> out;
    // The map key is bound as id but not used, since the row carries its own id. The order is that
    // of the table's map.
    for (const auto& [id, r] : PlaneTeamTitleDataLib::all())
        out.push_back({r->id, r->remouldLv, r->addBuffId, r->addBuffValue, r->name, r->quality});
    return out;
}
std::vector<ScienceRow> ModelTableLookups::ScienceLib_getScienceList() const {
    std::vector<ScienceRow> out;
    for (const auto& [id, r] : ScienceLib::all()) out.push_back({r->id, r->name, r->desc, r->icon});
    return out;
}
std::optional<ScienceCost> ModelTableLookups::ScienceDataLib_getDataByIdAndLevel(int scienceId, int level) const {
    // The query returns a wrapper whose cost may be empty, so the test is on cost and not on the
    // answer itself. The reference c points into answer, which therefore has to stay a named local
    // until the values have been copied out.
    const auto answer = ScienceDataLib::getDataByIdAndLevel(scienceId, level);
    if (!answer.cost) return std::nullopt;
    const auto& c = *answer.cost;
    return ScienceCost{c.costGold, c.costItem, c.costCount, c.needlevel};
}
std::optional<PartRow> ModelTableLookups::PartDataLib_getPartById(int id) const {
    return byKey<PartDataLib>(id, [](const PartDataLib& r) { return PartRow{r.id, r.type, r.quality, r.name, r.icon}; });
}
std::optional<PartsPieceRow> ModelTableLookups::PartspiecesDataLib_getDataByid(int id) const {
    return byKey<PartspiecesDataLib>(id, [](const PartspiecesDataLib& r) {
        return PartsPieceRow{r.id, r.part_id, r.name, r.icon};
    });
}
std::optional<SeikoRow> ModelTableLookups::SeikoDataLib_getItemById(int id) const {
    return byKey<SeikoDataLib>(id, [](const SeikoDataLib& r) { return SeikoRow{r.id, r.name, r.type, r.quality}; });
}
std::optional<SeikoPieceRow> ModelTableLookups::SeikopieceDataLib_getItemById(int id) const {
    return byKey<SeikopieceDataLib>(id, [](const SeikopieceDataLib& r) {
        return SeikoPieceRow{r.id, r.pieceNum, r.name, r.icon, r.quality};
    });
}
std::optional<MedalPieceRow> ModelTableLookups::medalpieceDataLib_getDataByid(int id) const {
    return byKey<medalpieceDataLib>(id, [](const medalpieceDataLib& r) {
        return MedalPieceRow{r.id, r.medal_id, r.name, r.icon};
    });
}
std::optional<MedalDecRow> ModelTableLookups::MedalDecDataLib_getDataById(int id) const {
    return byKey<MedalDecDataLib>(id, [](const MedalDecDataLib& r) { return MedalDecRow{r.id, r.name, r.quality}; });
}
std::optional<MedalStepRow> ModelTableLookups::MedalDataLib_getDataByMedal(int step) const {
    // Searches by medal step through the table's own query, so byKey cannot serve here.
    auto r = MedalDataLib::getDataByMedal(step);
    if (!r) return std::nullopt;
    return MedalStepRow{r->id, r->decorationType, r->buffValue, r->costType, r->costStars, r->costGold};
}
std::optional<PaperRow> ModelTableLookups::PaperDataLib_getDataByPaperId(int id) const {
    return byKey<PaperDataLib>(id, [](const PaperDataLib& r) {
        return PaperRow{r.id, r.name, r.quality, r.shipId, r.pieceId, r.pieceCount, r.icon};
    });
}
std::optional<PaperPieceRow> ModelTableLookups::PaperPieceDataLib_getDataById(int id) const {
    return byKey<PaperPieceDataLib>(id, [](const PaperPieceDataLib& r) {
        return PaperPieceRow{r.id, r.name, r.icon, r.quality};
    });
}
std::optional<VirtualRow> ModelTableLookups::VirtualDataLib_getDataById(int id) const {
    return byKey<VirtualDataLib>(id, [](const VirtualDataLib& r) { return VirtualRow{r.id, r.name, r.icon, r.quality}; });
}
std::optional<PaperChargeRow> ModelTableLookups::PaperChargeDataLib_getDataById(int id) const {
    return byKey<PaperChargeDataLib>(id, [](const PaperChargeDataLib& r) {
        return PaperChargeRow{r.id, r.chargeType, r.type, r.count, r.vipLevel, r.order};
    });
}
int ModelTableLookups::PaperChargeCountDataLib_getPriceDataByCount(int count) const {
    // The result is passed on untouched, so the table alone decides what a count without a price
    // returns.
    return PaperChargeCountDataLib::getPriceDataByCount(count);
}
std::optional<MilitaryRankRow> ModelTableLookups::MilitaryRankDataLib_getDataByindex(int index) const {
    // The index is this table's key, which is why this lookup can use byKey and the one by rank id
    // cannot.
    return byKey<MilitaryRankDataLib>(index, rankRow);
}
std::optional<MilitaryRankRow> ModelTableLookups::MilitaryRankDataLib_getDataByid(int rankId) const {
    // The rank id is not the key, so the table's own query does the search. Both rank lookups
    // share rankRow and so fill the fields alike.
    auto r = MilitaryRankDataLib::getDataByid(rankId);
    if (!r) return std::nullopt;
    return rankRow(*r);
}
std::optional<MailRow> ModelTableLookups::MailDataLib_getDataById(int id) const {
    // The color column holds a list packed into one string. It is unpacked here so that models
    // receive separate entries: "|3|5" becomes "3" and "5", and an empty column becomes an empty
    // list.
    return byKey<MailDataLib>(id, [](const MailDataLib& r) { return MailRow{r.id, r.newType, textList(r.color)}; });
}
std::optional<SevendaysRow> ModelTableLookups::SevendaysexchangeDataLib_getListById(int id) const {
    return byKey<SevendaysexchangeDataLib>(id, [](const SevendaysexchangeDataLib& r) {
        return SevendaysRow{r.id, r.itemid, r.itemcount, r.vipitemid, r.vipitemcount, r.viplevel, r.playerlevel};
    });
}
std::optional<StageRow> ModelTableLookups::StageDataLib_getDataById(int id) const {
    return byKey<StageDataLib>(id, stageRow);
}
std::vector<StageRow> ModelTableLookups::StageDataLib_getStageListByCampaign(int campaign) const {
    std::vector<StageRow> out;
    // The query gives a null pointer when it has no list for the campaign. The loop is then
    // skipped and the caller gets an empty vector, the same result as for a campaign with an empty
    // list.
    if (const auto* list = StageDataLib::getStageListByCampaign(campaign))
        for (const auto& r : *list) out.push_back(stageRow(*r));
    return out;
}
std::optional<StageRow> ModelTableLookups::StageSpecialDataLib_getDataById(int id) const {
    return byKey<StageSpecialDataLib>(id, specialRow);
}
std::optional<StageRow> ModelTableLookups::StageSpecialDataLib_getFirstData() const {
    // Which row counts as first is settled by the table's query; here it is only tested and
    // converted.
    auto r = StageSpecialDataLib::getFirstData();
    if (!r) return std::nullopt;
    return specialRow(*r);
}
std::optional<SpyRow> ModelTableLookups::SpyDataLib_getDataBySpyId(int spyId) const {
    // The row's name is taken from the column called name_1.
    return byKey<SpyDataLib>(spyId, [](const SpyDataLib& r) {
        return SpyRow{r.id, r.name_1, r.freeCount, r.cd, r.itemId, r.credit, r.gold};
    });
}

}  // namespace kh
