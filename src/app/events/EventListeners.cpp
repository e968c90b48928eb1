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
#include "app/ports/activities/ActivityHubState.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/activities/ActivityWindowArmed.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

template <class System>
void ask(void (System::*request)()) {
    (System::instance().*request)();
}

// The general window's pages of the events ask for their data: the offline
// recovery, the daily recharge's tasks, the armament exchange.
void askForWindowPages() {
    ask(&ActivityRetrieveSystem::requestNormalData);
    ask(&ActivityMRCZSystem::requestInfo);
    ask(&ActivityJXDHSystem::requestInfo);
}

// A new server day: each event whose screen is open (or whose state is kept
// by the day) asks again, at its place in the day's turn.
void listenToTheNewDay() {
    using scenekit::send;
    namespace turn = ports::dayturn;
    auto at = [](int place, std::function<void()> fn) {
        listen<ports::ServerDayBegan>([fn = std::move(fn)](const ports::ServerDayBegan&) { fn(); }, place);
    };
    at(turn::kEventDraws, [] {
        ask(&TTXFActivitySystem::JustForData);
        ask(&ActivityNXWSSystem::RequestNewDayRefresh);
        ask(&MarchGachaSystem::RequestNewDayRefresh);
    });
    at(turn::kEventScreens, [] {
        ask(&ActivityCentennialNavySystem::RequestNewDayRefresh);
        ask(&ActivityGlobalBlackMarketSystem::RequestNewDayRefresh);
        if (ActivitySZNHGPanel::isOpen()) send([](SocketSender& s) { s.DceAnniversaryReview(1); });
        if (ActivityHAFBPanel::isOpen()) send([](SocketSender& s) { s.DceCoastalStormOp(0); });
    });
    at(turn::kEventShops, [] {
        ask(&ActivityAnnualRechargeSystem::RequestNewDayRefresh);
        ask(&ActivityLimitDiscountShopSystem::RequestNewDayRefresh);
        ask(&ActivityXMasSpGiftSystem::RequestNewDayRefresh);
        if (ActivityJZDHPanel::isOpen()) send([](SocketSender& s) { s.CaptainExchange(3); });
    });
    at(turn::kEventFlowers, [] { ask(&ActivityGHSYSystem::RequestNewDayRefresh); });
    // The armament pages of the general window, while it is open.
    at(turn::kArmamentPages, [] {
        if (!ports::ActivityHubState::get().isopen()) return;
        ask(&ActivityMRCZSystem::requestInfo);
        ask(&ActivityJXDHSystem::requestInfo);
    });
    at(turn::kEventThunder, [] {
        if (ActivityLTHZPanel::isOpen()) ask(&ActivityLTHZSystem::requestInfo);
    });
}

}  // namespace

void addEventListeners() {
    listen<ports::ActivityWindowArmed>([](const ports::ActivityWindowArmed&) { askForWindowPages(); });
    listenToTheNewDay();
}

}  // namespace kh
