// The home port's controls of the player services (app/ports/HomeEntries.h):
// what they open, their red dots and the strips they fill.
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChatOptData.h"
#include "app/models/GuildOptData.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChatOptData.h"
#include "app/models/GuildOptData.h"
#include "app/ports/fleet/MedalLists.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChatOptData.h"
#include "app/models/GuildOptData.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/HomeEntries.h"
#include "platform/Places.h"
#include "app/services/AdviserSystem.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShareSystem.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/SystemSetingPanel.h"

namespace kh {

using namespace scenekit;
using ports::HomeRedraw;

namespace {

bool canUse(bool (CanUseSystem::*get)() const) { return (CanUseSystem::instance().*get)(); }

// The gem and recharge buttons: the recharge screen, and the first-recharge
// notice over it while the player has never recharged.
void openRecharge() {
    VipPayPanel::new_();
    const auto* data = CanUseSystem::instance().getActivityData();
    if (data && data->cashtype() == 0) AlertSCtishiPanel::new_();
}

}  // namespace

// The bag's area (addBagModules): the warehouse, the shop, the recharge and
// VIP screens, the notices in the review mode and the cursor's web pages.
void addBagHomeEntries() {
    ports::addHomeEntries({
        {.key = "warehouse",
         .open =
             [] {
                 WarehouseSystem::instance().SetWarehouseSystem_Open(true);
                 send([](SocketSender& ss) { ss.RequestAlloyList(); });
                 send([](SocketSender& ss) { ss.getBagItemData(); });
                 places::open(ports::MedalLists{});
             }},
        {.key = "warehouseDot", .dot = [] { return canUse(&CanUseSystem::getBagUseFlag); }},
        {.key = "shop",
         .open =
             [] { ShopSystem::instance().openShop(); }},
        // The shop's dot, also for the daily discount shop's activity (35).
        {.key = "shopDot",
         .dot = [] { return canUse(&CanUseSystem::getShopUseFlag) || ports::ActivitySwitches::get().getSopzkIsOpenFlag(); }},
        {.key = "recharge", .open = openRecharge},
        {.key = "vip", .open = [] { VipIntroducePanel::new_(); }},
        {.key = "notices", .open = [] { NoticePanel::new_(1); }},
        {.key = "eventsPage", .open = [] { ShowWebPanel::new_(1); }},
        {.key = "communityPage", .open = [] { ShowWebPanel::new_(2); }},
    });
}

// The mail's area (addMailModules): settings, mail, the award centre, the
// battle-report icons, the adviser, and the first game time for sharing.
void addMailHomeEntries() {
    ports::addHomeEntries({
        {.key = "settings", .open = [] { SystemSetingPanel::new_(); }},
        {.key = "mail",
         .open =
             [] {
                 EmailSystem::instance().SetEmailSystem_Open(true);
                 send([](SocketSender& ss) { ss.GetEmailList(1); });
                 send([](SocketSender& ss) { ss.GetEmailList(2); });
             }},
        {.key = "mailDot",
         .dot = [] { return canUse(&CanUseSystem::getMailUseFlag); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "awardCentre",
         .open =
             [] { AwardCenterSystem::instance().openPanel(); }},
        {.key = "adviser",
         .open =
             [] {
                 auto& a = AdviserSystem::instance();
                 a.Open = true;
                 a.OpenPanel();
             }},
        {.key = "adviserDot", .dot = [] { return AdviserSystem::instance().isUseFlag; }},
        {.key = "firstGameTime",
         .enter =
             [] { ShareSystem::instance().setFirstGameTime(); }},
    });
    // A battle-report icon of each kind while it has a new report.
    for (int kind = 1; kind <= 5; ++kind)
        ports::addHomeEntries({
            {.key = "battleReports" + std::to_string(kind),
             .open =
                 [kind] { ZhanBaoSystem::instance().openReports(kind); },
             .visible = [kind] { return ZhanBaoSystem::instance().hasIcon(kind); },
             .redraw = HomeRedraw::WhenAsked},
        });
}

// The social area (addSocialModules): the friends in the drawer, the chat
// strip with its dot.
void addSocialHomeEntries() {
    ports::addHomeEntries({
        {.key = "friends",
         .open =
             [] {
                 if (playerLevel() < 20) return levelToast(20);
                 send([](SocketSender& ss) { ss.GetRecElectricList(); });
                 send([](SocketSender& ss) { ss.GetInviteList(); });
                 FriendsSystem::instance().askRecommandList();
                 send([](SocketSender& ss) { ss.GetFriendList(); });
                 FriendsSystem::instance().setFriendsPanelFlag(true);
             }},
        {.key = "friendsDot",
         .dot = [] { return canUse(&CanUseSystem::getFriendUseFlag); },
         .redraw = HomeRedraw::WhenAsked},
        // The chat strip, once the chat history has arrived.
        {.key = "chatFeed",
         .fill =
             [](engine::Node* strip) {
                 if (!ChatOptData::instance().isInitData) return;
                 NewChatSystem::instance().Init(strip, 1);
             }},
        {.key = "chatDot",
         .dot = [] { return NewChatSystem::instance().PersonChatFlag; },
         .redraw = HomeRedraw::EverySecond},
    });
}

// The guilds (addGuildModules): the staff building opens the guild from
// level 18; its flag gathers the guild's dots, whose marks the open guild
// activity hub redraws with it.
void addGuildHomeEntries() {
    ports::addHomeEntries({
        {.key = "guild",  // the staff building
         .open =
             [] {
                 if (playerLevel() < 18) return levelToast(18);
                 if (auto* g = GuildOptData::find()) g->openManagePanel();
             },
         .dot =
             [] {
                 const auto& c = CanUseSystem::instance();
                 return c.getGuildFlag() || c.getGuildApplyFlag() || c.getGuildBossFlag() || c.getGuildbattleFlag() ||
                        c.getGuildJinkuFlag() || c.getGuildYanhuiFlag() || c.getGuildShaiziFlag() ||
                        c.getguildtransformFlag();
             },
         .redraw = HomeRedraw::WhenAsked,
         // The activity hub's rows carry the same dots: only their marks redraw, the rows stay.
         .alsoRedraw = [] { GuildNewHouqinPanel::showTips(); }},
    });
}

}  // namespace kh
