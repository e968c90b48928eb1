/*
 * Declares one row type for each limited-time shop or pack table. Every class derives from
 * library::TableClass with itself as the argument, which gives it its own Ptr, Map, get and all.
 * Rows come in through schema(), which ties file columns to fields, and go out through static
 * lookups, so a caller needs no table object. Most lookups forward straight to get; the holiday
 * pack queries and the military goods lookups have bodies of their own. A lookup can yield an
 * empty Ptr, so test it before use.
 */
#pragma once
// Limited-time shops and packs: group buying, the limited-time and limited
// discount shops, the festival packs and the spy-times gifts.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

class GroupBuyGoodsDataLib : public library::TableClass<GroupBuyGoodsDataLib> {
public:
    // Fields start at zero or empty text, so a field the loader leaves unset cannot be told from
    // one the table sets to 0.
    int id = 0;
    std::string name;
    int giftid = 0;
    int price = 0;
    int times = 0;
    std::string remarks;
    int Originalprice = 0;
    int level = 0;
    std::string icon;
    int confirmAgain = 0;

    static const library::Schema<GroupBuyGoodsDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    // Hands out a const reference; bind it to const auto&, since plain auto would copy the whole
    // map.
    static const Map& getItemList() { return all(); }
};

class GroupBuyRebatesDataLib : public library::TableClass<GroupBuyRebatesDataLib> {
public:
    int id = 0;
    std::string name;
    // Each row carries two separate ranges, this pair and the pair ending in 1. Nothing in this
    // class checks that a lower limit is at or below its upper one.
    int lowerLimit = 0;
    int upperLimit = 0;
    int giftid1 = 0;
    int giftid2 = 0;
    std::string remarks;
    int lowerLimit1 = 0;
    int upperLimit1 = 0;

    static const library::Schema<GroupBuyRebatesDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

class LimitShopDataLib : public library::TableClass<LimitShopDataLib> {
public:
    int id = 0;
    int giftid = 0;
    int price = 0;
    int times = 0;
    std::string pic;
    std::string remarks;
    int oldprice = 0;
    int levelLimit = 0;
    int originalshow = 0;
    int bActivity = 0;
    int confirmAgain = 0;

    static const library::Schema<LimitShopDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

class LimitDiscountShopDataLib : public library::TableClass<LimitDiscountShopDataLib> {
public:
    int id = 0;
    // Numbers here are doubles, unlike the int fields of the neighbouring tables. Whole values
    // stay exact up to 2^53, but passing itemid to an int parameter drops any fraction.
    double shoptype = 0;
    double itemtype = 0;
    double itemid = 0;
    double count = 0;
    double originprice = 0;
    double currentprice = 0;
    double rnd = 0;
    std::string dicountpic;
    std::string remark;
    std::string dicount;

    static const library::Schema<LimitDiscountShopDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

class HolidayPackDataLib : public library::TableClass<HolidayPackDataLib> {
public:
    // The row key, separate from cashid: several rows may carry the same pack number, which is why
    // a lookup by pack has to choose among them.
    int id = 0;
    int cashid = 0;  // the pack's number in the server's lists
    std::string name;
    int giftId = 0;
    int order = 0;
    int priceHigh = 0;
    int priceLow = 0;
    std::string icon;
    int ifshow = 0;  // the festival edition

    static const library::Schema<HolidayPackDataLib>& schema();
    static const Map& getData() { return all(); }
    // Gives a vector instead of the Map, so a position in the result is not a row id.
    static std::vector<Ptr> getDataByPageId(int page);
    // The last row among keys 1, 2 ... (to the first gap) of that edition and
    // pack number.
    static Ptr getDataByParamAndId(int param, int id);
};

class LimitSpyTimesGiftDataLib : public library::TableClass<LimitSpyTimesGiftDataLib> {
public:
    int id = 0;
    int times = 0;
    int giftID = 0;

    static const library::Schema<LimitSpyTimesGiftDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// The Riraru military goods event: recharge tiers, challenges, discount
// sales and exchanges, all found by a scan from id 1 to the first gap.
class JPMilitarygoodsCostDataLib : public library::TableClass<JPMilitarygoodsCostDataLib> {
public:
    int id = 0;
    int recharge = 0;
    int rechargegift = 0;

    static const library::Schema<JPMilitarygoodsCostDataLib>& schema();
    // Not a plain get: with ids 1, 2 and 4 the scan stops at the missing 3, so asking for 4 finds
    // nothing. getDataList goes to all() and is not bound by that gap.
    static Ptr getDataById(int id);
    static const Map& getDataList() { return all(); }
};

class JPMilitarygoodsChallengeDataLib : public library::TableClass<JPMilitarygoodsChallengeDataLib> {
public:
    int id = 0;
    int category = 0;
    int times = 0;
    int reawardid = 0;
    int levellimits = 0;
    std::string remarks;

    static const library::Schema<JPMilitarygoodsChallengeDataLib>& schema();
    static Ptr getDataById(int id);
    static const Map& getDataList() { return all(); }
};

class JPMilitarygoodsSaleDataLib : public library::TableClass<JPMilitarygoodsSaleDataLib> {
public:
    int id = 0;
    int salegoods = 0;
    int costdiamonds = 0;
    int discount = 0;
    int everytimes = 0;
    int totaltimes = 0;
    int viplevel = 0;
    std::string remarks;

    static const library::Schema<JPMilitarygoodsSaleDataLib>& schema();
    static Ptr getDataById(int id);
    static const Map& getDataList() { return all(); }
};

class JPMilitarygoodsExchangeDataLib : public library::TableClass<JPMilitarygoodsExchangeDataLib> {
public:
    int id = 0;
    int exchangeitem = 0;
    int itemid = 0;
    int scale = 0;
    std::string name;
    // Each activityitem field belongs with the activityitemcounts field of the same number; keep
    // the pairs together when adding another.
    int activityitem1 = 0;
    int activityitemcounts1 = 0;
    int activityitem2 = 0;
    int activityitemcounts2 = 0;
    int countlimit = 0;

    static const library::Schema<JPMilitarygoodsExchangeDataLib>& schema();
    static Ptr getDataById(int id);
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
