#pragma once
// The operations of the player services: radio, chat, mail and battle reports,
// notifications, supply, names and shares, friends, the adviser, bag, shops,
// warehouse and guilds (not built yet) that other features and the layers below
// call. Each is a typed port (see platform/Port.h) named "Owner.operation",
// grouped by its owner; the owner binds it when the composition root registers
// the owner, and until then the call does its least behaviour.

#include <map>
#include <optional>
#include <string>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseGuildTransformation;
}

namespace kh::ports {

// The daily discount shop's record as its screens read it: the discount in
// force, the points and rank, the refresh counts and each goods id's buys.
struct DailyDiscountView {
    int discount = 0, point = 0, rank = 0, discountRefreshes = 0, goodsRefreshes = 0;
    std::map<int, int> goods;
};

class Services : public Module<Services> {
public:
    struct {
        Port<void()> OpenPanel{"AdviserSystem.OpenPanel"};
        Port<bool()> isUseFlag{"AdviserSystem.isUseFlag"};
        Port<void(long long)> setOpen{"AdviserSystem.setOpen"};
        Port<void(long long)> setSpecial{"AdviserSystem.setSpecial"};
        // The combat-mode hub, as it is built, finishes the adviser's jump into one of its modes.
        // Opens the combat-mode hub on the list of a mode (by its adviser index) and then the mode.
        Port<void(int)> goToActiveGamePanel{"AdviserSystem.goToActiveGamePanel"};
    } AdviserSystem;
    struct {
        Port<void(long long)> Send_Shop_OceanCruise{"AlarmSystem.Send_Shop_OceanCruise"};
        Port<void()> Send_Shop_OceanJianDui{"AlarmSystem.Send_Shop_OceanJianDui"};
        // The reminder of the aircraft centre's next free build item, in seconds from now.
        Port<void(long long)> Send_Shop_PlaneCenter{"AlarmSystem.Send_Shop_PlaneCenter"};
    } AlarmSystem;
    struct {
        Port<void()> new_{"AlertSCtishiPanel.new"};
    } AlertSCtishiPanel;
    struct {
        Port<void()> openPanel{"AwardCenterSystem.openPanel"};
    } AwardCenterSystem;
    struct {
        Port<long long(long long)> getItemCount{"BagSystem.getItemCount"};
    } BagSystem;
    struct {
        Port<void(long long)> new_{"ChatNewPanel.new"};
    } ChatNewPanel;
    struct {
        Port<void()> close{"EmailPanel.close"};
    } EmailPanel;
    struct {
        Port<long long()> GetBroadCastId{"EmailSystem.GetBroadCastId"};
        Port<long long()> GetReviewType{"EmailSystem.GetReviewType"};
        Port<void(long long)> SetEmailSystem_Open{"EmailSystem.SetEmailSystem_Open"};
        Port<void(long long)> SetReviewType{"EmailSystem.SetReviewType"};
    } EmailSystem;
    struct {
        Port<bool()> ifQiecuoReturnFriendsPanel{"FriendsSystem.ifQiecuoReturnFriendsPanel"};
        Port<void(long long)> setFriendsPanelFlag{"FriendsSystem.setFriendsPanelFlag"};
        // The electricity gifts friends sent, and the draws of them left today.
        Port<int()> getGetFriendsNum{"FriendsSystem.getGetFriendsNum", 0};
        Port<int()> drawnum{"FriendsSystem.drawnum", 0};
    } FriendsSystem;
    struct {
        // Opens the friends screen on a view (2: the gifts).
        Port<void(int)> new_{"FriendsPanel.new"};
    } FriendsPanel;
    struct {
        Port<long long(long long)> new_{"GetGoodFromPanel.new"};
    } GetGoodFromPanel;
    struct {
    } GuildJoinPanel;
    struct {
        // The transport as last told, written into a reply of the full
        // refresh's form: the counters, the lists, the records and the
        // pop-up's record. Nothing while the controller is missing.
        Port<void(msg::DseGuildTransformation&)> fill{"GuildTransportSystem.fill"};
        // The guild port's transport screen opens on the next full refresh, which it asks for.
        Port<void()> openPort{"GuildTransportSystem.openPort"};
    } GuildTransportSystem;
    struct {
        // The guild shop's purchase result (res, row id, count).
        Port<void(int, int, int)> Wind_Words{"GuildShopPanel.Wind_Words"};
    } GuildShopPanel;
    struct {
        Port<void()> refresh{"GuildNewHouqinPanel.refresh"};
    } GuildNewHouqinPanel;
    struct {
        Port<bool()> IsOpen{"GuildNewPanel.IsOpen"};
        Port<void()> onCloseBtnClicked{"GuildNewPanel.onCloseBtnClicked"};
        Port<void()> update{"GuildNewPanel.update"};
    } GuildNewPanel;
    struct {
        Port<void(long long)> Init{"NewChatSystem.Init"};
        Port<bool()> PersonChatFlag{"NewChatSystem.PersonChatFlag"};
    } NewChatSystem;
    struct {
        Port<void(long long)> new_{"NoticePanel.new"};
    } NoticePanel;
    struct {
        Port<void(long long)> new_{"PlayerLevelUpPanel.new"};
    } PlayerLevelUpPanel;
    struct {
        Port<void()> clearList{"RadioSystem.clearList"};
        Port<void()> deleteRadio{"RadioSystem.deleteRadio"};
        Port<void(long long)> setRunFlag{"RadioSystem.setRunFlag"};
        Port<void()> showRadio{"RadioSystem.showRadio"};
    } RadioSystem;
    struct {
    } ShopPanel;
    struct {
        Port<void(long long)> SetShopSystem_Open{"ShopSystem.SetShopSystem_Open"};
        // The march gacha's blueprint draw, one or ten, at the march price.
        Port<void(bool)> marchDraw{"ShopSystem.marchDraw"};
    } ShopSystem;
    struct {
        Port<void(long long)> new_{"ShowWebPanel.new"};
    } ShowWebPanel;
    struct {
        Port<void()> new_{"SystemSetingPanel.new"};
    } SystemSetingPanel;
    struct {
        Port<void()> new_{"VipIntroducePanel.new"};
    } VipIntroducePanel;
    struct {
        Port<void()> new_{"VipPayPanel.new"};
    } VipPayPanel;
    struct {
        Port<void(long long)> SetWarehouseSystem_Open{"WarehouseSystem.SetWarehouseSystem_Open"};
        // On every bag list: opens the bag screen when it was asked for.
        Port<void()> openPanel{"WarehouseSystem.openPanel"};
    } WarehouseSystem;
    // ---- the daily discount shop's record and openers (entry 54), kept by the shop replies ----
    struct {
        Port<DailyDiscountView()> getTttjData{"ActivitySystem.getTttjData", DailyDiscountView{}};
        Port<void()> openTttjRankPanel{"ActivitySystem.openTttjRankPanel"};
    } DailyDiscountShop;
    struct {
        // Whether battle reports of a kind (1..5) are unread: the home screen shows its icon.
        Port<bool(int)> hasNewReport{"ZhanBaoSystem.hasNewReport"};
        Port<void(long long)> openReports{"ZhanBaoSystem.openReports"};
    } ZhanBaoSystem;
};

inline Services& services() { return Services::instance(); }

}  // namespace kh::ports
