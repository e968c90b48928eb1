#pragma once
// The limited discount shop: three discounted offers that can be bought
// once each and refreshed. The state is the shop's mode, its end time, the
// refreshes made today and the three slots; only successful replies change it.

#include <array>

#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityLimitDiscountShopSystem : public Module<ActivityLimitDiscountShopSystem> {
public:
    static constexpr int kSlots = 3;
    static constexpr int kRedDotRefreshes = 10;
    enum Op { State = 1, Buy = 2, Refresh = 3, QuitLucky = 4 };

    void RequestOpenData();
    void RequestRefreshData();
    // At the day change while the shop is open.
    void RequestNewDayRefresh();
    // Buys the offer of slot 1 to 3; the shop's mode at that moment is remembered.
    void RequestBuyGift(int slot);
    void RequestRefreshGift();
    void RequestQuitLucky();

    void DealData(const msg::DseLimitDiscountShop& pkg);
    void RecordShopData(const msg::LimitDiscountShop& data);

    struct Slot {
        int offer = 0;  // 0: no offer
        bool bought = false;
    };
    int mode = 0, endtime = 0, todayrefreshtimes = 0;
    std::array<Slot, kSlots> slots{};
    reply::OneShot openFlag;
    bool panelOpen = false;  // the shop screen is shown (the screen sets it)

private:
    int buyMode_ = 0, buySlot_ = 0;
};

}  // namespace kh
