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
// (`valid` exchanges left today).
struct ArmamentTaskView {
    int id = 0, progress = 0, status = 0, recharge = 0;
};
struct ArmamentGoodView {
    int id = 0, valid = 0;
    std::string name;
};
// A reward missed while away, a row of the general activity window's
// recovery page: its name, what it gives, its two costs and its state
// (0 waiting, 1 recovered for gold and open to the gems' recovery, 2 done).
struct RecoveryView {
    struct Reward {
        int type = 0, item = 0, count = 0;
    };
    int id = 0, state = 0, costCoin = 0, costCash = 0;
    std::string name;
    std::vector<Reward> rewards;
};

// ---- the places the events open (ports/Places.h) ----

// The seven-day recharge's screen (its data is the events' own listener's).
struct LikeRecharge {
    static constexpr const char* kPlace = "LikeRecharge";
};

struct Events : Contract<Events> {
    static constexpr const char* kContractName = "Events";

    // ---- what the activity hub asks of the event screens it opens ----
    // The retrieval's data, asked for by the hub.
    virtual void requestNormalData() { unbound("requestNormalData"); }
    // Whether the captain exchange's screen is open (the day change asks).
    virtual bool captainExchangeIsOpen() {
        unbound("captainExchangeIsOpen");
        return false;
    }
    // Whether the cursor gift is on.
    virtual bool cursorGiftIfOpen() {
        unbound("cursorGiftIfOpen");
        return false;
    }

    // ---- what the login burst hands the events ----
    // The navy supply notes the first login of the server day (its dot then lights).
    virtual void recordLoginTime() { unbound("recordLoginTime"); }
    virtual bool dayFirstLogin() {
        unbound("dayFirstLogin");
        return false;
    }
    // The limit challenge's mark from the active tips.
    virtual void setSocketRedTip(bool /*on*/) { unbound("setSocketRedTip"); }

    // ---- the day change: each event's new-day refresh, the screens it asks
    // about and the requests it sends again ----
    virtual void annualRechargeNewDay() { unbound("annualRechargeNewDay"); }
    virtual void centennialNavyNewDay() { unbound("centennialNavyNewDay"); }
    virtual void guildFlowersNewDay() { unbound("guildFlowersNewDay"); }
    virtual void blackMarketNewDay() { unbound("blackMarketNewDay"); }
    virtual void limitDiscountShopNewDay() { unbound("limitDiscountShopNewDay"); }
    virtual void nxwsNewDay() { unbound("nxwsNewDay"); }
    virtual void xmasGiftNewDay() { unbound("xmasGiftNewDay"); }
    virtual void marchGachaNewDay() { unbound("marchGachaNewDay"); }
    // Whether the coastal storm's, the thunder bombing's and the anniversary
    // review's screens are open.
    virtual bool stormIsOpen() {
        unbound("stormIsOpen");
        return false;
    }
    virtual bool thunderIsOpen() {
        unbound("thunderIsOpen");
        return false;
    }
    virtual bool reviewIsOpen() {
        unbound("reviewIsOpen");
        return false;
    }
    // The thunder bombing's, the armament exchange's and the daily recharge's data requests.
    virtual void requestThunderInfo() { unbound("requestThunderInfo"); }
    virtual void requestArmamentExchangeInfo() { unbound("requestArmamentExchangeInfo"); }
    virtual void requestDailyRechargeInfo() { unbound("requestDailyRechargeInfo"); }

    // ---- the general activity window's armament pages ----
    // The armament exchange page: whether it is on, its goods, an exchange.
    virtual bool armamentExchangeEnabled() {
        unbound("armamentExchangeEnabled");
        return false;
    }
    virtual std::vector<ArmamentGoodView> exchangeList() {
        unbound("exchangeList");
        return {};
    }
    virtual void requestGetItem(int /*id*/) { unbound("requestGetItem"); }
    // The daily recharge page: whether it is on, its tasks, a claim.
    virtual bool dailyRechargeEnabled() {
        unbound("dailyRechargeEnabled");
        return false;
    }
    virtual std::vector<ArmamentTaskView> tasks() {
        unbound("tasks");
        return {};
    }
    virtual void requestChanllengeAward(int /*id*/) { unbound("requestChanllengeAward"); }
    // The recovery page: the rewards missed while away that this player may
    // recover, and a recovery (opt 1 for gold, 2 for gems) of one of them.
    virtual std::vector<RecoveryView> recoveryList() {
        unbound("recoveryList");
        return {};
    }
    virtual void requestRetrieve(int /*opt*/, int /*id*/) { unbound("requestRetrieve"); }

