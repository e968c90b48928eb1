/*
 * Declares one row class for each event text table, with the static lookups on it. A class passes
 * itself to TableClass as the template argument, so Ptr and Map stand for rows of that very class,
 * and schema() ties its fields to the columns of the file. A lookup through get takes the table
 * key, findFromOne walks the ids upward from 1, and the queries defined out of line combine
 * several rows. The walk depends on ids without gaps. The one-armed bandit table also remembers
 * the result of its last query, which later callers share.
 */
#pragma once
// Limited-time event tables: military goods, plane goods, the dice board,
// the military Olympics, the one-armed bandit, the power contest, special
// recruits and the ship event.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <string_view>

namespace kh {

// "MilitarygoodsSwitch.txt"
class MilitarygoodsSwitchDataLib : public library::TableClass<MilitarygoodsSwitchDataLib> {
public:
    int id = 0;
    std::string activityEntrance;
    std::string activityEntranceLight;
    std::string activityTitle;
    std::string Tabs;
    std::string Tabslight;
    std::string Background;
    std::string Band;
    std::string Title;
    std::string Tabs1;
    std::string Tabs2;
    std::string Tabs3;
    std::string Tabs4;
    int Activityitem1 = 0;
    int Activityitem2 = 0;

    static const library::Schema<MilitarygoodsSwitchDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Handed out by const reference, so no rows are copied and callers cannot change the map
    // through it.
    static const Map& getDataList() { return all(); }
};

// "MilitarygoodsRecharge.txt"
class MilitarygoodsRechargeDataLib : public library::TableClass<MilitarygoodsRechargeDataLib> {
public:
    int id = 0;
    int recharge = 0;
    int rechargegift = 0;

    static const library::Schema<MilitarygoodsRechargeDataLib>& schema();
    // Not limited by the walk that getDataById makes: with ids 1, 2 and 4 that walk ends at 2, so
    // id 4 has to be looked up in this map.
    static const Map& getDataList() { return all(); }
    // The row of that id, found by a walk from id 1 (nothing beyond a gap).
    static Ptr getDataById(int id) { return findFromOne([id](const MilitarygoodsRechargeDataLib& r) { return r.id == id; }); }
};

// "MilitarygoodsChallenge.txt"
class MilitarygoodsChallengeDataLib : public library::TableClass<MilitarygoodsChallengeDataLib> {
public:
    int id = 0;
    int category = 0;
    int times = 0;
    int reawardid = 0;
    int levellimits = 0;
    std::string remarks;

    static const library::Schema<MilitarygoodsChallengeDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // The row of that id, found by a walk from id 1 (nothing beyond a gap).
    static Ptr getDataById(int id) { return findFromOne([id](const MilitarygoodsChallengeDataLib& r) { return r.id == id; }); }
};

// "MilitarygoodsSale.txt"
class MilitarygoodsSaleDataLib : public library::TableClass<MilitarygoodsSaleDataLib> {
public:
    int id = 0;
    int salegoods = 0;
    int costdiamonds = 0;
    int discount = 0;
    int everytimes = 0;
    int totaltimes = 0;
    int viplevel = 0;
    std::string remarks;

    static const library::Schema<MilitarygoodsSaleDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // The row of that id, found by a walk from id 1 (nothing beyond a gap).
    static Ptr getDataById(int id) { return findFromOne([id](const MilitarygoodsSaleDataLib& r) { return r.id == id; }); }
};

// "MilitarygoodsExchange.txt"
class MilitarygoodsExchangeDataLib : public library::TableClass<MilitarygoodsExchangeDataLib> {
public:
    int id = 0;
    int exchangeitem = 0;
    int itemid = 0;
    int scale = 0;
    std::string name;
    int activityitem1 = 0;
    int activityitemcounts1 = 0;
    int activityitem2 = 0;
    int activityitemcounts2 = 0;
    int countlimit = 0;

