/*
 * Binds the columns of the ladder and raid text tables to the row fields declared in
 * RankRobTables.h. Each schema() builds one function-local static on its first call, from the
 * table's name, its text file and a chain of column-to-member pairs, and returns a reference to
 * that same object on later calls. The queries in RankRobTablesQueries.cpp compare fields bound
 * here, so a wrong column number shows up there as a wrong result and not as a compile error.
 * Column numbers start at 1, and some text columns go through localised instead of col.
 */
#include "app/tables/RankRobTables.h"

namespace kh {

using library::Schema;

// The numbers are positions in the file, so a column inserted after startDay (4) would move
// startTime from 5 to 6 and shift every later pair too, up to prostrateGift2 from 22 to 23.
const Schema<rankBaseDataLib>& rankBaseDataLib::schema() {
    using T = rankBaseDataLib;
    // Plain auto makes s an object of its own, so the returned reference outlives the call; auto&
    // could bind to the temporary that starts the chain. A local static is initialised once, even
    // when two threads make the first call together. The schemas below follow the same pattern.
    static const auto s = Schema<T>("rankBaseDataLib", "rankBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::reqLevel)
                          .col(4, &T::startDay)
                          .col(5, &T::startTime)
                          .col(6, &T::firstStarTime)
                          .col(7, &T::ranktime_1)
                          .col(8, &T::ranktime_2)
                          .col(9, &T::endTime)
                          .col(10, &T::costRefresh)
                          .col(11, &T::rankChallengeTimes)
                          .col(12, &T::buyRankChallengeTimes)
                          .col(13, &T::costChallenge)
                          .col(14, &T::PromotionTimes)
                          .col(15, &T::victoryTime)
                          .col(16, &T::rankChallengeTimes_1)
                          .col(17, &T::buyRankChallengeTimes_1)
                          .col(18, &T::prostrateCost1)
                          .col(19, &T::prostrateCost2)
                          .col(20, &T::centerSvcId)
                          .col(21, &T::prostrateGift1)
                          .col(22, &T::prostrateGift2);
    return s;
}

// icon_1 to icon_4 take columns 4 to 7, so icon_N sits in column N + 3: icon_3 is read from column
// 6.
const Schema<rankStarDataLib>& rankStarDataLib::schema() {
    using T = rankStarDataLib;
    // Both localised and col accept a std::string member, so exchanging the two calls still
    // compiles; check by eye which of them a text column needs.
    static const auto s = Schema<T>("rankStarDataLib", "rankStar.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::star)
                          .col(4, &T::icon_1)
                          .col(5, &T::icon_2)
                          .col(6, &T::icon_3)
                          .col(7, &T::icon_4);
    return s;
}

// Has the same two columns as rankSeasonReward.txt but needs a class of its own, since a class has
// one schema() and with it one file.
const Schema<rankDanRewardDataLib>& rankDanRewardDataLib::schema() {
    using T = rankDanRewardDataLib;
    static const auto s = Schema<T>("rankDanRewardDataLib", "rankDanReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftId);
    return s;
}

// The name takes column 2, so giftId comes only at 4, while rankDanReward.txt has it directly
// after the id.
const Schema<rankChallengeRewardDataLib>& rankChallengeRewardDataLib::schema() {
    using T = rankChallengeRewardDataLib;
    static const auto s = Schema<T>("rankChallengeRewardDataLib", "rankChallengeReward.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::times)
                          .col(4, &T::giftId);
    return s;
}

// getShowDataById and getDataByDay filter on dan and day, so columns 3 and 4 must stay with these
// members. Exchanged, a row with dan 7 and day 3 would be listed among the 7-day rows of grade 3.
const Schema<rankStageRewardDataLib>& rankStageRewardDataLib::schema() {
    using T = rankStageRewardDataLib;
    static const auto s = Schema<T>("rankStageRewardDataLib", "rankStageReward.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::dan)
                          .col(4, &T::day)
                          .col(5, &T::giftId);
    return s;
}

const Schema<rankSeasonRewardDataLib>& rankSeasonRewardDataLib::schema() {
    using T = rankSeasonRewardDataLib;
    static const auto s = Schema<T>("rankSeasonRewardDataLib", "rankSeasonReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftId);
    return s;
}

// forward and ending are both ints, so exchanging columns 2 and 3 would compile without a warning.
// Nothing in the schema compares the two values.
const Schema<rankeverydayRewardDataLib>& rankeverydayRewardDataLib::schema() {
    using T = rankeverydayRewardDataLib;
    static const auto s = Schema<T>("rankeverydayRewardDataLib", "rankeverydayReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::forward)
                          .col(3, &T::ending)
                          .col(4, &T::giftId);
    return s;
}

// Column 3 goes to forward_1, where rankeverydayReward.txt has ending; the other three columns
// line up in both files.
const Schema<rankbetDataLib>& rankbetDataLib::schema() {
    using T = rankbetDataLib;
    static const auto s = Schema<T>("rankbetDataLib", "rankbet.txt")
                          .col(1, &T::id)
                          .col(2, &T::forward)
                          .col(3, &T::forward_1)
                          .col(4, &T::giftId);
    return s;
}

// No text column is bound, so a shop row can name its item only through itemId.
const Schema<rankshopDataLib>& rankshopDataLib::schema() {
    using T = rankshopDataLib;
    static const auto s = Schema<T>("rankshopDataLib", "rankshop.txt")
                          .col(1, &T::id)
                          .col(2, &T::itemId)
                          .col(3, &T::price);
    return s;
}

// pos1 to pos8 take columns 6 to 13, so posN sits in column N + 5: pos4 is read from 9.
// robNPCData.txt has the same eight members at an offset of 2, so the numbers can't be copied from
// one chain to the other.
const Schema<rankNpcDataLib>& rankNpcDataLib::schema() {
    using T = rankNpcDataLib;
    static const auto s = Schema<T>("rankNpcDataLib", "rankNpc.txt")
                          .col(1, &T::id)
                          .col(2, &T::dan)
                          .localised(3, &T::name)
                          .col(4, &T::level)
                          .col(5, &T::icon)
                          .col(6, &T::pos1)
                          .col(7, &T::pos2)
                          .col(8, &T::pos3)
                          .col(9, &T::pos4)
                          .col(10, &T::pos5)
                          .col(11, &T::pos6)
                          .col(12, &T::pos7)
                          .col(13, &T::pos8)
                          .col(14, &T::power);
    return s;
}

// The class is called robResource but its file is robGoldBaseData.txt. The string in the chain
// decides which file is meant, so search for the file name and not the class name when the data
// changes.
const Schema<robResourceBaseDataLib>& robResourceBaseDataLib::schema() {
    using T = robResourceBaseDataLib;
    // Several members share their names with rankBaseDataLib but not their places: firstStarTime
    // is column 21 here and 6 there, centerSvcId is 20 in both. Compare name by name before
    // carrying a change from one base table to the other.
    static const auto s = Schema<T>("robResourceBaseDataLib", "robGoldBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::reqLevel)
                          .col(4, &T::beginDay)
                          .col(5, &T::startDay)
                          .col(6, &T::startTime)
                          .col(7, &T::endDay)
                          .col(8, &T::endTime)
                          .col(9, &T::captureStart)
                          .col(10, &T::captureEnd)
                          .col(11, &T::goldHalfStart)
                          .col(12, &T::goldHalfEnd)
                          .col(13, &T::failCostOil)
                          .col(14, &T::recoveryMin)
                          .col(15, &T::maxAvailableCount)
                          .col(16, &T::prostrateCost1)
                          .col(17, &T::prostrateCost2)
                          .col(18, &T::getScore)
                          .col(19, &T::robScore)
                          .col(20, &T::centerSvcId)
                          .col(21, &T::firstStarTime)
                          .col(22, &T::prostrateGift1)
                          .col(23, &T::prostrateGift2);
    return s;
}

// Column 1 goes to time; the row has no id member, although the header's lookup is named
// getDataById.
const Schema<robResourceCostDataLib>& robResourceCostDataLib::schema() {
    using T = robResourceCostDataLib;
    static const auto s = Schema<T>("robResourceCostDataLib", "robResourceCost.txt")
                          .col(1, &T::time)
                          .col(2, &T::cost);
    return s;
}

// getDataByLevel counts both startlevel and endlevel as part of the band, so a band of 10 and 19
// covers ten levels. With columns 2 and 3 exchanged it would hold start 19 and end 10, which no
// level satisfies.
const Schema<robGoldLevelDataLib>& robGoldLevelDataLib::schema() {
    using T = robGoldLevelDataLib;
    static const auto s = Schema<T>("robGoldLevelDataLib", "robGoldLevel.txt")
                          .col(1, &T::id)
                          .col(2, &T::startlevel)
                          .col(3, &T::endlevel)
                          .col(4, &T::output)
                          .col(5, &T::maxGold)
                          .col(6, &T::areaSet);
    return s;
}

// outputCof is an int in the row, so it can't hold a fraction; code that multiplies by it has to
// know the scale used in the file.
const Schema<robGoldIslandDataLib>& robGoldIslandDataLib::schema() {
    using T = robGoldIslandDataLib;
    static const auto s = Schema<T>("robGoldIslandDataLib", "robGoldIsland.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::icon)
                          .col(4, &T::outputCof);
    return s;
}

// The schema accepts whatever number stands in the type column, so code that branches on type
// needs a branch for values it doesn't know.
const Schema<robGoldEventDataLib>& robGoldEventDataLib::schema() {
    using T = robGoldEventDataLib;
    static const auto s = Schema<T>("robGoldEventDataLib", "robGoldEvent.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::type)
                          .col(4, &T::reward);
    return s;
}

// The last member is spelled giftid, not giftId as in the rank tables. The compiler checks member
// pointers, so a misspelling stops the build, unlike a wrong column number.
const Schema<robGoldRewardDataLib>& robGoldRewardDataLib::schema() {
    using T = robGoldRewardDataLib;
    static const auto s = Schema<T>("robGoldRewardDataLib", "robGoldReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::startRank)
                          .col(3, &T::endRank)
                          .col(4, &T::giftid);
    return s;
}

// rankUp and rankBottom take columns 2 and 3, the places that startRank and endRank have in
// robGoldReward.txt.
const Schema<robResourceRewardDataLib>& robResourceRewardDataLib::schema() {
    using T = robResourceRewardDataLib;
    static const auto s = Schema<T>("robResourceRewardDataLib", "robResourceRewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::rankUp)
                          .col(3, &T::rankBottom)
                          .col(4, &T::prestige)
                          .col(5, &T::gold);
    return s;
}

// The prestige value comes before the gold value, as in robResourceRewardData.txt, but at columns
// 2 and 3 instead of 4 and 5.
const Schema<robResourceServerRewardDataLib>& robResourceServerRewardDataLib::schema() {
    using T = robResourceServerRewardDataLib;
    static const auto s = Schema<T>("robResourceServerRewardDataLib", "robResourceServerRewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::prestigeReward)
                          .col(3, &T::goldReward);
    return s;
}

// time is the last column here and the first in robResourceCost.txt; the two members belong to
// different rows.
const Schema<robResourceContributeDataLib>& robResourceContributeDataLib::schema() {
    using T = robResourceContributeDataLib;
    static const auto s = Schema<T>("robResourceContributeDataLib", "robResourceContribute.txt")
                          .col(1, &T::id)
                          .col(2, &T::costType)
                          .col(3, &T::costValue)
                          .col(4, &T::addExp)
                          .col(5, &T::time);
    return s;
}

// getDataListByType selects by type and by Exp at or below 0, so columns 2 and 5 decide what it
// lists: a row with type 1 and Exp 0 is in the list for type 1, the same row with Exp 50 is not.
const Schema<robResourceScienceDataLib>& robResourceScienceDataLib::schema() {
    using T = robResourceScienceDataLib;
    static const auto s = Schema<T>("robResourceScienceDataLib", "robResourceScienceData.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .localised(3, &T::name)
                          .col(4, &T::level)
                          .col(5, &T::Exp)
                          .localised(6, &T::desc)
                          .col(7, &T::icon)
                          .col(8, &T::property)
                          .col(9, &T::propertyPara);
    return s;
}

// enable is only stored. getShopData returns all() as it is, without testing this field, so a
// caller that cares about enable has to test it for each row.
const Schema<robResourceShopDataLib>& robResourceShopDataLib::schema() {
    using T = robResourceShopDataLib;
    static const auto s = Schema<T>("robResourceShopDataLib", "robResourceShopData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::itemType)
                          .col(4, &T::itemId)
                          .col(5, &T::count)
                          .localised(6, &T::name)
                          .col(7, &T::saleValue)
                          .col(8, &T::reqLevel)
                          .col(9, &T::countLimit)
                          .col(10, &T::countLimitWeek)
                          .col(11, &T::order);
    return s;
}

// posN sits in column N + 2, from pos1 at 3 to pos8 at 10, with camp after them at 11. A ninth
// position would have to push camp to 12.
const Schema<robNPCDataLib>& robNPCDataLib::schema() {
    using T = robNPCDataLib;
    static const auto s = Schema<T>("robNPCDataLib", "robNPCData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::pos1)
                          .col(4, &T::pos2)
                          .col(5, &T::pos3)
                          .col(6, &T::pos4)
                          .col(7, &T::pos5)
                          .col(8, &T::pos6)
                          .col(9, &T::pos7)
                          .col(10, &T::pos8)
                          .col(11, &T::camp);
    return s;
}

}  // namespace kh
