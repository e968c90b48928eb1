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

// The shop discount's switch changed.
struct ShopDiscountSwitched {
    static constexpr const char* kName = "ShopDiscountSwitched";
};
// The cursor gift's record came: whether a day's or a week's gift waits.
struct CursorGiftsWaiting {
    static constexpr const char* kName = "CursorGiftsWaiting";
    bool waiting = false;
};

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
// The general activity window in its normal view, opened by the activity
// data its opener asks for.
struct ActivityWindow {
    static constexpr const char* kPlace = "ActivityWindow";
};
// The bag's two choice packs (item type 7): the 98 pack lets the player
// choose one of two rewards, the 328 pack one of three. The place opens the
// screen of the pack the item is (the 98 pack's asked first) and answers
// whether one did; the bag then uses any other item as it is.
struct ChoicePack {
    static constexpr const char* kPlace = "ChoicePack";
    using Answer = bool;
    int itemId = 0;
};
// The bag's choice packs' screens answer a finished choice (the use of the
// pack went through): the open one shows what was chosen and closes.
struct ChoicePackChosen {
    static constexpr const char* kPlace = "ChoicePackChosen";
};

// The binding of a friend's invitation code to the account: `done` is told
// whether it took (not when no binding could be asked for: then at once, false).
struct InvitationCodeBinding {
    static constexpr const char* kPlace = "InvitationCodeBinding";
    std::string code;
    std::function<void(bool)> done;
};

// ---- the changes the activities tell (events of the bus, EventManager) ----

// The general activity window is to open on the activity data its opener
// asks for next: the events ask for the data of their pages in it (the
// offline recovery, the daily recharge's tasks, the armament exchange).
struct ActivityWindowArmed {
    static constexpr const char* kName = "ActivityWindowArmed";
};
// The recharge exchange's points and times exchanged were kept anew (its
// data reply, not asked to open its screen).
struct RechargeExchangeKept {
    static constexpr const char* kName = "RechargeExchangeKept";
};
// The recharge points' screen gave way to the recharge gift's data it asked
// for: the gift screen draws that data.
struct RechargePointsGaveWay {
    static constexpr const char* kName = "RechargePointsGaveWay";
};
// The server's notice after a recharge (recharge gift data nobody asked for)
// offers the gift screen; `cashId` is the recharge's tier.
struct RechargeGiftOffered {
    static constexpr const char* kName = "RechargeGiftOffered";
    int cashId = 0;
};
// The activity framework's start-up step ran (base's YYActivitySystem, once,
// before any switch message can arrive).
struct ActivityFrameworkStarted {
    static constexpr const char* kName = "ActivityFrameworkStarted";
};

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

// ---- the changes the request functions tell the activities ----

// The recharge gift's data request went out: its reply was asked for (the
// points' screen redraws or gives way to it, no offer of the gift screen).
struct RechargeGiftDataSent {
    static constexpr const char* kName = "RechargeGiftDataSent";
};

struct Activities : Contract<Activities> {
    static constexpr const char* kContractName = "Activities";

    // ---- the activity bar: what the home port reads ----
    // The ids on the activity bar now, in display order.
    virtual std::vector<int> getOpenList() { return unbound<std::vector<int>>("getOpenList", {}); }
    // The bar button of an id: name, images, countdown and opener.
    virtual std::optional<ActivityButton> getActivity(int id) {
        return unbound<std::optional<ActivityButton>>("getActivity", std::nullopt, id);
    }
    // The red dot of an activity, and whether any activity has one.
    virtual bool getTipList(int id) { return unbound("getTipList", false, id); }
    virtual bool getActiveFlag() { return unbound("getActiveFlag", false); }
    // Whether activity 35 is switched on (the shop button's dot reads it).
    virtual bool getSopzkIsOpenFlag() { return unbound("getSopzkIsOpenFlag", false); }
    // Whether the follow award (activity 51) is switched on (the home port's follow button reads it).
    virtual bool getGuanzhuIsOpenFlag() { return unbound("getGuanzhuIsOpenFlag", false); }

    // ---- the activity models, flags and clock ----
    // The daily spend's entry: whether it is switched on, and its red dot.
    virtual bool getTTXFIsOpenFlag() { return unbound("getTTXFIsOpenFlag", false); }
    // The guild war's feature switch (its activity flag, never on the bar).
    virtual bool getGuildBattleIsOpenFlag() { return unbound("getGuildBattleIsOpenFlag", false); }
    // Whether the reward double's switch (activity 40) is on.
    virtual bool getJiangLiDaFanBeiIsOpenFlag() { return unbound("getJiangLiDaFanBeiIsOpenFlag", false); }
    // An activity's date range on the server's calendar; none while the
    // switch lists hold no row for it.
    virtual std::optional<std::string> getActivityDateString(int id) {
        return unbound<std::optional<std::string>>("getActivityDateString", std::nullopt, id);
    }
    // Whether the server-open window (the opening gifts) still runs.
    virtual bool getStartTime() { return unbound("getStartTime", false); }
    // Whether the new player's limited war is still open for this player.
    virtual bool getLimitWarFlag() { return unbound("getLimitWarFlag", false); }

    // ---- the activity hub and its general window ----
    // Whether the general activity window is open.
    virtual bool isopen() { return unbound("isopen", false); }
    // The current Valentine's score (a gift's reply replaces it).
    virtual int getValentinesCurScore() { return unbound("getValentinesCurScore", 0); }

    // ---- welfare, gifts, exchanges and recharge events ----
    // The recharge exchange's points owned and times exchanged by entry id.
    virtual int getCzddhNum() { return unbound("getCzddhNum", 0); }
    virtual std::map<int, int> getCzddhData() { return unbound<std::map<int, int>>("getCzddhData", {}); }
    // The display record of a drop type no data table names (none: nothing to show).
    virtual std::optional<DropRecord> unnamedDrop(int id, int type) {
        return unbound<std::optional<DropRecord>>("unnamedDrop", std::nullopt, id, type);
    }
    // The daily discount shop (entry 54): the discount in force after a goods
    // refresh; none while its screen is closed.
    virtual std::optional<int> getMRCount() { return unbound<std::optional<int>>("getMRCount", std::nullopt); }
};

}  // namespace kh::ports
