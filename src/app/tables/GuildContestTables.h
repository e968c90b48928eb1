/*
 * Row types for the guild and cross-server contest tables, with the few queries that go beyond a
 * lookup by key. Each class passes itself to library::TableClass, which provides Ptr, Map, get and
 * all; the static getters mostly forward to these. Three queries do more: one collects the rewards
 * of a type together with their gift items, one lists a boss's rewards and caches the result, and
 * one turns a rank into a gift id. A field's type must suit its column, since schema() binds
 * columns by pointer to member.
 */
#pragma once
// Guild and cross-server contests: the global guild battle, the monthly
// championship, the guild boss, the guild dice and the guild port.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/GiftTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

// "globalGuildBattleBaseData.txt", loaded at start
class globalGuildBattleBaseDataLib : public library::TableClass<globalGuildBattleBaseDataLib> {
public:
    int id = 0;
    int enable = 0;
    int version = 0;
    // A single int here; the field of the same name in globalGuildBattleStepDataLib is a list of
    // strings.
    int startTime = 0;
    int reqLevel = 0;
    // A list of text entries, so numbers in it need converting before use.
    library::List<std::string> guildMember;
    int maxWin = 0;
    int auditionlose = 0;
    int roundCD = 0;
    int promoteGroup = 0;
    int prostrateCost1 = 0;
    int prostrateCost2 = 0;
    int updateCost = 0;
    int shipshowID = 0;
    int captainshowID = 0;
    int allworldid = 0;
    int cheerNum = 0;
    int beginDay = 0;
    int joinGuildTimeLimit = 0;
    int cheerCost = 0;
    int lvlLimit = 0;
    int maxWin1 = 0;
    int adjustTime = 0;

    static const library::Schema<globalGuildBattleBaseDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    // Gives the table's own map by const reference, so callers can walk the rows without copying
    // the map but cannot add or remove any.
    static const Map& getItemList() { return all(); }
};

// "globalGuildBattleStep.txt", loaded at start
class globalGuildBattleStepDataLib : public library::TableClass<globalGuildBattleStepDataLib> {
public:
    int id = 0;
    std::string name;
    // stepDay and startTime are separate lists; nothing in the type makes them equally long, so
    // check both sizes before reading them side by side.
    library::List<std::string> stepDay;
    library::List<std::string> startTime;

    static const library::Schema<globalGuildBattleStepDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "groupAreaBaseData.txt"
class groupAreaBaseDataLib : public library::TableClass<groupAreaBaseDataLib> {
public:
    int id = 0;
    int enable = 0;
    int openNeedDay = 0;
    int reqLevel = 0;
    int startDay = 0;
    int firstStarTime = 0;
    // This and the eight lists after it share one type and stay unparsed text. Check the size
    // before indexing, as an empty column may leave nothing to read.
    library::List<std::string> signTime;
    library::List<std::string> autoGroupTime;
    library::List<std::string> rankTime;
    library::List<std::string> rankTime_div;
    library::List<std::string> encourageTime;
    library::List<std::string> allRankTime;
    library::List<std::string> allRankTime_div;
    library::List<std::string> allFinalTime;
    library::List<std::string> allFinalTime_div;
    int centerSvcId = 0;
    int cut = 0;
    int member = 0;
    int cost = 0;

    static const library::Schema<groupAreaBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "groupAreaTimeTable.txt"
class groupAreaTimeTableDataLib : public library::TableClass<groupAreaTimeTableDataLib> {
public:
    int id = 0;
    // Kept as loose ints together with hour and min; the row itself does no range check or
    // conversion to a point in time.
    int date = 0;
    int hour = 0;
    int min = 0;
    std::string text;

    static const library::Schema<groupAreaTimeTableDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "groupAreaBattleReward.txt"
class groupAreaBattleRewardDataLib : public library::TableClass<groupAreaBattleRewardDataLib> {
public:
    int id = 0;
    // A double, and getListByType compares it with ==. Whole numbers compare exactly, but a
    // computed fraction might miss its rows.
    double type = 0;
    std::string text;
    // Also a double; the gift lookup takes it as an int, so a fraction would be dropped there:
    // 12.5 would look up gift 12.
    double giftid = 0;
    double canSai = 0;
    double awardCenterid = 0;

