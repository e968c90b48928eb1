/*
 * Binds the numbered columns of the three VIP files to the row fields declared in the header. Each
 * schema() builds its description once, on the first call, and returns a reference to that same
 * object afterwards. The table queries then work on the typed fields and never see column numbers,
 * so a change in a file's layout is answered here.
 */
#include "app/tables/VipTables.h"

namespace kh {

using library::Schema;

// Column numbers are positions in the file and must move with it. A wrong number would still
// compile, because nearly all the fields are plain ints, and a privilege getter would then test
// another column's value.
const Schema<ViplDataLib>& ViplDataLib::schema() {
    using T = ViplDataLib;
    // Columns 27 and 28 are not bound, so addArenaTimes has to stay at 29. Similar names are not
    // neighbours either: AllUpgrade, AllUpgrade1, AllUpgrade2 and AllUpgrade3 read columns 39, 43,
    // 44 and 51. Only desc goes through localised().
    static const auto s = Schema<T>("ViplDataLib", "vip.txt")
                          .col(1, &T::level)
                          .col(2, &T::costCash)
                          .col(3, &T::dayBuyOilCnt)
                          .col(4, &T::dayCenterAddCnt)
                          .col(5, &T::dayCenterAddPer)
                          .col(6, &T::daySpecialCnt)
                          .col(7, &T::jjcgoumaicishu)
                          .col(8, &T::autoShipUp)
                          .col(9, &T::autoPartUp)
                          .col(10, &T::autoChestOpen)
                          .localised(11, &T::desc)
                          .col(12, &T::saodangcishu)
                          .col(13, &T::autoTenTrain)
                          .col(14, &T::fiftyOpen)
                          .col(15, &T::buyRefresh)
                          .col(16, &T::buyChance)
                          .col(17, &T::autoExplore)
                          .col(18, &T::itemUseTen)
                          .col(19, &T::freeRefresh)
                          .col(20, &T::honour)
                          .col(21, &T::freeChatTimes)
                          .col(22, &T::fiftyExplore)
                          .col(23, &T::fiftySeniorExplore)
                          .col(24, &T::lostMorale)
                          .col(25, &T::robTen)
                          .col(26, &T::spyFirstDiscount)
                          .col(29, &T::addArenaTimes)
                          .col(30, &T::recruitFirstDiscount)
                          .col(31, &T::addOilLimit)
                          .col(32, &T::eliteRaids)
                          .col(33, &T::seikoFreeRefresh)
                          .col(34, &T::oilguardskip)
                          .col(35, &T::ArenaContinuousChallenge)
                          .col(36, &T::dayCenterAddVIP)
                          .col(37, &T::plotInstanceVIP)
                          .col(38, &T::taskAuto)
                          .col(39, &T::AllUpgrade)
                          .col(40, &T::supermopup)
                          .col(41, &T::autoStageTower)
                          .col(42, &T::buyStageWorldBuff)
                          .col(43, &T::AllUpgrade1)
                          .col(44, &T::AllUpgrade2)
                          .col(45, &T::supermopup1)
                          .col(46, &T::extremeGiftID)
                          .col(47, &T::freeGiftID)
                          .col(48, &T::offshoredrilltimes)
                          .col(49, &T::fiveHundredExplore)
                          .col(50, &T::changeDiscount)
                          .col(51, &T::AllUpgrade3)
                          .col(52, &T::captainExchangeDiscount)
                          .col(53, &T::worldQuickSweep);
    return s;
}

const Schema<VipRewardDataLib>& VipRewardDataLib::schema() {
    using T = VipRewardDataLib;
    // A function-local static is initialised once even with concurrent first calls, and it lives
    // on, so the returned reference stays valid.
    static const auto s = Schema<T>("VipRewardDataLib", "vipReward.txt")
                          .col(1, &T::level)
                          .col(2, &T::reward_1);
    return s;
}

// The row key is the text of column 1, which no field repeats: a row reached through checkExist's
// scan cannot tell its own key.
const Schema<VipGiftBlingBlingLib>& VipGiftBlingBlingLib::schema() {
    using T = VipGiftBlingBlingLib;
    // Only columns 3 and 5 are read, the pair that checkExist compares.
    static const auto s = Schema<T>("VipGiftBlingBlingLib", "vipGiftBlingBling.txt")
                          .col(3, &T::giftId)
                          .col(5, &T::itemid);
    return s;
}

}  // namespace kh
