#include "app/services/ShareSystem.h"
#include "app/ports/activities/ShopDiscountSwitched.h"
#include "app/ports/fleet/AlloysAutoResolved.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/GameShare.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/MarchDraw.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "app/ports/services/RechargeHint.h"
#include "app/ports/services/ShipDetail.h"
#include "app/ports/services/Shop.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/Services.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/requests/SocketSender.h"
#include "platform/ModuleSet.h"

namespace kh {

void addBagModules(ModuleSet& set) {
    set.add<WarehouseSystem>();
    set.add<ShopSystem>();
    set.addContract<ports::Services, ServicesContract>();
    set.addContract<modelneeds::Services, ServicesModelNeeds>();
    // The recharge screens other features send the player to.
    places::add<ports::Recharge>([](const ports::Recharge&) { VipPayPanel::new_(); });
    places::add<ports::RechargeHint>([](const ports::RechargeHint&) { AlertSCtishiPanel::new_(); });
    places::add<ports::RechargeGivenWay>([](const ports::RechargeGivenWay&) { VipPayPanel::closeByOtherPanel(); });
    places::add<ports::FirstChargeNotice>([](const ports::FirstChargeNotice& p) { FirstChargeAlert::open(p.id); });
    places::add<ports::Shop>([](const ports::Shop& p) {
        // Armed first, then the shop's data: its reply opens the screen on the tab.
        auto& shop = ShopSystem::instance();
        shop.SetShopSystem_Open(true, p.tab > 1 ? p.tab : 0);
        shop.requestShopData();
    });
    // The march gacha's draw buttons: blueprint draw 3 with the march mark.
    places::add<ports::MarchDraw>([](const ports::MarchDraw& p) { ShopSystem::instance().Spy2Ship(3, 1, p.ten, true, true); });
    places::add<ports::ItemSource>([](const ports::ItemSource& p) { GetGoodFromPanel::new_(p.kind); });
    places::add<ports::ShipDetail>([](const ports::ShipDetail& p) { ShopSpyShipDitlPanel::open(p.shipId); });
    // The share system is the mail area's.
    places::add<ports::GameShare>([](const ports::GameShare&) { ShareSystem::instance().ToShare(); });
    // The open shop's VIP page redraws (nothing while it is not shown).
    listen<ports::ShopDiscountSwitched>([](const ports::ShopDiscountSwitched&) { ShopPanel::refreshVipPage(); });
    listen<ports::AlloysAutoResolved>([](const ports::AlloysAutoResolved&) { BagPanel::Wind_Words_AlloyAutoResolve(); });
    bindShopPorts();
    addBagHomeEntries();
}

}  // namespace kh
