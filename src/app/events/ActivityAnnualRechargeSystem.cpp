/*
 * Tracks the state of each login gift and recharge pack over the five event days. A successful
 * reply rebuilds the whole state table from the pack table, the server's day records and today's
 * index, and only then is the screen opened or refreshed. Within a day, key 0 stands for the login
 * gift and other keys are recharge ids. The row list and the red-dot check read this table and do
 * not alter it.
 */
#include "app/events/ActivityAnnualRechargeSystem.h"

#include <cstdlib>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ShopTables.h"
#include "platform/Log.h"

namespace kh {

namespace {

// "rid|gid" (or the list form of it): the recharge id and, when present, the gift id.
std::optional<std::pair<int, std::optional<int>>> annualPackPair(const ConfigField& field) {
    // Both forms end up as a list of parts. "12|34" yields recharge id 12 with gift 34, while "12"
    // and "12|" yield 12 without a gift. An empty field or a recharge id of 0 yields nothing;
    // parts after the second are ignored.
    std::vector<std::string> parts;
    if (const auto* list = std::get_if<ConfigList>(&field)) {
        parts = *list;
    } else {
        const auto& text = std::get<std::string>(field);
        std::size_t from = 0;
        for (;;) {
            const auto bar = text.find('|', from);
            parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }
    auto whole = [&parts](std::size_t i) -> std::optional<int> {
        if (i >= parts.size() || parts[i].empty()) return std::nullopt;
        return std::atoi(parts[i].c_str());
    };
    const auto cash = whole(0);
    if (!cash || *cash == 0) return std::nullopt;
    return std::make_pair(*cash, whole(1));
}

const std::string& annualRemark(const RechargeLoginDataLib& row, int n) {
    switch (n) {
        case 1: return row.remark1;
        case 2: return row.remark2;
        case 3: return row.remark3;
        case 4: return row.remark4;
        case 5: return row.remark5;
        default: return row.remark6;
    }
}

}  // namespace

std::vector<std::pair<int, std::optional<int>>> ActivityAnnualRechargeSystem::packsOfDay(int day) {
    std::vector<std::pair<int, std::optional<int>>> out;
    const auto row = RechargeLoginDataLib::getDataById(day);
    if (!row) return out;
    for (const ConfigField* f : {&row->RechargeGift1, &row->RechargeGift2, &row->RechargeGift3, &row->RechargeGift4,
                                 &row->RechargeGift5}) {
        const auto pair = annualPackPair(*f);
        // The first field without a recharge id ends the list: with fields 1, 2 and 4 filled, only
        // the first two packs are returned.
        if (!pair) break;
        out.push_back(*pair);
    }
    return out;
}

void ActivityAnnualRechargeSystem::RequestOpenPanel() {
    ifOpenPanel = true;
    RequestData();
}

void ActivityAnnualRechargeSystem::RequestData() {
    if (auto* s = rechargekit::sender()) s->RequestAnnualRechargeData(0);
}

void ActivityAnnualRechargeSystem::RequestGetReward(int day, int key, std::optional<bool> makeUp) {
    if (auto* s = rechargekit::sender()) s->RequestAnnualRechargeData(1, day, key, makeUp);
}

// A closed screen needs no update. For an open one the flag is set before the request, so it is
// already in place when the reply triggers the refresh.
void ActivityAnnualRechargeSystem::RequestNewDayRefresh() {
    if (!ActivityAnnualRechargePanel::checkIfOpen()) return;
    ActivityAnnualRechargePanel::ifSwitchToToday = true;
    RequestData();
}

int ActivityAnnualRechargeSystem::GetNowDayIndex() const {
    const auto rec = rechargekit::record(kId);
    // Without its switch the event has no days: an index past the last closes the screen.
    if (!rec) return kDays + 1;
    // Counts calendar days, not spans of 24 hours. The start day gives 1, and before the start the
    // result is 0 or less.
    return static_cast<int>(rechargekit::localDay(rechargekit::now()) - rechargekit::localDay(rec->startTime)) + 1;
}

// Looks up with find, since operator[] would insert missing keys and cannot be used on a const
// map.
int ActivityAnnualRechargeSystem::stateOf(int day, int key) const {
    if (!rechargeData || day < 1 || day > kDays) return 0;
    const auto& m = (*rechargeData)[static_cast<std::size_t>(day)];
    const auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

bool ActivityAnnualRechargeSystem::GetIfShowRedPotByIndex(int day) const {
    if (!rechargeData || day < 1 || day > kDays) return false;
    for (const auto& [key, state] : (*rechargeData)[static_cast<std::size_t>(day)])
        if (state == Claimable || state == MakeUp) return true;
    return false;
}

// Seeds all days from the table, then overlays the records. With today = 3, a day 1 record with
// the login gift taken and pack 12 bought but not claimed gives Claimed for the gift, Claimable
// for 12 and Lapsed for the other packs. If day 2 has no record, its gift becomes MakeUp and its
// packs Lapsed.
void ActivityAnnualRechargeSystem::RecordRechargeData(const msg::DseRechargeLoginOp& pkg, int today) {
    std::array<std::map<int, int>, kDays + 1> days;
    for (int d = 1; d <= kDays; ++d) {
        auto& m = days[static_cast<std::size_t>(d)];
        m[0] = Claimable;
        for (const auto& [cash, gift] : packsOfDay(d)) m[cash] = ToBuy;
    }
    // Touches only packs still to be bought, so one that was paid for but not collected stays
    // claimable after its day.
    auto lapse = [](std::map<int, int>& m) {
        for (auto& [key, state] : m)
            if (state == ToBuy) state = Lapsed;
    };
    for (const auto& rec : pkg.day_list()) {
        const int d = rec.day();
        if (d <= 0 || d > kDays || d > today) continue;
        auto& m = days[static_cast<std::size_t>(d)];
        m[0] = rec.got_login_reward() ? Claimed : (d < today ? MakeUp : Claimable);
        // Bought ids are written before rewarded ones, so a pack found in both lists ends as
        // Claimed.
        for (int id : rec.buy_list()) m[id] = Claimable;
        for (int id : rec.reward_list()) m[id] = Claimed;
        if (d < today) lapse(m);
    }
    // Past days the server sent no record of: the login gift is a make-up, the packs lapsed.
    for (int d = 1; d < today && d <= kDays; ++d) {
        auto& m = days[static_cast<std::size_t>(d)];
        // A record for a past day has set its login gift to Claimed or MakeUp, so a gift still
        // Claimable here shows that the day had no record.
        if (m[0] != Claimable) continue;
        m[0] = MakeUp;
        lapse(m);
    }
    rechargeData = std::move(days);
}

std::vector<ActivityAnnualRechargeSystem::Row> ActivityAnnualRechargeSystem::getListById(int day) const {
    std::vector<Row> out;
    const auto row = RechargeLoginDataLib::getDataById(day);
    if (!row) return out;
    Row login;
    login.top = true;
    login.giftId = row->LoginGift;
    login.itemList = GiftDataLib::getItemListByGiftId(row->LoginGift);
    login.des = row->remark1;
    login.state = stateOf(day, 0);
    out.push_back(std::move(login));
    int n = 1;
    for (const auto& [cash, gift] : packsOfDay(day)) {
        // The counter advances before packs without a gift are skipped, which keeps remarks tied
        // to pack positions. If the first pack has no gift, the second still gets remark3.
        ++n;
        if (!gift) continue;
        Row r;
        r.cashId = cash;
        r.giftId = *gift;
        r.itemList = GiftDataLib::getItemListByGiftId(*gift);
        r.des = annualRemark(*row, n);
        r.state = stateOf(day, cash);
        out.push_back(std::move(r));
    }
    return out;
}

void ActivityAnnualRechargeSystem::DealData(const msg::DseRechargeLoginOp& pkg) {
    if (pkg.res() != 0) {
        if (pkg.res() >= 1 && pkg.res() <= 7)
            reply::toastCode("panel_activity_annual_recharge_res_", pkg.res());
        else
            platform::logWarning("five-day recharge: result " + std::to_string(pkg.res()));
        return;
    }
    // The states must be rebuilt before the switch, because the screens opened or refreshed there
    // read them.
    RecordRechargeData(pkg, GetNowDayIndex());
    switch (pkg.op_type()) {
        case 0:
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityAnnualRechargePanel::new_();
            } else {
                ActivityAnnualRechargePanel::refreshPanel(true);
            }
            break;
        case 1:
            ActivityAnnualRechargePanel::refreshPanel(true);
            ActivityAnnualRechargePanel::showItemList();
            break;
        default: break;
    }
}

}  // namespace kh
