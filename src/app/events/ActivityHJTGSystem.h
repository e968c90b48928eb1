#pragma once
// The navy supply (entry 114): each listed recharge pack earns a supply award
// per recharge, received on the event screen, and the recharges earn score
// that buys items in the event shop within per-item limits. The controller
// keeps the counts per pack and shop item, decides which buttons are live
// and lights the catalogue dot at the first login of each server day
// ("HJTG_DAYTIME_RECORD").

#include <map>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityHJTGSystem : public Module<ActivityHJTGSystem> {
public:
    static constexpr int kEntry = 114;
    static constexpr const char* KEY_DAY_TIME = "HJTG_DAYTIME_RECORD";

    struct PackStatus {
        int id = 0, times = 0, rechargetimes = 0;
    };
    struct ShopStatus {
        int id = 0, times = 0;
    };

    // The catalogue entry's tap: clears the day's dot and asks for the data.
    void openFromCatalogue();
    void OpenPanelFunc();
    void closePanel();
    void screenClosed() { OpenPanel = false; }
    // The reply, as the handler passes it on (frame, store, then per opcode).
    void onReply(const msg::DseNavySupply& pkg);
    void SetPkgData(const msg::DseNavySupply& pkg);
    void receiveAward(int id);
    void buyItem(int id);
    void RequestNewDayRefresh();
    void recordLoginTime();
    int enterLevel() const { return 0; }
    bool canReceive(int id) const;
    bool reachMax(int id) const;
    bool canBuyById(int id) const;
    int leftBuyTimes(int id) const;
    bool canBuy() const;
    // The day's first-login mark the catalogue's dot reads.
    bool dayFirstLogin() const { return dayFirstLogin_; }
    void setDayFirstLogin(bool v) { dayFirstLogin_ = v; }

    bool OpenPanel = false;
    bool OpenShopPanel = false;
    int score = 0;
    int recharge = 0;
    std::map<int, PackStatus> itemStatus;
    std::map<int, ShopStatus> shopStatus;
    std::vector<msg::DropData> dropList;

private:
    bool dayFirstLogin_ = false;
    void rebuildPacks(const msg::DseNavySupply& pkg);
    void rebuildShop(const msg::DseNavySupply& pkg);
};

}  // namespace kh
