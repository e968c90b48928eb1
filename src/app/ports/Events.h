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

struct Events : Contract<Events> {
    static constexpr const char* kContractName = "Events";

    // ---- the screens the activity hub opens or refreshes from its replies ----
    // The retrieval's data, asked for by the hub.
    virtual void requestNormalData() { unbound("requestNormalData"); }
    // The captain exchange's screen, and whether it is open (the day change asks).
    virtual void openCaptainExchange() { unbound("openCaptainExchange"); }
    virtual bool captainExchangeIsOpen() {
        unbound("captainExchangeIsOpen");
        return false;
    }
    // The alloy activity's screen.
    virtual void openAlloyActivity(const msg::DseAlloyActivityOpt& /*pkg*/) { unbound("openAlloyActivity"); }
    virtual void refreshAlloyActivity(const msg::DseAlloyActivityOpt& /*pkg*/) { unbound("refreshAlloyActivity"); }
    // The Valentine's Day screen, and its ranking sorted by rank.
    virtual void openValentinesDay(const msg::DseValentineDataRequest& /*pkg*/) { unbound("openValentinesDay"); }
    virtual void addRankList(const std::vector<msg::RankPlayer>& /*ranks*/) { unbound("addRankList"); }
    // The salute (entry 38) and the red envelopes (entry 25).
    virtual void openSalute(const msg::DseSaluteData& /*pkg*/) { unbound("openSalute"); }
    virtual void updateLastCount(const msg::DseSaluteData& /*pkg*/) { unbound("updateLastCount"); }
    virtual void openRedBag(const msg::BonusFlyList& /*list*/) { unbound("openRedBag"); }
    // Hero paean (entry 71) and seize the beach (entry 68).
    virtual void openHeroPaean(const msg::DseHeroPaeanData& /*pkg*/) { unbound("openHeroPaean"); }
    virtual void refreshHeroPaean(const msg::DseHeroPaeanData& /*pkg*/) { unbound("refreshHeroPaean"); }
    virtual void openSeizeBeach(const msg::DseSeizeBeachData& /*pkg*/) { unbound("openSeizeBeach"); }
    virtual void refreshSeizeBeach(const msg::DseSeizeBeachData& /*pkg*/) { unbound("refreshSeizeBeach"); }
    // The cursor gift: whether it is on, and its redraw from the activity data.
    virtual bool cursorGiftIfOpen() {
        unbound("cursorGiftIfOpen");
        return false;
    }
    virtual void refreshCursorGift(const msg::DseActivityData& /*pkg*/) { unbound("refreshCursorGift"); }

    // ---- the captain exchange's replies (the captain family hands them over) ----
    virtual void setCaptainExchangeData(const msg::DseCaptainExchange& /*pkg*/) { unbound("setCaptainExchangeData"); }
    virtual void UpdatePanelMMZM() { unbound("UpdatePanelMMZM"); }
    virtual void UpdatePanelHQJH() { unbound("UpdatePanelHQJH"); }
    virtual void showMMZMResult() { unbound("showMMZMResult"); }
    virtual void CleanJGTab() { unbound("CleanJGTab"); }
    virtual void showCaptainExchangeResult(const msg::DseCaptainExchange& /*pkg*/) { unbound("showCaptainExchangeResult"); }

    // ---- what the login burst hands the events ----
    // The navy supply notes the first login of the server day (its dot then lights).
    virtual void recordLoginTime() { unbound("recordLoginTime"); }
    virtual bool dayFirstLogin() {
        unbound("dayFirstLogin");
        return false;
    }
    // The limit challenge's mark from the active tips.
    virtual void setSocketRedTip(bool /*on*/) { unbound("setSocketRedTip"); }

    // ---- the guild's donation reward (catalogue activity 89) and guild packs
    // (91), whose replies the guild activity replies hand over ----
    virtual void setDonateRewardData(const msg::DseGuildDonateRewardOp& /*pkg*/) { unbound("setDonateRewardData"); }
    virtual bool donateRewardIsOpen() {
        unbound("donateRewardIsOpen");
        return false;
    }
    virtual void openDonateReward() { unbound("openDonateReward"); }
    virtual void updateDonateReward() { unbound("updateDonateReward"); }
    virtual void ShowItem() { unbound("ShowItem"); }
    virtual void setGuildPackData(const msg::DseGuildPackOp& /*pkg*/) { unbound("setGuildPackData"); }
    // The pack screen's open flag, read and cleared.
    virtual bool takeGuildPackOpen() {
        unbound("takeGuildPackOpen");
        return false;
    }
    virtual void openGuildPack() { unbound("openGuildPack"); }
    virtual void updateGuildPack() { unbound("updateGuildPack"); }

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
    // The precision-equipment box exchange: its screen, and the data it shows.
    virtual void openJGBX() { unbound("openJGBX"); }
    virtual void setJGBXData(const msg::DseSeiKoExchangeDataSync& /*pkg*/) { unbound("setJGBXData"); }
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
    virtual void dealDailySpend(const msg::DseDailyConsume& /*pkg*/) { unbound("dealDailySpend"); }
    // The seven-day exchange's rows.
    virtual void processData(const msg::DseSevenDaysExchangeData& /*pkg*/) { unbound("processData"); }
    // The stage tower's event (its times left and operation): its screen
    // opened with the event's data, and redrawn by an operation's result.
    virtual void openTowerEvent(const msg::DseStageTowerAcityData& /*pkg*/) { unbound("openTowerEvent"); }
    virtual void setTowerEventData(const msg::DseStageTowerAcityHandle& /*pkg*/) { unbound("setTowerEventData"); }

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

