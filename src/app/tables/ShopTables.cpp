/*
 * Ties the columns of each shop, sign-in and recharge file to the fields of its row class. Each
 * schema() builds one description on its first call: a table name, a file name, then a chain of
 * column numbers with member pointers. The engine asks for that description through the class, so
 * the rows that get, all and the query methods hand out are shaped here. The tables share no
 * state, and a schema can be changed without touching the others. Fields and column numbers must
 * change together with the data file, as the compiler cannot check one against the other.
 */
#include "app/tables/ShopTables.h"

namespace kh {

using library::Schema;

// The pattern for all the schemas below: a function-local static is built once, on the first call,
// and C++ makes that safe across threads. It also avoids depending on the order in which globals
// in different source files are initialised.
const Schema<ShopDataLib>& ShopDataLib::schema() {
    using T = ShopDataLib;
    // Plain auto drops any reference the chained calls return, so s is an object of its own and
    // does not refer to the temporary that ends with this statement. File names must keep their
    // exact case, since some platforms have case-sensitive file systems and the names here mix
    // styles.
    static const auto s = Schema<T>("ShopDataLib", "shopData.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::itemType)
                          .col(4, &T::itemId)
                          .col(5, &T::name)
                          .col(6, &T::type)
                          .col(7, &T::saleValue)
                          .col(8, &T::costType)
                          .col(9, &T::order)
                          .col(10, &T::reqLevel)
                          .col(11, &T::reqVIPLevel)
                          .col(12, &T::countLimit)
                          .col(13, &T::countLimitWeek)
                          .col(14, &T::discount)
                          .col(15, &T::enterAgain)
                          .col(16, &T::itemCount);
    // Returning a reference is sound because s lives until the program exits.
    return s;
}

// Column 1 fills index and column 2 fills id, so id is not the leading column here as it is in
// most of the tables.
const Schema<MisteryShopDropLib>& MisteryShopDropLib::schema() {
    using T = MisteryShopDropLib;
    // Numbering jumps from 5 to 7: column 6 is left unbound, and costType and costValue must stay
    // at 7 and 8. Closing the gap would shift both onto the wrong data.
    static const auto s = Schema<T>("MisteryShopDropLib", "misteryShopDropData.txt")
                          .col(1, &T::index)
                          .col(2, &T::id)
                          .col(3, &T::type)
                          .col(4, &T::item)
                          .col(5, &T::count)
                          .col(7, &T::costType)
                          .col(8, &T::costValue);
    return s;
}

// The row has two descriptions: desc is read as plain text from column 6, and desc_l is registered
// as localised from column 8. They are independent fields and neither falls back to the other
// here.
const Schema<MaterialexchangeDataLib>& MaterialexchangeDataLib::schema() {
    using T = MaterialexchangeDataLib;
    static const auto s = Schema<T>("MaterialexchangeDataLib", "MaterialexchangeData.txt")
                          .col(1, &T::id)
                          .col(2, &T::itemid)
                          .col(3, &T::type)
                          .col(4, &T::needcount)
                          .col(5, &T::getcount)
                          .col(6, &T::desc)
                          .col(7, &T::icon)
                          .localised(8, &T::desc_l);
    return s;
}

// The name is registered as localised, while ShopDataLib binds its own name with plain col. The
// count sits at column 5, ahead of the name, so the numbers cannot be copied from the shop schema.
const Schema<RechargeGiftExchangeDataLib>& RechargeGiftExchangeDataLib::schema() {
    using T = RechargeGiftExchangeDataLib;
    static const auto s = Schema<T>("RechargeGiftExchangeDataLib", "RechargeGiftExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::enable)
                          .col(3, &T::itemType)
                          .col(4, &T::itemId)
                          .col(5, &T::count)
                          .localised(6, &T::name)
                          .col(7, &T::saleValue)
                          .col(8, &T::reqLevel)
                          .col(9, &T::countLimit)
                          .col(10, &T::order)
                          .col(11, &T::broadCast);
    return s;
}

// Besides its columns this schema lists the references a row makes to other data, so the engine
// can learn which drops the table names.
const Schema<SevendaysexchangeDataLib>& SevendaysexchangeDataLib::schema() {
    using T = SevendaysexchangeDataLib;
    // The lambda captures nothing and works only from the row and sink it is given, so it may be
    // kept in the static schema without dangling.
    static const auto s = Schema<T>("SevendaysexchangeDataLib", "Sevendaysexchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::itemid)
                          .col(3, &T::itemcount)
                          .col(4, &T::vipitemid)
                          .col(5, &T::vipitemcount)
                          .col(6, &T::viplevel)
                          .col(7, &T::playerlevel)
                          .refs([](const T& row, library::RefSink& sink) {
                              // Both references use the same kind, so the ordinary and the VIP
                              // item are resolved alike. A new column that names a drop needs its
                              // own dropRef call, as binding it with col reports nothing.
                              constexpr int kItemDrop = 1;
                              library::dropRef(sink, "itemid", kItemDrop, row.itemid);
                              library::dropRef(sink, "vipitemid", kItemDrop, row.vipitemid);
                          });
    return s;
}

// id and index are separate columns: the month query walks by id and filters on month, and index
// is only carried along in the row.
const Schema<MonthSignInLib>& MonthSignInLib::schema() {
    using T = MonthSignInLib;
    static const auto s = Schema<T>("MonthSignInLib", "monthSignIn.txt")
                          .col(1, &T::id)
                          .col(2, &T::month)
                          .col(3, &T::index)
                          .col(4, &T::type)
                          .col(5, &T::item)
                          .col(6, &T::count)
                          .col(7, &T::vip)
                          .col(8, &T::effect);
    return s;
}

// The key column is day, not id. The third column stays text because getRegisterTime splits it
// itself; binding it to a number would break that parsing.
const Schema<MonthRewardDataLib>& MonthRewardDataLib::schema() {
    using T = MonthRewardDataLib;
    static const auto s = Schema<T>("MonthRewardDataLib", "monthReward.txt")
                          .col(1, &T::day)
                          .col(2, &T::reward_1)
                          .col(3, &T::time);
    return s;
}

// Has the same first two columns as the monthly reward table but no time column, so no date can be
// derived from it.
const Schema<SignInRewardDataLib>& SignInRewardDataLib::schema() {
    using T = SignInRewardDataLib;
    static const auto s = Schema<T>("SignInRewardDataLib", "signInReward.txt")
                          .col(1, &T::day)
                          .col(2, &T::reward_1);
    return s;
}

// type1 and type2 are plain numbers here; the schema attaches no references to them.
const Schema<SuperSupplyDataLib>& SuperSupplyDataLib::schema() {
    using T = SuperSupplyDataLib;
    static const auto s = Schema<T>("SuperSupplyDataLib", "SuperSupply.txt")
                          .col(1, &T::id)
                          .col(2, &T::type1)
                          .col(3, &T::type2);
    return s;
}

// The queries match a cash id against rechargecount (column 2) and a series index against
// rechargetime (column 5). Swapping these two bindings would still compile, as both are int, and
// the lookups would quietly miss.
const Schema<RechargeGiftDataLib>& RechargeGiftDataLib::schema() {
    using T = RechargeGiftDataLib;
    static const auto s = Schema<T>("RechargeGiftDataLib", "RechargeGift.txt")
                          .col(1, &T::id)
                          .col(2, &T::rechargecount)
                          .col(3, &T::giftid)
                          .col(4, &T::score)
                          .col(5, &T::rechargetime);
    return s;
}

// Gifts and remarks alternate: remark N is at column 2N+1 and RechargeGift N at 2N+2. For N = 3
// that gives remark3 at 7 and RechargeGift3 at 8. By position remark1 follows LoginGift, and the
// remark after RechargeGift N is number N+1.
const Schema<RechargeLoginDataLib>& RechargeLoginDataLib::schema() {
    using T = RechargeLoginDataLib;
    static const auto s = Schema<T>("RechargeLoginDataLib", "RechargeLoginData.txt")
                          .col(1, &T::Date)
                          .col(2, &T::LoginGift)
                          .localised(3, &T::remark1)
                          .col(4, &T::RechargeGift1)
                          .localised(5, &T::remark2)
                          .col(6, &T::RechargeGift2)
                          .localised(7, &T::remark3)
                          .col(8, &T::RechargeGift3)
                          .localised(9, &T::remark4)
                          .col(10, &T::RechargeGift4)
                          .localised(11, &T::remark5)
                          .col(12, &T::RechargeGift5)
                          .localised(13, &T::remark6);
    return s;
}

// cashCount comes before reward; both are int, so a swap would go unnoticed by the compiler.
const Schema<RechargeRewardDataLib>& RechargeRewardDataLib::schema() {
    using T = RechargeRewardDataLib;
    static const auto s = Schema<T>("RechargeRewardDataLib", "rechargeReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::cashCount)
                          .col(3, &T::reward);
    return s;
}

const Schema<RechargeEveryDayDataLib>& RechargeEveryDayDataLib::schema() {
    using T = RechargeEveryDayDataLib;
    static const auto s = Schema<T>("RechargeEveryDayDataLib", "rechargeEveryday.txt")
                          .col(1, &T::id)
                          .col(2, &T::recharge)
                          .col(3, &T::giftid);
    return s;
}

// Has the same shape as the everyday recharge table but its own file and field name, rechargenum
// instead of recharge, so the two row types are not interchangeable.
const Schema<RechargeBackGiftDataLib>& RechargeBackGiftDataLib::schema() {
    using T = RechargeBackGiftDataLib;
    static const auto s = Schema<T>("RechargeBackGiftDataLib", "rechargeBackGift.txt")
                          .col(1, &T::id)
                          .col(2, &T::rechargenum)
                          .col(3, &T::giftid);
    return s;
}

const Schema<SerialChargeDataLib>& SerialChargeDataLib::schema() {
    using T = SerialChargeDataLib;
    static const auto s = Schema<T>("SerialChargeDataLib", "SerialCharge.txt")
                          .col(1, &T::id)
                          .col(2, &T::cashid)
                          .col(3, &T::rebate);
    return s;
}

// times, level, vipLevel and both costs go to double members, and params is kept as unparsed text.
// The member's type sets what a column is converted to, so changing it in the header changes the
// loading too.
const Schema<RecoveryDataLib>& RecoveryDataLib::schema() {
    using T = RecoveryDataLib;
    static const auto s = Schema<T>("RecoveryDataLib", "Recovery.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::times)
                          .col(4, &T::params)
                          .col(5, &T::level)
                          .col(6, &T::vipLevel)
                          .col(7, &T::costCoin)
                          .col(8, &T::costCash);
    return s;
}

// Only categoryname is localised. remark is bound to an int here, unlike the text remarks of the
// login recharge table.
const Schema<ResourceCountDataLib>& ResourceCountDataLib::schema() {
    using T = ResourceCountDataLib;
    static const auto s = Schema<T>("ResourceCountDataLib", "ResourceCount.txt")
                          .col(1, &T::id)
                          .col(2, &T::category)
                          .localised(3, &T::categoryname)
                          .col(4, &T::level)
                          .col(5, &T::type)
                          .col(6, &T::item)
                          .col(7, &T::remark);
    return s;
}

const Schema<SaluteTimesDataLib>& SaluteTimesDataLib::schema() {
    using T = SaluteTimesDataLib;
    static const auto s = Schema<T>("SaluteTimesDataLib", "SaluteTimes.txt")
                          .col(1, &T::id)
                          .col(2, &T::viplevel)
                          .col(3, &T::generaltimes)
                          .col(4, &T::viptimes);
    return s;
}

// The member is spelled socre; the binding is by member pointer, so a rename must be made in the
// header and here together.
const Schema<ShineTimesRewardDataLib>& ShineTimesRewardDataLib::schema() {
    using T = ShineTimesRewardDataLib;
    static const auto s = Schema<T>("ShineTimesRewardDataLib", "ShineTimesReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::socre)
                          .col(3, &T::rankup)
                          .col(4, &T::rankdown)
                          .col(5, &T::giftid);
    return s;
}

// No further columns are read after giftid; extra ones need a field and a col entry before code
// can see them.
const Schema<ShareDataLib>& ShareDataLib::schema() {
    using T = ShareDataLib;
    static const auto s = Schema<T>("ShareDataLib", "share.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .col(3, &T::giftid);
    return s;
}

}  // namespace kh