    // ---- replies other features hand over, and their screens ----
    // The lucky-bag shop (activity 56): a purchase's result and the shop data.
    virtual void luckyBagWindWords(int /*res*/) { unbound("luckyBagWindWords"); }
    virtual void RefreshPanel() { unbound("RefreshPanel"); }
    // The recharge gift: asked for by its request (the reply then opens it);
    // the points held and the times a points-exchange row was exchanged,
    // from the last gift data (the points screen shows them).
    virtual void askRechargeGift(long long /*on*/) { unbound("askRechargeGift"); }
    virtual int points() {
        unbound("points");
        return 0;
    }
    virtual int exchanged(int /*id*/) {
        unbound("exchanged");
        return 0;
    }
    // The exchange screen, opened from a mode (0: the bar, 1: the arena).
    virtual void openNewDuiHuan(long long /*from*/) { unbound("openNewDuiHuan"); }
    // A material exchange went through: the open exchange screen redraws.
    virtual void refreshNewDuiHuan() { unbound("refreshNewDuiHuan"); }
    // The description screen of a page.
    virtual void openDesc(long long /*page*/) { unbound("openDesc"); }
    // The draw discounts of the last march state (0: none), read by the shop's march draw.
    virtual int onediscount() {
        unbound("onediscount");
        return 0;
    }
    virtual int tendiscount() {
        unbound("tendiscount");
        return 0;
    }
    // The daily spend: its silent data request, and every reply (the
    // handler has hidden the frame).
    virtual void JustForData() { unbound("JustForData"); }

    // ---- what the activity models and red dots ask of the events ----
    // Whether the player holds a super-supply pack (the countdown then runs to the end).
    virtual bool holdsPack() {
        unbound("holdsPack");
        return false;
    }
    virtual bool ifFirstChapterRedPot() {
        unbound("ifFirstChapterRedPot");
        return false;
    }
    virtual bool ifSecondChapterRedPot() {
        unbound("ifSecondChapterRedPot");
        return false;
    }
    // The double rewards of the pirate, transport-line and oil-field
    // modes, and of the arena (the combat-mode hub's corner ribbons).
    virtual bool GetIfAnnualDoubleOpen() {
        unbound("GetIfAnnualDoubleOpen");
        return false;
    }
    virtual bool GetIfAnnualDoubleOneOpen() {
        unbound("GetIfAnnualDoubleOneOpen");
        return false;
    }
    // The reward double's shortcut to the elite campaign, taken once by
    // the campaign map when it is built: true when it is to go on there.
    virtual bool goToSpecial() {
        unbound("goToSpecial");
        return false;
    }
    // The reward double's banner on the campaign map: whether the player is
    // below its level, and its small title image.
    virtual bool rewardDoubleIsLimitLv() {
        unbound("rewardDoubleIsLimitLv");
        return true;
    }
    virtual std::string rewardDoubleSmallTitle() {
        unbound("rewardDoubleSmallTitle");
        return {};
    }
    // The seven-day recharge state of a registration day (its entry of
    // `everydaystate`); none before the data came or beyond the list.
    virtual std::optional<int> likeRechargeDayState(int /*day*/) {
        unbound("likeRechargeDayState");
        return std::nullopt;
    }
    // The tips' plane recharge-goods and military-goods marks.
    virtual void checkedActiveTips(bool /*recharge*/, bool /*receive*/) { unbound("checkedActiveTips"); }
    virtual bool checkedCurrLoginFlag() {
        unbound("checkedCurrLoginFlag");
        return false;
    }

    // ---- the bag's pick-one pack: its choice screen, which the bag opens
    // for a pack with choices and its use reply closes ----
    // Opens the choice screen of the pack item; false when the pack has no
    // choices (the bag then uses it as it is).
    virtual bool openPickOnePack(int /*itemId*/) {
        unbound("openPickOnePack");
        return false;
    }
    virtual void closePickOnePack() { unbound("closePickOnePack"); }
    virtual bool pickOnePackIsOpen() {
        unbound("pickOnePackIsOpen");
        return false;
    }
    virtual int pickOnePackItemId() {
        unbound("pickOnePackItemId");
        return 0;
    }

    // ---- the gift, exchange and recharge events the activity replies feed ----
    // The recharge exchange screen: opened, or redrawn after an exchange.
    virtual void openRechargeExchange() { unbound("openRechargeExchange"); }
    virtual void refreshRechargeExchange(bool /*ok*/) { unbound("refreshRechargeExchange"); }
    // The recharge gift screen (the events' listener keeps the data a claim
    // brings): whether a claim asked for it (taken), whether it is open, its
    // redraw and the page it shows.
    virtual bool rechargeGiftTakeAsked() {
        unbound("rechargeGiftTakeAsked");
        return false;
    }
    virtual bool rechargeGiftIsOpen() {
        unbound("rechargeGiftIsOpen");
        return false;
    }
    virtual void refreshRechargeGift() { unbound("refreshRechargeGift"); }
    virtual void setRechargeGiftPage(int /*page*/) { unbound("setRechargeGiftPage"); }

    // ---- the invitation code, from the player's profile ----
    virtual void openInvitationCode() { unbound("openInvitationCode"); }
    // Whether the player may enter a code (level 10 on).
    virtual bool unlock() {
        unbound("unlock");
        return false;
    }
};

}  // namespace kh::ports