    // ---- the rank lists (DseRankList) of the events, by the event that takes them ----
    virtual void setTanbaoRank(const msg::DseRankList& /*pkg*/) { unbound("setTanbaoRank"); }
    virtual void setXianshizhanjianRank(const msg::DseRankList& /*pkg*/) { unbound("setXianshizhanjianRank"); }
    virtual void setLimitCaptainRank(const msg::DseRankList& /*pkg*/) { unbound("setLimitCaptainRank"); }
    virtual void openPowerContestRank(const msg::DseRankList& /*pkg*/) { unbound("openPowerContestRank"); }
    virtual void openRiraruRank(const msg::DseRankList& /*pkg*/) { unbound("openRiraruRank"); }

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
    // The second-day gift: its button state from a claim result, and its screen.
    virtual void setNextDayButton(int /*res*/) { unbound("setNextDayButton"); }
    virtual void openNextDay() { unbound("openNextDay"); }
    // The festival gift and the come-back offer deal with their replies.
    virtual void dealFestivalGift(const msg::DseHolidayPackOp& /*pkg*/) { unbound("dealFestivalGift"); }
    virtual void dealRetrieve(const msg::DseLogOffRecoveryOp& /*pkg*/) { unbound("dealRetrieve"); }
    // The anniversary screen: the win effect of a draw, and its redraw.
    virtual void threeYearsWin() { unbound("threeYearsWin"); }
    virtual void refreshThreeYears() { unbound("refreshThreeYears"); }
    // The month card's reward was taken.
    virtual void monthCardGotten() { unbound("monthCardGotten"); }
    // The group buy: its data and its screen.
    virtual void setTuanGouData(const msg::DseTuanGouInfo& /*pkg*/) { unbound("setTuanGouData"); }
    virtual void openTuanGou() { unbound("openTuanGou"); }
    // The cursor gift shows the result of a claim.
    virtual void showCursorGiftResult(const msg::DseActivity& /*pkg*/) { unbound("showCursorGiftResult"); }
    // The recharge exchange screen: opened, or redrawn after an exchange.
    virtual void openRechargeExchange() { unbound("openRechargeExchange"); }
    virtual void refreshRechargeExchange(bool /*ok*/) { unbound("refreshRechargeExchange"); }
    // The seven-day exchange: its screen, and the toast of an exchange result.
    virtual void openSevenDay(bool /*on*/) { unbound("openSevenDay"); }
    virtual void sevenDayResult(int /*res*/) { unbound("sevenDayResult"); }
    // The armament exchange and the daily recharge keep their data.
    virtual void setArmamentExchangeData(const msg::DseArmamentExchange& /*pkg*/) { unbound("setArmamentExchangeData"); }
    virtual void setDailyRechargeData(const msg::DseArmamentDailyRecharge& /*pkg*/) { unbound("setDailyRechargeData"); }
    // The seven-day recharge: its days, the days in a row, and its screen.
    virtual void setLikeRechargeData(const msg::RechargeSevenDayData& /*data*/) { unbound("setLikeRechargeData"); }
    virtual void setLikeRechargeDays(int /*days*/) { unbound("setLikeRechargeDays"); }
    virtual void openLikeRecharge() { unbound("openLikeRecharge"); }
    // The recharge rebate: its data (redrawn), its screen, a claim's result.
    virtual void setRechargeBackData(const msg::DseRechargeBackGiftData& /*pkg*/) { unbound("setRechargeBackData"); }
    virtual void openRechargeBack() { unbound("openRechargeBack"); }
    virtual void rechargeBackResult(const msg::DseRechargeBackGift& /*pkg*/) { unbound("rechargeBackResult"); }
    // The recharge gift screen: keeps the data a claim brings (redrawing the
    // open screen), whether a claim asked for it, whether it is open, its
    // redraw and the page it shows.
    virtual void keepRechargeGift(const msg::DseRechargeGiftInfo& /*pkg*/) { unbound("keepRechargeGift"); }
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
    // The annual recharge deals with its reply.
    virtual void dealAnnualRecharge(const msg::DseRechargeLoginOp& /*pkg*/) { unbound("dealAnnualRecharge"); }

    // ---- the invitation code, from the player's profile ----
    virtual void openInvitationCode() { unbound("openInvitationCode"); }
    // Whether the player may enter a code (level 10 on).
    virtual bool unlock() {
        unbound("unlock");
        return false;
    }
};

}  // namespace kh::ports
