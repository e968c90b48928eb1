/*
 * Describes the text tables of several events: military goods, the plane variant of them,
 * monopoly, olympics, a bandit drop list, the power race, special recruits and ship activity. Each
 * schema() ties column positions to the fields of its row class, builds that description on the
 * first call and returns the same object afterwards. The tables are independent of each other
 * here, so the functions need no particular order. Column 1 is not id in every table; some start
 * with a rank, a power, an index or a start value, so check the chain before treating the first
 * field as an id.
 */
#include "app/tables/EventGoodsTables.h"

namespace kh {

using library::Schema;

// Tabs and Tabslight are single columns, 5 and 6, whereas Tabs1 to Tabs4 are four localised ones,
// with Tabs n in column 9 + n. Tabs3, for example, is column 12. The similar names make it easy to
// bind the wrong member.
const Schema<MilitarygoodsSwitchDataLib>& MilitarygoodsSwitchDataLib::schema() {
    using T = MilitarygoodsSwitchDataLib;
    static const auto s = Schema<T>("MilitarygoodsSwitchDataLib", "MilitarygoodsSwitch.txt")
                          .col(1, &T::id)
                          .col(2, &T::activityEntrance)
                          .col(3, &T::activityEntranceLight)
                          .col(4, &T::activityTitle)
                          .col(5, &T::Tabs)
                          .col(6, &T::Tabslight)
                          .col(7, &T::Background)
                          .col(8, &T::Band)
                          .localised(9, &T::Title)
                          .localised(10, &T::Tabs1)
                          .localised(11, &T::Tabs2)
                          .localised(12, &T::Tabs3)
                          .localised(13, &T::Tabs4)
                          .col(14, &T::Activityitem1)
                          .col(15, &T::Activityitem2);
    return s;
}

// rechargegift is bound as a plain column; the chain declares no reference to a gift table for it.
const Schema<MilitarygoodsRechargeDataLib>& MilitarygoodsRechargeDataLib::schema() {
    using T = MilitarygoodsRechargeDataLib;
    static const auto s = Schema<T>("MilitarygoodsRechargeDataLib", "MilitarygoodsRecharge.txt")
                          .col(1, &T::id)
                          .col(2, &T::recharge)
                          .col(3, &T::rechargegift);
    return s;
}

// The member is spelled reawardid, and the binding has to use that spelling. remarks, the last
// column, is the only localised one.
const Schema<MilitarygoodsChallengeDataLib>& MilitarygoodsChallengeDataLib::schema() {
    using T = MilitarygoodsChallengeDataLib;
    static const auto s = Schema<T>("MilitarygoodsChallengeDataLib", "MilitarygoodsChallenge.txt")
                          .col(1, &T::id)
                          .col(2, &T::category)
                          .col(3, &T::times)
                          .col(4, &T::reawardid)
                          .col(5, &T::levellimits)
                          .localised(6, &T::remarks);
    return s;
}

// Resembles the plane sale table but has discount in column 4, which pushes everytimes, totaltimes
// and viplevel to 5, 6 and 7. Do not copy numbers from one chain to the other.
const Schema<MilitarygoodsSaleDataLib>& MilitarygoodsSaleDataLib::schema() {
    using T = MilitarygoodsSaleDataLib;
    static const auto s = Schema<T>("MilitarygoodsSaleDataLib", "MilitarygoodsSale.txt")
                          .col(1, &T::id)
                          .col(2, &T::salegoods)
                          .col(3, &T::costdiamonds)
                          .col(4, &T::discount)
                          .col(5, &T::everytimes)
                          .col(6, &T::totaltimes)
                          .col(7, &T::viplevel)
                          .localised(8, &T::remarks);
    return s;
}

// Two activity items, each followed by its count: columns 6 and 7 for the first, 8 and 9 for the
// second. The pairs must stay in step, or a count would be taken for an item. countlimit follows
// them in column 10.
const Schema<MilitarygoodsExchangeDataLib>& MilitarygoodsExchangeDataLib::schema() {
    using T = MilitarygoodsExchangeDataLib;
    static const auto s = Schema<T>("MilitarygoodsExchangeDataLib", "MilitarygoodsExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::exchangeitem)
                          .col(3, &T::itemid)
                          .col(4, &T::scale)
                          .localised(5, &T::name)
                          .col(6, &T::activityitem1)
                          .col(7, &T::activityitemcounts1)
                          .col(8, &T::activityitem2)
                          .col(9, &T::activityitemcounts2)
                          .col(10, &T::countlimit);
    return s;
}

const Schema<PlaneMilitaryGoodsLoginDataLib>& PlaneMilitaryGoodsLoginDataLib::schema() {
    using T = PlaneMilitaryGoodsLoginDataLib;
    static const auto s = Schema<T>("PlaneMilitaryGoodsLoginDataLib", "PlaneMilitaryGoodsLogin.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftId);
    return s;
}

// Without a discount column, everytimes is column 4 here, not 5. The localised text at the end
// goes into name, where the other sale table fills remarks.
const Schema<PlaneMilitaryGoodsSaleDataLib>& PlaneMilitaryGoodsSaleDataLib::schema() {
    using T = PlaneMilitaryGoodsSaleDataLib;
    static const auto s = Schema<T>("PlaneMilitaryGoodsSaleDataLib", "PlaneMilitaryGoodsSale.txt")
                          .col(1, &T::id)
                          .col(2, &T::salegoods)
                          .col(3, &T::costdiamonds)
                          .col(4, &T::everytimes)
                          .col(5, &T::totaltimes)
                          .col(6, &T::viplevel)
                          .localised(7, &T::name);
    return s;
}

// Columns 1 to 5 match MilitarygoodsExchangeDataLib, then the two part: column 6 is cardid instead
// of an activity item, and countlimit is column 7 instead of 10. Code shared between the two
// exchanges can rely only on the first five having the same place.
const Schema<PlaneMilitaryGoodsExchangeDataLib>& PlaneMilitaryGoodsExchangeDataLib::schema() {
    using T = PlaneMilitaryGoodsExchangeDataLib;
    static const auto s = Schema<T>("PlaneMilitaryGoodsExchangeDataLib", "PlaneMilitaryGoodsExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::exchangeitem)
                          .col(3, &T::itemid)
                          .col(4, &T::scale)
                          .localised(5, &T::name)
                          .col(6, &T::cardid)
                          .col(7, &T::countlimit)
                          .col(8, &T::cost);
    return s;
}

// The file name carries a Data suffix that the class name has in another form, as in the other
// monopoly tables; the two strings passed to Schema are separate and neither is derived from the
// other.
const Schema<MonopolydiceDataLib>& MonopolydiceDataLib::schema() {
    using T = MonopolydiceDataLib;
    static const auto s = Schema<T>("MonopolydiceDataLib", "MonopolydiceData.txt")
                          .col(1, &T::id)
                          .col(2, &T::Rechargeamount)
                          .col(3, &T::Length)
                          .col(4, &T::dicecounts);
    return s;
}

// Instance and InstanceReward begin with capitals while timeschance, addtimes and costs do not;
// member names are case-sensitive, so the bindings must follow the class exactly.
const Schema<MonopolyeventDataLib>& MonopolyeventDataLib::schema() {
    using T = MonopolyeventDataLib;
    static const auto s = Schema<T>("MonopolyeventDataLib", "MonopolyeventData.txt")
                          .col(1, &T::id)
                          .col(2, &T::Instance)
                          .col(3, &T::InstanceReward)
                          .col(4, &T::timeschance)
                          .col(5, &T::addtimes)
                          .col(6, &T::costs);
    return s;
}

// Rankup comes before Rankdown, in columns 2 and 3. Exchanging the two numbers would swap the
// values in every row.
const Schema<MonopolyrewardDataLib>& MonopolyrewardDataLib::schema() {
    using T = MonopolyrewardDataLib;
    static const auto s = Schema<T>("MonopolyrewardDataLib", "MonopolyrewardData.txt")
                          .col(1, &T::id)
                          .col(2, &T::Rankup)
                          .col(3, &T::Rankdown)
                          .col(4, &T::NeedPoint)
                          .col(5, &T::Reward);
    return s;
}

// There is no id column: Rounds takes column 1, so numbering copied from a sibling table would be
// off by one.
const Schema<MonopolyroundsDataLib>& MonopolyroundsDataLib::schema() {
    using T = MonopolyroundsDataLib;
    static const auto s = Schema<T>("MonopolyroundsDataLib", "MonopolyroundsData.txt")
                          .col(1, &T::Rounds)
                          .col(2, &T::RoundsReward);
    return s;
}

// Each row starts with two bounds, startid and endid, in place of one id, and the gift comes
// third. The file is MilitaryOlympicsReward.txt, a longer name than the class suggests.
const Schema<OlympicsRewardLib>& OlympicsRewardLib::schema() {
    using T = OlympicsRewardLib;
    static const auto s = Schema<T>("OlympicsRewardLib", "MilitaryOlympicsReward.txt")
                          .col(1, &T::startid)
                          .col(2, &T::endid)
                          .col(3, &T::giftid);
    return s;
}

// Here the id member is written ID, and the item's type, id and count occupy columns 2 to 4, ahead
// of the price and the daily limit.
const Schema<OlympicsShopLib>& OlympicsShopLib::schema() {
    using T = OlympicsShopLib;
    static const auto s = Schema<T>("OlympicsShopLib", "MilitaryOlympicsShop.txt")
                          .col(1, &T::ID)
                          .col(2, &T::ItemType)
                          .col(3, &T::ItemId)
                          .col(4, &T::ItemCount)
                          .col(5, &T::CostCoupon)
                          .col(6, &T::DayLimit)
                          .refs([](const T& row, library::RefSink& sink) {
                              // ItemType travels with ItemId because the type decides what the id
                              // refers to. A plain ref with one fixed table could not express
                              // that, so the row is handed to a function, as in the discount shop.
                              library::dropRef(sink, "ItemId", row.ItemType, row.ItemId);
                          });
    return s;
}

// The first column is index. item is bound without a declared reference, so type has no effect on
// it within this schema.
const Schema<OnearmBanditClientDropLib>& OnearmBanditClientDropLib::schema() {
    using T = OnearmBanditClientDropLib;
    static const auto s = Schema<T>("OnearmBanditClientDropLib", "OnearmBanditClientDrop.txt")
                          .col(1, &T::index)
                          .col(2, &T::mode)
                          .col(3, &T::type)
                          .col(4, &T::item)
                          .col(5, &T::count);
    return s;
}

// Two columns, with power in the place an id usually takes.
const Schema<PowerRacePowerRewardDataLib>& PowerRacePowerRewardDataLib::schema() {
    using T = PowerRacePowerRewardDataLib;
    static const auto s = Schema<T>("PowerRacePowerRewardDataLib", "PowerRacePowerReward.txt")
                          .col(1, &T::power)
                          .col(2, &T::gift_id);
    return s;
}

// Shaped like the power reward table, but column 1 is rank. Mixing up the two files would still
// fit the layout and give wrong numbers, so check the file name first.
const Schema<PowerRaceRankRewardDataLib>& PowerRaceRankRewardDataLib::schema() {
    using T = PowerRaceRankRewardDataLib;
    static const auto s = Schema<T>("PowerRaceRankRewardDataLib", "PowerRaceRankReward.txt")
                          .col(1, &T::rank)
                          .col(2, &T::gift_id);
    return s;
}

// Has two gift columns, giftId in 3 and DayGiftID in 4, and two prices, priceHigh in 7 before
// priceLow in 8. The localised columns are the second and the last, name and text.
const Schema<SpecialRecruitsDataLib>& SpecialRecruitsDataLib::schema() {
    using T = SpecialRecruitsDataLib;
    static const auto s = Schema<T>("SpecialRecruitsDataLib", "SpecialRecruits.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::giftId)
                          .col(4, &T::DayGiftID)
                          .col(5, &T::page)
                          .col(6, &T::order)
                          .col(7, &T::priceHigh)
                          .col(8, &T::priceLow)
                          .col(9, &T::icon)
                          .col(10, &T::discount)
                          .localised(11, &T::text);
    return s;
}

// The file name starts with a small s, unlike the class name, which matters on file systems that
// distinguish case. shipname in column 6 is the only localised text; shipicon and titleicon are
// bound unchanged.
const Schema<ShipActivityDataLib>& ShipActivityDataLib::schema() {
    using T = ShipActivityDataLib;
    static const auto s = Schema<T>("ShipActivityDataLib", "shipActivityData.txt")
                          .col(1, &T::id)
                          .col(2, &T::shipid)
                          .col(3, &T::shipicon)
                          .col(4, &T::titleicon)
                          .col(5, &T::rankstart)
                          .localised(6, &T::shipname)
                          .col(7, &T::score)
                          .col(8, &T::scorereward);
    return s;
}

}  // namespace kh
