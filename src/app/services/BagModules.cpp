#include "app/services/BagShopPorts.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/services/screens/VipBagOpenPanel.h"
#include "app/ports/ModeScreens.h"

namespace kh {

void addBagModules(ModuleSet& set) {
    set.add<BagShopPorts>();
    set.add<WarehouseSystem>();
    set.add<ShopSystem>();
    set.add<ShopDayDayData>();
    bindWarehousePorts();
    bindShopPorts();
    bindPlayerServiceScreens();
    bindShopSpyScreens();
    // The account-binding survey previews its reward in the pack display.
    if (ports::ModeScreens::exists())
        ports::modeScreens().ActivityBlindUser.showGift.bind([](const msg::DropList& drops) { VipBagOpenPanel::new_(drops, 0); });
}

}  // namespace kh
