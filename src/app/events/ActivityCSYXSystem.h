#pragma once
// The plane military goods event (activity 117): daily login rewards,
// discount gift packs bought with gems, an exchange of card items for goods,
// and the recharge rewards (item 1648) the event's recharging earns.

#include <map>
#include <optional>
#include <vector>

#include "app/tables/GiftTables.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityCSYXSystem : public Module<ActivityCSYXSystem> {
public:
    static constexpr int kSwitch = 117;
    static constexpr int kRechargeGift = 1648;
    static constexpr int kLastCode = 4;
    static constexpr int kRewardSource = 26;  // the reward windows' source number of this event
    enum Action { RechargeReward = 0, LoginReward = 1, BuyGift = 2, CardExchange = 3 };
    enum LoginState { Claimable = 1, Coming = 2, Claimed = 3 };

    struct LoginRow {
        int day = 0;
        std::vector<GiftItem> itemList;
        int state = Coming;
    };
    struct GiftRow {
        int id = 0, salegoods = 0, costdiamonds = 0, everytimes = 0, totaltimes = 0, viplevel = 0;
        std::string name;
        std::vector<GiftItem> itemList;
        std::optional<int> count;  // purchases left; none when the reply names none
    };
    struct CardRow {
        int id = 0, countlimit = 0, cost = 0;
        std::string name;
        GiftItem goods, price;
        int count = 0;  // exchanges left
    };

    void openActivity();
    void RequsetData();
    void RequestRechargeGift(int number);
    void RequestLoginAward(int day);
    void RequestBuyGift(int giftId);
    void RequestCardExchange(int exchangeId, int times);

    std::vector<LoginRow> sortLogin() const;
    bool canBuyGift() const;
    int getRechargeValue() const;
    // The recharge rewards the player may claim now: whole multiples of the
    // event's figure recharged, less those received.
    int claimableRecharge() const;

    void DealData(const msg::DsePlaneMilitaryGoodsData& pkg);
    void DealOpt(const msg::DsePlaneMilitaryGoodsAction& pkg);

    bool openPanel = false;
    std::optional<std::map<int, LoginRow>> loginList;
    std::optional<std::map<int, GiftRow>> giftList;
    std::optional<std::map<int, CardRow>> cardList;
    std::optional<int> rechargetotal, rechargegiftnum, canGetGift;
    bool checkedCurrLoginFlag = false;
    bool checkedActiveTipsRechargeFlag = false;
    bool checkedActiveTipsReceiveFlag = false;
};

}  // namespace kh
