#pragma once
// The lucky robbery event: draw kinds, prizes, the exchange shop and the
// draw rights granted for recharging.

#include <string>
#include <vector>

#include "app/tables/GiftTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

class LuckyRobberyTypeDataLib : public library::TableClass<LuckyRobberyTypeDataLib> {
public:
    int index = 0;
    int costType = 0;  // 1 the lucky kind, 2 the gem kind
    std::string costCountOne;
    int luckyadd = 0;
    int luckyMax = 0;
    library::List<std::string> goldAwardOne;  // single, five-fold
    std::string freeTime;
    library::List<std::string> score;  // the score boxes' numbers
    std::string scoreGiftID;

    static const library::Schema<LuckyRobberyTypeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

class LuckyRobberyDataLib : public library::TableClass<LuckyRobberyDataLib> {
public:
    int index = 0;
    int itemGiftID = 0;
    int luckyLimit = 0;
    int rnd = 0;
    int rare = 0;
    int LuckyRobberyType = 0;
    std::string icon;
    std::string remarks;

    struct Prize {
        int index = 0;
        int rare = 0;
        std::vector<GiftItem> item;  // the first entry shows the prize's icon
    };

    static const library::Schema<LuckyRobberyDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The prizes of a draw kind by ascending index.
    static std::vector<Prize> getDataByLuckyType(int type);
};

class LuckyRobberyExchangeDataLib : public library::TableClass<LuckyRobberyExchangeDataLib> {
public:
    int index = 0;
    int itemGiftID = 0;
    int costType = 0;  // the currency item: 1577 or 1578
    int costValue = 0;
    int countLimit = 0;
    int order = 0;
    int remarks = 0;

    struct Offer {
        int order = 0;
        int countLimit = 0;
        int costValue = 0;
        int index = 0;
        std::vector<GiftItem> itemList;
    };

    static const library::Schema<LuckyRobberyExchangeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Shop type 1 pays with item 1577, type 2 with 1578; others give nothing.
    static std::vector<Offer> getShopDataByType(int type);
};

class LuckyRobberyRechargeDataLib : public library::TableClass<LuckyRobberyRechargeDataLib> {
public:
    int id = 0;
    int Rechargeamount = 0;  // -1: the repeating row
    int Length = 0;          // the repeating row's step
    int robbery = 0;

    static const library::Schema<LuckyRobberyRechargeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The recharge still needed for the next grant; 0 (logged) past the last
    // tier when the table has no repeating step.
    static long long getRestByCash(long long cash);
    static int getTotalDiceById(int id);
};

}  // namespace kh
