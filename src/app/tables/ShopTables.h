/*
 * Declares the row types of the shop, exchange, sign-in and recharge tables, each with the static
 * calls that read it. A class names itself as the argument of library::TableClass, so get, all and
 * the walks inherited from it work on that class's own rows. schema() says how a file line becomes
 * a row. Simple lookups forward to get by key, while queries that filter, pick among duplicates or
 * derive a value have bodies of their own. Only the monthly reward table keeps a derived value
 * beside its rows.
 */
#pragma once
// Shops, exchanges, sign-in calendars, recharge events and small reward lists.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// "shopData.txt"
class ShopDataLib : public library::TableClass<ShopDataLib> {
public:
    // The table key used by getShopDataById. It differs from itemId, which getDataById searches,
    // so the two calls give different rows for the same number.
    int id = 0;
    // Carried as data only: neither the item lookup nor ofType tests it, so a caller that cares
    // must check it on the rows it receives.
    int enable = 0;
    int itemType = 0;
    int itemId = 0;
    std::string name;
    // The shop type that ofType compares, not to be confused with itemType two columns earlier in
    // the file.
    int type = 0;
    int saleValue = 0;
    int costType = 0;
    int order = 0;
    int reqLevel = 0;
    int reqVIPLevel = 0;
    int countLimit = 0;
    int countLimitWeek = 0;
    int discount = 0;
    int enterAgain = 0;
    int itemCount = 0;

    static const library::Schema<ShopDataLib>& schema();
    // Looks up by row key and may give an empty Ptr, so test the result before reading from it.
    static Ptr getShopDataById(int id) { return get(id); }
    // The full map, with rows of every shop type. Bind it by reference to avoid a copy.
    static const Map& getShopData() { return all(); }
    // A row selling that item, or nothing.
    static Ptr getDataById(int itemId);
    // These wrappers fix the number passed to ofType: 4, 5, 6, 7 and 10. Each call scans the table
    // and builds a new vector, so keep the result instead of calling again in a loop. For another
    // type call ofType directly.
    static std::vector<Ptr> getShopDataByCampType() { return ofType(4); }
    static std::vector<Ptr> getShopDataByBiwuType() { return ofType(5); }
    static std::vector<Ptr> getShopDataBFuDaiType() { return ofType(6); }
    static std::vector<Ptr> getShopDataByDFTZType() { return ofType(7); }
    static std::vector<Ptr> getShopDataByJCBType() { return ofType(10); }
    // The rows of one shop type.
    static std::vector<Ptr> ofType(int type);
};

// "misteryShopDropData.txt"
class MisteryShopDropLib : public library::TableClass<MisteryShopDropLib> {
public:
    // Filled from column 1, while id comes from column 2.
    int index = 0;
    int id = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    int costType = 0;
    int costValue = 0;

    static const library::Schema<MisteryShopDropLib>& schema();
    // The argument goes straight to get as the table key, although the parameter shares its name
    // with the member filled from column 2.
    static Ptr getDataByIndex(int id) { return get(id); }
};

// "MaterialexchangeData.txt"
class MaterialexchangeDataLib : public library::TableClass<MaterialexchangeDataLib> {
public:
    int id = 0;
    int itemid = 0;
    int type = 0;
    int needcount = 0;
    int getcount = 0;
    std::string desc;
    std::string icon;
    // The localised description, held apart from desc; a row may have one filled and the other
    // empty.
    std::string desc_l;

    static const library::Schema<MaterialexchangeDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "RechargeGiftExchange.txt"
class RechargeGiftExchangeDataLib : public library::TableClass<RechargeGiftExchangeDataLib> {
public:
    int id = 0;
    int enable = 0;
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    // Localised text, unlike the name in ShopDataLib.
    std::string name;
    int saleValue = 0;
    int reqLevel = 0;
    int countLimit = 0;
    int order = 0;
    int broadCast = 0;

    static const library::Schema<RechargeGiftExchangeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "Sevendaysexchange.txt"
class SevendaysexchangeDataLib : public library::TableClass<SevendaysexchangeDataLib> {
public:
    int id = 0;
    // Both this and vipitemid are reported as drop references by the schema, so they hold drop ids
    // and not counts; the matching amounts are in itemcount and vipitemcount.
    int itemid = 0;
    int itemcount = 0;
    int vipitemid = 0;
    int vipitemcount = 0;
    int viplevel = 0;
    int playerlevel = 0;

    static const library::Schema<SevendaysexchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "monthSignIn.txt"
class MonthSignInLib : public library::TableClass<MonthSignInLib> {
public:
    int id = 0;
    // The value getDayListByMonth filters on. Rows of one month need not have neighbouring ids,
    // but they must lie before the first missing id to be found.
    int month = 0;
    int index = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    int vip = 0;
    int effect = 0;

    static const library::Schema<MonthSignInLib>& schema();
    // Takes the row key, not the value of the index member.
    static Ptr getDataByindex(int id) { return get(id); }
    // The days of `month`, in id order over the run of ids from 1.
    static std::vector<Ptr> getDayListByMonth(int month);
};

// "monthReward.txt"
class MonthRewardDataLib : public library::TableClass<MonthRewardDataLib> {
public:
    int day = 0;
    int reward_1 = 0;
    // Text in the form "Y-M-D-h:m:s". Only the row under key 1 is read for the register time.
    std::string time;

