/*
 * Declares one row type for each event table: the instance fields hold a single row, and the
 * static functions reach the table as a whole. Each class hands itself to TableClass, and the
 * accessors are one-line forwards to what that base offers, under names that vary from class to
 * class. The schema functions, defined in the matching source file, say which column fills which
 * field. Number fields start at zero, so a zero alone does not show that a value was read.
 */
#pragma once
// Contest, challenge and shop events: urgent dispatch and recruit, the
// challenge ship, coastal storm, thunder bombing, king fight bands, the navy
// supply shop, recharge exchange, guild packs, trade fleets and special spy.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// "urgentDispatchChallenge.txt"
class UrgentDispatchChallengeDataLib : public library::TableClass<UrgentDispatchChallengeDataLib> {
public:
    int id = 0;
    // category and times are plain numbers to this class; a lookup by either has to scan
    // getDataList.
    int category = 0;
    int times = 0;
    int reawardid = 0;
    std::string desc;

    static const library::Schema<UrgentDispatchChallengeDataLib>& schema();
    // The argument is the row's own id, not a category or a number of times.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "urgentRecruitChallenge.txt"
class UrgentRecruitChallengeDataLib : public library::TableClass<UrgentRecruitChallengeDataLib> {
public:
    int id = 0;
    int category = 0;
    int times = 0;
    int reawardid = 0;
    std::string desc;

    static const library::Schema<UrgentRecruitChallengeDataLib>& schema();
    // Reads this table only; the same id in the urgent dispatch table is a different row.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "bigSeven.txt", loaded at start
class bigSevenDataLib : public library::TableClass<bigSevenDataLib> {
public:
    int id = 0;
    int level = 0;
    int delayDay = 0;
    // The entries of both lists stay text, so code that needs numbers or times has to convert
    // them.
    library::List<std::string> openDay;
    library::List<std::string> openTime;
    int continueDays = 0;
    int challengeLimits = 0;
    int freeTimes = 0;
    int goldRatio = 0;
    int damagelimit = 0;
    int basicgold = 0;
    int goldRatio_1 = 0;

    static const library::Schema<bigSevenDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Gives every row, while getData gives one. A rule placed in a row with another id is not seen
    // through getData.
    static const Map& getDataList() { return all(); }
    // The mode's rules: the row of id 1.
    static Ptr getData() { return first(); }
};

// "bigSevenPrice.txt"
class bigSevenPriceDataLib : public library::TableClass<bigSevenPriceDataLib> {
public:
    int id = 0;
    int price = 0;

    static const library::Schema<bigSevenPriceDataLib>& schema();
    // The class declares no lookup by id of its own, only the whole list.
    static const Map& getDataList() { return all(); }
};

// "bigSevenReward.txt"
class bigSevenRewardDataLib : public library::TableClass<bigSevenRewardDataLib> {
public:
    int id = 0;
    // The pair is stored as read. The class neither orders the two values nor decides whether the
    // ends belong to the range.
    int rankup = 0;
    int rankdown = 0;
    int giftid = 0;

    static const library::Schema<bigSevenRewardDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "coastalStormBattle.txt"
class coastalStormBattleDataLib : public library::TableClass<coastalStormBattleDataLib> {
public:
    int id = 0;
    // Ends of a points range. getDataById does not search it: passing 5 asks for the row with id
    // 5, not the row whose range holds 5 points, so finding a range means scanning getRewardList.
    int point_min = 0;
    int point_max = 0;
    int dropid = 0;

    static const library::Schema<coastalStormBattleDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "coastalStormRank.txt"
class coastalStormRankDataLib : public library::TableClass<coastalStormRankDataLib> {
public:
    int id = 0;
    // Ends of a rank range; as with points, a player's rank is not an id and must be matched
    // against the rows.
    int rankmin = 0;
    int rankmax = 0;
    int giftid = 0;

    static const library::Schema<coastalStormRankDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "coastalStormSocre.txt"
class coastalStormSocreDataLib : public library::TableClass<coastalStormSocreDataLib> {
public:
    int id = 0;
    // A single value, so choosing the row for a given score is left to the caller.
    int score = 0;
    int giftid = 0;

