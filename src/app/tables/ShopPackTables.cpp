/*
 * Describes ten shop, gift pack and exchange tables to the table engine and answers a few lookups
 * on them. Each schema() ties the columns of one text file, counted from 1, to the members of its
 * row class, and ref() marks the columns that hold ids of GiftDataLib rows. addShopPackTables
 * hands the ten classes to the registry. The lookups read loaded rows in one of two ways:
 * forEachRow, or walkFromOne, which goes through the keys from 1 and ends at the first gap.
 */
#include "app/tables/ShopPackTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

namespace {
// The first row with that id among keys 1, 2 ... up to the first gap.
template <class Lib>
typename Lib::Ptr scanForId(int id) {
    // Matches the `id` column, not the key the row is stored under, as the two may differ. The
    // first match is kept when an id occurs twice, and null comes back when none fits. With keys
    // 1, 2 and 4, the row under key 4 is never looked at.
    typename Lib::Ptr found;
    Lib::walkFromOne([&](const typename Lib::Ptr& row) {
        if (!found && row->id == id) found = row;
    });
    return found;
}
}  // namespace

const Schema<GroupBuyGoodsDataLib>& GroupBuyGoodsDataLib::schema() {
    using T = GroupBuyGoodsDataLib;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The other schemas here work the same way. ref() names
    // its target class as text, which the compiler doesn't check: renaming GiftDataLib means
    // changing these strings too.
    static const auto s = Schema<T>("GroupBuyGoodsDataLib", "groupBuyGoods.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::giftid)
                              .col(4, &T::price)
                              .col(5, &T::times)
                              .col(6, &T::remarks)
                              .col(7, &T::Originalprice)
                              .col(8, &T::level)
                              .col(9, &T::icon)
                              .col(10, &T::confirmAgain)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<GroupBuyRebatesDataLib>& GroupBuyRebatesDataLib::schema() {
    using T = GroupBuyRebatesDataLib;
    // Two gift columns, so two refs, each with its own label. The second pair of limits sits in
    // columns 8 and 9, behind the remarks, not next to the first pair in 3 and 4.
    static const auto s = Schema<T>("GroupBuyRebatesDataLib", "groupBuyRebates.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::lowerLimit)
                              .col(4, &T::upperLimit)
                              .col(5, &T::giftid1)
                              .col(6, &T::giftid2)
                              .col(7, &T::remarks)
                              .col(8, &T::lowerLimit1)
                              .col(9, &T::upperLimit1)
                              .ref(&T::giftid1, "GiftDataLib", "giftid1")
                              .ref(&T::giftid2, "GiftDataLib", "giftid2");
    return s;
}

const Schema<LimitShopDataLib>& LimitShopDataLib::schema() {
    using T = LimitShopDataLib;
    // No column is bound with localised() here; `remarks` is read as a plain column. The gift id
    // stands in column 2, directly after the row id.
    static const auto s = Schema<T>("LimitShopDataLib", "limitshop.txt")
                              .col(1, &T::id)
                              .col(2, &T::giftid)
                              .col(3, &T::price)
                              .col(4, &T::times)
                              .col(5, &T::pic)
                              .col(6, &T::remarks)
                              .col(7, &T::oldprice)
                              .col(8, &T::levelLimit)
                              .col(9, &T::originalshow)
                              .col(10, &T::bActivity)
                              .col(11, &T::confirmAgain)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<LimitDiscountShopDataLib>& LimitDiscountShopDataLib::schema() {
    using T = LimitDiscountShopDataLib;
    // The goods are given by `itemtype` and `itemid` together, both plain columns, so no ref to
    // the gift table is declared. The one localised text is the last column.
    static const auto s = Schema<T>("LimitDiscountShopDataLib", "LimitDiscountShop.txt")
                              .col(1, &T::id)
                              .col(2, &T::shoptype)
                              .col(3, &T::itemtype)
                              .col(4, &T::itemid)
                              .col(5, &T::count)
                              .col(6, &T::originprice)
                              .col(7, &T::currentprice)
                              .col(8, &T::rnd)
                              .col(9, &T::dicountpic)
                              .col(10, &T::remark)
                              .localised(11, &T::dicount);
    return s;
}

const Schema<HolidayPackDataLib>& HolidayPackDataLib::schema() {
    using T = HolidayPackDataLib;
    // `cashid` and `ifshow` are the columns the two queries below compare, so a change to their
    // column numbers changes what those queries find.
    static const auto s = Schema<T>("HolidayPackDataLib", "HolidayPack.txt")
                              .col(1, &T::id)
                              .col(2, &T::cashid)
                              .localised(3, &T::name)
                              .col(4, &T::giftId)
                              .col(5, &T::order)
                              .col(6, &T::priceHigh)
                              .col(7, &T::priceLow)
                              .col(8, &T::icon)
                              .col(9, &T::ifshow)
                              .ref(&T::giftId, "GiftDataLib", "giftId");
    return s;
}

std::vector<HolidayPackDataLib::Ptr> HolidayPackDataLib::getDataByPageId(int page) {
    std::vector<Ptr> out;
    // `ifshow` serves as the page number: page 2 gets the rows whose `ifshow` is 2. They come in
    // the order of the walk, not sorted by the `order` column, and a page without rows gives an
    // empty list.
    forEachRow([&](const Ptr& row) {
        if (row->ifshow == page) out.push_back(row);
    });
    return out;
}

HolidayPackDataLib::Ptr HolidayPackDataLib::getDataByParamAndId(int param, int id) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // Both values must match. There is no test on `found`, so a later match replaces an
        // earlier one: if keys 3 and 7 both fit, the row of key 7 is returned. scanForId above
        // keeps the first instead.
        if (row->ifshow == param && row->cashid == id) found = row;
    });
    return found;
}

const Schema<LimitSpyTimesGiftDataLib>& LimitSpyTimesGiftDataLib::schema() {
    using T = LimitSpyTimesGiftDataLib;
    // Ties a number of times to a gift; the gift id in column 3 is the only link to another table.
    static const auto s = Schema<T>("LimitSpyTimesGiftDataLib", "LimitSpyTimesGift.txt")
                              .col(1, &T::id)
                              .col(2, &T::times)
                              .col(3, &T::giftID)
                              .ref(&T::giftID, "GiftDataLib", "giftID");
    return s;
}

const Schema<JPMilitarygoodsCostDataLib>& JPMilitarygoodsCostDataLib::schema() {
    using T = JPMilitarygoodsCostDataLib;
    // Ties a recharge value to its gift, with `rechargegift` as the link into the gift table.
    static const auto s = Schema<T>("JPMilitarygoodsCostDataLib", "JPMilitarygoodsCost.txt")
                              .col(1, &T::id)
                              .col(2, &T::recharge)
                              .col(3, &T::rechargegift)
                              .ref(&T::rechargegift, "GiftDataLib", "rechargegift");
    return s;
}
JPMilitarygoodsCostDataLib::Ptr JPMilitarygoodsCostDataLib::getDataById(int id) {
    // Goes by the `id` column through the shared scan, as do the three other getDataById functions
    // below, so the limits of that scan hold for them too.
    return scanForId<JPMilitarygoodsCostDataLib>(id);
}

const Schema<JPMilitarygoodsChallengeDataLib>& JPMilitarygoodsChallengeDataLib::schema() {
    using T = JPMilitarygoodsChallengeDataLib;
    // The member is spelt `reawardid`, and the ref label repeats that spelling; rename both
    // together to keep them alike.
    static const auto s = Schema<T>("JPMilitarygoodsChallengeDataLib", "JPMilitarygoodsChallenge.txt")
                              .col(1, &T::id)
                              .col(2, &T::category)
                              .col(3, &T::times)
                              .col(4, &T::reawardid)
                              .col(5, &T::levellimits)
                              .localised(6, &T::remarks)
                              .ref(&T::reawardid, "GiftDataLib", "reawardid");
    return s;
}
JPMilitarygoodsChallengeDataLib::Ptr JPMilitarygoodsChallengeDataLib::getDataById(int id) {
    return scanForId<JPMilitarygoodsChallengeDataLib>(id);
}

const Schema<JPMilitarygoodsSaleDataLib>& JPMilitarygoodsSaleDataLib::schema() {
    using T = JPMilitarygoodsSaleDataLib;
    // The file name has no JP in front, unlike the class name and the files of the other three JP
    // tables. The text must match the file itself, so don't align it with the class.
    static const auto s = Schema<T>("JPMilitarygoodsSaleDataLib", "MilitarygoodsSale.txt")
                              .col(1, &T::id)
                              .col(2, &T::salegoods)
                              .col(3, &T::costdiamonds)
                              .col(4, &T::discount)
                              .col(5, &T::everytimes)
                              .col(6, &T::totaltimes)
                              .col(7, &T::viplevel)
                              .localised(8, &T::remarks)
                              .ref(&T::salegoods, "GiftDataLib", "salegoods");
    return s;
}
JPMilitarygoodsSaleDataLib::Ptr JPMilitarygoodsSaleDataLib::getDataById(int id) {
    // Null when no row in the unbroken run of keys has this id, so callers must test the result.
    return scanForId<JPMilitarygoodsSaleDataLib>(id);
}

const Schema<JPMilitarygoodsExchangeDataLib>& JPMilitarygoodsExchangeDataLib::schema() {
    using T = JPMilitarygoodsExchangeDataLib;
    // Columns 6 to 9 are two pairs, each an activity item followed by its count. `name` is bound
    // as a plain column, and no ref is declared for the item ids.
    static const auto s = Schema<T>("JPMilitarygoodsExchangeDataLib", "JPMilitarygoodsExchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::exchangeitem)
                              .col(3, &T::itemid)
                              .col(4, &T::scale)
                              .col(5, &T::name)
                              .col(6, &T::activityitem1)
                              .col(7, &T::activityitemcounts1)
                              .col(8, &T::activityitem2)
                              .col(9, &T::activityitemcounts2)
                              .col(10, &T::countlimit);
    return s;
}
JPMilitarygoodsExchangeDataLib::Ptr JPMilitarygoodsExchangeDataLib::getDataById(int id) {
    return scanForId<JPMilitarygoodsExchangeDataLib>(id);
}

// The qualified name defines a function that belongs to the nested namespace `library`, which is
// allowed here because kh encloses it. Each class with a schema in this file has one line below; a
// new table needs its own line as well, since writing a schema() does not register it.
void library::addShopPackTables(library::TableRegistry& r) {
    r.add<GroupBuyGoodsDataLib>();
    r.add<GroupBuyRebatesDataLib>();
    r.add<LimitShopDataLib>();
    r.add<LimitDiscountShopDataLib>();
    r.add<HolidayPackDataLib>();
    r.add<LimitSpyTimesGiftDataLib>();
    r.add<JPMilitarygoodsCostDataLib>();
    r.add<JPMilitarygoodsChallengeDataLib>();
    r.add<JPMilitarygoodsSaleDataLib>();
    r.add<JPMilitarygoodsExchangeDataLib>();
}

}  // namespace kh
