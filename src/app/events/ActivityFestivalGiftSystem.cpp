/*
 * Shows one page of gift packs and tracks each pack's state by its recharge id. Each good reply
 * rebuilds stateTable from the page's table rows and the reply's two id lists, then opens or
 * refreshes the panel. The page is read from the switch record at that moment, so a changed
 * parameter takes effect with the next reply.
 */
#include "app/events/ActivityFestivalGiftSystem.h"

#include <cstdlib>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventRewards.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ShopPackTables.h"

namespace kh {

void ActivityFestivalGiftSystem::OpenPanel() {
    ifOpenPanel = true;
    if (auto* s = rechargekit::sender()) s->RequestFestivalGift(0, 0);
}

void ActivityFestivalGiftSystem::RequestChoose(int cashId) {
    if (auto* s = rechargekit::sender()) s->RequestFestivalGift(1, cashId);
}

int ActivityFestivalGiftSystem::page() {
    const auto rec = rechargekit::record(kId);
    std::string p = rec ? rec->para : std::string();
    // Line breaks are removed before parsing, so a parameter split over lines reads as one number:
    // "1", a break and "2" give 12. With no record the text is empty and atoi returns 0.
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    return std::atoi(p.c_str());
}

std::optional<int> ActivityFestivalGiftSystem::stateOf(int cashId) const {
    const auto it = stateTable.find(cashId);
    if (it == stateTable.end()) return std::nullopt;
    return it->second;
}

void ActivityFestivalGiftSystem::DealData(const msg::DseHolidayPackOp& pkg) {
    if (pkg.res() != 0) {
        if (pkg.res() >= 1 && pkg.res() <= 4) reply::toastCode("panel_activity_festival_gift_result_", pkg.res());
        return;
    }
    copyPkg = pkg;
    stateTable.clear();
    const int shown = page();
    for (const auto& row : HolidayPackDataLib::getDataByPageId(shown)) stateTable[row->cashid] = NotBought;
    // Ids of other pages are not this page's packs.
    for (int id : pkg.buy_list())
        if (stateTable.contains(id)) stateTable[id] = Bought;
    // Runs after the bought ids on purpose: a pack on both lists must end as Claimed.
    for (int id : pkg.reward_list())
        if (stateTable.contains(id)) stateTable[id] = Claimed;

    if (pkg.op_type() == 0) {
        if (ifOpenPanel) {
            ifOpenPanel = false;
            ActivityFestivalGiftPanel::open();
        } else {
            ActivityFestivalGiftPanel::refresh();
        }
        return;
    }
    if (pkg.op_type() == 1) {
        HolidayPackDataLib::Ptr claimed;
        // Several rows of the page may share a recharge id; the one with the highest row id wins,
        // so rows 3 and 7 give the gift of row 7.
        for (const auto& row : HolidayPackDataLib::getDataByPageId(shown))
            if (row->cashid == pkg.type() && (!claimed || row->id > claimed->id)) claimed = row;
        if (claimed) eventrewards::showDrops(rechargekit::giftDrops(claimed->giftId, 4), 10);
        ActivityFestivalGiftPanel::refresh();
    }
}

}  // namespace kh
