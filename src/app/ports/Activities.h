#pragma once
// The activities' contract (platform/Contract.h): what the activity models,
// switches, the activity bar and hub, welfare, gifts, exchanges and recharge
// events offer to other features and to the reply table, bound as one object
// by the activities' adders (app/activities/ActivityContract.h).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <functional>

#include "app/kit/GlobalSystem.h"
#include "app/ports/Places.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh::msg {
class DseActivityData;
class DseAlloyActivityOpt;
class DseValentineDataRequest;
class DseSaluteData;
class BonusFlyList;
class DseHeroPaeanData;
class DseSeizeBeachData;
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
class DseChargeGoGoGo;
class DseRechargeLoginOp;
class DseRechargeAddGold;
class DseLimitTimeShopInfo;
class DseDayDayRank;
class DseRankList;
class RankPlayer;
class FuncActiveTips;
}

namespace kh::engine {
class Node;
}

namespace kh::ports {

// A button of the activity bar as the home port draws it.
struct ActivityButton {
    std::string name, normal, press;
    // Days, hours, minutes and seconds left.
    std::function<std::array<int, 4>()> time;
    std::function<void()> fun;
};

// ---- the places the activities open (ports/Places.h) ----

// The daily discount shop's screen (entry 54); its state is the shop's
// (services' ShopDayDayData), which opens it when its entry asked for it.
struct DiscountShop {
    static constexpr const char* kPlace = "DiscountShop";
};
// The discount shop's ranking, shown from its ranking reply.
struct DiscountShopRanking {
    static constexpr const char* kPlace = "DiscountShopRanking";
    const msg::DseDayDayRank* pkg = nullptr;
};

// The reward display of an activity's gift: the gift table's rows of
// `giftId`, `count` times (the title and effect are the activity's).
struct RewardDisplay {
    static constexpr const char* kPlace = "RewardDisplay";
    int activityId = 0, giftId = 0, count = 1;
    bool operator==(const RewardDisplay&) const = default;
};
// The same display given its rewards (type, item, count) instead of a gift.
struct RewardDisplayList {
    static constexpr const char* kPlace = "RewardDisplayList";
    int activityId = 0;
    std::vector<std::array<int, 3>> rewards;
    bool operator==(const RewardDisplayList&) const = default;
};
// The recharge gift's points screen (the gift screen's points button).
struct RechargePoints {
    static constexpr const char* kPlace = "RechargePoints";
};

// ---- the changes the activities tell (events of the bus, EventManager) ----

// The activity hub has kept the Valentine's ranking of a rank list, sorted by
// rank (the list stands until the next one).
struct ValentineRanksSorted {
    static constexpr const char* kName = "ValentineRanksSorted";
    const std::vector<msg::RankPlayer>* ranks = nullptr;
};

// The activity hub has taken the state reply of an event screen it opens
// from the activity bar (Reply: the salute's, hero paean's, seize the
// beach's, the alloy activity's, Valentine's Day's data, the red envelopes'
// list, the activity data the cursor gift asked for, the captain exchange's
// trade list): `asked` when the bar
// asked for the screen, which then opens; otherwise an open screen redraws.
template <class Reply>
struct HubReplyTaken {
    static constexpr const char* kName = "HubReplyTaken";
    const Reply* pkg = nullptr;
    bool asked = false;
};

struct Activities : Contract<Activities> {
    static constexpr const char* kContractName = "Activities";

    // ---- the activity bar: what the home port reads ----
    // The ids on the activity bar now, in display order.
    virtual std::vector<int> getOpenList() {
        unbound("getOpenList");
        return {};
    }
    // The bar button of an id: name, images, countdown and opener.
    virtual std::optional<ActivityButton> getActivity(int /*id*/) {
        unbound("getActivity");
        return std::nullopt;
    }
    // The red dot of an activity, and whether any activity has one.
    virtual bool getTipList(int /*id*/) {
        unbound("getTipList");
        return false;
    }
    virtual bool getActiveFlag() {
        unbound("getActiveFlag");
        return false;
    }
    // The red dot of the limited discount shop (entry 102), set by the shop.
    virtual void LimitDiscountShopFlag(bool /*on*/) { unbound("LimitDiscountShopFlag"); }
    // The catalogue dots the military goods twins set.
    virtual void JZZBFlag(bool /*on*/) { unbound("JZZBFlag"); }
    virtual void RiraruJZZBFlag(bool /*on*/) { unbound("RiraruJZZBFlag"); }
    // Whether activity 35 is switched on (the shop button's dot reads it).
    virtual bool getSopzkIsOpenFlag() {
        unbound("getSopzkIsOpenFlag");
        return false;
    }
    // Whether the follow award (activity 51) is switched on (the home port's follow button reads it).
    virtual bool getGuanzhuIsOpenFlag() {
        unbound("getGuanzhuIsOpenFlag");
        return false;
    }