    static const library::Schema<MilitarygoodsExchangeDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // The row of that id, found by a walk from id 1 (nothing beyond a gap).
    static Ptr getDataById(int id) { return findFromOne([id](const MilitarygoodsExchangeDataLib& r) { return r.id == id; }); }
};

// "PlaneMilitaryGoodsLogin.txt"
class PlaneMilitaryGoodsLoginDataLib : public library::TableClass<PlaneMilitaryGoodsLoginDataLib> {
public:
    int id = 0;
    int giftId = 0;

    static const library::Schema<PlaneMilitaryGoodsLoginDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "PlaneMilitaryGoodsSale.txt"
class PlaneMilitaryGoodsSaleDataLib : public library::TableClass<PlaneMilitaryGoodsSaleDataLib> {
public:
    int id = 0;
    int salegoods = 0;
    int costdiamonds = 0;
    int everytimes = 0;
    // totaltimes and viplevel are double here but int in MilitarygoodsSaleDataLib, so code that
    // serves both tables has to convert.
    double totaltimes = 0;
    double viplevel = 0;
    std::string name;

    static const library::Schema<PlaneMilitaryGoodsSaleDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "PlaneMilitaryGoodsExchange.txt"
class PlaneMilitaryGoodsExchangeDataLib : public library::TableClass<PlaneMilitaryGoodsExchangeDataLib> {
public:
    int id = 0;
    int exchangeitem = 0;
    int itemid = 0;
    int scale = 0;
    std::string name;
    // A double holds every int exactly, so comparing this with an int id is exact. Storing it back
    // into an int drops any fraction.
    double cardid = 0;
    double countlimit = 0;
    double cost = 0;

    static const library::Schema<PlaneMilitaryGoodsExchangeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "MonopolydiceData.txt"
class MonopolydiceDataLib : public library::TableClass<MonopolydiceDataLib> {
public:
    int id = 0;
    // The sign decides the meaning in getRestByCash: a positive amount is a recharge threshold, -1
    // marks the row that carries the repeat step in Length, and other values are passed over.
    int Rechargeamount = 0;
    // Taken by getRestByCash from the row marked -1 and ignored in the others. A step of 200 after
    // a last threshold of 300 puts the next dice at 500, 700 and so on.
    int Length = 0;
    // The row's own share, not a running total, because getTotalDiceById adds these up.
    int dicecounts = 0;

    static const library::Schema<MonopolydiceDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The recharge still needed for the next dice.
    static long long getRestByCash(long long cash);
    // The dice of the rows 1 ... n whose id is at most `id`.
    static int getTotalDiceById(int id);
};

// "MonopolyeventData.txt"
class MonopolyeventDataLib : public library::TableClass<MonopolyeventDataLib> {
public:
    int id = 0;
    // GetTimesAndCost searches this field for 3 and does not look at id, so that row may be
    // renumbered freely.
    int Instance = 0;
    int InstanceReward = 0;
    int timeschance = 0;
    // Numbers held as text; GetTimesAndCost converts the entry it picks.
    library::List<std::string> addtimes;
    // Runs parallel to addtimes, with one position for both. Three addtimes and two costs leave
    // two usable positions.
    library::List<std::string> costs;

    static const library::Schema<MonopolyeventDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // (1 + addtimes[i], costs[i]) of the row of Instance 3; nothing without it.
    static std::optional<std::pair<long long, std::string>> GetTimesAndCost(int i);
};

// "MonopolyrewardData.txt"
class MonopolyrewardDataLib : public library::TableClass<MonopolyrewardDataLib> {
public:
    int id = 0;
    int Rankup = 0;
    int Rankdown = 0;
    int NeedPoint = 0;
    int Reward = 0;

    static const library::Schema<MonopolyrewardDataLib>& schema();
    // Takes a table key, not a rank. A search by Rankup and Rankdown has to go through getData.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "MonopolyroundsData.txt"
class MonopolyroundsDataLib : public library::TableClass<MonopolyroundsDataLib> {
public:
    // Both round queries scan this field over the whole table, so the rows need not be sorted by
    // it.
    int Rounds = 0;
    int RoundsReward = 0;

