/*
 * Maps nine event tables to their row classes and finds the reward band for a rank. Six of the
 * schemas tie giftid to GiftDataLib with ref(); the lady-luck schema works out its target row by
 * row instead. The two rank queries look at the key run 1 ... n, so rows after a gap in the keys
 * do not count for them. addLotteryTables hands all nine classes to the registry.
 */
#include "app/tables/LotteryTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<LuckyDrawRankDataLib>& LuckyDrawRankDataLib::schema() {
    using T = LuckyDrawRankDataLib;
    static const auto s = Schema<T>("LuckyDrawRankDataLib", "luckyDrawRank.txt")
                              .col(1, &T::id)
                              .col(2, &T::rankmin)
                              .col(3, &T::rankmax)
                              .col(4, &T::giftid)
                              .col(5, &T::score)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

// Scans the run without stopping, so a later band replaces an earlier one: with bands 1 to 3 and 3
// to 10, rank 3 gives the second. A rank outside the bands gives a null Ptr, which callers must
// test.
LuckyDrawRankDataLib::Ptr LuckyDrawRankDataLib::getDataByRank(long long rank) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        if (row->rankmin <= rank && rank <= row->rankmax) found = row;
    });
    return found;
}

int LuckyDrawRankDataLib::getMaxRank() {
    // Row n's rankmax is taken, not the largest in the table, so the bands have to ascend with the
    // key: 1, 5 and 10 in rows 1 to 3 give 10. The null test below covers the empty table.
    auto last = get(keyRun());
    return last ? last->rankmax : 0;
}

const Schema<LuckyRechargeDataLib>& LuckyRechargeDataLib::schema() {
    using T = LuckyRechargeDataLib;
    // &T::get is the int member here, not the lookup function, because the member hides the base's
    // get inside this class.
    static const auto s = Schema<T>("LuckyRechargeDataLib", "luckyRecharge.txt")
                              .col(1, &T::id)
                              .col(2, &T::discrab)
                              .col(3, &T::cost)
                              .col(4, &T::get);
    return s;
}

const Schema<LuckyWheelRewardDataLib>& LuckyWheelRewardDataLib::schema() {
    using T = LuckyWheelRewardDataLib;
    static const auto s = Schema<T>("LuckyWheelRewardDataLib", "LuckyWheelReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::rechargeCount)
                              .col(3, &T::dropid);
    return s;
}

const Schema<LadyLuckDataLib>& LadyLuckDataLib::schema() {
    using T = LadyLuckDataLib;
    static const auto s = Schema<T>("LadyLuckDataLib", "Ladyluck.txt")
                              .col(1, &T::id)
                              .col(2, &T::lotterycount)
                              .col(3, &T::type)
                              .col(4, &T::item)
                              .col(5, &T::count)
                              .refs([](const T& row, library::RefSink& sink) {
                                  // What item points to depends on the row's type, so one fixed
                                  // ref() would not do; dropRef gets both values of the row.
                                  library::dropRef(sink, "item", row.type, row.item);
                              });
    return s;
}

const Schema<HeroPaeanRewardDataLib>& HeroPaeanRewardDataLib::schema() {
    using T = HeroPaeanRewardDataLib;
    static const auto s = Schema<T>("HeroPaeanRewardDataLib", "HeroPaeanReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::socre)
                              .col(3, &T::rankup)
                              .col(4, &T::rankdown)
                              .col(5, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<JiXianTiaoZhanCZDataLib>& JiXianTiaoZhanCZDataLib::schema() {
    using T = JiXianTiaoZhanCZDataLib;
    // The four JiXianTiaoZhan files have different layouts, so column numbers cannot be copied
    // between their schemas: giftid is column 5 here, 4 in DL, 6 in TZ and 4 in XG.
    static const auto s = Schema<T>("JiXianTiaoZhanCZDataLib", "JiXianTiaoZhanCZ.txt")
                              .col(1, &T::id)
                              .col(2, &T::day)
                              .localised(3, &T::discribe)
                              .col(4, &T::value)
                              .col(5, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<JiXianTiaoZhanDLDataLib>& JiXianTiaoZhanDLDataLib::schema() {
    using T = JiXianTiaoZhanDLDataLib;
    static const auto s = Schema<T>("JiXianTiaoZhanDLDataLib", "JiXianTiaoZhanDL.txt")
                              .col(1, &T::id)
                              .col(2, &T::day)
                              .localised(3, &T::discribe)
                              .col(4, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<JiXianTiaoZhanTZDataLib>& JiXianTiaoZhanTZDataLib::schema() {
    using T = JiXianTiaoZhanTZDataLib;
    static const auto s = Schema<T>("JiXianTiaoZhanTZDataLib", "JiXianTiaoZhanTZ.txt")
                              .col(1, &T::id)
                              .col(2, &T::day)
                              .col(3, &T::type)
                              .localised(4, &T::discribe)
                              .col(5, &T::value)
                              .col(6, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<JiXianTiaoZhanXGDataLib>& JiXianTiaoZhanXGDataLib::schema() {
    using T = JiXianTiaoZhanXGDataLib;
    // newPrice comes before oldPrice in the file. Both are ints, so swapped column numbers would
    // still compile and exchange the two prices.
    static const auto s = Schema<T>("JiXianTiaoZhanXGDataLib", "JiXianTiaoZhanXG.txt")
                              .col(1, &T::id)
                              .col(2, &T::day)
                              .localised(3, &T::discribe)
                              .col(4, &T::giftid)
                              .col(5, &T::times)
                              .col(6, &T::newPrice)
                              .col(7, &T::oldPrice)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

// The qualified name defines a function of namespace library, so its declaration there has to be
// visible first, through the includes. A new table class needs its own add line here as well as a
// schema.
void library::addLotteryTables(library::TableRegistry& r) {
    r.add<LuckyDrawRankDataLib>();
    r.add<LuckyRechargeDataLib>();
    r.add<LuckyWheelRewardDataLib>();
    r.add<LadyLuckDataLib>();
    r.add<HeroPaeanRewardDataLib>();
    r.add<JiXianTiaoZhanCZDataLib>();
    r.add<JiXianTiaoZhanDLDataLib>();
    r.add<JiXianTiaoZhanTZDataLib>();
    r.add<JiXianTiaoZhanXGDataLib>();
}

}  // namespace kh
