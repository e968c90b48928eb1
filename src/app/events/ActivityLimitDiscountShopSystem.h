#pragma once
// The limited discount shop (activity 102): three discounted offers that can
// be bought once each and re-rolled, and a lucky mode the player may leave.
// The state is the shop's mode, its end time, the re-rolls made today and the
// three slots; only successful info replies change it.

#include <array>
#include <optional>

#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityLimitDiscountShopSystem : public Module<ActivityLimitDiscountShopSystem> {
public:
    static constexpr int kSwitch = 102;
    static constexpr int kRewardSource = 21;  // the reward window's source number of a buy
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
    bool hasData = false;
    reply::OneShot openFlag;
    std::optional<int> buyIndex, preBuyType;
    // 2 or 3 while the outcome of a buy or a re-roll is shown: the info reply
    // the outcome asks for clears it.
    std::optional<int> preOptType;
};

}  // namespace kh
