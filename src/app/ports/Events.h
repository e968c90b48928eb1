#pragma once
// The operations of the limited-time events, draws and minigames (not built
// yet) that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseActivityData;
class DseAlloyActivityOpt;
class DseGuildDonateRewardOp;
class DseValentineDataRequest;
class DseGuildPackOp;
class DseRankList;
class DseDailyConsume;
class DseSevenDaysExchangeData;
class DropList;
class RankPlayer;
class DseDragonboatRace;
class DseSaluteData;
class BonusFlyList;
class DseHeroPaeanData;
class DseSeizeBeachData;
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

class Events : public Module<Events> {
public:
    struct {
        Port<void()> requestNormalData{"ActivityRetrieveSystem.requestNormalData"};
    } ActivityRetrieveSystem;
    struct {
        Port<void()> new_{"ActivityJZDHPanel.new"};
    } ActivityJZDHPanelOpen;
    // The screens the activity hub opens from its replies.
    struct {
        Port<void(const msg::DseAlloyActivityOpt&)> new_{"ActivityXHFLPanel.new"};
        Port<void(const msg::DseAlloyActivityOpt&)> refresh{"ActivityXHFLPanel.refresh"};
    } ActivityXHFLPanel;
    struct {
        Port<void(const msg::DseValentineDataRequest&)> new_{"ActivtyValentinesDayPanel.new"};
        // After a gift: the roses left and what the gift brought.
        Port<void(int, const msg::DropList&)> refresPanel{"ActivtyValentinesDayPanel.refresPanel"};
        // The ranking, sorted by rank.
        Port<void(const std::vector<msg::RankPlayer>&)> addRankList{"ActivtyValentinesDayPanel.addRankList"};
    } ActivtyValentinesDayPanel;
    // The salute (entry 38) and the red envelopes (entry 25): the screens the hub opens.
    struct {
        Port<void(const msg::DseSaluteData&)> new_{"ActivityLiPaoPanel.new"};
        Port<void(const msg::DseSaluteData&)> updateLastCount{"ActivityLiPaoPanel.updateLastCount"};
    } ActivityLiPaoPanel;
    struct {
        Port<void(const msg::BonusFlyList&)> new_{"ActivityRedBagPanel.new"};
    } ActivityRedBagPanel;
    // Hero paean (entry 71) and seize the beach (entry 68): the screens the hub opens or refreshes.
    struct {
        Port<void(const msg::DseHeroPaeanData&)> new_{"ActivityYXZGPanel.new"};
        Port<void(const msg::DseHeroPaeanData&)> refresh{"ActivityYXZGPanel.refresh"};
    } ActivityYXZGPanel;
    struct {
        Port<void(const msg::DseSeizeBeachData&)> new_{"ActivityQTDLPanel.new"};
        Port<void(const msg::DseSeizeBeachData&)> refresh{"ActivityQTDLPanel.refresh"};
    } ActivityQTDLPanel;
    struct {
        Port<void(const msg::DseActivityData&)> refresh{"ActivityCursorLibaoPanel.refresh"};
    } ActivityCursorLibaoRefresh;
    // The guild's donation reward (catalogue activity 89) and guild packs (91),
    // whose replies the guild activity replies hand over.
    struct {
        Port<void(const msg::DseGuildDonateRewardOp&)> SetPkgData{"ActivityZZCCSystem.SetPkgData"};
    } ActivityZZCCSystem;
    struct {
        Port<bool()> isOpen{"ActivityZZCCPanel.isOpen"};
        Port<void()> new_{"ActivityZZCCPanel.new"};
        Port<void()> update{"ActivityZZCCPanel.update"};
        Port<void()> ShowItem{"ActivityZZCCPanel.ShowItem"};
    } ActivityZZCCPanel;
    struct {
        Port<void(const msg::DseGuildPackOp&)> SetPkgData{"ActivityJTLBSystem.SetPkgData"};
        // The pack screen's open flag, read and cleared.
        Port<bool()> isOpen{"ActivityJTLBSystem.isOpen"};
    } ActivityJTLBSystem;
    struct {
        Port<void()> new_{"ActivityJTLBPanel.new"};
        Port<void()> update{"ActivityJTLBPanel.update"};
    } ActivityJTLBPanel;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityAnnualRechargeSystem.RequestNewDayRefresh"};
    } ActivityAnnualRechargeSystem;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityCentennialNavySystem.RequestNewDayRefresh"};
    } ActivityCentennialNavySystem;
    struct {
        Port<bool()> ifOpen{"ActivityCursorLibaoPanel.ifOpen"};
    } ActivityCursorLibaoPanel;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityGHSYSystem.RequestNewDayRefresh"};
    } ActivityGHSYSystem;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityGlobalBlackMarketSystem.RequestNewDayRefresh"};
    } ActivityGlobalBlackMarketSystem;
    struct {
        Port<bool()> isOpen{"ActivityHAFBPanel.isOpen"};
    } ActivityHAFBPanel;
    struct {
        Port<void()> requestInfo{"ActivityJXDHSystem.requestInfo"};
        // The general activity window's armament exchange page.
        Port<bool()> isEnabled{"ActivityJXDHSystem.isEnabled", false};
        Port<std::vector<ArmamentGoodView>()> exchangeList{"ActivityJXDHSystem.exchange_list"};
        Port<void(int)> requestGetItem{"ActivityJXDHSystem.requestGetItem"};
    } ActivityJXDHSystem;
    struct {
        Port<bool()> isOpen{"ActivityJZDHPanel.isOpen"};
    } ActivityJZDHPanel;
    struct {
        Port<bool()> isOpen{"ActivityLTHZPanel.isOpen"};
    } ActivityLTHZPanel;
    struct {
        Port<void()> requestInfo{"ActivityLTHZSystem.requestInfo"};
    } ActivityLTHZSystem;
    struct {
        // Every dragon-boat race reply.
        Port<void(const msg::DseDragonboatRace&)> dealPkg{"ActivityLZDSPanel.dealPkg"};
    } ActivityLZDSPanel;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityLimitDiscountShopSystem.RequestNewDayRefresh"};
    } ActivityLimitDiscountShopSystem;
    struct {
        Port<void()> requestInfo{"ActivityMRCZSystem.requestInfo"};
        // The general activity window's daily recharge page.
        Port<bool()> isEnabled{"ActivityMRCZSystem.isEnabled", false};
        Port<std::vector<ArmamentTaskView>()> tasks{"ActivityMRCZSystem.tasks"};
        Port<void(int)> requestChanllengeAward{"ActivityMRCZSystem.requestChanllengeAward"};
    } ActivityMRCZSystem;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityNXWSSystem.RequestNewDayRefresh"};
    } ActivityNXWSSystem;
    // The lucky-bag shop (activity 56): a purchase's result and the shop data.
    struct {
        Port<void(int)> Wind_Words{"ActivityFDPanel.Wind_Words"};
        Port<void()> RefreshPanel{"ActivityFDPanel.RefreshPanel"};
    } ActivityFDPanel;
    struct {
        Port<void(long long)> open{"ActivityRechargeGiftPanel.open"};
        // The points held and the times a points-exchange row was exchanged,
        // from the last gift data (the points screen shows them).
        Port<int()> points{"ActivityRechargeGiftPanel.points", 0};
        Port<int(int)> exchanged{"ActivityRechargeGiftPanel.exchanged", 0};
    } ActivityRechargeGiftPanel;
    struct {
        Port<bool()> isOpen{"ActivitySZNHGPanel.isOpen"};
    } ActivitySZNHGPanel;
    struct {
        // The enemy team's name of the coming battle ("" for an edition without enemy names).
        Port<std::string()> enemyName{"ActivitySZNHGSystem.enemyName", std::string()};
    } ActivitySZNHGSystem;
    struct {
        Port<void()> RequestNewDayRefresh{"ActivityXMasSpGiftSystem.RequestNewDayRefresh"};
    } ActivityXMasSpGiftSystem;
    struct {
        Port<void(long long)> new_{"ActivityYaoQingDescPanel.new"};
    } ActivityYaoQingDescPanel;
    struct {
    } ChristmasTreasurePanel;
    struct {
    } ChristmasTreePanel;
    struct {
    } LimitCaptainPanel;
    struct {
        Port<void()> RequestNewDayRefresh{"MarchGachaSystem.RequestNewDayRefresh"};
        // The draw discounts of the last march state (0: none), read by the shop's march draw.
        Port<int()> onediscount{"MarchGachaSystem.onediscount", 0};
        Port<int()> tendiscount{"MarchGachaSystem.tendiscount", 0};
    } MarchGachaSystem;
    struct {
        Port<void(long long)> new_{"NewDuiHuanPanel.new"};
    } NewDuiHuanPanel;
    struct {
        Port<void()> JustForData{"TTXFActivitySystem.JustForData"};
        // Every daily-spend reply (the handler has hidden the frame).
        Port<void(const msg::DseDailyConsume&)> DealData{"TTXFActivitySystem.DealData"};
    } TTXFActivitySystem;
    // ---- the recharge area: the seven-day exchange's rows, and the payment
    // road its packs start (the pay controller comes after the events in
    // the module order) ----
    struct {
        Port<void(const msg::DseSevenDaysExchangeData&)> processData{"SevendayOptData.processData"};
    } SevenDaySystem;
    struct {
        Port<void(int)> Recharge{"PaySystem.Recharge"};
    } PaySystem;
    // The count dialog of an exchange by number: its title and comment, the
    // most, the price of a count, the steps (new count, limit toast due), the
    // points to pay with and what the confirm does.
    struct CountAsk {
        std::string title, comment;
        int max = 1;
        std::function<long long(int)> price;
        std::function<std::pair<int, bool>(int)> plusOne, plusTen;
        std::function<long long()> cash;
        std::function<void(int)> confirm;
        std::string limitToast, cashToast;
    };
    struct {
        Port<void(const CountAsk&)> open{"AddCountNormalPanel.open"};
    } AddCountNormalPanel;
    // ---- what the activity models and red dots ask of the events ----
    struct {
        // Whether the player holds a super-supply pack (the countdown then runs to the end).
        Port<bool()> holdsPack{"CJBJSystem.holdsPack", false};
    } CJBJSystem;
    struct {
        Port<bool()> ifFirstChapterRedPot{"AnnualDoubleSystem.ifFirstChapterRedPot", false};
        Port<bool()> ifSecondChapterRedPot{"AnnualDoubleSystem.ifSecondChapterRedPot", false};
        // The double rewards of the pirate, transport-line and oil-field
        // modes, and of the arena (the combat-mode hub's corner ribbons).
        Port<bool()> GetIfAnnualDoubleOpen{"AnnualDoubleSystem.GetIfAnnualDoubleOpen", false};
        Port<bool()> GetIfAnnualDoubleOneOpen{"AnnualDoubleSystem.GetIfAnnualDoubleOneOpen", false};
    } AnnualDoubleSystem;
    struct {
        // The reward double's shortcut to the elite campaign, taken once by
        // the campaign map when it is built: true when it is to go on there.
        Port<bool()> goToSpecial{"RewardDoubleSystem.goToSpecial", false};
    } RewardDoubleSystem;
    struct {
        // The tips' plane recharge-goods and military-goods marks.
        Port<void(bool recharge, bool receive)> checkedActiveTips{"ActivityCSYXSystem.checkedActiveTips"};
        Port<bool()> checkedCurrLoginFlag{"ActivityCSYXSystem.checkedCurrLoginFlag", false};
    } ActivityCSYXSystem;
    // The rank lists (DseRankList) of the events, by the owner that takes them.
    struct {
        Port<void(const msg::DseRankList&)> TanbaoSystem{"TanbaoSystem.setRankData"};
        Port<void(const msg::DseRankList&)> XianshizhanjianSystem{"XianshizhanjianSystem.setRankData"};
        Port<void(const msg::DseRankList&)> LimitCaptainPanel{"LimitCaptainPanel.setRankData"};
        Port<void(const msg::DseRankList&)> ActivityPowerContestSystem{"ActivityPowerContestSystem.OpenPanel"};
        Port<void(const msg::DseRankList&)> ActivityRiraruRankPanel{"ActivityRiraruRankPanel.new"};
    } RankList;
    // ---- the bag's pick-one pack: its choice screen, which the bag opens
    // for a pack with choices and its use reply closes ----
    struct {
        // Opens the choice screen of the pack item; false when the pack has
        // no choices (the bag then uses it as it is).
        Port<bool(int)> new_{"JTLBselect1Panel.new", false};
        Port<void()> close{"JTLBselect1Panel.close"};
        Port<bool()> IsOpen{"JTLBselect1Panel.IsOpen", false};
        Port<int()> getItemId{"JTLBselect1Panel.getItemId", 0};
    } JTLBselect1Panel;
    // ---- card flips: the battlefield-aid ranking the refit flip opens ----
    struct {
        Port<void(int fieldType)> open{"ZhanDiYuanZhuRankPanel.new"};
    } ZhanDiYuanZhuRankPanel;
    // ---- the invitation code, from the player's profile ----
    struct {
        Port<void()> openPanel{"InvitationCodeSystem.openPanel"};
        // Whether the player may enter a code (level 10 on).
        Port<bool()> unlock{"InvitationCodeSystem.unlock", false};
    } InvitationCodeSystem;
};

inline Events& events() { return Events::instance(); }

}  // namespace kh::ports
