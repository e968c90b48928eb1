#include "app/campaign/DayCheckSystem.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/FullAssaultSystem.h"

#include "app/requests/SocketSender.h"
#include "app/tables/RankRobTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/Campaign.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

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
    // The events ask again for what their open screens show, in their own order.
    dispatchGameEvent(ports::ServerDayBegan{});
    FullAssaultSystem::instance().RequestNewDayRefresh();
    const auto rush = rankBaseDataLib::first();
    const long long now = serverNow();
    if (rush && now > rush->firstStarTime) send([](SocketSender& s) { s.DceRushHourOp(0); });
    if (RaceShipSystem::isEnabled()) RaceShipSystem::instance().requestNextDay();
    if (scenekit::playerLevel() >= LeytebaySystem::enterLevel) LeytebaySystem::instance().requestInfo();
}

}  // namespace kh