    static const library::Schema<coastalStormSocreDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "thunderBombingRank.txt"
class thunderBombingRankDataLib : public library::TableClass<thunderBombingRankDataLib> {
public:
    int id = 0;
    // The same pair as in coastalStormRankDataLib, but the list accessor is getDataList here and
    // getRewardList there.
    int rankmin = 0;
    int rankmax = 0;
    int giftid = 0;

    static const library::Schema<thunderBombingRankDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "thunderBombingSocre.txt"
class thunderBombingScoreDataLib : public library::TableClass<thunderBombingScoreDataLib> {
public:
    int id = 0;
    // Separate from the id: getDataById(100) asks for id 100, not for a score of 100.
    int score = 0;
    int giftid = 0;

    static const library::Schema<thunderBombingScoreDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "kingFightLevel.txt"
class kingFightLevelDataLib : public library::TableClass<kingFightLevelDataLib> {
public:
    int id = 0;
    // Both ends are kept without a check. No function here maps a level to a band, so callers
    // compare against each row of getItemData.
    int startL = 0;
    int endL = 0;

    static const library::Schema<kingFightLevelDataLib>& schema();
    static const Map& getItemData() { return all(); }
};

// "seaShop.txt"
class seaShopDataLib : public library::TableClass<seaShopDataLib> {
public:
    int id = 0;
    // Not the key of this table: getItemById expects id, and passing a cashid would ask for an
    // unrelated row.
    int cashid = 0;
    std::string name;
    int giftID = 0;
    // Plain data to this class; no accessor here sorts by it.
    int order = 0;
    int time = 0;
    int getSocre = 0;

    static const library::Schema<seaShopDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "seashopscore.txt"
class seashopscoreDataLib : public library::TableClass<seashopscoreDataLib> {
public:
    int id = 0;
    // Several rows may name the same gift as far as this class is concerned; only id serves as the
    // lookup key.
    int giftID = 0;
    int score = 0;
    int time = 0;

    static const library::Schema<seashopscoreDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rechargeExchange.txt"
class rechargeExchangeDataLib : public library::TableClass<rechargeExchangeDataLib> {
public:
    int id = 0;
    // Neither accessor looks at this field, so rows with enable 0 are handed out like the others
    // and callers have to test it themselves.
    int enable = 0;
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    std::string name;
    int saleValue = 0;
    int reqLevel = 0;
    // Stored only; no count of exchanges made is kept in the row, and nothing here enforces the
    // limit.
    int countLimit = 0;
    int order = 0;

    static const library::Schema<rechargeExchangeDataLib>& schema();
    static Ptr getListDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "legionPack.txt"
class legionPackDataLib : public library::TableClass<legionPackDataLib> {
public:
    int id = 0;
    // The pack's contents are not in this row; it carries just the gift's id.
    int giftID = 0;

    static const library::Schema<legionPackDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "tradeFleets.txt"
class tradeFleetsDataLib : public library::TableClass<tradeFleetsDataLib> {
public:
    int id = 0;
    // goodsType and coinType are text, unlike the numeric itemType of rechargeExchangeDataLib, so
    // they are compared as strings.
    std::string goodsType;
    int itemId = 0;
    int num = 0;
    std::string coinType;
    int price = 0;
    int star = 0;
    // Kept apart from price: no function here combines the two, so price is the value read from
    // its own column.
    int discount = 0;

    static const library::Schema<tradeFleetsDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "specialSpyData.txt"
class specialSpyDataLib : public library::TableClass<specialSpyDataLib> {
public:
    int id = 0;
    int showID = 0;
    // upShipID, upShipRnd and qualityRnd hold the cell's text unsplit; taking it apart is up to
    // the reader.
    std::string upShipID;
    std::string upShipRnd;
    std::string name;
    std::string qualityRnd;
    int Rnd1 = 0;
    int Rnd2 = 0;

    static const library::Schema<specialSpyDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "specialSpyRnd.txt"
class specialSpyRndDataLib : public library::TableClass<specialSpyRndDataLib> {
public:
    int id = 0;
    int Rnd1 = 0;
    int Rnd2 = 0;

    static const library::Schema<specialSpyRndDataLib>& schema();
    // Reads the rows of specialSpyRnd.txt; an id from specialSpyDataLib belongs to another table,
    // even though both classes use the same function name.
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
