/*
 * Declares the row classes for the discount shop's goods, costs and rewards, and for collection
 * suits. Each derives from library::TableClass with itself as the argument, and its accessors
 * forward to the base's get and all. The fields are filled according to the class's schema(), so
 * adding one takes a declaration here and a column there.
 */
#pragma once
// The discount shop event: goods, prices, point and rank rewards.

#include "app/tables/TableEngine.h"

namespace kh {

class DiscountShopDataLib : public library::TableClass<DiscountShopDataLib> {
public:
    int id = 0;
    int itemGroup = 0;
    // Read together with itemId: the same itemId can mean different things under different types,
    // which is why the schema passes both on.
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    int weight = 0;
    int moneyType = 0;
    int moneyAmount = 0;
    int limitLevel = 0;
    int order = 0;
    int awardShow = 0;
    int confirmAgain = 0;

    static const library::Schema<DiscountShopDataLib>& schema();
    // Takes the row's id and returns one row, not a list, despite the name.
    static Ptr getListDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class DiscountCostDataLib : public library::TableClass<DiscountCostDataLib> {
public:
    int id = 0;
    int discountCost = 0;
    int itemCost = 0;

    static const library::Schema<DiscountCostDataLib>& schema();
    static Ptr getListDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class DiscountPointsRewardDataLib : public library::TableClass<DiscountPointsRewardDataLib> {
public:
    int id = 0;
    int point = 0;
    int giftid = 0;

    static const library::Schema<DiscountPointsRewardDataLib>& schema();
    static Ptr getListDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class DiscountRankRewardDataLib : public library::TableClass<DiscountRankRewardDataLib> {
public:
    int id = 0;
    int giftid = 0;

    static const library::Schema<DiscountRankRewardDataLib>& schema();
    static Ptr getListDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// The collection suits ("collectionSuitData.txt").
class CollectionSuitDataLib : public library::TableClass<CollectionSuitDataLib> {
public:
    int id = 0;
    std::string name;
    int page_type = 0;
    int sort_id = 0;
    std::string coll_type;
    // Kept as one string; a caller has to take it apart itself.
    std::string coll_list;
    int cost_money_type = 0;  // 9 and 12: two special currencies
    // A string, as is cost_prop_count, while the type and item id beside them are integers.
    std::string cost_money_count;
    int cost_prop_id = 0;  // 0 or less: no item
    std::string cost_prop_count;
    // Type n goes with value n on the line below. The types are numbers and the values text, so
    // the two halves of a pair cannot share one array.
    int buff_type1 = 0, buff_type2 = 0, buff_type3 = 0, buff_type4 = 0;
    std::string buff_value1, buff_value2, buff_value3, buff_value4;
    int preID = 0;
    int preLevel = 0;

    static const library::Schema<CollectionSuitDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

}  // namespace kh
