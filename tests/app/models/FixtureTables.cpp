#include "FixtureTables.h"

namespace kh::test {

std::optional<ScienceCost> FixtureTables::ScienceDataLib_getDataByIdAndLevel(int scienceId, int level) const {
    return row(rows.scienceCost, std::pair{scienceId, level});
}

std::optional<AlloyRow> FixtureTables::AlloyDataLib_getDataByTypeAndLv(int level, int location) const {
    for (const auto& [id, r] : rows.alloy) {
        if (r.level == level && r.location == location) return r;
    }
    return std::nullopt;
}

// The price after `count` purchases is the one listed for the next purchase
// (or the one after it); past the last listed count, the last price.
int FixtureTables::PaperChargeCountDataLib_getPriceDataByCount(int count) const {
    if (auto it = rows.paperChargeCount.find(count + 1); it != rows.paperChargeCount.end()) return it->second;
    if (auto it = rows.paperChargeCount.find(count + 2); it != rows.paperChargeCount.end()) return it->second;
    return rows.paperChargeCount.empty() ? 100 : rows.paperChargeCount.rbegin()->second;
}

std::optional<CaptainRow> FixtureTables::CaptainDataLib_getDataBtPieceId(int pieceId) const {
    for (const auto& [id, r] : rows.captain) {
        if (r.pieceId == pieceId) return r;
    }
    return std::nullopt;
}

std::optional<MilitaryRankRow> FixtureTables::MilitaryRankDataLib_getDataByid(int rankId) const {
    for (const auto& [index, r] : rows.militaryRank) {
        if (r.id == rankId) return r;
    }
    return std::nullopt;
}

// A stage id carries its campaign in its hundreds: two digits up to 349913,
// three after.
std::vector<StageRow> FixtureTables::StageDataLib_getStageListByCampaign(int campaign) const {
    std::vector<StageRow> out;
    for (const auto& [id, r] : rows.stage) {
        const int c = id <= 349913 ? (id / 100) % 100 : (id / 100) % 1000;
        if (c == campaign) out.push_back(r);
    }
    return out;
}

std::optional<StageRow> FixtureTables::StageSpecialDataLib_getFirstData() const {
    if (rows.stageSpecial.empty()) return std::nullopt;
    return rows.stageSpecial.begin()->second;
}

}  // namespace kh::test