    // ---- the activity models, flags and clock ----
    // The daily spend's entry: whether it is switched on, and its red dot.
    virtual bool getTTXFIsOpenFlag() {
        unbound("getTTXFIsOpenFlag");
        return false;
    }
    virtual void TTXFFlag(bool /*on*/) { unbound("TTXFFlag"); }
    // The guild war's feature switch (its activity flag, never on the bar).
    virtual bool getGuildBattleIsOpenFlag() {
        unbound("getGuildBattleIsOpenFlag");
        return false;
    }
    // Whether the reward double's switch (activity 40) is on.
    virtual bool getJiangLiDaFanBeiIsOpenFlag() {
        unbound("getJiangLiDaFanBeiIsOpenFlag");
        return false;
    }
    // An activity's date range on the server's calendar; none while the
    // switch lists hold no row for it.
    virtual std::optional<std::string> getActivityDateString(int /*id*/) {
        unbound("getActivityDateString");
        return std::nullopt;
    }
    // Whether the server-open window (the opening gifts) still runs.
    virtual bool getStartTime() {
        unbound("getStartTime");
        return false;
    }
    // Whether the new player's limited war is still open for this player.
    virtual bool getLimitWarFlag() {
        unbound("getLimitWarFlag");
        return false;
    }
    // The red dots the login burst, the new day and the events' screens set:
    // the function tips, the newcomer offer's and the limit challenge's marks,
    // and the annual doubles' dots, recomputed once their day is marked.
    virtual void setTipList(const msg::FuncActiveTips& /*tips*/) { unbound("setTipList"); }
    virtual void XSPQlag(bool /*on*/) { unbound("XSPQlag"); }
    virtual void JXTZlag(bool /*on*/, bool /*isXG*/) { unbound("JXTZlag"); }
    virtual void setAnuualDoubleFlag() { unbound("setAnuualDoubleFlag"); }

    // ---- the activity hub and its general window ----
    // 1: the normal view, 2: the rebate view (start activity), 3: the trainee view; 0 clears.
    virtual void setActivityPanelFlag(long long /*mode*/) { unbound("setActivityPanelFlag"); }
    virtual void setCursorLibaoOpen(long long /*flag*/) { unbound("setCursorLibaoOpen"); }
    // The general activity window: whether it is open, its redraws.
    virtual bool isopen() {
        unbound("isopen");
        return false;
    }
    virtual void update() { unbound("update"); }
    virtual void frushYYHD() { unbound("frushYYHD"); }
    // The welfare window's retrieval page, redrawn after the retrieval list or a claim.
    virtual void RetrieveRefresh() { unbound("RetrieveRefresh"); }
    // The current Valentine's score (a gift's reply replaces it).
    virtual int getValentinesCurScore() {
        unbound("getValentinesCurScore");
        return 0;
    }
    // The recharge-every-day data has been handed to its screen.
    virtual void ShowRechargeEvery() { unbound("ShowRechargeEvery"); }
    // Whether the recharge-every-day data opens its screen (a new player's login clears it).
    virtual void SetRechargeEveryFlag(bool /*on*/) { unbound("SetRechargeEveryFlag"); }
    // Binds a friend's invitation code to the account; `done` is told whether it took.
    virtual void bindBrothersCode(const std::string& /*code*/, std::function<void(bool)> done) {
        unbound("bindBrothersCode");
        if (done) done(false);
    }

    // ---- welfare, gifts, exchanges and recharge events ----
    // The login gift calendar's opener.
    virtual void openLoginBigGift() { unbound("openLoginBigGift"); }
    // The recharge exchange's points owned and times exchanged by entry id.
    virtual int getCzddhNum() {
        unbound("getCzddhNum");
        return 0;
    }
    virtual std::map<int, int> getCzddhData() {
        unbound("getCzddhData");
        return {};
    }
    // Arms the reward display for a claim about to be sent: its successful
    // reply shows `giftId` (the daily recharge's day claims).
    virtual void armRewardDisplay(int /*giftId*/) { unbound("armRewardDisplay"); }
    // The display record of a drop type no data table names (none: nothing to show).
    virtual std::optional<DropRecord> unnamedDrop(int /*id*/, int /*type*/) {
        unbound("unnamedDrop");
        return std::nullopt;
    }
    // The recharge gift's entry marks its points screen to close on the next gift data.
    virtual void rechargePointMarkClose(bool /*on*/) { unbound("rechargePointMarkClose"); }
    // The bag's two choice packs (item type 7): the 98 pack lets the player
    // choose one of two rewards, the 328 pack one of three. An opener opens
    // the pack's screen for an item that is that pack and says whether it
    // did; a result answers a finished choice and does nothing while the
    // screen is closed.
    virtual bool openChoicePack98(int /*itemId*/) {
        unbound("openChoicePack98");
        return false;
    }
    virtual void choicePack98Result() { unbound("choicePack98Result"); }
    virtual bool openChoicePack328(int /*itemId*/) {
        unbound("openChoicePack328");
        return false;
    }
    virtual void choicePack328Result() { unbound("choicePack328Result"); }
    // The daily discount shop (entry 54): the discount in force after a goods
    // refresh; none while its screen is closed.
    virtual std::optional<int> getMRCount() {
        unbound("getMRCount");
        return std::nullopt;
    }
    // The spending rebate (entry 12) redraws (the bar's refresh asks).
    virtual void refreshSpendRebate() { unbound("refreshSpendRebate"); }

    // ---- the start ----
    // Once at the start, before any switch message can arrive: the activity
    // models registered with the switch registry, the two military-goods dots lit.
    virtual void registerModels() { unbound("registerModels"); }
};

}  // namespace kh::ports