    static const library::Schema<MonopolyroundsDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    static int getMaxRound();
    // The distance to the next reward above `reached`; -1 when none.
    static int getRestRounds(int reached);
};

// "MilitaryOlympicsReward.txt"
class OlympicsRewardLib : public library::TableClass<OlympicsRewardLib> {
public:
    int startid = 0;
    int endid = 0;
    int giftid = 0;

    static const library::Schema<OlympicsRewardLib>& schema();
    // The only accessor declared here, so a caller picks its row by comparing startid and endid
    // while going through the map.
    static const Map& getRewardList() { return all(); }
};

// "MilitaryOlympicsShop.txt"
class OlympicsShopLib : public library::TableClass<OlympicsShopLib> {
public:
    int ID = 0;
    int ItemType = 0;
    int ItemId = 0;
    int ItemCount = 0;
    int CostCoupon = 0;
    int DayLimit = 0;

    static const library::Schema<OlympicsShopLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "OnearmBanditClientDrop.txt"
class OnearmBanditClientDropLib : public library::TableClass<OnearmBanditClientDropLib> {
public:
    int index = 0;
    // Several rows may share a mode, which is why getDataByMode returns a list.
    int mode = 0;
    int type = 0;
    int item = 0;
    int count = 0;

    static const library::Schema<OnearmBanditClientDropLib>& schema();
    // State kept beside the rows and shared by all callers: a query for another mode replaces what
    // the previous one left.
    struct Derived {
        // In ascending index order, as the walk met the rows; empty after a query that matched
        // nothing.
        std::vector<Ptr> lastList;
    };
    // The rows of a mode (walk from index 1); kept as the last result.
    static std::vector<Ptr> getDataByMode(std::string_view mode);
    // Goes through text so that both overloads share one implementation. The temporary string
    // lives until the call returns, which is long enough for the string_view parameter.
    static std::vector<Ptr> getDataByMode(int mode) { return getDataByMode(std::to_string(mode)); }
    // Runs no query of its own, so call getDataByMode first. The vector is a copy, and a later
    // query does not change it.
    static std::vector<Ptr> getReturnList();
};

// "PowerRacePowerReward.txt"
class PowerRacePowerRewardDataLib : public library::TableClass<PowerRacePowerRewardDataLib> {
public:
    int power = 0;
    int gift_id = 0;

    static const library::Schema<PowerRacePowerRewardDataLib>& schema();
    // The row has no field called id; the argument goes to get as the table key.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "PowerRaceRankReward.txt"
class PowerRaceRankRewardDataLib : public library::TableClass<PowerRaceRankRewardDataLib> {
public:
    int rank = 0;
    int gift_id = 0;

    static const library::Schema<PowerRaceRankRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "SpecialRecruits.txt"
class SpecialRecruitsDataLib : public library::TableClass<SpecialRecruitsDataLib> {
public:
    int id = 0;
    std::string name;
    int giftId = 0;
    // Text, unlike giftId, so it needs parsing before use as a number.
    std::string DayGiftID;
    int page = 0;
    // Not applied by getDataByPageId; a caller that wants this order has to sort the result.
    int order = 0;
    int priceHigh = 0;
    int priceLow = 0;
    std::string icon;
    int discount = 0;
    std::string text;

    static const library::Schema<SpecialRecruitsDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // Gives an empty vector, not an error, for a page that no row names.
    static std::vector<Ptr> getDataByPageId(int page);
};

// "shipActivityData.txt"
class ShipActivityDataLib : public library::TableClass<ShipActivityDataLib> {
public:
    int id = 0;
    int shipid = 0;
    std::string shipicon;
    std::string titleicon;
    int rankstart = 0;
    std::string shipname;
    // Both score and scorereward are text and need conversion before any arithmetic.
    std::string score;
    std::string scorereward;

    static const library::Schema<ShipActivityDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // Matches shipid and not the row's id, yet the walk still runs over ids, so a ship behind a
    // gap is not found.
    static Ptr getDataBtShipID(int shipId) { return findFromOne([shipId](const ShipActivityDataLib& r) { return r.shipid == shipId; }); }
};

}  // namespace kh
