/*
 * Ties numbered columns of the guild battle text files to the fields of the row classes. A
 * schema() function names its class and file, then chains col() calls that pair a column number
 * with a member pointer. The result is a function-local static, built on the first call and shared
 * by later ones. The table base class takes the row class as its template argument, which lets it
 * reach the matching schema(). Column numbers start at 1 and run without gaps, so a column
 * inserted in a file shifts the numbers after it.
 */
#include "app/tables/NewGuildBattleTables.h"

namespace kh {

using library::Schema;

const Schema<NewGuildBattleBaseDataLib>& NewGuildBattleBaseDataLib::schema() {
    using T = NewGuildBattleBaseDataLib;
    // C++ guarantees that a local static is initialised once, even if several threads make the
    // first call together. Plain auto stores the finished chain as an object of its own, so s does
    // not refer to the temporary that began it.
    static const auto s = Schema<T>("NewGuildBattleBaseDataLib", "NewGuildBattleBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::startDays)
                          .col(4, &T::levelLimit)
                          .col(5, &T::memberLimit)
                          .col(6, &T::memberLevelLimit)
                          .col(7, &T::memberApplyCount)
                          .col(8, &T::guildApplyCount)
                          .col(9, &T::power)
                          .col(10, &T::member)
                          .col(11, &T::level)
                          .col(12, &T::attackCash)
                          .col(13, &T::Ra)
                          .col(14, &T::K1)
                          .col(15, &T::K2)
                          .col(16, &T::supportCash)
                          .col(17, &T::supportAwardCash)
                          .col(18, &T::attackgold)
                          .col(19, &T::matchnum)
                          .col(20, &T::cheerNum)
                          .col(21, &T::worshipCost)
                          .col(22, &T::worshipAward);
    // Returning a reference is sound because s lives until the program ends.
    return s;
}

const Schema<NewGuildBattleDataLib>& NewGuildBattleDataLib::schema() {
    using T = NewGuildBattleDataLib;
    // Most columns here bind to lists of strings, with playoffnum in column 11 a plain int between
    // them. The three fields ending in All repeat the regular start, regular end and playoff
    // start; the playoff end has no such twin, so the pairing stops at column 10.
    static const auto s = Schema<T>("NewGuildBattleDataLib", "NewGuildBattleData.txt")
                          .col(1, &T::id)
                          .col(2, &T::applyStartDate)
                          .col(3, &T::applyEndDate)
                          .col(4, &T::regularStartDate)
                          .col(5, &T::regularEndDate)
                          .col(6, &T::playoffStartDate)
                          .col(7, &T::playoffEndDate)
                          .col(8, &T::regularStartDateAll)
                          .col(9, &T::regularEndDateAll)
                          .col(10, &T::playoffStartDateAll)
                          .col(11, &T::playoffnum)
                          .col(12, &T::startTime)
                          .col(13, &T::awardTime)
                          .col(14, &T::rematchTime);
    return s;
}

const Schema<NewGuildBattleMapDataLib>& NewGuildBattleMapDataLib::schema() {
    using T = NewGuildBattleMapDataLib;
    // The file name lacks the word Data that the class name carries, so it cannot be worked out
    // from the class name and must be spelled out.
    static const auto s = Schema<T>("NewGuildBattleMapDataLib", "NewGuildBattleMap.txt")
                          .col(1, &T::id)
                          .col(2, &T::posX)
                          .col(3, &T::posY)
                          .col(4, &T::head)
                          .col(5, &T::icon);
    return s;
}

const Schema<NewGuildBattleNPCDataLib>& NewGuildBattleNPCDataLib::schema() {
    using T = NewGuildBattleNPCDataLib;
    // The numbered positions sit two columns to the right of their own number: pos1 is column 3,
    // pos5 is column 7 and pos8 is column 10.
    static const auto s = Schema<T>("NewGuildBattleNPCDataLib", "NewGuildBattleNPCData.txt")
                          .col(1, &T::id)
                          .col(2, &T::level)
                          .col(3, &T::pos1)
                          .col(4, &T::pos2)
                          .col(5, &T::pos3)
                          .col(6, &T::pos4)
                          .col(7, &T::pos5)
                          .col(8, &T::pos6)
                          .col(9, &T::pos7)
                          .col(10, &T::pos8)
                          .col(11, &T::power)
                          .col(12, &T::NPClevel);
    return s;
}

const Schema<NewGuildBattleGuildRankAwardDataLib>& NewGuildBattleGuildRankAwardDataLib::schema() {
    using T = NewGuildBattleGuildRankAwardDataLib;
    // Column 1 fills ind and column 2 fills id, unlike the tables above, where id comes first.
    // Swapping them would compile, since both are int.
    static const auto s = Schema<T>("NewGuildBattleGuildRankAwardDataLib", "NewGuildBattleGuildRankAward.txt")
                          .col(1, &T::ind)
                          .col(2, &T::id)
                          .col(3, &T::commanderAward)
                          .col(4, &T::memberCount)
                          .col(5, &T::globalCommanderAward)
                          .col(6, &T::globalMemberCount);
    return s;
}

const Schema<NewGuildBattlePlayerRankAwardDataLib>& NewGuildBattlePlayerRankAwardDataLib::schema() {
    using T = NewGuildBattlePlayerRankAwardDataLib;
    // Starts with the same ind and id pair as the guild award table, but a single award column
    // follows it.
    static const auto s = Schema<T>("NewGuildBattlePlayerRankAwardDataLib", "NewGuildBattlePlayerRankAward.txt")
                          .col(1, &T::ind)
                          .col(2, &T::id)
                          .col(3, &T::Award);
    return s;
}

const Schema<NewGuildBattleMatchAwardDataLib>& NewGuildBattleMatchAwardDataLib::schema() {
    using T = NewGuildBattleMatchAwardDataLib;
    // Here too ind comes before id.
    static const auto s = Schema<T>("NewGuildBattleMatchAwardDataLib", "NewGuildBattleMatchAward.txt")
                          .col(1, &T::ind)
                          .col(2, &T::id)
                          .col(3, &T::contribute)
                          .col(4, &T::goldCount);
    return s;
}

}  // namespace kh
