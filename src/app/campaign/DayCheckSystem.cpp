/*
 * Compares the server's weekday with the last one seen on each tick. A change sends the direct
 * requests first and then dispatches ServerDayBegan, on which the handlers subscribed in the
 * constructor ask for their own modes' data, in the order of their places.
 */
#include "app/campaign/DayCheckSystem.h"

#include <functional>
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/FullAssaultSystem.h"

#include "app/requests/SocketSender.h"
#include "app/tables/RankRobTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

// Floor division and the second modulo keep instants before 1970 in range. Raw 0 in zone 0 is day
// 0 and gives 4, Thursday; in zone -1 it is hour -1, day -1, and gives 3, Wednesday.
int DayCheckSystem::weekdayOf(long long raw, int zone) {
    const long long hours = floorDiv(raw, 3600) + zone;
    const long long day = floorDiv(hours, 24);
    return static_cast<int>(((day + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

void DayCheckSystem::checkDays() {
    const auto& clock = ServerClock::instance();
    const int zone = PlayerOptData::instance().getTimeZone();
    const int today = weekdayOf(clock.getOldServerTime(), zone);
    if (!last_) {
        last_ = today;
        return;
    }
    if (*last_ == today) return;
    dispatchNewDay();
    last_ = today;
}

void DayCheckSystem::dispatchNewDay() {
    using scenekit::send;
    send([](SocketSender& s) { s.getShopItemData(); });
    // The guild tournament's support and player info, each behind the
    // no-image loading frame its reply takes down.
    send([](SocketSender& s) { s.DceNewGuildBattleSupportInfo(); });
    send([](SocketSender& s) { s.DceNewGuildBattlePlayerInfo(); });
    // The rest, the campaign's among the others', in the day's order.
    dispatchGameEvent(ports::ServerDayBegan{});
}

DayCheckSystem::DayCheckSystem() {
    using scenekit::send;
    namespace turn = ports::dayturn;
    auto at = [this](int place, std::function<void()> fn) {
        // The subscription is kept in turn_, which ties it to this object's lifetime.
        listen<ports::ServerDayBegan>(turn_, [fn = std::move(fn)](const ports::ServerDayBegan&) { fn(); }, place);
    };
    at(turn::kFullAssault, [] { FullAssaultSystem::instance().RequestNewDayRefresh(); });
    at(turn::kRushHour, [] {
        const auto rush = rankBaseDataLib::first();
        // Nothing is asked before the first row's start time has passed, or when the table is
        // empty.
        if (rush && serverNow() > rush->firstStarTime) send([](SocketSender& s) { s.DceRushHourOp(0); });
    });
    at(turn::kRaceShip, [] {
        if (RaceShipSystem::isEnabled()) RaceShipSystem::instance().requestNextDay();
    });
    at(turn::kPlaneStages, [] {
        if (scenekit::playerLevel() >= LeytebaySystem::enterLevel) LeytebaySystem::instance().requestInfo();
    });
}

}  // namespace kh
