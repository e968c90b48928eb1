/*
 * Ties the numbered columns of eleven text tables to the fields of their row classes. Every
 * schema() builds its Schema in a function-local static on the first call and returns that same
 * object by reference from then on, so the functions share no state and can be called in any
 * order. Column numbers are positions in the file, starting at 1 with id and running on without
 * gaps, so inserting a column in a file means moving up every later number in its chain. The
 * fields and the row lookups sit in the class declarations, and the longer searches over rows are
 * separate member functions.
 */
#include "app/tables/CruiseTaskTables.h"

namespace kh {

using library::Schema;

// Columns 2, 5 and 8 go through localised, while the string columns portScene and pirateNPC use
// plain col. Keep that split when adding a text column, since both calls accept a string field and
// the compiler will not notice the wrong one.
const Schema<oceanCruisePortDataLib>& oceanCruisePortDataLib::schema() {
    using T = oceanCruisePortDataLib;
    // C++ runs this initialiser once, even when several threads reach it together; later calls
    // skip the whole chain. A field missing from the chain is not bound by this schema and keeps
    // the default from its declaration.
    static const auto s = Schema<T>("oceanCruisePortDataLib", "oceanCruisePortData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::portName)
                          .col(3, &T::portScene)
                          .col(4, &T::combatShow)
                          .localised(5, &T::pirateNam)
                          .col(6, &T::pirateNPC)
                          .col(7, &T::pirateModel)
                          .localised(8, &T::pirateInfo)
                          .col(9, &T::victoryGift)
                          .col(10, &T::dropNormal)
                          .col(11, &T::dropSenior);
    // The reference outlives the call because s has static storage; with an ordinary local it
    // would dangle.
    return s;
}

// costValue and time are string fields among integers. The member pointer settles the type, so
// changing a field's type in the class changes how its column is bound without any edit here.
const Schema<oceanCruiseTypeDataLib>& oceanCruiseTypeDataLib::schema() {
    using T = oceanCruiseTypeDataLib;
    static const auto s = Schema<T>("oceanCruiseTypeDataLib", "oceanCruiseType.txt")
                          .col(1, &T::id)
                          .localised(2, &T::typeName)
                          .col(3, &T::costType)
                          .col(4, &T::vipLimit)
                          .col(5, &T::costValue)
                          .col(6, &T::time)
                          .col(7, &T::interval);
    return s;
}

// Same five-column layout as the captain table. Here name is bound with plain col, not localised.
const Schema<oceanCruiseShipDataLib>& oceanCruiseShipDataLib::schema() {
    using T = oceanCruiseShipDataLib;
    static const auto s = Schema<T>("oceanCruiseShipDataLib", "oceanCruiseShip.txt")
                          .col(1, &T::id)
                          .col(2, &T::name)
                          .col(3, &T::nomalNum)
                          .col(4, &T::seniorNum)
                          .col(5, &T::pieceID);
    return s;
}

const Schema<oceanCruiseCaptainDataLib>& oceanCruiseCaptainDataLib::schema() {
    using T = oceanCruiseCaptainDataLib;
    static const auto s = Schema<T>("oceanCruiseCaptainDataLib", "oceanCruiseCaptain.txt")
                          .col(1, &T::id)
                          .col(2, &T::name)
                          .col(3, &T::nomalNum)
                          .col(4, &T::seniorNum)
                          .col(5, &T::pieceID);
    return s;
}

// The ship and captain layout without the fifth column, as this row has no pieceID. The name bound
// here is not the one getItemStr prints; that text looks each id up in ItemDataLib.
const Schema<oceanCruiseItemDataLib>& oceanCruiseItemDataLib::schema() {
    using T = oceanCruiseItemDataLib;
    static const auto s = Schema<T>("oceanCruiseItemDataLib", "oceanCruiseItem.txt")
                          .col(1, &T::id)
                          .col(2, &T::name)
                          .col(3, &T::nomalNum)
                          .col(4, &T::seniorNum);
    return s;
}

// desc is the one localised column, and it sits between integers, so giftid has to stay at 7.
const Schema<oceanCruiseAchievementDataLib>& oceanCruiseAchievementDataLib::schema() {
    using T = oceanCruiseAchievementDataLib;
    static const auto s = Schema<T>("oceanCruiseAchievementDataLib", "oceanCruiseAchievement.txt")
                          .col(1, &T::id)
                          .col(2, &T::category)
                          .col(3, &T::event)
                          .col(4, &T::parameter)
                          .col(5, &T::rank)
                          .localised(6, &T::desc)
                          .col(7, &T::giftid);
    return s;
}

// The numbered fields follow a pattern: pos n is column 6 + n, and each plane takes two columns,
// leadplane n at 13 + 2n and planeskill n at 14 + 2n. For n = 2 that gives pos2 in 8, leadplane2
// in 17 and planeskill2 in 18. Keep each pair adjacent when extending it, because all these fields
// are int and swapped numbers would still compile.
const Schema<leyteBayStageDataLib>& leyteBayStageDataLib::schema() {
    using T = leyteBayStageDataLib;
    static const auto s = Schema<T>("leyteBayStageDataLib", "leyteBayStageData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::starpara2)
                          .col(4, &T::starpara3)
                          .col(5, &T::firstcleargiftid)
                          .col(6, &T::clearreward)
                          .col(7, &T::pos1)
                          .col(8, &T::pos2)
                          .col(9, &T::pos3)
                          .col(10, &T::pos4)
                          .col(11, &T::pos5)
                          .col(12, &T::pos6)
                          .col(13, &T::pos7)
                          .col(14, &T::pos8)
                          .col(15, &T::leadplane1)
                          .col(16, &T::planeskill1)
                          .col(17, &T::leadplane2)
                          .col(18, &T::planeskill2)
                          .col(19, &T::leadplane3)
                          .col(20, &T::planeskill3)
                          .localised(21, &T::npcname);
    return s;
}

const Schema<leyteBayStageRewardDataLib>& leyteBayStageRewardDataLib::schema() {
    using T = leyteBayStageRewardDataLib;
    static const auto s = Schema<T>("leyteBayStageRewardDataLib", "leyteBayStageRewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::starreward10)
                          .col(3, &T::starreward20)
                          .col(4, &T::starreward30);
    return s;
}

// Columns 3, 10 and 11 are localised; grouppic, awardicon and jump are strings bound as they
// stand. jump is the last column, so copies of the file that end at column 14 still line up with
// every other field.
const Schema<achievementDataLib>& achievementDataLib::schema() {
    using T = achievementDataLib;
    static const auto s = Schema<T>("achievementDataLib", "achievement.txt")
                          .col(1, &T::id)
                          .col(2, &T::group)
                          .localised(3, &T::groupname)
                          .col(4, &T::grouppic)
                          .col(5, &T::category)
                          .col(6, &T::parameter)
                          .col(7, &T::isread)
                          .col(8, &T::rank)
                          .col(9, &T::level)
                          .localised(10, &T::name)
                          .localised(11, &T::dec)
                          .col(12, &T::achievepoint)
                          .col(13, &T::giftid)
                          .col(14, &T::awardicon)
                          .col(15, &T::jump);
    return s;
}

// As in the achievement table, jump comes last, so a file without it keeps columns 1 to 9 in
// place.
const Schema<everydayTaskRewardDataLib>& everydayTaskRewardDataLib::schema() {
    using T = everydayTaskRewardDataLib;
    static const auto s = Schema<T>("everydayTaskRewardDataLib", "everydayTaskReward.txt")
                          .col(1, &T::id)
                          .localised(2, &T::taskname)
                          .localised(3, &T::task)
                          .col(4, &T::levellimit)
                          .col(5, &T::count)
                          .col(6, &T::giftid)
                          .col(7, &T::pictures)
                          .col(8, &T::pictures_small)
                          .col(9, &T::score)
                          .col(10, &T::jump);
    return s;
}

// The file name does not follow the class name here: the rows come from everydayTaskScoreGift.txt,
// so a search for the class name will not lead to the data file.
const Schema<everydayTaskPointRewardDataLib>& everydayTaskPointRewardDataLib::schema() {
    using T = everydayTaskPointRewardDataLib;
    static const auto s = Schema<T>("everydayTaskPointRewardDataLib", "everydayTaskScoreGift.txt")
                          .col(1, &T::id)
                          .col(2, &T::taskpoint)
                          .col(3, &T::reward);
    return s;
}

}  // namespace kh
