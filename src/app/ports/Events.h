#pragma once
// The operations of the limited-time events, draws and minigames that other
// features and the layers below call. The events implement it
// (`EventsContract`) and bind it where their modules are added; until then
// each call does its least behaviour below (see platform/Contract.h).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Contract.h"

namespace kh::msg {
class DseActivityData;
class DseAlloyActivityOpt;
class DseGuildDonateRewardOp;
class DseValentineDataRequest;
class DseGuildPackOp;
class DseRankList;
class DseDailyConsume;
class DseSevenDaysExchangeData;
class RankPlayer;
class DseSaluteData;
class BonusFlyList;
class DseHeroPaeanData;
class DseSeizeBeachData;
class DseCaptainExchange;
class DseStageTowerAcityData;
class DseStageTowerAcityHandle;
class DseSeiKoExchangeDataSync;
class DseActivity;
class DseHolidayPackOp;
class DseLogOffRecoveryOp;
class DseTuanGouInfo;
class DseArmamentExchange;
class DseArmamentDailyRecharge;
class RechargeSevenDayData;
class DseRechargeBackGiftData;
class DseRechargeBackGift;
class DseRechargeGiftInfo;
class DseRechargeLoginOp;
}

namespace kh::ports {

// The armament pages of the general activity window: a daily recharge task
// (status 0 running, 1 claimable, 2 claimed) and an armament exchange good
// (`valid` exchanges left today), each with the request its button sends.
// Each names the gift it gives; a good, its price in armament tickets.
struct ArmamentTaskView {
    int id = 0, progress = 0, status = 0, recharge = 0;
    std::function<void()> claim = nullptr;
    int gift = 0;
};
struct ArmamentGoodView {
    int id = 0, valid = 0;
    std::string name;
    std::function<void()> exchange = nullptr;
    int gift = 0, price = 0;
};
// A reward missed while away, a row of the general activity window's
// recovery page: its name, what it gives, its two costs and its state
// (0 waiting, 1 recovered for gold and open to the gems' recovery, 2 done),
// and its recovery (opt 1 for gold, 2 for gems).
struct RecoveryView {
    struct Reward {
        int type = 0, item = 0, count = 0;
    };
    int id = 0, state = 0, costCoin = 0, costCash = 0;
    std::string name;
    std::vector<Reward> rewards;
    std::function<void(int opt)> recover = nullptr;
};

struct Events : Contract<Events> {
    static constexpr const char* kContractName = "Events";

    // ---- what the activity hub asks of the event screens it opens ----
    // Whether the cursor gift is on.
    virtual bool cursorGiftIfOpen() { return unbound("cursorGiftIfOpen", false); }

    // ---- what the activity catalogue's red dots ask of the events ----
    // Whether this run's login was the first of the server day (the navy supply notes it).
    virtual bool dayFirstLogin() { return unbound("dayFirstLogin", false); }

    // ---- the general activity window's armament pages ----
    // The armament exchange page: whether it is on, its goods.
    virtual bool armamentExchangeEnabled() { return unbound("armamentExchangeEnabled", false); }
    virtual std::vector<ArmamentGoodView> exchangeList() {
        return unbound<std::vector<ArmamentGoodView>>("exchangeList", {});
    }
    // The daily recharge page: whether it is on, its tasks.
    virtual bool dailyRechargeEnabled() { return unbound("dailyRechargeEnabled", false); }
    virtual std::vector<ArmamentTaskView> tasks() { return unbound<std::vector<ArmamentTaskView>>("tasks", {}); }
    // The recovery page: the rewards missed while away that this player may recover.
    virtual std::vector<RecoveryView> recoveryList() { return unbound<std::vector<RecoveryView>>("recoveryList", {}); }

    // ---- replies other features hand over, and their screens ----
    // The recharge gift: the points held and the times a points-exchange row
    // was exchanged, from the last gift data (the points screen shows them).
    virtual int points() { return unbound("points", 0); }
    virtual int exchanged(int id) { return unbound("exchanged", 0, id); }
    // The draw discounts of the last march state (0: none), read by the shop's march draw.
    virtual int onediscount() { return unbound("onediscount", 0); }
    virtual int tendiscount() { return unbound("tendiscount", 0); }

    // ---- what the activity models and red dots ask of the events ----
    // Whether the player holds a super-supply pack (the countdown then runs to the end).
    virtual bool holdsPack() { return unbound("holdsPack", false); }
    virtual bool ifFirstChapterRedPot() { return unbound("ifFirstChapterRedPot", false); }
    virtual bool ifSecondChapterRedPot() { return unbound("ifSecondChapterRedPot", false); }
    // The double rewards of the pirate, transport-line and oil-field
    // modes, and of the arena (the combat-mode hub's corner ribbons).
    virtual bool GetIfAnnualDoubleOpen() { return unbound("GetIfAnnualDoubleOpen", false); }
    virtual bool GetIfAnnualDoubleOneOpen() { return unbound("GetIfAnnualDoubleOneOpen", false); }
    // The reward double's banner on the campaign map: whether the player is
    // below its level, and its small title image.
    virtual bool rewardDoubleIsLimitLv() { return unbound("rewardDoubleIsLimitLv", true); }
    virtual std::string rewardDoubleSmallTitle() { return unbound<std::string>("rewardDoubleSmallTitle", {}); }
    // The seven-day recharge state of a registration day (its entry of
    // `everydaystate`); none before the data came or beyond the list.
    virtual std::optional<int> likeRechargeDayState(int day) {
        return unbound<std::optional<int>>("likeRechargeDayState", std::nullopt, day);
    }
    virtual bool checkedCurrLoginFlag() { return unbound("checkedCurrLoginFlag", false); }

    // ---- the bag's pick-one pack's choice screen (the place PickOnePack) ----
    virtual bool pickOnePackIsOpen() { return unbound("pickOnePackIsOpen", false); }
    virtual int pickOnePackItemId() { return unbound("pickOnePackItemId", 0); }

    // ---- the gift, exchange and recharge events the activity replies feed ----
    // The recharge gift screen (the events' listener keeps the data a claim
    // brings): whether it is open.
    virtual bool rechargeGiftIsOpen() { return unbound("rechargeGiftIsOpen", false); }
};

}  // namespace kh::ports
