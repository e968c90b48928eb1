/*
 * Gives typed access to the rows of the battle's text tables. Each class plays two parts: an
 * object holds the cells of one row, while the static functions reach the table as a whole.
 * Because a class passes itself to TableClass, it gets a base of its own, so get() and all()
 * return that class's rows and not another's. schema() ties a class to its file, getDataById
 * fetches a single row by key, and getDataList exposes the whole map. The building table also has
 * lookups that match on a row's contents instead of its key.
 */
#pragma once
// The ocean battle: settings, the port map, buildings, stratagems, levels and
// rewards.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// "oceanBattleBaseData.txt"
class oceanBattleBaseDataLib : public library::TableClass<oceanBattleBaseDataLib> {
public:
    int id = 0;
    int enable = 0;
    int reqLevel = 0;
    int firstStartDay = 0;
    int startDay = 0;
    // Kept as text while endTime is a whole number, so the two can't be compared or subtracted
    // until this one is parsed.
    std::string startTime;
    int endTime = 0;
    int battleDay = 0;
    int relaxDay = 0;
    // The elements of these lists are text and need converting before arithmetic. A list starts
    // out empty, so check its size before indexing.
    library::List<std::string> ContinueTime;
    // Start and end lists come in numbered pairs: 1 and 2 here, 3 further down after times. They
    // are separate members and not an array, so code that goes through the pairs has to name each
    // one.
    library::List<std::string> baomingStartTime1;
    library::List<std::string> baomingEndTime1;
    library::List<std::string> baomingStartTime2;
    library::List<std::string> baomingEndTime2;
    library::List<std::string> protectTime;
    int centerSvcId = 0;
    std::string worldid;
    int chuanYuan = 0;
    std::string reward;
    int killExp = 0;
    int VictoryExp = 0;
    int Victory2Exp = 0;
    int loseExp = 0;
    int cleanCD = 0;
    int zhenCha = 0;
    library::List<std::string> firstStartDayClient;
    int zhuanHua = 0;
    int times = 0;
    library::List<std::string> baomingStartTime3;
    library::List<std::string> baomingEndTime3;
    int baomingTimes = 0;
    std::string holiday;
    int gift1 = 0;
    int gift2 = 0;

    static const library::Schema<oceanBattleBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Hands out the map by const reference: nothing is copied, and callers can look rows up but
    // not add or remove them.
    static const Map& getDataList() { return all(); }
};

// "oceanBattleMap.txt"
class oceanBattleMapDataLib : public library::TableClass<oceanBattleMapDataLib> {
public:
    int id = 0;
    std::string name;
    // The elements are strings while id is an int, so matching one against a row's id means
    // converting one side first.
    library::List<std::string> near;
    int ifBig = 0;
    int posX = 0;
    int posY = 0;
    std::string icon;
    int ifBorn = 0;
    std::string changJing;

    static const library::Schema<oceanBattleMapDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleBuilding.txt"
class oceanBattleBuildingDataLib : public library::TableClass<oceanBattleBuildingDataLib> {
public:
    int id = 0;
    int type = 0;
    int level = 0;
    int costMoney = 0;
    int costTime = 0;
    std::string getType;
    int getTypeValue = 0;

    static const library::Schema<oceanBattleBuildingDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // Returns a vector by value, so a caller may sort or trim the result without touching the
    // table.
    static std::vector<Ptr> getDataByBuilding(int type);
    static Ptr getDataByBuildingAndLevel(int type, int level) {
        // Both fields must match: for type 2 and level 3, a row with type 2 and level 4 is passed
        // over. The key plays no part in the test, so renumbering ids doesn't change which rows
        // qualify.
        return findFromOne([=](const oceanBattleBuildingDataLib& r) { return r.type == type && r.level == level; });
    }
};

// "oceanBattleJiCe.txt"
class oceanBattleJiCeDataLib : public library::TableClass<oceanBattleJiCeDataLib> {
public:
    int id = 0;
    std::string name;
    std::string discribe;
    int value = 0;
    int cd = 0;
    int quanZhong = 0;
    std::string icon;

    static const library::Schema<oceanBattleJiCeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleJunGang.txt"
class oceanBattleJunGangDataLib : public library::TableClass<oceanBattleJunGangDataLib> {
public:
    int id = 0;
    int level = 0;
    int ifBig = 0;
    // The two bounds are plain cells beside level. The class doesn't check their order, so a range
    // test relies on the data.
    int minlevel = 0;
    int maxlevel = 0;
    std::string npc;
    int npcStart = 0;
    int npcZhanDouLi = 0;

    static const library::Schema<oceanBattleJunGangDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleJianShang.txt"
class oceanBattleJianShangDataLib : public library::TableClass<oceanBattleJianShangDataLib> {
public:
    int id = 0;
    int jianShang = 0;

    static const library::Schema<oceanBattleJianShangDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleExp.txt"
class oceanBattleExpDataLib : public library::TableClass<oceanBattleExpDataLib> {
public:
    // The row has no id member. getDataById keeps the common name and hands its argument to get(),
    // so what it takes is the table's key.
    int level = 0;
    int exp = 0;
    int buff = 0;

    static const library::Schema<oceanBattleExpDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleEveryDayReward.txt"
class oceanBattleEveryDayRewardDataLib : public library::TableClass<oceanBattleEveryDayRewardDataLib> {
public:
    int level = 0;
    std::string name;
    int everyDaygReward = 0;

    static const library::Schema<oceanBattleEveryDayRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleLevelReward.txt"
class oceanBattleLevelRewardDataLib : public library::TableClass<oceanBattleLevelRewardDataLib> {
public:
    int level = 0;
    std::string name;
    int giftid = 0;

    static const library::Schema<oceanBattleLevelRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleSeasonReward.txt"
class oceanBattleSeasonRewardDataLib : public library::TableClass<oceanBattleSeasonRewardDataLib> {
public:
    // Same members as the level reward row, yet an unrelated type: code meant to serve both tables
    // has to be a template or take the values one by one.
    int level = 0;
    std::string name;
    int giftid = 0;

    static const library::Schema<oceanBattleSeasonRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleStageReward.txt"
class oceanBattleStageRewardDataLib : public library::TableClass<oceanBattleStageRewardDataLib> {
public:
    int level = 0;
    std::string name;
    // There are three gift members here where the level and season rows have one, so code that
    // reads giftid alone misses giftid2 and giftid3.
    int giftid = 0;
    int giftid2 = 0;
    int giftid3 = 0;

    static const library::Schema<oceanBattleStageRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleRankReward.txt"
class oceanBattleRankRewardDataLib : public library::TableClass<oceanBattleRankRewardDataLib> {
public:
    int id = 0;
    int forward = 0;
    int forward_1 = 0;
    int giftid = 0;

    static const library::Schema<oceanBattleRankRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "oceanBattleWeekDayReward.txt"
class oceanBattleWeekDayRewardDataLib : public library::TableClass<oceanBattleWeekDayRewardDataLib> {
public:
    int id = 0;
    std::string name;
    std::string describe;
    int number = 0;
    int giftid = 0;
    int type = 0;

    static const library::Schema<oceanBattleWeekDayRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
