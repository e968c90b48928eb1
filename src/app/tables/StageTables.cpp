/*
 * Describes how the rows of six stage tables are read: each schema pairs a file with a 1-based
 * column layout and the matching row fields. The layouts differ even where field names agree, so a
 * column number holds for its own table only. Text meant for players goes through localised
 * columns, the rest through plain ones. The two tables with a fileLine field end with an extra
 * step that records the row's line, which the queries later use to restore file order. Each schema
 * is built once, on first use, and shared from then on.
 */
#include "app/tables/StageTables.h"

namespace kh {

using library::Schema;

// Binds columns 1 to 30 without a gap. The type of the target field decides how a cell is read, so
// resetCost, icon and the two showItem fields stay text, while unlockpicture and weather become
// lists. Despite its name, starRewardFlag holds a campaign number: starRewardRow() compares it
// with the campaign asked for.
const Schema<StageDataLib>& StageDataLib::schema() {
    using T = StageDataLib;
    // fileLine has no column, so the closing keepLine step is needed to fill it. Without it every
    // row would keep 0, and afterLoad() could no longer tell which stage or campaign comes first
    // in the file.
    static const auto s = Schema<T>("StageDataLib", "stageData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::reqStage)
                          .col(4, &T::type)
                          .col(5, &T::costOil)
                          .col(6, &T::dayAtkCount)
                          .col(7, &T::exp)
                          .col(8, &T::gold)
                          .col(9, &T::mainItem)
                          .col(10, &T::showItem1)
                          .col(11, &T::showItem2)
                          .col(12, &T::secondRndId)
                          .col(13, &T::resetCount)
                          .col(14, &T::resetCost)
                          .col(15, &T::icon)
                          .localised(16, &T::desc)
                          .col(17, &T::pos1)
                          .col(18, &T::pos2)
                          .col(19, &T::pos3)
                          .col(20, &T::pos4)
                          .col(21, &T::pos5)
                          .col(22, &T::pos6)
                          .col(23, &T::pos7)
                          .col(24, &T::pos8)
                          .col(25, &T::unlockpicture)
                          .localised(26, &T::unlocktalk)
                          .col(27, &T::weather)
                          .col(28, &T::background)
                          .col(29, &T::starRewardFlag)
                          .col(30, &T::starReward)
                          .then(library::keepLine<T>);
    return s;
}

// The eight positions start at column 4 here, against 17 in stageData.txt, and the star reward
// pair sits in columns 25 and 26 instead of 29 and 30. dropItem, itemType and itemId are kept as
// text. keepLine matters here too, because getFirstData() returns the row with the lowest
// fileLine, not the lowest id.
const Schema<StageSpecialDataLib>& StageSpecialDataLib::schema() {
    using T = StageSpecialDataLib;
    static const auto s = Schema<T>("StageSpecialDataLib", "stageModeData.txt")
                          .col(1, &T::id)
                          .col(2, &T::reqStage)
                          .col(3, &T::costOil)
                          .col(4, &T::pos1)
                          .col(5, &T::pos2)
                          .col(6, &T::pos3)
                          .col(7, &T::pos4)
                          .col(8, &T::pos5)
                          .col(9, &T::pos6)
                          .col(10, &T::pos7)
                          .col(11, &T::pos8)
                          .col(12, &T::exp)
                          .col(13, &T::gold)
                          .col(14, &T::dropItem)
                          .col(15, &T::itemType)
                          .col(16, &T::itemId)
                          .localised(17, &T::name)
                          .col(18, &T::modelId)
                          .col(19, &T::quality)
                          .localised(20, &T::desc)
                          .col(21, &T::dayAtkCount)
                          .col(22, &T::weather)
                          .col(23, &T::background)
                          .col(24, &T::country)
                          .col(25, &T::starRewardFlag)
                          .col(26, &T::starReward)
                          .then(library::keepLine<T>);
    return s;
}

// stage and weight are both lists of strings; getStageDataById() uses only the first entry of
// stage.
const Schema<PlayGameStageDataLib>& PlayGameStageDataLib::schema() {
    using T = PlayGameStageDataLib;
    static const auto s = Schema<T>("PlayGameStageDataLib", "playGameStageData.txt")
                          .col(1, &T::id)
                          .col(2, &T::stage)
                          .col(3, &T::weight);
    return s;
}

// pos1 to pos7 are numbers, but pos8 is text in this table, so code that handles the positions
// alike must convert it. buffRndID and dropID are text as well. No line is kept, since afterLoad()
// needs only the highest id and that does not depend on row order.
const Schema<StageWorldDataLib>& StageWorldDataLib::schema() {
    using T = StageWorldDataLib;
    static const auto s = Schema<T>("StageWorldDataLib", "stageWorldData.txt")
                          .col(1, &T::id)
                          .col(2, &T::reqStage)
                          .col(3, &T::costOil)
                          .col(4, &T::pos1)
                          .col(5, &T::pos2)
                          .col(6, &T::pos3)
                          .col(7, &T::pos4)
                          .col(8, &T::pos5)
                          .col(9, &T::pos6)
                          .col(10, &T::pos7)
                          .col(11, &T::pos8)
                          .col(12, &T::exp)
                          .col(13, &T::gold)
                          .col(14, &T::specialGift)
                          .col(15, &T::specialStarGift)
                          .localised(16, &T::name)
                          .col(17, &T::buffRndID)
                          .localised(18, &T::desc)
                          .col(19, &T::weather)
                          .col(20, &T::background)
                          .col(21, &T::dropID)
                          .col(22, &T::campaign);
    return s;
}

// Callers read this table through getDataByTime(), which returns the first row, so settings in
// further rows would not reach them that way. buff1, buff2 and buffCost remain text.
const Schema<StageWorldBaseDataLib>& StageWorldBaseDataLib::schema() {
    using T = StageWorldBaseDataLib;
    static const auto s = Schema<T>("StageWorldBaseDataLib", "stageWorldBaseData.txt")
                          .col(1, &T::id)
                          .col(2, &T::reqLevel)
                          .col(3, &T::startTime)
                          .col(4, &T::duraTime)
                          .col(5, &T::freeChangeTimes)
                          .col(6, &T::buff1)
                          .col(7, &T::buff2)
                          .col(8, &T::freebuffTimes)
                          .col(9, &T::buffCost)
                          .col(10, &T::enable);
    return s;
}

// There is no id column: the purchase number in column 1 serves as the key. getCostByTime(3)
// therefore returns the cost from the row whose first column is 3.
const Schema<StageWorldCostDataLib>& StageWorldCostDataLib::schema() {
    using T = StageWorldCostDataLib;
    static const auto s = Schema<T>("StageWorldCostDataLib", "stageWorldCost.txt")
                          .col(1, &T::time)
                          .col(2, &T::cost);
    return s;
}

}  // namespace kh
