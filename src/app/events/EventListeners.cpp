// The changes other features tell that several event areas answer, each
// answered in one place so that the requests keep their order. An area's
// controller may be absent from a world of other areas (the test worlds add
// one area each); its part is then skipped.

#include <functional>

#include "app/base/SceneKit.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/ActivityRetrieveSystem.h"
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/EventModules.h"
#include "app/events/MarchGachaSystem.h"
#include "app/events/StormSystems.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/events/screens/StormScreens.h"
#include "app/ports/Activities.h"
#include "app/ports/Campaign.h"
#include "app/ports/Listeners.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

// The listeners go in with the event catalogue, which a world of one events
// area builds without the other areas' controllers.
template <class System>
void ifAdded(void (System::*ask)()) {
    if (auto* s = System::find()) (s->*ask)();
}

// The general window's pages of the events ask for their data: the offline
// recovery, the daily recharge's tasks, the armament exchange.
void askForWindowPages() {
    ifAdded(&ActivityRetrieveSystem::requestNormalData);
    ifAdded(&ActivityMRCZSystem::requestInfo);
    ifAdded(&ActivityJXDHSystem::requestInfo);
}

// A new server day: each event whose screen is open (or whose state is kept
// by the day) asks again, at its place in the day's turn.
void listenToTheNewDay() {
    using scenekit::send;
    namespace turn = ports::dayturn;
    auto at = [](int place, std::function<void()> fn) {
        ports::listen<ports::ServerDayBegan>([fn = std::move(fn)](const ports::ServerDayBegan&) { fn(); }, place);
    };
    at(turn::kEventDraws, [] {
        ifAdded(&TTXFActivitySystem::JustForData);
        ifAdded(&ActivityNXWSSystem::RequestNewDayRefresh);
        ifAdded(&MarchGachaSystem::RequestNewDayRefresh);
    });
    at(turn::kEventScreens, [] {
        ifAdded(&ActivityCentennialNavySystem::RequestNewDayRefresh);
        ifAdded(&ActivityGlobalBlackMarketSystem::RequestNewDayRefresh);
        if (ActivitySZNHGPanel::isOpen()) send([](SocketSender& s) { s.DceAnniversaryReview(1); });
        if (ActivityHAFBPanel::isOpen()) send([](SocketSender& s) { s.DceCoastalStormOp(0); });
    });
    at(turn::kEventShops, [] {
        ifAdded(&ActivityAnnualRechargeSystem::RequestNewDayRefresh);
        ifAdded(&ActivityLimitDiscountShopSystem::RequestNewDayRefresh);
        ifAdded(&ActivityXMasSpGiftSystem::RequestNewDayRefresh);
        if (ActivityJZDHPanel::isOpen()) send([](SocketSender& s) { s.CaptainExchange(3); });
    });
    at(turn::kEventFlowers, [] { ifAdded(&ActivityGHSYSystem::RequestNewDayRefresh); });
    // The armament pages of the general window, while it is open.
    at(turn::kArmamentPages, [] {
        if (!ports::Activities::get().isopen()) return;
        ifAdded(&ActivityMRCZSystem::requestInfo);
        ifAdded(&ActivityJXDHSystem::requestInfo);
    });
    at(turn::kEventThunder, [] {
        if (ActivityLTHZPanel::isOpen()) ifAdded(&ActivityLTHZSystem::requestInfo);
    });
}

}  // namespace

void addEventListeners() {
    ports::listen<ports::ActivityWindowArmed>([](const ports::ActivityWindowArmed&) { askForWindowPages(); });
    listenToTheNewDay();
}

}  // namespace kh
