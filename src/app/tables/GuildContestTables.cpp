/*
 * Binds the columns of the contest text files to the fields of their row types, one schema() per
 * table. Each function builds its Schema on the first call, from the table's name, its file name
 * and a chain of column bindings, and hands out the same object afterwards. Column numbers start
 * at 1, and column 1 is the id throughout. Fields bound with localised() are texts such as names
 * and descriptions; the others go through col(). The lookups over the loaded rows are defined
 * apart from these layouts.
 */
#include "app/tables/GuildContestTables.h"

namespace kh {

using library::Schema;

// Binds 23 columns, none of them localised. The numbers follow the file and not the meaning of the
// fields: maxWin is column 7, while maxWin1 is column 22.
const Schema<globalGuildBattleBaseDataLib>& globalGuildBattleBaseDataLib::schema() {
    using T = globalGuildBattleBaseDataLib;
    // Declared as a plain auto value and not a reference, so that s owns the finished Schema. The
    // chain starts from a temporary that dies at the end of this statement, and a reference
    // obtained through it could dangle.
    static const auto s = Schema<T>("globalGuildBattleBaseDataLib", "globalGuildBattleBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::version)
                          .col(4, &T::startTime)
                          .col(5, &T::reqLevel)
                          .col(6, &T::guildMember)
                          .col(7, &T::maxWin)
                          .col(8, &T::auditionlose)
                          .col(9, &T::roundCD)
                          .col(10, &T::promoteGroup)
                          .col(11, &T::prostrateCost1)
                          .col(12, &T::prostrateCost2)
                          .col(13, &T::updateCost)
                          .col(14, &T::shipshowID)
                          .col(15, &T::captainshowID)
                          .col(16, &T::allworldid)
                          .col(17, &T::cheerNum)
                          .col(18, &T::beginDay)
                          .col(19, &T::joinGuildTimeLimit)
                          .col(20, &T::cheerCost)
                          .col(21, &T::lvlLimit)
                          .col(22, &T::maxWin1)
                          .col(23, &T::adjustTime);
    // Returning a reference is fine because s is static and lives until the program ends. Its
    // initialisation runs once, even when several threads make the first call together.
    return s;
}

// Both stepDay and startTime are lists here, whereas startTime in globalGuildBattleBaseDataLib is
// a single int; code cannot treat the two fields alike.
const Schema<globalGuildBattleStepDataLib>& globalGuildBattleStepDataLib::schema() {
    using T = globalGuildBattleStepDataLib;
    static const auto s = Schema<T>("globalGuildBattleStepDataLib", "globalGuildBattleStep.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::stepDay)
                          .col(4, &T::startTime);
    return s;
}

// Columns 7 to 15 fill nine list fields of one type. Swapping two of those numbers would still
// compile and would silently exchange, say, rankTime and rankTime_div, so check each number
// against the file after an edit.
const Schema<groupAreaBaseDataLib>& groupAreaBaseDataLib::schema() {
    using T = groupAreaBaseDataLib;
    static const auto s = Schema<T>("groupAreaBaseDataLib", "groupAreaBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::openNeedDay)
                          .col(4, &T::reqLevel)
                          .col(5, &T::startDay)
                          .col(6, &T::firstStarTime)
                          .col(7, &T::signTime)
                          .col(8, &T::autoGroupTime)
                          .col(9, &T::rankTime)
                          .col(10, &T::rankTime_div)
                          .col(11, &T::encourageTime)
                          .col(12, &T::allRankTime)
                          .col(13, &T::allRankTime_div)
                          .col(14, &T::allFinalTime)
                          .col(15, &T::allFinalTime_div)
                          .col(16, &T::centerSvcId)
                          .col(17, &T::cut)
                          .col(18, &T::member)
                          .col(19, &T::cost);
    return s;
}

// date, hour and min are three separate ints in neighbouring columns, so a mix-up among them
// compiles without complaint. The text comes last and is the localised one.
const Schema<groupAreaTimeTableDataLib>& groupAreaTimeTableDataLib::schema() {
    using T = groupAreaTimeTableDataLib;
    static const auto s = Schema<T>("groupAreaTimeTableDataLib", "groupAreaTimeTable.txt")
                          .col(1, &T::id)
                          .col(2, &T::date)
                          .col(3, &T::hour)
                          .col(4, &T::min)
                          .localised(5, &T::text);
    return s;
}

// Every number but the id is bound to a double field. getListByType compares type as a double and
// cuts giftid down to an int before the gift lookup.
const Schema<groupAreaBattleRewardDataLib>& groupAreaBattleRewardDataLib::schema() {
    using T = groupAreaBattleRewardDataLib;
    static const auto s = Schema<T>("groupAreaBattleRewardDataLib", "groupAreaBattleReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .localised(3, &T::text)
                          .col(4, &T::giftid)
                          .col(5, &T::canSai)
                          .col(6, &T::awardCenterid);
    return s;
}

// openDay, attStartTime and attEndTime go into plain strings, not lists, so a reader of these
// fields has to take the text apart itself. The remaining columns are ints.
const Schema<guildBossBaseDataLib>& guildBossBaseDataLib::schema() {
    using T = guildBossBaseDataLib;
    static const auto s = Schema<T>("guildBossBaseDataLib", "guildBossBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::guildLevelLimit)
                          .col(3, &T::openDay)
                          .col(4, &T::attStartTime)
                          .col(5, &T::attEndTime)
                          .col(6, &T::weekBossNum)
                          .col(7, &T::dayTime)
                          .col(8, &T::enable)
                          .col(9, &T::fightRound)
                          .col(10, &T::begainTime);
    return s;
}

// Only bossName and skillInfo are localised; bossInfo and bossIcon are strings too but are bound
// with col(). killGiftID is also kept as text, although the giftid fields of other tables are
// numbers.
const Schema<guildBossInfoDataLib>& guildBossInfoDataLib::schema() {
    using T = guildBossInfoDataLib;
    static const auto s = Schema<T>("guildBossInfoDataLib", "guildBossInfo.txt")
                          .col(1, &T::id)
                          .col(2, &T::guildLevelLimit)
                          .col(3, &T::cost)
                          .col(4, &T::bossInfo)
                          .localised(5, &T::bossName)
                          .col(6, &T::bossIcon)
                          .col(7, &T::killGiftID)
                          .col(8, &T::bossModel)
                          .localised(9, &T::skillInfo);
    return s;
}

// getDataByBossId relies on two of these columns: bossID picks the rows and rankUp orders them.
// Binding either to the wrong column would give wrong or misordered reward lists without an error.
const Schema<guildBossRewardDataLib>& guildBossRewardDataLib::schema() {
    using T = guildBossRewardDataLib;
    static const auto s = Schema<T>("guildBossRewardDataLib", "guildBossRewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::bossID)
                          .col(3, &T::rankUp)
                          .col(4, &T::rankBottom)
                          .col(5, &T::type)
                          .col(6, &T::item)
                          .col(7, &T::num);
    return s;
}

// Of the five columns only desc is localised. shipType and buffType stay raw ints, with no enum to
// check their values.
const Schema<guildBossRndBuffDataLib>& guildBossRndBuffDataLib::schema() {
    using T = guildBossRndBuffDataLib;
    static const auto s = Schema<T>("guildBossRndBuffDataLib", "guildBossRndBuff.txt")
                          .col(1, &T::id)
                          .col(2, &T::shipType)
                          .localised(3, &T::desc)
                          .col(4, &T::buffType)
                          .col(5, &T::effectNum);
    return s;
}

// Scores and rewards alternate: columns 4 and 5 are the first pair, 6 and 7 the second. Keep a
// score next to its own reward when renumbering.
const Schema<guildDiceBaseDataLib>& guildDiceBaseDataLib::schema() {
    using T = guildDiceBaseDataLib;
    static const auto s = Schema<T>("guildDiceBaseDataLib", "guildDiceBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::guildLevelLimit)
                          .col(3, &T::dayTime)
                          .col(4, &T::score1)
                          .col(5, &T::reward1)
                          .col(6, &T::score2)
                          .col(7, &T::reward2);
    return s;
}

// getGiffIdByRank treats startRank and endRank as inclusive ends and looks through the rows from
// id 1. Ids should therefore run without a gap: with ids 1, 2 and 4, the fallback to the last row
// would pick row 2.
const Schema<guildDiceRewardDataLib>& guildDiceRewardDataLib::schema() {
    using T = guildDiceRewardDataLib;
    static const auto s = Schema<T>("guildDiceRewardDataLib", "guildDiceReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::startRank)
                          .col(3, &T::endRank)
                          .col(4, &T::giftid);
    return s;
}

// All six columns are ints, so the compiler cannot catch two exchanged numbers.
const Schema<guildPortBaseDataLib>& guildPortBaseDataLib::schema() {
    using T = guildPortBaseDataLib;
    static const auto s = Schema<T>("guildPortBaseDataLib", "guildPortBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::levelLimit)
                          .col(3, &T::dayTime)
                          .col(4, &T::fightTime)
                          .col(5, &T::finishTime)
                          .col(6, &T::startCost);
    return s;
}

// The last column, modelID, is bound to a string, while guildBossInfoDataLib keeps its bossModel
// as an int; the two cannot be passed on in the same way without a conversion.
const Schema<guildPortShipInfoDataLib>& guildPortShipInfoDataLib::schema() {
    using T = guildPortShipInfoDataLib;
    static const auto s = Schema<T>("guildPortShipInfoDataLib", "guildPortShipInfo.txt")
                          .col(1, &T::id)
                          .col(2, &T::quality)
                          .col(3, &T::cost)
                          .col(4, &T::vipLimit)
                          .col(5, &T::goldReward)
                          .col(6, &T::icon)
                          .localised(7, &T::name)
                          .col(8, &T::modelID);
    return s;
}

// The numbered fields are grouped by kind here, both gifts in columns 3 and 4, then both awards in
// 5 and 6. The guild dice table alternates its pairs instead, so its pattern must not be copied.
const Schema<globalGuildBattleAwardGiftDataLib>& globalGuildBattleAwardGiftDataLib::schema() {
    using T = globalGuildBattleAwardGiftDataLib;
    static const auto s = Schema<T>("globalGuildBattleAwardGiftDataLib", "globalGuildBattleAwardGift.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::giftid1)
                          .col(4, &T::giftid2)
                          .col(5, &T::awardid1)
                          .col(6, &T::awardid2)
                          .col(7, &T::showid);
    return s;
}

}  // namespace kh
