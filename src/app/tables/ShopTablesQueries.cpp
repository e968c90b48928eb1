// The queries of the shop, sign-in and recharge tables.
#include <ctime>

#include "app/tables/ShopTables.h"
#include "platform/Log.h"

namespace kh {

using library::toint;

ShopDataLib::Ptr ShopDataLib::getDataById(int itemId) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        if (!found && row->itemId == itemId) found = row;
    });
    return found;
}

std::vector<ShopDataLib::Ptr> ShopDataLib::ofType(int type) {
    std::vector<Ptr> out;
    forEachRow([&](const Ptr& row) {
        if (row->type == type) out.push_back(row);
    });
    return out;
}

RechargeGiftDataLib::Ptr RechargeGiftDataLib::getCashDataById(int cashDataId, int idx) {
    Ptr last;
    walkFromOne([&](const Ptr& row) {
        if (row->rechargecount == cashDataId && row->rechargetime == idx) last = row;
    });
    return last;
}

namespace {
void logBadRechargeGift() { platform::logInfo("Recharge Gift has gone wrong with origin data"); }
}  // namespace

std::pair<int, int> RechargeGiftDataLib::getCashId() {
    std::optional<int> first, second;
    walkFromOne([&](const Ptr& row) {
        if (second) return;
        if (!first) first = row->rechargecount;
        else if (row->rechargecount != *first) second = row->rechargecount;
    });
    if (!second) logBadRechargeGift();
    return {first.value_or(2), second.value_or(4)};
}

std::vector<MonthSignInLib::Ptr> MonthSignInLib::getDayListByMonth(int month) {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& r) {
        if (r->month == month) out.push_back(r);
    });
    return out;
}

}  // namespace kh
