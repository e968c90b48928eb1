/*
 * Hands one set to nine area adders in turn; the seasonal events come in through the gift area.
 */
#include "app/events/EventModules.h"

namespace kh {

void addEventModules(ModuleSet& set) {
    addEventCatalogueModules(set);
    addEventShopModules(set);
    addEventRechargeModules(set);
    addEventBoardModules(set);
    addEventGoodsModules(set);
    addEventCardModules(set);
    addEventDrawModules(set);
    addEventGuildModules(set);
    addEventGiftModules(set);
}

}  // namespace kh