    static const library::Schema<MonthRewardDataLib>& schema();
    // Gives one row, not a list, and the argument is the table key.
    static Ptr getListByGiftId(int id) { return get(id); }
    // The time of day 1's row ("Y-M-D-h:m:s", device local time) in seconds.
    struct Derived {
        // Empty until a parse succeeds, so a failure is not remembered and the next call tries
        // again.
        std::optional<long long> registerTime;
    };
    // Gives nothing when the table has no derived store, row 1 is absent, or its text does not
    // split into three date and three clock parts. The first good result is kept, so a later
    // change of device time zone does not alter it while that store lives.
    static std::optional<long long> getRegisterTime();
};

// "signInReward.txt"
class SignInRewardDataLib : public library::TableClass<SignInRewardDataLib> {
public:
    int day = 0;
    int reward_1 = 0;

    static const library::Schema<SignInRewardDataLib>& schema();
    // Again a single row by key, despite the name; an empty Ptr is possible.
    static Ptr getListByGiftId(int id) { return get(id); }
};

// "SuperSupply.txt"
class SuperSupplyDataLib : public library::TableClass<SuperSupplyDataLib> {
public:
    int id = 0;
    int type1 = 0;
    int type2 = 0;

    static const library::Schema<SuperSupplyDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "RechargeGift.txt"
class RechargeGiftDataLib : public library::TableClass<RechargeGiftDataLib> {
public:
    int id = 0;
    // Holds the cash id that getCashDataById, getCashId and getScoreByCashId compare, so it is not
    // a quantity to add up.
    int rechargecount = 0;
    int giftid = 0;
    // Read from the first row of a cash id; a different score on a later row of the same id has no
    // effect on getScoreByCashId.
    int score = 0;
    // Holds the series index that getCashDataById matches together with the cash id.
    int rechargetime = 0;

    static const library::Schema<RechargeGiftDataLib>& schema();
    // Finds by row key; a cash id passed here would select an unrelated row.
    static Ptr getDataById(int id) { return get(id); }
    // The last row of the walk from id 1 with that cash id and series index.
    static Ptr getCashDataById(int cashDataId, int idx);
    // The two cash ids, in order of first appearance (2 and 4 stand in for missing ones).
    static std::pair<int, int> getCashId();
    // The score of a cash id's first row; 0 (logged) when none.
    static int getScoreByCashId(int id);
};

// "RechargeLoginData.txt"
class RechargeLoginDataLib : public library::TableClass<RechargeLoginDataLib> {
public:
    int Date = 0;
    int LoginGift = 0;
    std::string remark1;
    // A ConfigField, where LoginGift is a plain int, so the two cannot be handled by the same int
    // code. The same holds for the other numbered recharge gifts.
    ConfigField RechargeGift1;
    std::string remark2;
    ConfigField RechargeGift2;
    std::string remark3;
    ConfigField RechargeGift3;
    std::string remark4;
    ConfigField RechargeGift4;
    std::string remark5;
    ConfigField RechargeGift5;
    std::string remark6;

    static const library::Schema<RechargeLoginDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "rechargeReward.txt"
class RechargeRewardDataLib : public library::TableClass<RechargeRewardDataLib> {
public:
    int id = 0;
    int cashCount = 0;
    int reward = 0;

    static const library::Schema<RechargeRewardDataLib>& schema();
    static Ptr getListByGiftId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "rechargeEveryday.txt"
class RechargeEveryDayDataLib : public library::TableClass<RechargeEveryDayDataLib> {
public:
    int id = 0;
    int recharge = 0;
    int giftid = 0;

    static const library::Schema<RechargeEveryDayDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rechargeBackGift.txt"
class RechargeBackGiftDataLib : public library::TableClass<RechargeBackGiftDataLib> {
public:
    int id = 0;
    int rechargenum = 0;
    int giftid = 0;

    static const library::Schema<RechargeBackGiftDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "SerialCharge.txt"
class SerialChargeDataLib : public library::TableClass<SerialChargeDataLib> {
public:
    int id = 0;
    int cashid = 0;
    int rebate = 0;

    static const library::Schema<SerialChargeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "Recovery.txt"
class RecoveryDataLib : public library::TableClass<RecoveryDataLib> {
public:
    int id = 0;
    std::string name;
    // Stored as double like the level and cost fields below; convert on purpose where an int is
    // needed, as the fraction is dropped.
    double times = 0;
    // Kept as raw text; nothing in this class splits or checks it.
    std::string params;
    double level = 0;
    double vipLevel = 0;
    double costCoin = 0;
    double costCash = 0;

    static const library::Schema<RecoveryDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "ResourceCount.txt"
class ResourceCountDataLib : public library::TableClass<ResourceCountDataLib> {
public:
    int id = 0;
    int category = 0;
    std::string categoryname;
    int level = 0;
    int type = 0;
    int item = 0;
    // An int in this table, not a text note.
    int remark = 0;

    static const library::Schema<ResourceCountDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "SaluteTimes.txt"
class SaluteTimesDataLib : public library::TableClass<SaluteTimesDataLib> {
public:
    int id = 0;
    // An ordinary field, not the key: getItemById expects id, so finding a row by VIP level means
    // going through getItemList.
    int viplevel = 0;
    int generaltimes = 0;
    int viptimes = 0;

    static const library::Schema<SaluteTimesDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "ShineTimesReward.txt"
class ShineTimesRewardDataLib : public library::TableClass<ShineTimesRewardDataLib> {
public:
    int id = 0;
    int socre = 0;
    // rankup and rankdown are stored as read, with no check on which is larger.
    int rankup = 0;
    int rankdown = 0;
    int giftid = 0;

    static const library::Schema<ShineTimesRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "share.txt"
class ShareDataLib : public library::TableClass<ShareDataLib> {
public:
    int id = 0;
    int type = 0;
    int giftid = 0;

    static const library::Schema<ShareDataLib>& schema();
    // The only reader this table declares; there is no call here that returns all rows.
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
