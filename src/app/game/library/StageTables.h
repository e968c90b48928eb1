/*
 * Gives each stage table a row class whose static functions reach the rows that TableClass keeps
 * for it. Three of the classes wrap both the lookup by key and the whole map; the others add only
 * schema(). Similar columns do not always have the same type from class to class, so code moved
 * between stage kinds must check the field types first.
 */
#pragma once
// The campaign, elite, pirate, transport-line and world-campaign stages.
// Normal stage ids pack area, campaign and stage number (see StageDataLib).

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/library/TableEngine.h"

namespace kh {

// "stageData.txt"
class StageDataLib : public library::TableClass<StageDataLib> {
public:
    int id = 0;
    std::string name;
    int reqStage = 0;
    int type = 0;
    int costOil = 0;
    int dayAtkCount = 0;
    int exp = 0;
    int gold = 0;
    int mainItem = 0;
    std::string showItem1;
    std::string showItem2;
    int secondRndId = 0;
    int resetCount = 0;
    // Text, while resetCount is a number, so it must be converted before it is used in a
    // calculation.
    std::string resetCost;
    std::string icon;
    std::string desc;
    // The eight positions are separate fields, not an array, so code that loops over them has to
    // name each one.
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    // Split into pieces at the bars, while unlocktalk below stays one text. An empty cell gives an
    // empty vector, so check the size before taking the first piece.
    std::vector<std::string> unlockpicture;
    std::string unlocktalk;
    std::vector<std::string> weather;
    int background = 0;
    int starRewardFlag = 0;
    int starReward = 0;

    static const library::Schema<StageDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "stageSpecialData.txt"
class StageSpecialDataLib : public library::TableClass<StageSpecialDataLib> {
public:
    int id = 0;
    int reqStage = 0;
    int costOil = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int exp = 0;
    int gold = 0;
    // This and the next two fields are single texts here; nothing in the row type splits them or
    // turns them into numbers.
    std::string dropItem;
    std::string itemType;
    std::string itemId;
    std::string name;
    int modelId = 0;
    int quality = 0;
    std::string desc;
    int dayAtkCount = 0;
    std::vector<std::string> weather;
    int background = 0;
    int country = 0;
    int starRewardFlag = 0;
    int starReward = 0;

    static const library::Schema<StageSpecialDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "playGameStageData.txt"
class PlayGameStageDataLib : public library::TableClass<PlayGameStageDataLib> {
public:
    int id = 0;
    std::vector<std::string> stage;
    // Held apart from stage and as text. A weighted choice has to convert these pieces first and
    // make sure that both lists have the same length.
    std::vector<std::string> weight;

    static const library::Schema<PlayGameStageDataLib>& schema();
};

// "stageWorldData.txt"
class StageWorldDataLib : public library::TableClass<StageWorldDataLib> {
public:
    int id = 0;
    int reqStage = 0;
    int costOil = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    // The only position in this class held as text, whereas the stage and special-stage rows use
    // int for it. Shared code cannot treat it like pos1 to pos7.
    std::string pos8;
    int exp = 0;
    int gold = 0;
    int specialGift = 0;
    int specialStarGift = 0;
    std::string name;
    std::string buffRndID;
    std::string desc;
    std::vector<std::string> weather;
    int background = 0;
    std::string dropID;
    int campaign = 0;

    static const library::Schema<StageWorldDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Named getData here, not getDataList as in the two classes above, so a template written for
    // those does not compile with this class.
    static const Map& getData() { return all(); }
};

// "stageWorldBaseData.txt"
class StageWorldBaseDataLib : public library::TableClass<StageWorldBaseDataLib> {
public:
    int id = 0;
    int reqLevel = 0;
    int startTime = 0;
    int duraTime = 0;
    int freeChangeTimes = 0;
    std::string buff1;
    std::string buff2;
    int freebuffTimes = 0;
    std::string buffCost;
    // An int, not a bool; the type itself does not limit it to 0 and 1.
    int enable = 0;

    static const library::Schema<StageWorldBaseDataLib>& schema();
};

// "stageWorldCost.txt"
class StageWorldCostDataLib : public library::TableClass<StageWorldCostDataLib> {
public:
    // The row has no id field; time and cost are its whole content.
    int time = 0;
    int cost = 0;

    static const library::Schema<StageWorldCostDataLib>& schema();
};

}  // namespace kh
