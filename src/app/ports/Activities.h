#pragma once
// The operations of the activity framework: activity models, switches, the
// activity bar and hub, welfare, gifts, exchanges and recharge events (not
// built yet) that other features and the layers below call. Each is a typed
// port (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

class Activities : public Module<Activities> {
public:
    struct {
        Port<void()> new_{"ActivityDownload.new"};
    } ActivityDownload;
    // The bag's two choice packs (item type 7): the 98 pack lets the player
    // choose one of two rewards, the 328 pack one of three. `new_` opens the
    // pack's screen for an item that is that pack and says whether it did;
    // `selectResult` answers a finished choice and does nothing while the
    // screen is closed.
    struct {
        Port<bool(int)> new_{"CZ98_2Select1Panel.new", false};
        Port<void()> selectResult{"CZ98_2Select1Panel.selectResult"};
    } CZ98_2Select1Panel;
    struct {
        Port<bool(int)> new_{"CZ328_2Select3Panel.new", false};
        Port<void()> selectResult{"CZ328_2Select3Panel.selectResult"};
    } CZ328_2Select3Panel;
    // The limited-time shop (entry 37): keeps the purchase counts and opens.
    struct {
        Port<void(const msg::DseLimitTimeShopInfo&)> setRechargeData{"ActivityLimitShopPanel.setRechargeData"};
        Port<void()> new_{"ActivityLimitShopPanel.new"};
    } ActivityLimitShopPanel;
    // The daily discount shop (entry 54) and its ranking, which the shop replies refresh.
    struct {
        Port<void()> new_{"ActivityTJPanel.new"};
        Port<void()> RefreshPanel{"ActivityTJPanel.RefreshPanel"};
        Port<void()> refreshItem{"ActivityTJPanel.refreshItem"};
        Port<void()> RefreshRank{"ActivityTJPanel.RefreshRank"};
        // The discount in force after a goods refresh; none while the screen is closed.
        Port<std::optional<int>()> getMRCount{"ActivityTJPanel.getMRCount", std::nullopt};
    } ActivityTJPanel;
    struct {
        Port<void(const msg::DseDayDayRank&)> new_{"ActivityTjRankPanel.new"};
    } ActivityTjRankPanel;
    struct {
        Port<void()> frushYYHD{"ActivityPanel.frushYYHD"};
        Port<bool()> isopen{"ActivityPanel.isopen"};
        Port<void()> update{"ActivityPanel.update"};
        // The welfare window's retrieval page, redrawn after the retrieval list or a claim.
        Port<void()> RetrieveRefresh{"ActivityPanel.RetrieveRefresh"};
    } ActivityPanel;
    struct {
        Port<bool()> getStartTime{"ActivitySystem.getStartTime"};
        // The activity data arrived: opens the screen whose flag its opener set.
        Port<void(const msg::DseActivityData&)> openActivityPanel{"ActivitySystem.openActivityPanel"};
        Port<void(long long)> setActivityPanelFlag{"ActivitySystem.setActivityPanelFlag"};
        Port<void(long long)> setCursorLibaoOpen{"ActivitySystem.setCursorLibaoOpen"};
        // The recharge exchange's points owned and times exchanged by entry id.
        Port<int()> getCzddhNum{"ActivitySystem.getCzddhNum", 0};
        Port<std::map<int, int>()> getCzddhData{"ActivitySystem.getCzddhData", std::map<int, int>{}};
    } ActivitySystem;
    struct {
        Port<void(const msg::DseActivityData&)> setPkg{"ActivityXFFLPanel.setPkg"};
        // The spending-rebate screen, opened with the activity data.
        Port<void(const msg::DseActivityData&)> new_{"ActivityXFFLPanel.new"};
    } ActivityXFFLPanel;
    struct {
        // Whether the new player's limited war is still open for this player.
        Port<bool()> getLimitWarFlag{"ActivitySystem.getLimitWarFlag", false};
    } ActivitySystemFlags;
    // ---- the activity bar and hub: what the home port reads, the hub's
    // replies and the welfare screens the hub opens ----
    struct {
        // The ids on the activity bar now, in display order.
        Port<std::vector<int>()> getOpenList{"YYActivitySystem.getOpenList", std::vector<int>{}};
        // The bar button of an id: name, images, countdown and opener.
        Port<std::optional<ActivityButton>(int)> getActivity{"YYActivitySystem.getActivity", std::nullopt};
        // The red dot of an activity, and whether any activity has one.
        Port<bool(int)> getTipList{"YYActivitySystem.getTipList", false};
        Port<bool()> getActiveFlag{"YYActivitySystem.getActiveFlag", false};
        // The red dot of the limited discount shop (entry 102), set by the shop.
        Port<void(bool)> LimitDiscountShopFlag{"YYActivitySystem.LimitDiscountShopFlag"};
    } YYActivityBar;
    struct {
        // Every alloy activity reply; the hub opens or refreshes its screen.
        Port<void(const msg::DseAlloyActivityOpt&)> showXHFLPanel{"ActivitySystem.showXHFLPanel"};
        // A Valentine's Day data reply with `res` 0.
        Port<void(const msg::DseValentineDataRequest&)> ShowValentinesDayPanel{"ActivitySystem.ShowValentinesDayPanel"};
        // The current Valentine's score, replaced by a gift's reply.
        Port<void(int)> setValentinesCurScore{"ActivitySystem.setValentinesCurScore"};
        Port<int()> getValentinesCurScore{"ActivitySystem.getValentinesCurScore", 0};
        // The recharge-every-day data has been handed to its screen.
        Port<void()> ShowRechargeEvery{"ActivitySystem.ShowRechargeEvery"};
        // A salute data reply with `result` 0: opens the salute screen when
        // the bar asked for it, else refreshes the open screen's counts.
        Port<void(const msg::DseSaluteData&)> showActivityLipaoPanel{"ActivitySystem.showActivityLipaoPanel"};
        // The red-envelope list: opens the envelope screen when the bar asked for it.
        Port<void(const msg::BonusFlyList&)> ShowRedBagPanel{"ActivitySystem.ShowRedBagPanel"};
        // Hero paean's and seize the beach's state: opens the screen the bar
        // asked for, else refreshes the open one.
        Port<void(const msg::DseHeroPaeanData&)> showYXZGPanel{"ActivitySystem.showYXZGPanel"};
        Port<void(const msg::DseSeizeBeachData&)> showQTDLPanel{"ActivitySystem.showQTDLPanel"};
    } ActivityHubReplies;
    struct {
        Port<void()> new_{"ActivityXSPQPanel.new"};
    } ActivityXSPQPanel;
    // ---- the activity models, flags and clock ----
    struct {
        // A login burst begins (relogin or reconnect): the account's activity
        // state (flags, red dots, open requests, kept replies) is cleared.
        Port<void()> resetForLogin{"YYActivitySystem.resetForLogin"};
        // The daily spend's entry: whether it is switched on, and its red dot.
        Port<bool()> getTTXFIsOpenFlag{"YYActivitySystem.getTTXFIsOpenFlag", false};
        Port<void(bool)> TTXFFlag{"YYActivitySystem.TTXFFlag"};
        // The guild war's feature switch (its activity flag, never on the bar).
        Port<bool()> getGuildBattleIsOpenFlag{"YYActivitySystem.getGuildBattleIsOpenFlag", false};
        // An activity's date range on the server's calendar; none while the
        // switch lists hold no row for it.
        Port<std::optional<std::string>(int)> getActivityDateString{"YYActivitySystem.getActivityDateString", std::nullopt};
    } YYActivitySystem;
    // ---- welfare: the login gift calendar's opener ----
    struct {
        Port<void()> openLoginBigGift{"LoginBigGiftSystem.OpenPanel"};
    } ActivityRewardOpeners;
    // ---- what the gift events (events feature) ask of the activity framework ----
    struct {
        // Binds a friend's invitation code to the account; `done` is told whether it took.
        Port<void(const std::string&, std::function<void(bool)>)> bindBrothersCode{"ActivitySystem.bindBrothersCode"};
    } ActivityInvitation;
    // ---- welfare, gifts, exchanges and recharge events: their screens not built yet ----
    struct {
        // The reward display: activity id, gift id, count.
        Port<void(int, int, int)> showGift{"ActivityShowPanel.new"};
        // The same display given its rewards (type, item, count) instead of a gift.
        Port<void(int, const std::vector<std::array<int, 3>>&)> showList{"ActivityShowPanel.showList"};
        Port<void(int)> nextDaySetBtnFlag{"ActivityNextDayPanel.setBtnFlag"};
        Port<void()> nextDayNew{"ActivityNextDayPanel.new"};
        Port<void(const std::vector<int>&)> loginGiftCreate{"LoginBigGiftPanel.new"};
        Port<void(const std::vector<int>&)> loginGiftUpdate{"LoginBigGiftPanel.update"};
        Port<void(int)> zaiXianWindWords{"ZaiXianPanel.Wind_Words"};
        Port<void(int)> traineeReward{"TraineeGetRewardPanel.new"};
        Port<void(const msg::DseHolidayPackOp&)> festivalDealData{"ActivityFestivalGiftSystem.DealData"};
        Port<void()> threeYearsWin{"ThreeYearsPanel.RunOverParticleToWin"};
        Port<void()> threeYearsRefresh{"ThreeYearsPanel.refresh"};
        Port<void(const msg::DseLogOffRecoveryOp&)> retrieveDealData{"ActivityRetrieveSystem.DealData"};
        Port<void()> monthCardGotten{"MonthCardPanel.gottenSuccess"};
        Port<void(const msg::DseTuanGouInfo&)> tuanGouSetCurData{"ActivityTuanGouPanel.setCurData"};
        Port<void()> tuanGouNew{"ActivityTuanGouPanel.new"};
        Port<void(const msg::DseActivity&)> scLibaoAccept{"SClibaoAcceptPanel.new"};
        Port<void(const msg::DseActivity&)> cursorLibaoShowMsg{"ActivityCursorLibaoPanel.showMsg"};
        Port<void(int)> xspqWind{"ActivityXSPQPanel.Wind"};
        Port<void(int)> xfflWord{"ActivityXFFLPanel.ShowXFFLWord"};
        // The shared exchange screen: opened with a kind (0: none), refreshed,
        // and the name and one exchange's amount of the entry just exchanged.
        Port<void(int)> superDHOpen{"SuperDHPanel.new"};
        Port<void()> superDHRefresh{"SuperDHPanel.refreshDaDUiHuan"};
        Port<std::optional<std::pair<std::string, int>>()> superDHWindWordData{"SuperDHPanel.getWindWordData",
                                                                                std::nullopt};
        Port<void()> czddhOpen{"ActivityCHDDHPanel.new"};
        Port<void(bool)> czddhRefresh{"ActivityCHDDHPanel.refresh"};
        Port<bool()> sevenDayIsOpen{"SevenDayPanel.isOpen", false};
        Port<void(bool)> sevenDayNew{"SevenDayPanel.new"};
        Port<void(int)> sevenDayWindWord{"SevenDayPanel.wind_word"};
        Port<void(const msg::DseArmamentExchange&)> jxdhSetPkgData{"ActivityJXDHSystem.SetPkgData"};
        Port<void(const msg::DseArmamentDailyRecharge&)> mrczSetPkgData{"ActivityMRCZSystem.SetPkgData"};
        Port<void(const msg::RechargeSevenDayData&)> likeRechargeSetData{"ActivityLikeRecharge.setRechargeData"};
        Port<void(int)> likeRechargeSetFlag{"ActivityLikeRecharge.setRechargeflag"};
        Port<void()> likeRechargeNew{"ActivityLikeRecharge.new"};
        Port<void(const msg::DseRechargeBackGiftData&)> czflSetData{"CZFLSystem.SetData"};
        Port<void()> czflNew{"CZFLPanel.new"};
        Port<void(const msg::DseRechargeBackGift&)> czflWindWords{"CZFLPanel.Wind_Words"};
        // The recharge gift screen and its points screen.
        Port<void(const msg::DseRechargeGiftInfo&)> rechargeGiftKeep{"ActivityRechargeGiftPanel.pkgInfo"};
        Port<bool()> rechargeGiftTakeAsked{"ActivityRechargeGiftPanel.takeOpen", false};
        Port<bool()> rechargeGiftIfOpen{"ActivityRechargeGiftPanel.ifOpen", false};
        Port<void()> rechargeGiftRefresh{"ActivityRechargeGiftPanel.refresh"};
        Port<void(int)> rechargeGiftPage{"ActivityRechargeGiftPanel.page_index"};
        Port<bool()> rechargePointIfOpen{"ActivityRechargePointPanel.ifOpen", false};
        Port<bool()> rechargePointIfClose{"ActivityRechargePointPanel.ifClose", false};
        Port<void()> rechargePointClose{"ActivityRechargePointPanel.onCloseBtnClicked"};
        Port<void()> rechargePointRefresh{"ActivityRechargePointPanel.refresh"};
        // The gift screen's points button opens the points screen; the gift's
        // bar entry marks it to close on the next gift data.
        Port<void()> rechargePointOpen{"ActivityRechargePointPanel.new"};
        Port<void(bool)> rechargePointMarkClose{"ActivityRechargePointPanel.setIfClose"};
        // The goods the points screen exchanged (type, item, count), taken once.
        Port<std::optional<std::array<int, 3>>()> rechargePointTakeItem{"ActivityRechargePointPanel.item",
                                                                         std::nullopt};
        Port<void()> vipPayCloseByOther{"VipPayPanel.closeByOtherPanel"};
        Port<void(const msg::DseChargeGoGoGo&)> lianxuchongNew{"ActivityLianxuchongPanel.new"};
        Port<void(const msg::DseRechargeLoginOp&)> annualRechargeDealData{"ActivityAnnualRechargeSystem.DealData"};
        Port<void(const msg::DseRechargeAddGold&)> gemSetData{"ActivtyGemPanel.setData"};
        Port<void()> ttxfNew{"ActivityTTXFPanel.new"};
        Port<void()> ttxfFresh{"ActivityTTXFPanel.Fresh"};
        Port<void()> ttxfGetNew{"ActivityTTXFGetPanel.new"};
    } ActivityRewardScreens;
    // ---- events goods area: the catalogue dots the military goods twins set ----
    struct {
        Port<void(bool)> JZZBFlag{"YYActivitySystem.JZZBFlag"};
        Port<void(bool)> RiraruJZZBFlag{"YYActivitySystem.RiraruJZZBFlag"};
    } YYActivityGoodsDots;
};

inline Activities& activities() { return Activities::instance(); }

}  // namespace kh::ports
