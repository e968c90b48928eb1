/*
 * Binds the discount shop and collection suit tables to their row classes and adds all five to a
 * table registry. Each schema() builds its description once and keeps it for later calls. Besides
 * columns, some chains declare what an id points at: ref names one fixed target table, and refs
 * runs a function on a row when the target depends on another field. A new table here needs both a
 * schema() and a line in the registration function at the end.
 */
#include "app/tables/DiscountShopTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

// The column numbers jump on purpose from 8 to 11 and from 12 to 14: columns 9, 10 and 13 are not
// bound. Renumbering them into an unbroken run would load limitLevel, order and the fields after
// them from the wrong columns.
const Schema<DiscountShopDataLib>& DiscountShopDataLib::schema() {
    using T = DiscountShopDataLib;
    static const auto s = Schema<T>("DiscountShopDataLib", "discountShop.txt")
                              .col(1, &T::id)
                              .col(2, &T::itemGroup)
                              .col(3, &T::itemType)
                              .col(4, &T::itemId)
                              .col(5, &T::count)
                              .col(6, &T::weight)
                              .col(7, &T::moneyType)
                              .col(8, &T::moneyAmount)
                              .col(11, &T::limitLevel)
                              .col(12, &T::order)
                              .col(14, &T::awardShow)
                              .col(15, &T::confirmAgain)
                              .refs([](const T& row, library::RefSink& sink) {
                                  // itemId has no single target table, so the row's own itemType
                                  // goes along with it. The label matches the field name.
                                  library::dropRef(sink, "itemId", row.itemType, row.itemId);
                              });
    return s;
}

const Schema<DiscountCostDataLib>& DiscountCostDataLib::schema() {
    using T = DiscountCostDataLib;
    static const auto s = Schema<T>("DiscountCostDataLib", "discountCost.txt")
                              .col(1, &T::id)
                              .col(2, &T::discountCost)
                              .col(3, &T::itemCost);
    return s;
}

// giftid appears twice in the chain: col fills the field, ref declares that its value refers to
// GiftDataLib.
const Schema<DiscountPointsRewardDataLib>& DiscountPointsRewardDataLib::schema() {
    using T = DiscountPointsRewardDataLib;
    static const auto s = Schema<T>("DiscountPointsRewardDataLib", "discountPointsReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::point)
                              .col(3, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<DiscountRankRewardDataLib>& DiscountRankRewardDataLib::schema() {
    using T = DiscountRankRewardDataLib;
    static const auto s = Schema<T>("DiscountRankRewardDataLib", "discountRankReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

// Buffs alternate type and value: buff_type n is column 9 + 2n and buff_value n is column 10 + 2n,
// so the third pair is in 15 and 16. The class declares the types together and the values
// together, so do not copy the order from there.
const Schema<CollectionSuitDataLib>& CollectionSuitDataLib::schema() {
    using T = CollectionSuitDataLib;
    static const auto s = Schema<T>("CollectionSuitDataLib", "collectionSuitData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::page_type)
                              .col(4, &T::sort_id)
                              .col(5, &T::coll_type)
                              .col(6, &T::coll_list)
                              .col(7, &T::cost_money_type)
                              .col(8, &T::cost_money_count)
                              .col(9, &T::cost_prop_id)
                              .col(10, &T::cost_prop_count)
                              .col(11, &T::buff_type1)
                              .col(12, &T::buff_value1)
                              .col(13, &T::buff_type2)
                              .col(14, &T::buff_value2)
                              .col(15, &T::buff_type3)
                              .col(16, &T::buff_value3)
                              .col(17, &T::buff_type4)
                              .col(18, &T::buff_value4)
                              .col(19, &T::preID)
                              .col(20, &T::preLevel)
                              .ref(&T::cost_prop_id, "ItemDataLib", "cost_prop_id");
    return s;
}

// The qualified name defines a function that must already be declared in library, so its signature
// has to change in both places.
void library::addDiscountShopTables(library::TableRegistry& r) {
    r.add<DiscountShopDataLib>();
    r.add<DiscountCostDataLib>();
    r.add<DiscountPointsRewardDataLib>();
    r.add<DiscountRankRewardDataLib>();
    r.add<CollectionSuitDataLib>();
}

}  // namespace kh
