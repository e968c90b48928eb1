/*
 * Runs the discount shop's requests and replies. Info replies record the whole shop, while buy and
 * re-roll replies only start showing an outcome, after which the screen asks for the state again.
 * openFlag tells an info reply that answers an opening from a plain refresh, and preOptType marks
 * the outcome in between.
 */
#include "app/events/ActivityLimitDiscountShopSystem.h"

#include "app/events/screens/ShopEventScreens.h"
#include "app/events/EventRewards.h"
#include "app/ports/events/EventDotChanged.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr int kDiscountLastCode = 7;

void discountSend(int op, std::optional<int> slot = std::nullopt) {
    if (auto* s = SocketSender::find()) s->DceLimitDiscountShop(op, slot);
}

}  // namespace

void ActivityLimitDiscountShopSystem::RequestOpenData() {
    openFlag.set();
    discountSend(State);
}

void ActivityLimitDiscountShopSystem::RequestRefreshData() { discountSend(State); }

void ActivityLimitDiscountShopSystem::RequestNewDayRefresh() {
    if (ActivityLimitDiscountShopPanel::checkIfOpen()) discountSend(State);
}

void ActivityLimitDiscountShopSystem::RequestBuyGift(int slot) {
    // The mode is saved before sending because a later info reply overwrites it; DealData compares
    // the saved value with the new one.
    preBuyType = mode;
    buyIndex = slot;
    discountSend(Buy, slot);
}

void ActivityLimitDiscountShopSystem::RequestRefreshGift() { discountSend(Refresh); }

void ActivityLimitDiscountShopSystem::RequestQuitLucky() { discountSend(QuitLucky); }

void ActivityLimitDiscountShopSystem::RecordShopData(const msg::LimitDiscountShop& data) {
    mode = data.mode();
    endtime = data.endtime();
    todayrefreshtimes = data.todayrefreshtimes();
    hasData = true;
    // Every slot is rewritten with its bought mark cleared, so the marks below must come after.
    // With the two ids 7 and 9 the slots become 7, 9 and 0.
    for (int i = 0; i < kSlots; ++i) slots[i] = Slot{i < data.itemids_size() ? data.itemids(i) : 0, false};
    // Bought slots are numbered from 1, so 2 marks slots[1]; numbers outside 1 to 3 are skipped
    // rather than written past the array.
    for (int s : data.buyed())
        if (s >= 1 && s <= kSlots) slots[s - 1].bought = true;
    // From the tenth re-roll of the day the event's dot is switched off; a lower count sends no
    // event.
    if (todayrefreshtimes >= kRedDotRefreshes)
        dispatchGameEvent(ports::EventDotChanged{kSwitch, false});
}

void ActivityLimitDiscountShopSystem::DealData(const msg::DseLimitDiscountShop& pkg) {
    if (pkg.ret() != 0) {
        if (pkg.ret() >= 1 && pkg.ret() <= kDiscountLastCode) reply::toastCode("activity_limit_discount_shop_res_", pkg.ret());
        else platform::logInfo("limited discount shop: result " + std::to_string(pkg.ret()));
        return;
    }
    switch (pkg.opcode()) {
        case State:
            // Mode 1 at the buy request and 2 in this reply brings the toast; before the first buy
            // request preBuyType is empty and nothing shows.
            if (preBuyType == 1 && pkg.malldata().mode() == 2) reply::toast("activity_limit_discount_shop_19");
            RecordShopData(pkg.malldata());
            if (openFlag.take()) {
                ActivityLimitDiscountShopPanel::new_();
            } else {
                // After a buy or a re-roll the screen asks for this state once
                // it has shown the outcome: the outcome is over, and every
                // later reply (the day change's too) redraws the shop.
                preOptType.reset();
                ActivityLimitDiscountShopPanel::refreshPanel();
            }
            break;
        case Buy:
            preOptType = Buy;
            eventrewards::showDrops(pkg.reward(), kRewardSource);
            ActivityLimitDiscountShopPanel::outcomeShown();
            break;
        case Refresh:
            preOptType = Refresh;
            ActivityLimitDiscountShopPanel::startAction();
            break;
        case QuitLucky:
            reply::toast("activity_limit_discount_shop_13");
            ActivityLimitDiscountShopPanel::refreshPanel();
            break;
        default: break;
    }
}

}  // namespace kh
