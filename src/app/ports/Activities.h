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
};

}  // namespace kh::ports
