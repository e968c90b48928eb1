/*
 * Declares one row class per text table, each deriving from library::TableClass with itself as the
 * argument, so that Ptr, Map and the lookups are typed for that row. A class supplies its fields
 * and a schema() that binds them to columns; its static accessors pass straight on to get and all
 * from the base. Most callers need only an id lookup or the whole map, while achievements and
 * cruise items add searches that walk the rows. An instance is one row, and the static functions
 * stand for the table.
 */
#pragma once
// The ocean cruise, the plane stage, achievements and daily tasks.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// "oceanCruisePortData.txt"
class oceanCruisePortDataLib : public library::TableClass<oceanCruisePortDataLib> {
public:
    // Bound to column 1. The defaults on the fields give a freshly made row defined values before
    // anything is filled in.
    int id = 0;
    std::string portName;
    std::string portScene;
    int combatShow = 0;
    std::string pirateNam;
    std::string pirateNPC;
    int pirateModel = 0;
    std::string pirateInfo;
    int victoryGift = 0;
    int dropNormal = 0;
    int dropSenior = 0;

    static const library::Schema<oceanCruisePortDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Hands out the base's map by const reference, so callers can read the table but not change it
    // through this call.
    static const Map& getData() { return all(); }
};

// "oceanCruiseType.txt"
class oceanCruiseTypeDataLib : public library::TableClass<oceanCruiseTypeDataLib> {
public:
    int id = 0;
    std::string typeName;
    int costType = 0;
    int vipLimit = 0;
    // Text, although costType beside it is a number; a caller that wants to calculate with it has
    // to convert it first.
    std::string costValue;
    std::string time;
    int interval = 0;

    static const library::Schema<oceanCruiseTypeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "oceanCruiseShip.txt"
class oceanCruiseShipDataLib : public library::TableClass<oceanCruiseShipDataLib> {
public:
    int id = 0;
    std::string name;
    // nomalNum and seniorNum are strings, not counts, in the ship, captain and item rows alike, so
    // comparing them with < would order them as text: "10" comes before "9".
    std::string nomalNum;
    std::string seniorNum;
    int pieceID = 0;

    static const library::Schema<oceanCruiseShipDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "oceanCruiseCaptain.txt"
class oceanCruiseCaptainDataLib : public library::TableClass<oceanCruiseCaptainDataLib> {
public:
    int id = 0;
    std::string name;
    std::string nomalNum;
    std::string seniorNum;
    int pieceID = 0;

    static const library::Schema<oceanCruiseCaptainDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "oceanCruiseItem.txt"
class oceanCruiseItemDataLib : public library::TableClass<oceanCruiseItemDataLib> {
public:
    int id = 0;
    // Not used by getItemStr, which takes the display name from ItemDataLib through the id.
    std::string name;
    std::string nomalNum;
    std::string seniorNum;

    static const library::Schema<oceanCruiseItemDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The names of the items that may cruise, after the locale prefix.
    static std::string getItemStr();
};

// "oceanCruiseAchievement.txt"
class oceanCruiseAchievementDataLib : public library::TableClass<oceanCruiseAchievementDataLib> {
public:
    int id = 0;
    int category = 0;
    int event = 0;
    int parameter = 0;
    int rank = 0;
    std::string desc;
    int giftid = 0;

    static const library::Schema<oceanCruiseAchievementDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "leyteBayStageData.txt"
class leyteBayStageDataLib : public library::TableClass<leyteBayStageDataLib> {
public:
    int id = 0;
    std::string name;
    // The numbering begins at 2; the row has no starpara1 field.
    int starpara2 = 0;
    int starpara3 = 0;
    int firstcleargiftid = 0;
    int clearreward = 0;
    // The eight positions are separate fields, not an array, so code that wants to loop over them
    // must list them itself, and a ninth would need both a field and a column.
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    // leadplane n belongs with planeskill n; the three pairs are filled from neighbouring columns.
    int leadplane1 = 0;
    int planeskill1 = 0;
    int leadplane2 = 0;
    int planeskill2 = 0;
    int leadplane3 = 0;
    int planeskill3 = 0;
    std::string npcname;

    static const library::Schema<leyteBayStageDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The same call as getData in the cruise classes under another name.
    static const Map& getDataList() { return all(); }
};

// "leyteBayStageRewardData.txt"
class leyteBayStageRewardDataLib : public library::TableClass<leyteBayStageRewardDataLib> {
public:
    int id = 0;
    int starreward10 = 0;
    int starreward20 = 0;
    int starreward30 = 0;

    static const library::Schema<leyteBayStageRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "achievement.txt", loaded at start
class achievementDataLib : public library::TableClass<achievementDataLib> {
public:
    int id = 0;
    // Rows sharing this value form one group. GetLeftData returns at most one entry per group, and
    // group 1 is the one it marks active.
    int group = 0;
    std::string groupname;
    std::string grouppic;
    int category = 0;
    int parameter = 0;
    int isread = 0;
    int rank = 0;
    // GetLeftData compares the smallest level within a group with the player's level, so one low
    // row is enough to make the whole group visible.
    int level = 0;
    std::string name;
    std::string dec;
    int achievepoint = 0;
    int giftid = 0;
    std::string awardicon;
    // The jump flag the achievement's Go sets (empty: none; older copies
    // without the column read as none).
    std::string jump;

    static const library::Schema<achievementDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    struct Left {
        // The first row of the group in id order, which need not be the row with the lowest level.
        Ptr Data;
        bool isActive = false;
    };
    // One entry per group the player can see (lowest level of the group reached).
    static std::vector<Left> GetLeftData();
    // The queries below go over every row in id order, past any gap in the ids.
    static Ptr getDataByCategoryAndParameter(int category, int parameter) {
        // Several rows may match; the one with the lowest id wins. If rows 7 and 12 both have
        // category 2 and parameter 50, the result is row 7. With no match the pointer is empty, so
        // test it before use.
        return firstInIdOrder([=](const achievementDataLib& r) { return r.category == category && r.parameter == parameter; });
    }
    // Follows the same first-match rule, on rank alone.
    static Ptr getDataByRank(int rank) { return firstInIdOrder([rank](const achievementDataLib& r) { return r.rank == rank; }); }
    // The length of the run of ids 1 ... n.
    static int GetCount() { return keyRun(); }
    static std::vector<Ptr> GetDataListByCategory(int category);

private:
    // A template so that each query can pass its own lambda directly; pred receives the row by
    // reference and must return something usable as a condition.
    template <class P>
    static Ptr firstInIdOrder(P&& pred) {
        Ptr found;
        forEachRow([&](const Ptr& row) {
            // The callback has no way to end the walk, so later rows are still visited. Testing
            // found first keeps the earliest match from being overwritten and skips pred once
            // there is one.
            if (!found && pred(*row)) found = row;
        });
        return found;
    }
};

// "everydayTaskReward.txt", loaded at start
class everydayTaskRewardDataLib : public library::TableClass<everydayTaskRewardDataLib> {
public:
    int id = 0;
    std::string taskname;
    std::string task;
    int levellimit = 0;
    int count = 0;
    int giftid = 0;
    std::string pictures;
    std::string pictures_small;
    int score = 0;
    // The jump flag the task's Go sets (empty: none; older copies without
    // the column read as none).
    std::string jump;

    static const library::Schema<everydayTaskRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "everydayTaskScoreGift.txt", loaded at start
class everydayTaskPointRewardDataLib : public library::TableClass<everydayTaskPointRewardDataLib> {
public:
    int id = 0;
    int taskpoint = 0;
    int reward = 0;

    static const library::Schema<everydayTaskPointRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
