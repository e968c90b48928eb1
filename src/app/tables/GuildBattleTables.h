/*
 * Row types for the guild battle and the team battle tables. Each class derives from
 * library::TableClass with itself as the argument and takes Ptr, Map and the lookups get, first,
 * all and keyRun from that base. The getters here are thin names over those lookups, and schema()
 * supplies the column layout of the table. Apart from checkIsOpen and checkInPortList, which work
 * on a single row, access goes through static calls, so no table object is passed around.
 */
#pragma once
// The guild battle (settings, map of ports, rewards) and the team battle of
// the peak challenge mode (settings, reward times, rank rewards).

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

class GuildBattleBaseDataLib : public library::TableClass<GuildBattleBaseDataLib> {
public:
    // The zero initialisers give a newly constructed row defined values before anything is read
    // into it.
    int id = 0;
    int reqLevel = 0;
    int beginDay = 0;
    // Entries are text, so convert them before comparing: as strings, "9" sorts after "20".
    library::List<std::string> battleStartTime;  // hour, minute
    library::List<std::string> battleEndTime;
    // Held as one undivided string, unlike the start and end times above, which are already split
    // into lists.
    std::string signTimes;
    std::string prepareTimes;
    int battleCD = 0;
    int moveCD = 0;
    int deadCD = 0;
    int clearCDCost = 0;
    int produceElapse = 0;
    int moraleLimit = 0;
    library::List<std::string> openDay;
    int bloodTimes = 0;
    int bloodCost = 0;
    int bloodCostPlus = 0;
    int bloodCostMorale = 0;

    static const library::Schema<GuildBattleBaseDataLib>& schema();
    // Takes no key because callers want the one settings row; further rows would not be reached
    // through this getter.
    static Ptr getData() { return first(); }
    bool checkIsOpen(int week) const;
};

// Ports 1 to 8 of the guild battle map ("GuildBattleMapData.txt").
class GuildBattleMapDataLib : public library::TableClass<GuildBattleMapDataLib> {
public:
    int id = 0;
    std::string name;
    int posX = 0;
    int posY = 0;  // the second position entry, negated
    int canAtk = 0;
    int produce = 0;
    // Neighbouring ports as text, while checkInPortList takes an int, so the two differ in type.
    library::List<std::string> nearList;

    static const library::Schema<GuildBattleMapDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // Port 8 is never reported as adjacent.
    bool checkInPortList(int portId) const;
};

class GuildBattleRewardDataLib : public library::TableClass<GuildBattleRewardDataLib> {
public:
    int id = 0;
    int rankUp = 0;
    int rankBottom = 0;
    int gold = 0;
    int prestige = 0;

    static const library::Schema<GuildBattleRewardDataLib>& schema();
    // The argument is a row id, not a rank; going from a rank to its row means walking
    // getDataList() and comparing rankUp and rankBottom.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Carries no rank range, unlike GuildBattleRewardDataLib, so a row can only be told apart by its
// id.
class GuildBatttleRankRewardLib : public library::TableClass<GuildBatttleRankRewardLib> {
public:
    int id = 0;
    int goldReward = 0;
    int prestigeReward = 0;

    static const library::Schema<GuildBatttleRankRewardLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class GlobalTeambattleBasedataLib : public library::TableClass<GlobalTeambattleBasedataLib> {
public:
    int id = 0;
    int enable = 0;
    int reqLevel = 0;
    int beginDay = 0;
    library::List<std::string> openDay;  // first: the opening day, last: the closing day
    library::List<std::string> startTime;
    library::List<std::string> endTime;
    int countingtime = 0;
    std::string doubletime;
    int dismatch = 0;
    int freetimes = 0;
    int prostrateCost1 = 0, prostrateCost2 = 0;
    int prostrategift1 = 0, prostrategift2 = 0;
    int serverid = 0;

    static const library::Schema<GlobalTeambattleBasedataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Rows have no id field; getItemById takes the table key. With keys 1, 2, 3 and 5 the run is 3
// long, so getDataMax() gives row 3 and not row 5.
class GlobalTeambattleRewardTimesDataLib : public library::TableClass<GlobalTeambattleRewardTimesDataLib> {
public:
    int RewardTimes = 0;
    int NeedVip = 0;
    int Costs = 0;

    static const library::Schema<GlobalTeambattleRewardTimesDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The row of key n, n the length of the run of keys 1, 2 ... n.
    static Ptr getDataMax() { return get(keyRun()); }
};

class GlobalTeambattleRewarddataLib : public library::TableClass<GlobalTeambattleRewarddataLib> {
public:
    int id = 0;
    int startRank = 0;
    int endRank = 0;
    int giftid = 0;

    static const library::Schema<GlobalTeambattleRewarddataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
