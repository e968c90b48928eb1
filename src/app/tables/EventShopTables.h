/*
 * Declares the row classes of four event shop tables, each with its fields, its schema and thin
 * static lookups. The lookups forward to TableClass: one takes a key and gives a single row, the
 * other exposes the whole map by reference. Fields start at 0 or empty, which is what a row shows
 * for a field that was never filled.
 */
#pragma once
// Limited-time events that trade or reward: the armament daily-recharge
// goals and exchange, a chest exchange and a festive shop.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

class ArmamentDailyRechargeDataLib : public library::TableClass<ArmamentDailyRechargeDataLib> {
public:
    int id = 0;
    int rechargenum = 0;
    int giftid = 0;
    int levelDown = 0;
    int levelUp = 0;

    static const library::Schema<ArmamentDailyRechargeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class ArmamentExchangeDataLib : public library::TableClass<ArmamentExchangeDataLib> {
public:
    int id = 0;
    int enable = 0;
    // Text here, though ArmamentDailyRechargeDataLib holds its giftid as an int, so the two cannot
    // be compared directly.
    std::string giftid;
    std::string saleValue;
    int reqLevel = 0;
    int order = 0;
    std::string icon;
    std::string name;

    static const library::Schema<ArmamentExchangeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class ChestExchangeDataLib : public library::TableClass<ChestExchangeDataLib> {
public:
    int id = 0;
    int costscore = 0;
    int itemtype = 0;
    int itemid = 0;
    int itemcount = 0;
    int timeslimit = 0;
    std::string name;
    int isflash = 0;

    static const library::Schema<ChestExchangeDataLib>& schema();
    static const Map& getList() { return all(); }
    // Returns one row, not a list, despite the name; getList gives the whole map.
    static Ptr getListById(int id) { return get(id); }
};

class ChristmasShopDataLib : public library::TableClass<ChristmasShopDataLib> {
public:
    int id = 0;
    int itemType = 0;
    int itemId = 0;
    int itemnum = 0;
    int saleValuecup = 0;
    int saleValuering = 0;
    int saleValuenecklace = 0;
    int saleValuepainting = 0;
    int saleValuecrown = 0;
    int countLimit = 0;

    static const library::Schema<ChristmasShopDataLib>& schema();
    // Also a single row, the counterpart of getDataById in the armament tables.
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
