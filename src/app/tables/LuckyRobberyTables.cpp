/*
 * Reads the four tables of a draw event and builds the lists and figures asked of them. Prizes and
 * shop offers are assembled on each call: matching rows are picked out and their gift ids turned
 * into item lists through GiftDataLib, so that table has to be loaded by then. The recharge
 * queries walk the tiers from key 1 and compute what is left to the next grant, or the total
 * granted up to a tier.
 */
#include "app/tables/LuckyRobberyTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include <algorithm>

#include "platform/Log.h"

namespace kh {

using library::Schema;

const Schema<LuckyRobberyTypeDataLib>& LuckyRobberyTypeDataLib::schema() {
    using T = LuckyRobberyTypeDataLib;
    static const auto s = Schema<T>("LuckyRobberyTypeDataLib", "LuckyRobberyType.txt")
                              .col(1, &T::index)
                              .col(2, &T::costType)
                              .col(3, &T::costCountOne)
                              .col(4, &T::luckyadd)
                              .col(5, &T::luckyMax)
                              .col(6, &T::goldAwardOne)
                              .col(7, &T::freeTime)
                              .col(8, &T::score)
                              .col(9, &T::scoreGiftID);
    return s;
}

const Schema<LuckyRobberyDataLib>& LuckyRobberyDataLib::schema() {
    using T = LuckyRobberyDataLib;
    static const auto s = Schema<T>("LuckyRobberyDataLib", "LuckyRobberyData.txt")
                              .col(1, &T::index)
                              .col(2, &T::itemGiftID)
                              .col(3, &T::luckyLimit)
                              .col(4, &T::rnd)
                              .col(5, &T::rare)
                              .col(6, &T::LuckyRobberyType)
                              .col(7, &T::icon)
                              .col(8, &T::remarks)
                              .ref(&T::itemGiftID, "GiftDataLib", "itemGiftID")
                              .ref(&T::LuckyRobberyType, "LuckyRobberyTypeDataLib", "LuckyRobberyType");
    return s;
}

std::vector<LuckyRobberyDataLib::Prize> LuckyRobberyDataLib::getDataByLuckyType(int type) {
    std::vector<Prize> out;
    forEachRow([&](const Ptr& row) {
        if (row->LuckyRobberyType != type) return;
        Prize p{row->index, row->rare, GiftDataLib::getItemListByGiftId(row->itemGiftID)};
        // Changes only this prize's own vector. front() on an empty vector is undefined, hence the
        // test; a prize whose gift has no items is still returned, with an empty list.
        if (!p.item.empty()) p.item.front().icon = row->icon;
        out.push_back(std::move(p));
    });
    return out;  // the map's order is ascending index
}

const Schema<LuckyRobberyExchangeDataLib>& LuckyRobberyExchangeDataLib::schema() {
    using T = LuckyRobberyExchangeDataLib;
    static const auto s = Schema<T>("LuckyRobberyExchangeDataLib", "LuckyRobberyExchange.txt")
                              .col(1, &T::index)
                              .col(2, &T::itemGiftID)
                              .col(3, &T::costType)
                              .col(4, &T::costValue)
                              .col(5, &T::countLimit)
                              .col(6, &T::order)
                              .col(7, &T::remarks)
                              .ref(&T::itemGiftID, "GiftDataLib", "itemGiftID")
                              .ref(&T::costType, "ActivityitemLib", "costType");
    return s;
}

std::vector<LuckyRobberyExchangeDataLib::Offer> LuckyRobberyExchangeDataLib::getShopDataByType(int type) {
    const int currency = type == 1 ? 1577 : type == 2 ? 1578 : 0;
    std::vector<Offer> out;
    // Without this exit an unknown type would match rows whose costType is 0.
    if (currency == 0) return out;
    forEachRow([&](const Ptr& row) {
        // The offer is filled by position, and its first four members are ints, so the values must
        // follow the struct's order. The list comes out by index; the order value is just carried
        // along.
        if (row->costType == currency)
            out.push_back({row->order, row->countLimit, row->costValue, row->index,
                           GiftDataLib::getItemListByGiftId(row->itemGiftID)});
    });
    return out;
}

const Schema<LuckyRobberyRechargeDataLib>& LuckyRobberyRechargeDataLib::schema() {
    using T = LuckyRobberyRechargeDataLib;
    static const auto s = Schema<T>("LuckyRobberyRechargeDataLib", "LuckyRobberyRecharge.txt")
                              .col(1, &T::id)
                              .col(2, &T::Rechargeamount)
                              .col(3, &T::Length)
                              .col(4, &T::robbery);
    return s;
}

// With tiers 100 and 300 and a -1 row of Length 200: cash 150 gives 300 - 150 = 150; cash 300 has
// reached both tiers and gives a full step of 200; cash 750 is 450 over the top, two steps are
// done, and 3 * 200 - 450 = 150 remain.
long long LuckyRobberyRechargeDataLib::getRestByCash(long long cash) {
    long long step = 0, top = 0;
    std::optional<long long> answer;
    walkFromOne([&](const Ptr& row) {
        // This callback has no way to end the walk, so later rows are skipped once an answer is
        // set. The first tier above cash wins, which is the nearest one only if amounts rise with
        // the key.
        if (answer) return;
        if (row->Rechargeamount > 0) {
            if (cash < row->Rechargeamount) answer = row->Rechargeamount - cash;
            else top = std::max<long long>(top, row->Rechargeamount);
        } else if (row->Rechargeamount == -1) {
            step = row->Length;
        }
    });
    if (answer) return *answer;
    // Also keeps a zero Length out of the division below.
    if (step <= 0) {
        platform::logWarning("LuckyRobberyRechargeDataLib: no repeating step above the last tier");
        return 0;
    }
    const long long over = cash - top;
    // Integer division counts the full steps already passed. Adding one means that cash exactly on
    // a step gets the whole next step, not 0.
    return (over / step + 1) * step - over;
}

// With robbery values 1, 2 and 3, id 2 gives 3. An id beyond the run adds up the whole run, a
// repeating row in it included.
int LuckyRobberyRechargeDataLib::getTotalDiceById(int id) {
    int total = 0;
    walkFromOne([&](const Ptr& row) {
        if (row->id <= id) total += row->robbery;
    });
    return total;
}

void library::addLuckyRobberyTables(library::TableRegistry& r) {
    r.add<LuckyRobberyTypeDataLib>();
    r.add<LuckyRobberyDataLib>();
    r.add<LuckyRobberyExchangeDataLib>();
    r.add<LuckyRobberyRechargeDataLib>();
}

}  // namespace kh