    static const library::Schema<groupAreaBattleRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // A new record per row of the type, with the display items of its gift.
    struct Reward {
        // The order of these members matters: getListByType fills a Reward by position, so moving
        // one means changing the braces there as well.
        int id = 0;
        double type = 0;
        std::string text;
        double giftid = 0;
        // Filled from GiftDataLib when the list is built, so the gift tables must be loaded before
        // getListByType is called.
        std::vector<GiftItem> itemList;
    };
    // Returns by value, so the caller may change or keep the list without touching the table.
    static std::vector<Reward> getListByType(double type);
};

// "guildBossBaseData.txt"
class guildBossBaseDataLib : public library::TableClass<guildBossBaseDataLib> {
public:
    int id = 0;
    int guildLevelLimit = 0;
    // One string, whereas the guild battle settings keep their openDay as a list.
    std::string openDay;
    std::string attStartTime;
    std::string attEndTime;
    int weekBossNum = 0;
    int dayTime = 0;
    int enable = 0;
    int fightRound = 0;
    int begainTime = 0;

    static const library::Schema<guildBossBaseDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "guildBossInfo.txt"
class guildBossInfoDataLib : public library::TableClass<guildBossInfoDataLib> {
public:
    int id = 0;
    int guildLevelLimit = 0;
    int cost = 0;
    std::string bossInfo;
    std::string bossName;
    std::string bossIcon;
    // Text rather than a number, so it has to be converted before it can serve as an int gift id.
    std::string killGiftID;
    int bossModel = 0;
    std::string skillInfo;

    static const library::Schema<guildBossInfoDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "guildBossRewardData.txt"
class guildBossRewardDataLib : public library::TableClass<guildBossRewardDataLib> {
public:
    int id = 0;
    int bossID = 0;
    int rankUp = 0;
    int rankBottom = 0;
    int type = 0;
    int item = 0;
    // Text, although item beside it is an int; convert it before adding or multiplying amounts.
    std::string num;

    static const library::Schema<guildBossRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // Holds what is worked out from the rows rather than read from the file. getDataByBossId
    // reaches it through mutableDerived().
    struct Derived {
        // Filled one boss at a time, on the first request. A key with an empty vector is a valid
        // entry: the boss was looked up and has no rows.
        std::map<int, std::vector<Ptr>> byBoss;
    };
    // The boss's rows by rankUp, kept once built.
    static const std::vector<Ptr>& getDataByBossId(int bossId);
};

// "guildBossRndBuff.txt"
class guildBossRndBuffDataLib : public library::TableClass<guildBossRndBuffDataLib> {
public:
    int id = 0;
    int shipType = 0;
    std::string desc;
    int buffType = 0;
    int effectNum = 0;

    static const library::Schema<guildBossRndBuffDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "guildDiceBaseData.txt"
class guildDiceBaseDataLib : public library::TableClass<guildDiceBaseDataLib> {
public:
    int id = 0;
    int guildLevelLimit = 0;
    int dayTime = 0;
    // score1 belongs with reward1 and score2 with reward2; the pairing rests on the names alone.
    int score1 = 0;
    int reward1 = 0;
    int score2 = 0;
    int reward2 = 0;

    static const library::Schema<guildDiceBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "guildDiceReward.txt"
class guildDiceRewardDataLib : public library::TableClass<guildDiceRewardDataLib> {
public:
    int id = 0;
    // Both ends count as part of the band: with 2 and 10, ranks 2 and 10 both match.
    int startRank = 0;
    int endRank = 0;
    int giftid = 0;

    static const library::Schema<guildDiceRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The gift of the first band (walk from id 1) holding the rank, else of the last row.
    static int getGiffIdByRank(int rank);
};

// "guildPortBaseData.txt"
class guildPortBaseDataLib : public library::TableClass<guildPortBaseDataLib> {
public:
    int id = 0;
    int levelLimit = 0;
    int dayTime = 0;
    int fightTime = 0;
    int finishTime = 0;
    int startCost = 0;

    static const library::Schema<guildPortBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "guildPortShipInfo.txt"
class guildPortShipInfoDataLib : public library::TableClass<guildPortShipInfoDataLib> {
public:
    int id = 0;
    int quality = 0;
    int cost = 0;
    int vipLimit = 0;
    int goldReward = 0;
    std::string icon;
    std::string name;
    // A string, unlike the int bossModel of the guild boss.
    std::string modelID;

    static const library::Schema<guildPortShipInfoDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "globalGuildBattleAwardGift.txt"
class globalGuildBattleAwardGiftDataLib : public library::TableClass<globalGuildBattleAwardGiftDataLib> {
public:
    int id = 0;
    std::string name;
    // An id of 0 is also the default, so it cannot be told from a row that never had a gift set.
    int giftid1 = 0;
    int giftid2 = 0;
    int awardid1 = 0;
    int awardid2 = 0;
    int showid = 0;

    static const library::Schema<globalGuildBattleAwardGiftDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

}  // namespace kh
