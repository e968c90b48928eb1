/*
 * Sends the shop's requests and turns the replies into stored state, toasts and calls on the shop
 * panel. A request leaves behind at most a flag or the mode at purchase, which a later state reply
 * reads. DealData drops failed replies first, then has RecordShopData store a state reply before
 * the panel opens or refreshes, so the panel finds the new slots.
 */
#include "app/services/ActivityLimitDiscountShopSystem.h"

#include "app/base/replies/FleetPorts.h"
#include "app/game/core/io/SocketSender.h"
#include "app/services/BagShopPorts.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr int kDiscountLastCode = 7;

void discountSend(int op, std::optional<int> slot = std::nullopt) {
    if (SocketSender::exists()) SocketSender::instance().DceLimitDiscountShop(op, slot);
}

}  // namespace

void ActivityLimitDiscountShopSystem::RequestOpenData() {
    openFlag.set();
    discountSend(State);
}

void ActivityLimitDiscountShopSystem::RequestRefreshData() { discountSend(State); }

void ActivityLimitDiscountShopSystem::RequestNewDayRefresh() {
    if (panelOpen) discountSend(State);
}

void ActivityLimitDiscountShopSystem::RequestBuyGift(int slot) {
    buyMode_ = mode;
    buySlot_ = slot;
    discountSend(Buy, slot);
}

void ActivityLimitDiscountShopSystem::RequestRefreshGift() { discountSend(Refresh); }

void ActivityLimitDiscountShopSystem::RequestQuitLucky() { discountSend(QuitLucky); }

void ActivityLimitDiscountShopSystem::RecordShopData(const msg::LimitDiscountShop& data) {
    if (buyMode_ == 1 && data.mode() == 2) reply::toast("activity_limit_discount_shop_19");
    mode = data.mode();
    endtime = data.endtime();
    todayrefreshtimes = data.todayrefreshtimes();
    // Every slot is rebuilt: a missing item id gives offer 0, and the bought mark is cleared
    // before buyed sets it again. Numbers in buyed count from 1, so 2 marks slots[1], while 0 or 4
    // is ignored.
    for (int i = 0; i < kSlots; ++i) slots[i] = Slot{i < data.itemids_size() ? data.itemids(i) : 0, false};
    for (int s : data.buyed())
        if (s >= 1 && s <= kSlots) slots[s - 1].bought = true;
    if (todayrefreshtimes >= kRedDotRefreshes)
        if (auto* p = BagShopPorts::find()) p->YYActivitySystem.LimitDiscountShopFlag(false);
}

void ActivityLimitDiscountShopSystem::DealData(const msg::DseLimitDiscountShop& pkg) {
    if (pkg.ret() != 0) {
        // Results 1 to 7 have a toast text of their own; 8 or -1, for example, is only logged.
        if (pkg.ret() >= 1 && pkg.ret() <= kDiscountLastCode) reply::toastCode("activity_limit_discount_shop_res_", pkg.ret());
        else platform::logInfo("limited discount shop: result " + std::to_string(pkg.ret()));
        return;
    }
    auto* p = BagShopPorts::find();
    switch (pkg.opcode()) {
        case State:
            // Every state reply is kept, also after a purchase or a refresh,
            // so the slots bought show as bought.
            RecordShopData(pkg.malldata());
            // Without the ports the data is still recorded, but openFlag is not taken and waits
            // for a later state reply.
            if (!p) break;
            if (openFlag.take()) p->ActivityLimitDiscountShopPanel.new_();
            else p->ActivityLimitDiscountShopPanel.refresh();
            break;
        case Buy:
            if (FleetPorts::exists()) fleetPorts().AtlasScreens.bagTenOpen(pkg.reward(), 0);
            break;
        case Refresh:
            if (p) p->ActivityLimitDiscountShopPanel.refreshAnimation();
            break;
        case QuitLucky:
            reply::toast("activity_limit_discount_shop_13");
            if (p) p->ActivityLimitDiscountShopPanel.refresh();
            break;
        default: break;
    }
}

}  // namespace kh
