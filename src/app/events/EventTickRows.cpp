// The limited-time events' rows of the main tick, on the shared scale of
// app/ports/TickRows.h. Each screen's second does nothing while it is closed.
#include "app/events/EventModules.h"
#include "app/events/JZZBSystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/events/screens/ChristmasScreens.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"

namespace kh {

namespace {

// The military goods' one red-flag update the mark asks for.
template <class M>
void firstRedFlag() {
    // The controller is fetched anew on every run, so the row stores no pointer to it. M needs a
    // static instance(), an isfirst flag that can be written, and UpdateRedFlag().
    auto& m = M::instance();
    // On most ticks this is the whole cost of the row: once the flag is down, nothing happens
    // until something raises it again.
    if (!m.isfirst) return;
    // The flag goes down before the update, so if UpdateRedFlag raises it again, that request
    // survives to the next run. Clearing it afterwards would wipe such a request out.
    m.isfirst = false;
    m.UpdateRedFlag();
}

}  // namespace

// Called once while the modules are added; the rows then belong to the main tick and run for as
// long as it does, whichever screens are open.
void addEventTickRows() {
    // The leading number is the row's place on the scale shared with other features, so changing
    // it can move the row past one of theirs, and the gaps leave room for new rows. The first row
    // names a member function without an object and lets whileLive supply one, the two red-flag
    // rows use the template above, and the rest are lambdas without captures that call a panel's
    // static function. A panel row therefore holds no pointer that could outlive its screen.
    ports::addTickRows({
        {220, "TTXFActivitySystem.XianShiACFlag", 1,
         ports::whileLive(&TTXFActivitySystem::XianShiACFlag)},
        {260, "JZZBSystem.UpdateRedFlag", 1, firstRedFlag<JZZBSystem>},
        {270, "RiraruJZZBSystem.UpdateRedFlag", 1, firstRedFlag<RiraruJZZBSystem>},
        {350, "XianshizhanjianPanel.secondFresh", 1, [] { XianshizhanjianPanel::secondFresh(); }},
        {360, "ZhuanpanPanel.secondFresh", 1, [] { ZhuanpanPanel::secondFresh(); }},
        {370, "ActivityLikeRecharge.refrePanelTitle", 1, [] { ActivityLikeRecharge::refrePanelTitle(); }},
        {380, "LuckGirlPanel.SecondFresh", 1, [] { LuckGirlPanel::SecondFresh(); }},
        {420, "ChristmasTreePanel.update", 1, [] { ChristmasTreePanel::tick(); }},
        {430, "ChristmasTreasurePanel.update", 1, [] { ChristmasTreasurePanel::tick(); }},
        {440, "ZhaocaimaoPanel.updatelabel", 1, [] { ZhaocaimaoPanel::updatelabel(); }},
        {500, "ActivityNextDayPanel.refreshPanelComment", 1, [] { ActivityNextDayPanel::refreshPanelComment(); }},
        {520, "LimitCaptainPanel.secondFresh", 1, [] { LimitCaptainPanel::secondFresh(); }},
        {540, "DenglufanpaiPanel.freshlabel", 1, [] { DenglufanpaiPanel::freshlabel(); }},
        {560, "ActivityTuanGouPanel.refreshPanelTime", 1, [] { ActivityTuanGouPanel::refreshPanelTime(); }},
        {600, "MonthCardPanel.refresMonthCardPanel", 1, [] { MonthCardPanel::refresMonthCardPanel(); }},
        {620, "CZFLPanel.tick", 1, [] { CZFLPanel::tick(); }},
        {640, "ActivityCursorLibaoPanel.tick", 1, [] { ActivityCursorLibaoPanel::tick(); }},
        {660, "ActivityPowerContestPanel.refreshTime", 1, [] { ActivityPowerContestPanel::refreshTime(); }},
        {670, "ActivityMonopolyPanel.refreshTime", 1, [] { ActivityMonopolyPanel::refreshTime(); }},
        {680, "ActivityCJBJPanel.tick", 1, [] { ActivityCJBJPanel::tick(); }},
        {700, "ActivityCQZJPanel.tick", 1, [] { ActivityCQZJPanel::tick(); }},
        {710, "ActivityCQJZPanel.tick", 1, [] { ActivityCQJZPanel::tick(); }},
        {730, "ActivityLimitDiscountShopPanel.refreshTimeCount", 1,
         [] { ActivityLimitDiscountShopPanel::refreshTimeCount(); }},
        {800, "ActivityJXTZPanel.tick", 1, [] { ActivityJXTZPanel::tick(); }},
        {810, "ActivityLZDSRacePanel.tick", 1, [] { ActivityLZDSRacePanel::tick(); }},
        {820, "ActivityLZDSPanel.tick", 1, [] { ActivityLZDSPanel::tick(); }},
    });
}

}  // namespace kh
