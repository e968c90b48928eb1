/*
 * Describes five tables and looks up rank bands in two of them. The two lookups differ:
 * ArenaScoreDataLib stores just the first rank of a band, so its end must be read from the next
 * row, while BattlefieldAidRewardDataLib stores both ends. The score lookup falls back to the last
 * band, whereas the reward lookup can return nothing. getDataByFieldAndRank builds on
 * getDataByRank and narrows the band's three gifts to one.
 */
#include "app/tables/ArenaTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include <vector>

namespace kh {

using library::Schema;

const Schema<ArenaExchangeDataLib>& ArenaExchangeDataLib::schema() {
    using T = ArenaExchangeDataLib;
    static const auto s = Schema<T>("ArenaExchangeDataLib", "arenaExchangeData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::itemId)
                              .col(4, &T::itemCount)
                              .col(5, &T::itemCost)
                              .col(6, &T::buyRank)
                              .col(7, &T::buyTimeLimited)
                              .col(8, &T::buyLevelLimited)
                              .col(9, &T::rank)
                              .localised(10, &T::desc_l)
                              .refs([](const T& row, library::RefSink& sink) {
                                  // The item id is kept as text, so it is converted to a number
                                  // here before it is reported as a reference to an item row.
                                  sink.ref("itemId", "ItemDataLib", library::toint(row.itemId));
                              });
    return s;
}

const Schema<ArenaNPCDataLib>& ArenaNPCDataLib::schema() {
    using T = ArenaNPCDataLib;
    static const auto s =
        Schema<T>("ArenaNPCDataLib", "arenaNPCData.txt").col(1, &T::id).col(2, &T::level).localised(3, &T::name);
    return s;
}

const Schema<ArenaScoreDataLib>& ArenaScoreDataLib::schema() {
    using T = ArenaScoreDataLib;
    // No column supplies the key, so rows are numbered by their place in the file. The lookup
    // below compares neighbouring rows, so the file's order matters: `rank` has to ascend.
    static const auto s = Schema<T>("ArenaScoreDataLib", "arenaScoreData.txt")
                              .keyRowNumber()
                              .col(1, &T::rank)
                              .col(2, &T::score)
                              .col(3, &T::match)
                              .col(4, &T::honor);
    return s;
}

ArenaScoreDataLib::Ptr ArenaScoreDataLib::getDataById(long long r) {
    // The bands are gathered first because deciding whether one holds r needs the first rank of
    // the next. With bands starting at 1, 11 and 51, rank 20 gives the second, as 11 <= 20 and 51
    // > 20, and rank 60 gives the third, which has no successor to end it.
    std::vector<Ptr> bands;
    walkFromOne([&](const Ptr& row) { bands.push_back(row); });
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i]->rank <= r && (i + 1 == bands.size() || bands[i + 1]->rank > r)) return bands[i];
    // Reached when r lies below the first band, for example rank 0 when the bands start at 1, or
    // when there are no bands.
    return bands.empty() ? nullptr : bands.back();
}

const Schema<BattlefieldAidRewardDataLib>& BattlefieldAidRewardDataLib::schema() {
    using T = BattlefieldAidRewardDataLib;
    static const auto s = Schema<T>("BattlefieldAidRewardDataLib", "BattlefieldAidReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::startRank)
                              .col(3, &T::endRank)
                              .col(4, &T::giftid1)
                              .col(5, &T::giftid2)
                              .col(6, &T::giftid3)
                              .ref(&T::giftid1, "GiftDataLib", "giftid1")
                              .ref(&T::giftid2, "GiftDataLib", "giftid2")
                              .ref(&T::giftid3, "GiftDataLib", "giftid3");
    return s;
}

BattlefieldAidRewardDataLib::Ptr BattlefieldAidRewardDataLib::getDataByRank(long long r) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // A later match replaces an earlier one. If bands 1 to 10 and 10 to 20 both exist, rank 10
        // yields the second.
        if (row->startRank <= r && r <= row->endRank) found = row;
    });
    return found;
}

std::optional<BattlefieldAidRewardDataLib> BattlefieldAidRewardDataLib::getDataByFieldAndRank(int f, long long r) {
    auto row = getDataByRank(r);
    if (!row) return std::nullopt;
    // Works on a copy so that the chosen gift never ends up in the row the table shares with other
    // callers. An unknown field still returns the band, with giftid 0, so callers can tell it from
    // a rank without a band.
    BattlefieldAidRewardDataLib copy = *row;
    copy.giftid = f == 1 ? row->giftid1 : f == 2 ? row->giftid2 : f == 3 ? row->giftid3 : 0;
    return copy;
}

const Schema<ChallengeWorshipDataLib>& ChallengeWorshipDataLib::schema() {
    using T = ChallengeWorshipDataLib;
    static const auto s = Schema<T>("ChallengeWorshipDataLib", "biwuWorship.txt").col(1, &T::id).col(2, &T::cost).col(3, &T::giftId);
    return s;
}

void library::addArenaTables(library::TableRegistry& r) {
    r.add<ArenaExchangeDataLib>();
    r.add<ChallengeWorshipDataLib>();
    r.add<ArenaNPCDataLib>();
    r.add<ArenaScoreDataLib>();
    r.add<BattlefieldAidRewardDataLib>();
}

}  // namespace kh
