/*
 * Ties each column of the contest and shop tables to the row field it fills. Every schema function
 * follows one pattern: a function-local static is built on the first call, and later calls return
 * a reference to that same object. The member pointers are checked by the compiler, but the file
 * names and column numbers are not, so a change to a file's layout has to be carried over here by
 * hand.
 */
#include "app/tables/ContestShopTables.h"

namespace kh {

using library::Schema;

const Schema<UrgentDispatchChallengeDataLib>& UrgentDispatchChallengeDataLib::schema() {
    using T = UrgentDispatchChallengeDataLib;
    // Plain auto makes s an object of its own, not a reference into the temporary that starts the
    // chain, so returning a reference to it stays valid for the life of the program.
    static const auto s = Schema<T>("UrgentDispatchChallengeDataLib", "urgentDispatchChallenge.txt")
                          .col(1, &T::id)
                          .col(2, &T::category)
                          .col(3, &T::times)
                          .col(4, &T::reawardid)
                          .localised(5, &T::desc);
    return s;
}

const Schema<UrgentRecruitChallengeDataLib>& UrgentRecruitChallengeDataLib::schema() {
    using T = UrgentRecruitChallengeDataLib;
    // The layout equals that of the urgent dispatch table, yet the two schemas are independent: a
    // column moved in one file is changed in that schema alone.
    static const auto s = Schema<T>("UrgentRecruitChallengeDataLib", "urgentRecruitChallenge.txt")
                          .col(1, &T::id)
                          .col(2, &T::category)
                          .col(3, &T::times)
                          .col(4, &T::reawardid)
                          .localised(5, &T::desc);
    return s;
}

const Schema<bigSevenDataLib>& bigSevenDataLib::schema() {
    using T = bigSevenDataLib;
    // openDay and openTime are list fields bound with the same col call as the plain numbers; the
    // member's type is what sets them apart. goldRatio_1 sits in column 12, away from goldRatio in
    // column 9.
    static const auto s = Schema<T>("bigSevenDataLib", "bigSeven.txt")
                          .col(1, &T::id)
                          .col(2, &T::level)
                          .col(3, &T::delayDay)
                          .col(4, &T::openDay)
                          .col(5, &T::openTime)
                          .col(6, &T::continueDays)
                          .col(7, &T::challengeLimits)
                          .col(8, &T::freeTimes)
                          .col(9, &T::goldRatio)
                          .col(10, &T::damagelimit)
                          .col(11, &T::basicgold)
                          .col(12, &T::goldRatio_1);
    return s;
}

const Schema<bigSevenPriceDataLib>& bigSevenPriceDataLib::schema() {
    using T = bigSevenPriceDataLib;
    // Two numbers per row: the id in column 1 and the price that belongs to it.
    static const auto s = Schema<T>("bigSevenPriceDataLib", "bigSevenPrice.txt")
                          .col(1, &T::id)
                          .col(2, &T::price);
    return s;
}

const Schema<bigSevenRewardDataLib>& bigSevenRewardDataLib::schema() {
    using T = bigSevenRewardDataLib;
    // The two rank bounds come before the gift id. All are int, so swapped column numbers would
    // still compile and would fill the wrong fields.
    static const auto s = Schema<T>("bigSevenRewardDataLib", "bigSevenReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::rankup)
                          .col(3, &T::rankdown)
                          .col(4, &T::giftid);
    return s;
}

const Schema<coastalStormBattleDataLib>& coastalStormBattleDataLib::schema() {
    using T = coastalStormBattleDataLib;
    // Column 4 fills dropid, whereas the rank and score tables of the same event end in a giftid.
    static const auto s = Schema<T>("coastalStormBattleDataLib", "coastalStormBattle.txt")
                          .col(1, &T::id)
                          .col(2, &T::point_min)
                          .col(3, &T::point_max)
                          .col(4, &T::dropid);
    return s;
}

const Schema<coastalStormRankDataLib>& coastalStormRankDataLib::schema() {
    using T = coastalStormRankDataLib;
    // Same column order as the thunder bombing rank table: lower bound, upper bound, gift.
    static const auto s = Schema<T>("coastalStormRankDataLib", "coastalStormRank.txt")
                          .col(1, &T::id)
                          .col(2, &T::rankmin)
                          .col(3, &T::rankmax)
                          .col(4, &T::giftid);
    return s;
}

const Schema<coastalStormSocreDataLib>& coastalStormSocreDataLib::schema() {
    using T = coastalStormSocreDataLib;
    // The score is a single threshold column here, not a pair of bounds as in the battle and rank
    // tables.
    static const auto s = Schema<T>("coastalStormSocreDataLib", "coastalStormSocre.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::giftid);
    return s;
}

const Schema<thunderBombingRankDataLib>& thunderBombingRankDataLib::schema() {
    using T = thunderBombingRankDataLib;
    // The bounds are stored as read; no check is made here that rankmin is at most rankmax.
    static const auto s = Schema<T>("thunderBombingRankDataLib", "thunderBombingRank.txt")
                          .col(1, &T::id)
                          .col(2, &T::rankmin)
                          .col(3, &T::rankmax)
                          .col(4, &T::giftid);
    return s;
}

const Schema<thunderBombingScoreDataLib>& thunderBombingScoreDataLib::schema() {
    using T = thunderBombingScoreDataLib;
    // The table name and the file name are separate strings and are spelled differently, "Score"
    // against "Socre"; the second one has to agree with the file on disk.
    static const auto s = Schema<T>("thunderBombingScoreDataLib", "thunderBombingSocre.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::giftid);
    return s;
}

const Schema<kingFightLevelDataLib>& kingFightLevelDataLib::schema() {
    using T = kingFightLevelDataLib;
    // A band is only its id and two ends; startL comes from column 2 and endL from column 3.
    static const auto s = Schema<T>("kingFightLevelDataLib", "kingFightLevel.txt")
                          .col(1, &T::id)
                          .col(2, &T::startL)
                          .col(3, &T::endL);
    return s;
}

const Schema<seaShopDataLib>& seaShopDataLib::schema() {
    using T = seaShopDataLib;
    // Only the name is localised. cashid in column 2 is a number of its own beside the row id in
    // column 1, so the two must not be swapped when columns move.
    static const auto s = Schema<T>("seaShopDataLib", "seaShop.txt")
                          .col(1, &T::id)
                          .col(2, &T::cashid)
                          .localised(3, &T::name)
                          .col(4, &T::giftID)
                          .col(5, &T::order)
                          .col(6, &T::time)
                          .col(7, &T::getSocre);
    return s;
}

const Schema<seashopscoreDataLib>& seashopscoreDataLib::schema() {
    using T = seashopscoreDataLib;
    // The gift comes before the score here, the reverse of the coastal storm and thunder bombing
    // score tables. Copying their column numbers would compile and exchange the two values.
    static const auto s = Schema<T>("seashopscoreDataLib", "seashopscore.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftID)
                          .col(3, &T::score)
                          .col(4, &T::time);
    return s;
}

const Schema<rechargeExchangeDataLib>& rechargeExchangeDataLib::schema() {
    using T = rechargeExchangeDataLib;
    // itemType and itemId are read from neighbouring columns 3 and 4 as two separate numbers. The
    // display name in column 6 is the one localised field.
    static const auto s = Schema<T>("rechargeExchangeDataLib", "rechargeExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::itemType)
                          .col(4, &T::itemId)
                          .col(5, &T::count)
                          .localised(6, &T::name)
                          .col(7, &T::saleValue)
                          .col(8, &T::reqLevel)
                          .col(9, &T::countLimit)
                          .col(10, &T::order);
    return s;
}

const Schema<legionPackDataLib>& legionPackDataLib::schema() {
    using T = legionPackDataLib;
    // The smallest kind of link table: an id and the gift it leads to.
    static const auto s = Schema<T>("legionPackDataLib", "legionPack.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftID);
    return s;
}

const Schema<tradeFleetsDataLib>& tradeFleetsDataLib::schema() {
    using T = tradeFleetsDataLib;
    // Columns 2 and 5 fill text fields, while the other six are numbers.
    static const auto s = Schema<T>("tradeFleetsDataLib", "tradeFleets.txt")
                          .col(1, &T::id)
                          .col(2, &T::goodsType)
                          .col(3, &T::itemId)
                          .col(4, &T::num)
                          .col(5, &T::coinType)
                          .col(6, &T::price)
                          .col(7, &T::star)
                          .col(8, &T::discount);
    return s;
}

const Schema<specialSpyDataLib>& specialSpyDataLib::schema() {
    using T = specialSpyDataLib;
    static const auto s = Schema<T>("specialSpyDataLib", "specialSpyData.txt")
                          .col(1, &T::id)
                          .col(2, &T::showID)
                          .col(3, &T::upShipID)
                          .col(4, &T::upShipRnd)
                          .localised(5, &T::name)
                          .col(6, &T::qualityRnd)
                          .col(2, &T::Rnd1)
                          .col(3, &T::Rnd2);
    return s;
}

const Schema<specialSpyRndDataLib>& specialSpyRndDataLib::schema() {
    using T = specialSpyRndDataLib;
    // Both Rnd columns are read as whole numbers, so neither field can hold a list of values.
    static const auto s = Schema<T>("specialSpyRndDataLib", "specialSpyRnd.txt")
                          .col(1, &T::id)
                          .col(2, &T::Rnd1)
                          .col(3, &T::Rnd2);
    return s;
}

}  // namespace kh
