#pragma once
// The camp battle: a war on a map of ports between camps on fixed weekdays
// and hours. Its getters by key also take the text of a number, as the war's
// messages carry port and boss ids as texts.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// True when some entry of a "|" list holds the whole number n.
bool listHoldsInt(const std::vector<std::string>& list, long long n);

// The settings, one row ("campBattleBaseData.txt"). Loaded at start.
class CampBattleBaseDataLib : public library::TableClass<CampBattleBaseDataLib> {
public:
    int id = 0;
    int reqLevel = 0;
    int beginDay = 0;
    library::List<std::string> startTime;  // hour, minute
    library::List<std::string> endTime;
    std::string produceRewardTime;
    int produceRewardCount = 0;
    int battleCD = 0;
    int moveCD = 0;
    int deadCD = 0;
    int clearCDCost = 0;
    library::List<std::string> openDay;  // weekdays, 0 = Sunday
    int detectTime = 0;
    int detectCost = 0;
    int bloodTimes = 0;
    int bloodCost = 0;
    int bloodCostPlus = 0;
    int bloodCostMorale = 0;

    static const library::Schema<CampBattleBaseDataLib>& schema();
    static Ptr getData() { return first(); }
    bool checkIsOpen(int weekday) const { return listHoldsInt(openDay, weekday); }
};

// The ports of the map ("campBattleMapData.txt").
class CampBattleMapDataLib : public library::TableClass<CampBattleMapDataLib> {
public:
    int id = 0;  // 1, 2, 3: the home ports of camps 1, 2, 3
    std::string name;
    library::List<std::string> position;  // x, y
    int portType = 0;                   // 1 centre, 2 army, 3 oil, 4 normal
    int canAtk = 0;
    int canMov = 0;
    int oilReward = 0;
    int moraleReward = 0;
    int produce = 0;
    library::List<std::string> nearList;

    static const library::Schema<CampBattleMapDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
    static const Map& getDataList() { return all(); }
    // The number of ports of the loaded map; 0 before it is loaded. Does not load.
    static int getMax();
    bool checkInPortList(long long port) const { return listHoldsInt(nearList, port); }
};

// The bosses on the map ("campBattleNPCData.txt").
class CampBattleNPCDataLib : public library::TableClass<CampBattleNPCDataLib> {
public:
    int id = 0;
    int type = 0;
    std::string path;
    std::string name;
    int camp = 0;
    int icon = 0;

    static const library::Schema<CampBattleNPCDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

class CampBattleLimitScoreDataLib : public library::TableClass<CampBattleLimitScoreDataLib> {
public:
    int id = 0;
    int socre = 0;

    static const library::Schema<CampBattleLimitScoreDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
    // The rows 1, 2, 3 ... up to the first missing id.
    static int getMaxCount() { return keyRun(); }
};

class CampBattleScoreDataLib : public library::TableClass<CampBattleScoreDataLib> {
public:
    int id = 0;
    int score = 0;

    static const library::Schema<CampBattleScoreDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

}  // namespace kh
