/*
 * Describes how the ocean battle text files map onto their row classes. A schema() function builds
 * its description on the first call, keeps it in a local static and returns the same object
 * afterwards. Plain values are bound with col(), and names and descriptions meant for players with
 * localised(); both take a column number and a member pointer. The functions do not depend on one
 * another, so they can be called in whatever order the tables load. Some tables begin with an id
 * and others with a level, so the first field is not the same throughout.
 */
#include "app/tables/OceanBattleTables.h"

namespace kh {

using library::Schema;

const Schema<oceanBattleBaseDataLib>& oceanBattleBaseDataLib::schema() {
    using T = oceanBattleBaseDataLib;
    // The order follows the file and not the subject. The first two baoming time pairs are columns
    // 11 to 14, but the third is columns 29 and 30; likewise firstStartDay is column 4 and
    // firstStartDayClient is column 26. Code that needs a related set must gather it by field
    // name, and a new column belongs at the end so that the existing numbers stay valid.
    static const auto s = Schema<T>("oceanBattleBaseDataLib", "oceanBattleBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::reqLevel)
                          .col(4, &T::firstStartDay)
                          .col(5, &T::startDay)
                          .col(6, &T::startTime)
                          .col(7, &T::endTime)
                          .col(8, &T::battleDay)
                          .col(9, &T::relaxDay)
                          .col(10, &T::ContinueTime)
                          .col(11, &T::baomingStartTime1)
                          .col(12, &T::baomingEndTime1)
                          .col(13, &T::baomingStartTime2)
                          .col(14, &T::baomingEndTime2)
                          .col(15, &T::protectTime)
                          .col(16, &T::centerSvcId)
                          .col(17, &T::worldid)
                          .col(18, &T::chuanYuan)
                          .col(19, &T::reward)
                          .col(20, &T::killExp)
                          .col(21, &T::VictoryExp)
                          .col(22, &T::Victory2Exp)
                          .col(23, &T::loseExp)
                          .col(24, &T::cleanCD)
                          .col(25, &T::zhenCha)
                          .col(26, &T::firstStartDayClient)
                          .col(27, &T::zhuanHua)
                          .col(28, &T::times)
                          .col(29, &T::baomingStartTime3)
                          .col(30, &T::baomingEndTime3)
                          .col(31, &T::baomingTimes)
                          .col(32, &T::holiday)
                          .col(33, &T::gift1)
                          .col(34, &T::gift2);
    // The reference stays valid for the rest of the run, so callers may keep it.
    return s;
}

const Schema<oceanBattleMapDataLib>& oceanBattleMapDataLib::schema() {
    using T = oceanBattleMapDataLib;
    // The Windows headers define near as an empty macro. If one of them were included ahead of
    // this line, &T::near would lose its name and fail to compile.
    static const auto s = Schema<T>("oceanBattleMapDataLib", "oceanBattleMap.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::near)
                          .col(4, &T::ifBig)
                          .col(5, &T::posX)
                          .col(6, &T::posY)
                          .col(7, &T::icon)
                          .col(8, &T::ifBorn)
                          .col(9, &T::changJing);
    return s;
}

const Schema<oceanBattleBuildingDataLib>& oceanBattleBuildingDataLib::schema() {
    using T = oceanBattleBuildingDataLib;
    // The last two columns work as a pair: getType says what kind of value getTypeValue holds, so
    // they should be read together.
    static const auto s = Schema<T>("oceanBattleBuildingDataLib", "oceanBattleBuilding.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .col(3, &T::level)
                          .col(4, &T::costMoney)
                          .col(5, &T::costTime)
                          .col(6, &T::getType)
                          .col(7, &T::getTypeValue);
    return s;
}

const Schema<oceanBattleJiCeDataLib>& oceanBattleJiCeDataLib::schema() {
    using T = oceanBattleJiCeDataLib;
    // Two neighbouring columns are localised here, the name and the description. The numeric
    // columns and the icon that follow use plain col().
    static const auto s = Schema<T>("oceanBattleJiCeDataLib", "oceanBattleJiCe.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::discribe)
                          .col(4, &T::value)
                          .col(5, &T::cd)
                          .col(6, &T::quanZhong)
                          .col(7, &T::icon);
    return s;
}

const Schema<oceanBattleJunGangDataLib>& oceanBattleJunGangDataLib::schema() {
    using T = oceanBattleJunGangDataLib;
    // The level in column 2 is separate from the bounds minlevel and maxlevel in columns 4 and 5;
    // the three are bound independently, and nothing here checks that the lower bound is below the
    // upper.
    static const auto s = Schema<T>("oceanBattleJunGangDataLib", "oceanBattleJunGang.txt")
                          .col(1, &T::id)
                          .col(2, &T::level)
                          .col(3, &T::ifBig)
                          .col(4, &T::minlevel)
                          .col(5, &T::maxlevel)
                          .col(6, &T::npc)
                          .col(7, &T::npcStart)
                          .col(8, &T::npcZhanDouLi);
    return s;
}

const Schema<oceanBattleJianShangDataLib>& oceanBattleJianShangDataLib::schema() {
    using T = oceanBattleJianShangDataLib;
    // The smallest table here: an id and one value.
    static const auto s = Schema<T>("oceanBattleJianShangDataLib", "oceanBattleJianShang.txt")
                          .col(1, &T::id)
                          .col(2, &T::jianShang);
    return s;
}

const Schema<oceanBattleExpDataLib>& oceanBattleExpDataLib::schema() {
    using T = oceanBattleExpDataLib;
    // Column 1 is the level, and this row has no id field bound. The same holds for the daily,
    // level, season and stage reward tables below.
    static const auto s = Schema<T>("oceanBattleExpDataLib", "oceanBattleExp.txt")
                          .col(1, &T::level)
                          .col(2, &T::exp)
                          .col(3, &T::buff);
    return s;
}

const Schema<oceanBattleEveryDayRewardDataLib>& oceanBattleEveryDayRewardDataLib::schema() {
    using T = oceanBattleEveryDayRewardDataLib;
    // The string everyDaygReward must match the member's exact spelling, because it is a member
    // pointer and not text looked up at run time.
    static const auto s = Schema<T>("oceanBattleEveryDayRewardDataLib", "oceanBattleEveryDayReward.txt")
                          .col(1, &T::level)
                          .localised(2, &T::name)
                          .col(3, &T::everyDaygReward);
    return s;
}

const Schema<oceanBattleLevelRewardDataLib>& oceanBattleLevelRewardDataLib::schema() {
    using T = oceanBattleLevelRewardDataLib;
    // Has the same three columns as the season reward table below, level, name and giftid, but a
    // separate class and file, so a change to one layout does not carry over to the other.
    static const auto s = Schema<T>("oceanBattleLevelRewardDataLib", "oceanBattleLevelReward.txt")
                          .col(1, &T::level)
                          .localised(2, &T::name)
                          .col(3, &T::giftid);
    return s;
}

const Schema<oceanBattleSeasonRewardDataLib>& oceanBattleSeasonRewardDataLib::schema() {
    using T = oceanBattleSeasonRewardDataLib;
    // The class name passed as the first argument is plain text that the compiler does not compare
    // with T, so a schema copied from a similar table needs both strings changed by hand.
    static const auto s = Schema<T>("oceanBattleSeasonRewardDataLib", "oceanBattleSeasonReward.txt")
                          .col(1, &T::level)
                          .localised(2, &T::name)
                          .col(3, &T::giftid);
    return s;
}

const Schema<oceanBattleStageRewardDataLib>& oceanBattleStageRewardDataLib::schema() {
    using T = oceanBattleStageRewardDataLib;
    // Extends the level, name and giftid layout with two more gifts. The first gift has no number
    // in its name, so the three are giftid, giftid2 and giftid3 in columns 3 to 5.
    static const auto s = Schema<T>("oceanBattleStageRewardDataLib", "oceanBattleStageReward.txt")
                          .col(1, &T::level)
                          .localised(2, &T::name)
                          .col(3, &T::giftid)
                          .col(4, &T::giftid2)
                          .col(5, &T::giftid3);
    return s;
}

const Schema<oceanBattleRankRewardDataLib>& oceanBattleRankRewardDataLib::schema() {
    using T = oceanBattleRankRewardDataLib;
    // Unlike the reward tables above, this one starts with an id and has no localised name. Two
    // columns, forward and forward_1, stand between the id and the gift.
    static const auto s = Schema<T>("oceanBattleRankRewardDataLib", "oceanBattleRankReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::forward)
                          .col(3, &T::forward_1)
                          .col(4, &T::giftid);
    return s;
}

const Schema<oceanBattleWeekDayRewardDataLib>& oceanBattleWeekDayRewardDataLib::schema() {
    using T = oceanBattleWeekDayRewardDataLib;
    // Both texts, in columns 2 and 3, are localised. The gift is in column 5, after number, and
    // not in column 3 as in the level-based reward tables.
    static const auto s = Schema<T>("oceanBattleWeekDayRewardDataLib", "oceanBattleWeekDayReward.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::describe)
                          .col(4, &T::number)
                          .col(5, &T::giftid)
                          .col(6, &T::type);
    return s;
}

}  // namespace kh
