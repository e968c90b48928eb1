// The queries of the shop, sign-in and recharge tables.
#include <ctime>

#include "app/tables/ShopTables.h"
#include "platform/Log.h"

namespace kh {

using library::toint;

ShopDataLib::Ptr ShopDataLib::getDataById(int itemId) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // The walk has no early exit, so !found keeps the first match from being replaced by later
        // ones. Only itemId is compared; itemType plays no part.
        if (!found && row->itemId == itemId) found = row;
    });
    return found;
}

std::vector<ShopDataLib::Ptr> ShopDataLib::ofType(int type) {
    std::vector<Ptr> out;
    forEachRow([&](const Ptr& row) {
        // Rows keep the order in which forEachRow visits them; no match gives an empty vector.
        if (row->type == type) out.push_back(row);
    });
    return out;
}

std::optional<long long> MonthRewardDataLib::getRegisterTime() {
    auto* d = mutableDerived();
    if (d == nullptr) return std::nullopt;
    // Answers from the stored value, so the text is parsed only until it succeeds once.
    if (d->registerTime) return d->registerTime;
    auto row = get(1);
    if (!row) return std::nullopt;
    // t and rest point into the row's string, so row must stay in scope during the parse.
    const std::string& t = row->time;
    // The last dash parts date from clock: in "2015-3-1-8:30:0" it is at index 8.
    const auto dash = t.rfind('-');
    if (dash == std::string::npos) return std::nullopt;
    std::vector<long long> date, clock;
    std::string_view rest(t);
    // Each find succeeds, as at never passes the last dash; the example gives 2015, 3, 1.
    for (std::size_t at = 0; at <= dash;) {
        const auto next = t.find('-', at);
        date.push_back(toint(rest.substr(at, next - at)));
        at = next + 1;
    }
    std::string_view timeOfDay = rest.substr(dash + 1);
    for (std::size_t at = 0; at <= timeOfDay.size();) {
        auto next = timeOfDay.find(':', at);
        // The last piece has no colon after it, so it ends at the text's end. An empty clock still
        // yields one piece and fails the count below.
        if (next == std::string_view::npos) next = timeOfDay.size();
        clock.push_back(toint(timeOfDay.substr(at, next - at)));
        at = next + 1;
    }
    if (date.size() != 3 || clock.size() != 3) return std::nullopt;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 2015 and 3 become 115 and 2.
    tm.tm_year = static_cast<int>(date[0]) - 1900;
    tm.tm_mon = static_cast<int>(date[1]) - 1;
    tm.tm_mday = static_cast<int>(date[2]);
    tm.tm_hour = static_cast<int>(clock[0]);
    tm.tm_min = static_cast<int>(clock[1]);
    tm.tm_sec = static_cast<int>(clock[2]);
    // Lets mktime decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    d->registerTime = static_cast<long long>(std::mktime(&tm));
    return d->registerTime;
}

RechargeGiftDataLib::Ptr RechargeGiftDataLib::getCashDataById(int cashDataId, int idx) {
    Ptr last;
    walkFromOne([&](const Ptr& row) {
        // Overwrites on each match, so the highest matching id in the run wins.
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
        // Once two distinct ids are known the remaining rows are ignored: 7, 7, 9, 5 gives 7 and
        // 9.
        if (second) return;
        if (!first) first = row->rechargecount;
        else if (row->rechargecount != *first) second = row->rechargecount;
    });
    if (!second) logBadRechargeGift();
    // With only 7 in the table the result is 7 and 4; an empty table gives 2 and 4. Both cases are
    // logged.
    return {first.value_or(2), second.value_or(4)};
}

std::vector<MonthSignInLib::Ptr> MonthSignInLib::getDayListByMonth(int month) {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& r) {
        if (r->month == month) out.push_back(r);
    });
    return out;
}

int RechargeGiftDataLib::getScoreByCashId(int id) {
    // Takes the first match, whereas getCashDataById takes the last.
    if (auto row = findFromOne([id](const RechargeGiftDataLib& r) { return r.rechargecount == id; })) return row->score;
    logBadRechargeGift();
    return 0;
}

}  // namespace kh
