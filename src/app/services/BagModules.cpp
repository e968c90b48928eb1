#include "app/ports/ActivityEntries.h"
#include "app/ports/Places.h"
#include "app/ports/Services.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/requests/SocketSender.h"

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
    bindShopPorts();
    addBagHomeEntries();
}

}  // namespace kh
