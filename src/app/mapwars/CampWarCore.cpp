/*
 * Reads the server clock for the map wars and steps their cooldown; without a clock the two time
 * readings are 0 and the war-day question stays unanswered.
 */
#include "app/mapwars/CampWarCore.h"

#include "app/models/ServerClock.h"

namespace kh {

long long CampWarClock::rawNow() {
    const auto* c = ServerClock::find();
    return c ? c->getOldServerTime() : 0;
}

long long CampWarClock::zoneSecondsOfDay() {
    const auto* c = ServerClock::find();
    if (!c) return 0;
    const auto w = c->serverWallClock();
    return w.hour * 3600LL + w.minute * 60LL + w.second;
}

long long CampWarClock::serverOpenTime() { return serverOpenedAt().value_or(0); }

std::optional<bool> CampWarClock::warDayAt(int beginDay, bool (*listed)(const void*, int), const void* row) {
    const auto* clock = ServerClock::find();
    if (!clock) return std::nullopt;
    return campwar::warDay(clock->getServerTime(), serverOpenTime(), beginDay, listed(row, clock->serverWallClock().weekday));
}

// A cooldown already at 0 returns early and leaves canOpt unchanged; going from 1 to 0 sets it
// true.
void CampWarClock::tickCooldown(int& cd, bool& canOpt) {
    if (cd <= 0) return;
    --cd;
    if (cd <= 0) cd = 0;
    canOpt = cd <= 0;
}

}  // namespace kh
