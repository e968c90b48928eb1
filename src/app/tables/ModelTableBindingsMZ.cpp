/*
 * Connects the second half of the ModelTables lookups to their table classes. Lookups by table key
 * go through byKey, which fetches the row, checks it and hands it to a small converter; lookups
 * with another key, two arguments or a list result have their own lambdas. The tables are read
 * when a lookup is called, not while it is being bound. The models get copies holding only the
 * fields they need, with an empty optional for a missing single row and an empty vector for a
 * missing list.
 */
#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/ModelTableBindings.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TextTables.h"
#include "app/tables/VipTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/models/tables/ModelTables.h"

namespace kh {

namespace {

// A lookup by key that copies the row into the model's row type.
template <class Lib, class Out, class Convert>
typename RowById<Out>::Fn byKey(Convert convert) {
    // The converter is captured by value, since the stored lookup is called long after byKey has
    // returned.
    return [convert](int id) -> std::optional<Out> {
        // Goes to the base lookup by key, not to the table's named query, so byKey fits only where
        // the argument is the table's key.
        auto row = Lib::get(id);
        if (!row) return std::nullopt;
        return convert(*row);
    };
}

// Splits a text that starts with a bar: "|a|b" gives "a" and "b". Without the leading bar the text
// stays whole, so "a|b" is one entry, and an empty text gives no entries.
std::vector<std::string> textList(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (text.front() != '|') return {text};
    // Skips the leading bar, which would otherwise yield an empty first entry.
    std::size_t at = 1;
    while (true) {
        const auto bar = text.find('|', at);
        // Added before the end test, so the piece after the last bar is kept: "|a|" gives "a" and
        // an empty text. There at equals the text's length, which substr accepts.
        out.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

// Filled by position, like the other converters; several neighbouring fields are numbers, so a
// swapped pair could go unnoticed by the compiler.
ShipRow shipRow(const ShipDataLib& r) {
    return {r.id, r.name, r.quality, r.shipType, r.modelId, r.drawingId, r.leaderSkill, r.fire, r.atkType};
}
StageRow stageRow(const StageDataLib& r) { return {r.id, r.name}; }
// Special stages share the row type of ordinary stages, though their ids come from a different
// table.
StageRow specialRow(const StageSpecialDataLib& r) { return {r.id, r.name}; }
// index and id are separate numbers, with index first; the two rank lookups below each search by
// one of them.
MilitaryRankRow rankRow(const MilitaryRankDataLib& r) { return {r.index, r.id, r.gold, r.honour, r.diamond}; }

}  // namespace

// The lookups of the tables from M to Z.
void bindModelTablesMZ(ModelTables& t) {
    t.ViplDataLib.getDataBylevel.bind(byKey<ViplDataLib, VipRow>([](const ViplDataLib& r) {
        return VipRow{r.level, r.addOilLimit, r.oilguardskip};
    }));
    t.ShipDataLib.getShipDataById.bind(byKey<ShipDataLib, ShipRow>(shipRow));
    t.ShipModelDataLib.getModelById.bind(byKey<ShipModelDataLib, ShipModelRow>([](const ShipModelDataLib& r) {
        return ShipModelRow{r.id, r.url};
    }));
    t.PowerDataLib.getDataById.bind(byKey<PowerDataLib, PowerRow>([](const PowerDataLib& r) {
        // A row without a power value reaches the model as 0, which it cannot tell from a real 0.
        return PowerRow{r.id, r.power.value_or(0)};
    }));
    t.SkillDataLib.getSkillDataById.bind(byKey<SkillDataLib, SkillRow>([](const SkillDataLib& r) {
        return SkillRow{r.id, r.level};
    }));
    t.PlaneDataLib.getDataById.bind(byKey<PlaneDataLib, PlaneRow>([](const PlaneDataLib& r) {
        // Called once and kept, as five values are read from the result; the inner braces below
        // group them into one member.
        const auto b = r.remouldBase();
        return PlaneRow{r.id, r.quality, r.remouldMaterial, r.remouldGold, r.decomposition, r.skilllimit,
                        {b.hp, b.fire, b.explosion, b.fireDef, b.explosionDef}};
    }));
    t.PlanePieceDataLib.getDataById.bind(byKey<PlanePieceDataLib, PlanePieceRow>([](const PlanePieceDataLib& r) {
        return PlanePieceRow{r.id, r.pieceNum};
    }));
    // Returns the whole table as a fresh vector, so the caller may sort or change it without
    // touching the table.
    t.PlaneTeamTitleDataLib.getDataList.bind([] {
        std::vector<PlaneTeamTitleRow> out;
        for (const auto& [id, r] : PlaneTeamTitleDataLib::all())
            out.push_back({r->id, r->remouldLv, r->addBuffId, r->addBuffValue, r->name, r->quality});
        return out;
    });
    t.ScienceLib.getScienceList.bind([] {
        std::vector<ScienceRow> out;
        for (const auto& [id, r] : ScienceLib::all()) out.push_back({r->id, r->name, r->desc, r->icon});
        return out;
    });
    // Needs two arguments, so byKey does not fit. The query returns an answer whose cost part may
    // be empty, and that part alone decides whether the model gets a row.
    t.ScienceDataLib.getDataByIdAndLevel.bind([](int kind, int level) -> std::optional<ScienceCost> {
        const auto answer = ScienceDataLib::getDataByIdAndLevel(kind, level);
        if (!answer.cost) return std::nullopt;
        // Refers to the cost reached through answer, which stays alive until the fields have been
        // copied out.
        const auto& c = *answer.cost;
        return ScienceCost{c.costGold, c.costItem, c.costCount, c.needlevel};
    });
    t.PartDataLib.getPartById.bind(byKey<PartDataLib, PartRow>([](const PartDataLib& r) {
        return PartRow{r.id, r.type, r.quality, r.name, r.icon};
    }));
    t.PartspiecesDataLib.getDataByid.bind(byKey<PartspiecesDataLib, PartsPieceRow>([](const PartspiecesDataLib& r) {
        return PartsPieceRow{r.id, r.part_id, r.name, r.icon};
    }));
    t.SeikoDataLib.getItemById.bind(byKey<SeikoDataLib, SeikoRow>([](const SeikoDataLib& r) {
        return SeikoRow{r.id, r.name, r.type, r.quality};
    }));
    t.SeikopieceDataLib.getItemById.bind(byKey<SeikopieceDataLib, SeikoPieceRow>([](const SeikopieceDataLib& r) {
        return SeikoPieceRow{r.id, r.pieceNum, r.name, r.icon, r.quality};
    }));
    t.medalpieceDataLib.getDataByid.bind(byKey<medalpieceDataLib, MedalPieceRow>([](const medalpieceDataLib& r) {
        return MedalPieceRow{r.id, r.medal_id, r.name, r.icon};
    }));
    t.MedalDecDataLib.getDataById.bind(byKey<MedalDecDataLib, MedalDecRow>([](const MedalDecDataLib& r) {
        return MedalDecRow{r.id, r.name, r.quality};
    }));
    // Uses the table's own search by step id instead of byKey, so the model sees the same row as
    // the medal screens that call getDataByMedal.
    t.MedalDataLib.getDataByMedal.bind([](int step) -> std::optional<MedalStepRow> {
        auto r = MedalDataLib::getDataByMedal(step);
        if (!r) return std::nullopt;
        return MedalStepRow{r->id, r->decorationType, r->buffValue, r->costType, r->costStars, r->costGold};
    });
    t.PaperDataLib.getDataByPaperId.bind(byKey<PaperDataLib, PaperRow>([](const PaperDataLib& r) {
        return PaperRow{r.id, r.name, r.quality, r.shipId, r.pieceId, r.pieceCount, r.icon};
    }));
    t.PaperPieceDataLib.getDataById.bind(byKey<PaperPieceDataLib, PaperPieceRow>([](const PaperPieceDataLib& r) {
        return PaperPieceRow{r.id, r.name, r.icon, r.quality};
    }));
    t.VirtualDataLib.getDataById.bind(byKey<VirtualDataLib, VirtualRow>([](const VirtualDataLib& r) {
        return VirtualRow{r.id, r.name, r.icon, r.quality};
    }));
    t.PaperChargeDataLib.getDataById.bind(byKey<PaperChargeDataLib, PaperChargeRow>([](const PaperChargeDataLib& r) {
        return PaperChargeRow{r.id, r.chargeType, r.type, r.count, r.vipLevel, r.order};
    }));
    // The query's result is passed on as it is, with no row type in between.
    t.PaperChargeCountDataLib.getPriceDataByCount.bind([](int c) { return PaperChargeCountDataLib::getPriceDataByCount(c); });
    t.MilitaryRankDataLib.getDataByindex.bind(byKey<MilitaryRankDataLib, MilitaryRankRow>(rankRow));
    // A rank id is not the table key, so this runs a query of its own. It shares rankRow with the
    // lookup above, so both give rows of the same layout.
    t.MilitaryRankDataLib.getDataByid.bind([](int rankId) -> std::optional<MilitaryRankRow> {
        auto r = MilitaryRankDataLib::getDataByid(rankId);
        if (!r) return std::nullopt;
        return rankRow(*r);
    });
    t.MailDataLib.getDataById.bind(byKey<MailDataLib, MailRow>([](const MailDataLib& r) {
        // The colour text is split here, so the model receives a list: one entry for a plain text,
        // several for one in the barred form.
        return MailRow{r.id, r.newType, textList(r.color)};
    }));
    t.SevendaysexchangeDataLib.getListById.bind(byKey<SevendaysexchangeDataLib, SevendaysRow>(
        [](const SevendaysexchangeDataLib& r) {
            return SevendaysRow{r.id, r.itemid, r.itemcount, r.vipitemid, r.vipitemcount, r.viplevel, r.playerlevel};
        }));
    t.StageDataLib.getDataById.bind(byKey<StageDataLib, StageRow>(stageRow));
    t.StageDataLib.getStageListByCampaign.bind([](int campaign) {
        std::vector<StageRow> out;
        // The query gives a pointer that is null for a campaign without stages; the model then
        // gets an empty list and needs no null check.
        if (const auto* list = StageDataLib::getStageListByCampaign(campaign))
            for (const auto& r : *list) out.push_back(stageRow(*r));
        return out;
    });
    t.StageSpecialDataLib.getDataById.bind(byKey<StageSpecialDataLib, StageRow>(specialRow));
    // Takes no key; the row is converted like one found by id, and the optional is empty when
    // there is no first row.
    t.StageSpecialDataLib.getFirstData.bind([]() -> std::optional<StageRow> {
        auto r = StageSpecialDataLib::getFirstData();
        if (!r) return std::nullopt;
        return specialRow(*r);
    });
    t.SpyDataLib.getDataBySpyId.bind(byKey<SpyDataLib, SpyRow>([](const SpyDataLib& r) {
        // Copies all seven fields of the spy row. The last five are ints side by side, so their
        // order has to match SpyRow exactly.
        return SpyRow{r.id, r.name_1, r.freeCount, r.cd, r.itemId, r.credit, r.gold};
    }));
}

}  // namespace kh
