#include "app/ports/Services.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/game/core/io/SocketSender.h"
#include "app/services/screens/VipBagOpenPanel.h"
#include "app/ports/ModeScreens.h"

namespace kh {

void addBagModules(ModuleSet& set) {
    set.add<WarehouseSystem>();
    set.add<ShopSystem>();
    auto& dayDay = set.add<ShopDayDayData>();
    // The daily discount shop's record and openers, for its screens (activity entry 54).
    auto& d = ports::services().DailyDiscountShop;
    d.getTttjData.bind([&dayDay] {
        return ports::DailyDiscountView{dayDay.discount,          dayDay.point,          dayDay.rank,
                                        dayDay.discountRefreshes, dayDay.goodsRefreshes, dayDay.goods};
    });
    d.openTttjPanel.bind([&dayDay] {
        dayDay.openPanel.set();
        if (auto* s = SocketSender::find()) s->DayDayOpen();
    });
    d.openTttjRankPanel.bind([&dayDay] {
        dayDay.openRankPanel.set();
        if (auto* s = SocketSender::find()) s->DayDayDayRank();
    });
    bindWarehousePorts();
    bindShopPorts();
    bindPlayerServiceScreens();
    bindShopSpyScreens();
    addBagHomeEntries();
    // The account-binding survey previews its reward in the pack display.
    if (ports::ModeScreens::exists())
        ports::modeScreens().ActivityBlindUser.showGift.bind([](const msg::DropList& drops) { VipBagOpenPanel::new_(drops, 0); });
}

}  // namespace kh
