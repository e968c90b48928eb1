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

#include "app/ports/Places.h"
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

// ---- the places the events open (ports/Places.h) ----

// The bag's pick-one pack: its choice screen for the pack item (its use reply
// closes it, PickOnePackChosen); answers false when the pack has no choices
// (the bag then uses it as it is).
struct PickOnePack {
    static constexpr const char* kPlace = "PickOnePack";
    using Answer = bool;
    int itemId = 0;
};
// The seven-day recharge's screen (its data is the events' own listener's).
struct LikeRecharge {
    static constexpr const char* kPlace = "LikeRecharge";
};
// The material exchange screen, opened from the home port (0) or a full
// assault task's jump (1).
struct MaterialExchange {
    static constexpr const char* kPlace = "MaterialExchange";
    long long from = 0;
    bool operator==(const MaterialExchange&) const = default;
};
// The rules screen of a page (a page without its own text shows the general rules).
struct EventRules {
    static constexpr const char* kPlace = "EventRules";
    long long page = 0;
    bool operator==(const EventRules&) const = default;
};
// The recharge exchange's screen (its points and times are the activities').
struct RechargeExchange {
    static constexpr const char* kPlace = "RechargeExchange";
};
// The screen where the player enters a friend's invitation code.
struct InvitationCode {
    static constexpr const char* kPlace = "InvitationCode";
};
// The pick-one pack's use went through: its open choice screen closes.
struct PickOnePackChosen {
    static constexpr const char* kPlace = "PickOnePackChosen";
};

// ---- the changes the events tell (events of the bus, EventManager) ----

// An event's dot in the activity catalogue changed: the military goods
// twins' (77, 98), the daily spend's (61), the limited discount shop's (102).
struct EventDotChanged {
    static constexpr const char* kName = "EventDotChanged";
    int entry = 0;
    bool on = false;
    bool operator==(const EventDotChanged&) const = default;
};
// The limit challenge has been marked as seen today; `serverTip` is the
// challenge's mark from the last active tips.
struct LimitChallengeSeen {
    static constexpr const char* kName = "LimitChallengeSeen";
    bool serverTip = false;
};
// Today's chapter marks of the annual doubles changed (a chapter was viewed).
struct AnnualDoubleMarked {
    static constexpr const char* kName = "AnnualDoubleMarked";
};
// The armament events' lists changed: the daily recharge's tasks or the
// armament exchange's goods (a data reply, a claim, an exchange).
struct ArmamentListsChanged {
    static constexpr const char* kName = "ArmamentListsChanged";
};
// The rewards missed while away changed (their list came, or one was recovered).
struct RecoveryListChanged {
    static constexpr const char* kName = "RecoveryListChanged";
};
// The recharge gift's screen was asked for from the activity bar; its data
// request follows, and the recharge points' screen gives way to it then.
struct RechargeGiftScreenAsked {
    static constexpr const char* kName = "RechargeGiftScreenAsked";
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

    // ---- the invitation code, from the player's profile ----
    // Whether the player may enter a code (level 10 on).
    virtual bool unlock() { return unbound("unlock", false); }
};

}  // namespace kh::ports
