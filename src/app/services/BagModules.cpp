#include "app/services/ShareSystem.h"
#include "app/ports/activities/ShopDiscountSwitched.h"
#include "app/ports/fleet/AlloysAutoResolved.h"
#include "app/ports/services/DailyDiscountRanking.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/GameShare.h"
#include "app/ports/services/GiftDrops.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/LevelUp.h"
#include "app/ports/services/MarchDraw.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "app/ports/services/RechargeHint.h"
#include "app/ports/services/ShipDetail.h"
#include "app/ports/services/Shop.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "app/services/screens/VipBagOpenPanel.h"
#include "app/ports/ActivityEntries.h"
#include "app/ports/Places.h"
#include "app/ports/Services.h"
#include "app/ports/Records.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/requests/SocketSender.h"
#include "app/kit/KitEvents.h"
#include "platform/ModuleSet.h"

namespace kh {

void addBagModules(ModuleSet& set) {
    set.add<WarehouseSystem>();
    set.add<ShopSystem>();
    auto& dayDay = set.add<ShopDayDayData>();
    set.addContract<ports::Services, ServicesContract>();
    set.addContract<modelneeds::Services, ServicesModelNeeds>();
    // The daily discount shop on the activity bar: from the switch's day
    // (value 1) and level (value 2); a tap asks for the shop, whose reply opens it.
    ports::activityEntries().add(
        {.key = 54, .nameKey = "panel_activity_tttj_title", .normal = "main_tttj_dh_icon.png",
         .press = "main_tttj_dh_icon_p.png",
         .offered = [](const ports::ActivityEntryState& s) { return s.value(1) <= s.daysOpen && s.level >= s.value(2); },
         .open = [&dayDay] {
             dayDay.openPanel.set();
             if (auto* s = SocketSender::find()) s->DayDayOpen();
         }});
    // The recharge screens other features send the player to.
    ports::addPlace<ports::Recharge>([](const ports::Recharge&) { VipPayPanel::new_(); });
    ports::addPlace<ports::RechargeHint>([](const ports::RechargeHint&) { AlertSCtishiPanel::new_(); });
    ports::addPlace<ports::RechargeGivenWay>([](const ports::RechargeGivenWay&) { VipPayPanel::closeByOtherPanel(); });
    ports::addPlace<ports::FirstChargeNotice>([](const ports::FirstChargeNotice& p) { FirstChargeAlert::open(p.id); });
    ports::addPlace<ports::Shop>([](const ports::Shop& p) {
        // Armed first, then the shop's data: its reply opens the screen on the tab.
        auto& shop = ShopSystem::instance();
        shop.SetShopSystem_Open(true, p.tab > 1 ? p.tab : 0);
        shop.requestShopData();
    });
    ports::addPlace<ports::DailyDiscountRanking>([&dayDay](const ports::DailyDiscountRanking&) {
        dayDay.openRankPanel.set();
        if (auto* s = SocketSender::find()) s->DayDayDayRank();
    });
    // The march gacha's draw buttons: blueprint draw 3 with the march mark.
    ports::addPlace<ports::MarchDraw>([](const ports::MarchDraw& p) { ShopSystem::instance().Spy2Ship(3, 1, p.ten, true, true); });
    ports::addPlace<ports::ItemSource>([](const ports::ItemSource& p) { GetGoodFromPanel::new_(p.kind); });
    ports::addPlace<ports::LevelUp>([](const ports::LevelUp& p) { PlayerLevelUpPanel::new_(p.level); });
    // An open level-up notice lets the touches through to the rating prompt over it.
    listen<RatingPromptShown>([](const RatingPromptShown& e) { PlayerLevelUpPanel::setSwallow(!e.open); });
    ports::addPlace<ports::ShipDetail>([](const ports::ShipDetail& p) { ShopSpyShipDitlPanel::open(p.shipId); });
    // The share system is the mail area's.
    ports::addPlace<ports::GameShare>([](const ports::GameShare&) { ShareSystem::instance().ToShare(); });
    ports::addPlace<ports::GiftDrops>([](const ports::GiftDrops& p) {
        if (p.drops) VipBagOpenPanel::new_(*p.drops, 0);
    });
    // The open shop's VIP page redraws (nothing while it is not shown).
    listen<ports::ShopDiscountSwitched>([](const ports::ShopDiscountSwitched&) { ShopPanel::refreshVipPage(); });
    listen<ports::AlloysAutoResolved>([](const ports::AlloysAutoResolved&) { BagPanel::Wind_Words_AlloyAutoResolve(); });
    bindShopPorts();
    addBagHomeEntries();
}

}  // namespace kh
