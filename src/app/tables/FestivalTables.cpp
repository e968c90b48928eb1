/*
 * Describes how the columns of the festival event files fill the fields of their row classes. Each
 * schema() builds its description in a static local on the first call and afterwards returns the
 * same object by reference, so callers may keep the reference but cannot change it. The column
 * numbers are the link to the file: two fields of the same type can be swapped without a compile
 * error, so a change in a file has to be matched here by hand. Two tables go beyond plain columns,
 * one with a computed reference and one with a different key column.
 */
#include "app/tables/FestivalTables.h"

namespace kh {

using library::Schema;

const Schema<ValentineDataLib>& ValentineDataLib::schema() {
    using T = ValentineDataLib;
    // The three chances sit side by side, actChance1 to actChance3 in columns 6 to 8, so a fourth
    // one would collide with score in column 9.
    static const auto s = Schema<T>("ValentineDataLib", "valentine.txt")
                          .col(1, &T::id)
                          .col(2, &T::costRose)
                          .col(3, &T::costGem)
                          .col(4, &T::dropId)
                          .col(5, &T::dropNum)
                          .col(6, &T::actChance1)
                          .col(7, &T::actChance2)
                          .col(8, &T::actChance3)
                          .col(9, &T::score);
    return s;
}

const Schema<ValentineDisplayDataLib>& ValentineDisplayDataLib::schema() {
    using T = ValentineDisplayDataLib;
    // The type, item and count columns have the same order as in ChristmasTreeRewardDataLib, but
    // start at the same column 3 after kind instead of score.
    static const auto s = Schema<T>("ValentineDisplayDataLib", "valentineDisplay.txt")
                          .col(1, &T::id)
                          .col(2, &T::kind)
                          .col(3, &T::type)
                          .col(4, &T::item)
                          .col(5, &T::count);
    return s;
}

const Schema<ValentineRewardDataLib>& ValentineRewardDataLib::schema() {
    using T = ValentineRewardDataLib;
    // Both rank bounds are plain numbers, and nothing here checks their order or whether the
    // ranges of two rows overlap.
    static const auto s = Schema<T>("ValentineRewardDataLib", "valentineReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::rankup)
                          .col(3, &T::rankdown)
                          .col(4, &T::giftid);
    return s;
}

const Schema<ChristmasTreeRewardDataLib>& ChristmasTreeRewardDataLib::schema() {
    using T = ChristmasTreeRewardDataLib;
    // An item number means something only together with its type, so the reference is worked out
    // per row by a callback that hands both to dropRef. A fixed target table, as ref() takes,
    // could not express this. The text "item" is the label passed along with it.
    static const auto s = Schema<T>("ChristmasTreeRewardDataLib", "ChristmasTreeReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::type)
                          .col(4, &T::item)
                          .col(5, &T::count)
                          .refs([](const T& row, library::RefSink& sink) { library::dropRef(sink, "item", row.type, row.item); });
    return s;
}

const Schema<XmasSpecialGiftDataLib>& XmasSpecialGiftDataLib::schema() {
    using T = XmasSpecialGiftDataLib;
    static const auto s = Schema<T>("XmasSpecialGiftDataLib", "XmasSpecialGift.txt")
                          .col(1, &T::id)
                          .col(2, &T::task)
                          .col(3, &T::charge)
                          .col(4, &T::level)
                          .col(5, &T::times)
                          .col(6, &T::dayReset)
                          .col(7, &T::giftid);
    return s;
}

const Schema<dragonBoatMissionRewardDataLib>& dragonBoatMissionRewardDataLib::schema() {
    using T = dragonBoatMissionRewardDataLib;
    // The description goes through localised and the other columns are loaded as they are, so a
    // new text meant for players should follow describe.
    static const auto s = Schema<T>("dragonBoatMissionRewardDataLib", "dragonBoatMissionReward.txt")
                          .col(1, &T::id)
                          .localised(2, &T::describe)
                          .col(3, &T::type)
                          .col(4, &T::number)
                          .col(5, &T::giftid);
    return s;
}

const Schema<dragonBoatRankRewardDataLib>& dragonBoatRankRewardDataLib::schema() {
    using T = dragonBoatRankRewardDataLib;
    // One rank range carries two gifts, jujubegiftid and meatgiftid, so a change to firstrank or
    // lastrank moves both rewards at once.
    static const auto s = Schema<T>("dragonBoatRankRewardDataLib", "dragonBoatRankReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::firstrank)
                          .col(3, &T::lastrank)
                          .col(4, &T::jujubegiftid)
                          .col(5, &T::meatgiftid);
    return s;
}

const Schema<lanternfestivalDataLib>& lanternfestivalDataLib::schema() {
    using T = lanternfestivalDataLib;
    // Both score and scorematch bounds are separate columns, 3 and 4, and are loaded without any
    // comparison between them.
    static const auto s = Schema<T>("lanternfestivalDataLib", "lanternfestival.txt")
                          .col(1, &T::id)
                          .localised(2, &T::desc)
                          .col(3, &T::score)
                          .col(4, &T::scoremax);
    return s;
}

const Schema<lanternfestivalawardDataLib>& lanternfestivalawardDataLib::schema() {
    using T = lanternfestivalawardDataLib;
    // Items and amounts alternate: itemid1 and num1 take columns 3 and 4, itemid2 and num2 take 5
    // and 6. A third pair would continue at 7 and 8.
    static const auto s = Schema<T>("lanternfestivalawardDataLib", "lanternfestivalaward.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::itemid1)
                          .col(4, &T::num1)
                          .col(5, &T::itemid2)
                          .col(6, &T::num2);
    return s;
}

const Schema<fortuneBagDataLib>& fortuneBagDataLib::schema() {
    using T = fortuneBagDataLib;
    // The key is column 2, the id, and not the index in column 1. A lookup by key therefore needs
    // the id; passing an index would find another row or none.
    static const auto s = Schema<T>("fortuneBagDataLib", "fortuneBag.txt")
                          .col(1, &T::index)
                          .col(2, &T::id)
                          .col(3, &T::drops)
                          .keyColumn(2);
    return s;
}

const Schema<threeActvityDataLib>& threeActvityDataLib::schema() {
    using T = threeActvityDataLib;
    // Icon n is in column n + 2, from icon1 in column 3 to icon7 in column 9.
    static const auto s = Schema<T>("threeActvityDataLib", "threeActvityData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::actvityname)
                          .col(3, &T::icon1)
                          .col(4, &T::icon2)
                          .col(5, &T::icon3)
                          .col(6, &T::icon4)
                          .col(7, &T::icon5)
                          .col(8, &T::icon6)
                          .col(9, &T::icon7);
    return s;
}

const Schema<threeYearsBattleDataLib>& threeYearsBattleDataLib::schema() {
    using T = threeYearsBattleDataLib;
    // The name is loaded as an ordinary column here, while threeActvityDataLib has its actvityname
    // localised.
    static const auto s = Schema<T>("threeYearsBattleDataLib", "threeYearsBattle.txt")
                          .col(1, &T::id)
                          .col(2, &T::name)
                          .col(3, &T::dropid1)
                          .col(4, &T::dropid2)
                          .col(5, &T::npc)
                          .col(6, &T::price)
                          .col(7, &T::groupid);
    return s;
}

const Schema<threeYearsCompoundDataLib>& threeYearsCompoundDataLib::schema() {
    using T = threeYearsCompoundDataLib;
    // Item k is in column 2 + 2k and its amount in the column after it: item3 is in column 8 and
    // item3num in column 9. A further pair would have to go behind groupid or move it.
    static const auto s = Schema<T>("threeYearsCompoundDataLib", "threeYearsCompound.txt")
                          .col(1, &T::id)
                          .col(2, &T::item0)
                          .col(3, &T::item0num)
                          .col(4, &T::item1)
                          .col(5, &T::item1num)
                          .col(6, &T::item2)
                          .col(7, &T::item2num)
                          .col(8, &T::item3)
                          .col(9, &T::item3num)
                          .col(10, &T::groupid);
    return s;
}

const Schema<worldcup_rewardLib>& worldcup_rewardLib::schema() {
    using T = worldcup_rewardLib;
    // The class and file names differ in more than the ending, so a search for one does not find
    // the other; this line is where they meet.
    static const auto s = Schema<T>("worldcup_rewardLib", "worldCupRewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::conditions)
                          .col(3, &T::limitnumber)
                          .col(4, &T::exchangepoint)
                          .col(5, &T::giftid);
    return s;
}

}  // namespace kh
