#include "app/services/BagShopPorts.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"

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
}

}  // namespace kh
