// The queries of the guild and cross-server contest tables.
#include <algorithm>

#include "app/tables/GuildContestTables.h"

namespace kh {

const std::vector<guildBossRewardDataLib::Ptr>& guildBossRewardDataLib::getDataByBossId(int bossId) {
    static const std::vector<Ptr> none;
    // Null means there is nowhere to keep a result, so the shared empty list is returned and
    // nothing is cached.
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    auto it = d->byBoss.find(bossId);
    if (it != d->byBoss.end()) return it->second;
    std::vector<Ptr> rows;
    forEachRow([&](const Ptr& row) {
        if (row->bossID == bossId) rows.push_back(row);
    });
    // Rows with rankUp 11, 1 and 4 come out as 1, 4, 11; the stable sort leaves equal values in
    // the order they were visited.
    std::stable_sort(rows.begin(), rows.end(), [](const Ptr& a, const Ptr& b) { return a->rankUp < b->rankUp; });
    // References into a std::map survive later insertions, so lists handed out earlier stay valid
    // when another boss is added.
    return d->byBoss.emplace(bossId, std::move(rows)).first->second;
}

int guildDiceRewardDataLib::getGiffIdByRank(int rank) {
    auto row = findFromOne([rank](const guildDiceRewardDataLib& r) { return r.startRank <= rank && rank <= r.endRank; });
    // A matching band whose gift is 0 also falls through to the last row.
    if (row && row->giftid != 0) return row->giftid;
    auto last = get(keyRun());
    return last ? last->giftid : 0;
}

std::vector<groupAreaBattleRewardDataLib::Reward> groupAreaBattleRewardDataLib::getListByType(double type) {
    std::vector<Reward> out;
    forEachRow([&](const Ptr& row) {
        // Exact comparison, without a tolerance.
        if (row->type == type)
            out.push_back({row->id, row->type, row->text, row->giftid,
                           GiftDataLib::getItemListByGiftId(static_cast<int>(row->giftid))});
    });
    return out;
}

}  // namespace kh
