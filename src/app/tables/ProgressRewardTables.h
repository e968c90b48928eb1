#pragma once
// Rewards of a player's progress: the seven goals of the first days, the
// rewards by level, the grow-up plan, the login gift by day and the
// inviters' point rewards.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// The seven goals ("sevengoals.txt"). The player's state of each goal
// (completed, reward taken) and the panel request live in LimitOptData.
class LimitDataLib : public library::TableClass<LimitDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int stageId = 0;
    int reward = 0;

    static const library::Schema<LimitDataLib>& schema();
    static const Map& getData() { return all(); }
    static Ptr getDataByIndex(int index) { return get(index); }
    // By a scan from key 1 up to the first missing key.
    static Ptr getDataById(int id);
    // Marks a goal completed / its reward taken; an id without a row changes nothing.
    static void setCompletedById(int id);
    static void setGottenById(int id);
    // Raises the goals' red dot while a goal is completed and its reward not taken.
    static void checkAllGetten();
    static void setIsAsk(bool isAsk);
    static bool getIsAsk();
    // The player's state of a goal row.
    bool completed() const;
    bool havGotten() const;
};

class LevelRewardDataLib : public library::TableClass<LevelRewardDataLib> {
public:
    int level = 0;
    int reward_1 = 0;

    static const library::Schema<LevelRewardDataLib>& schema();
    static Ptr getListByGiftId(int level) { return get(level); }
    static const Map& getDataList() { return all(); }
};

class GrowUpDataLib : public library::TableClass<GrowUpDataLib> {
public:
    int id = 0;
    int level = 0;
    int cash = 0;

    static const library::Schema<GrowUpDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class LoginBigGiftDataLib : public library::TableClass<LoginBigGiftDataLib> {
public:
    int index = 0;  // login day from 1
    int giftId = 0;

    static const library::Schema<LoginBigGiftDataLib>& schema();
    static Ptr getItemByDayNum(int day) { return get(day); }
    static const Map& getItemList() { return all(); }
};

class InvitersPointsRewardDataLib : public library::TableClass<InvitersPointsRewardDataLib> {
public:
    int id = 0;
    int point = 0;
    int reward = 0;

    static const library::Schema<InvitersPointsRewardDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
