/*
 * Supplies the time arithmetic and parameter parsing of the activity rules, plus null-tolerant
 * reads of the clock, player and switch registry. The arithmetic takes its times and zone as
 * arguments, so callers can take one reading from now and use it throughout a calculation.
 */
#include "app/activities/ActivityClock.h"

#include <charconv>
#include <cstdio>

#include "app/connection/IODefines.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/IntMath.h"
#include "app/shell/utils/String.h"

namespace kh::activityclock {

// 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
Countdown split(long long seconds) {
    Countdown c;
    if (seconds <= 0) return c;
    c.days = seconds / kDay;
    c.hours = static_cast<int>((seconds % kDay) / 3600);
    c.minutes = static_cast<int>((seconds % 3600) / 60);
    c.seconds = static_cast<int>(seconds % 60);
    return c;
}

// Moves into server-local time, rounds down to the day and moves back. For raw 100000 and zone 8,
// 128800 rounds down to 86400, and taking off 28800 gives 57600.
long long serverMidnight(long long raw, int zone) {
    const long long z = static_cast<long long>(zone) * 3600;
    return floorDiv(raw + z, kDay) * kDay - z;
}

std::string serverDate(long long raw, int zone) {
    const WallClock w = ServerClock::utcFields(raw + static_cast<long long>(zone) * 3600);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", w.year, w.month, w.day);
    return text;
}

std::vector<std::string> paraFields(const std::string& para) {
    std::string flat;
    for (char ch : para)
        if (ch != '\n' && ch != '\r') flat.push_back(ch);
    if (flat.empty()) return {};
    return String::split(flat, "|");
}

std::optional<long long> paraNumber(const std::string& para, std::size_t index) {
    const auto fields = paraFields(para);
    if (index >= fields.size()) return std::nullopt;
    const std::string& f = fields[index];
    long long v = 0;
    const auto* end = f.data() + f.size();
    auto [p, ec] = std::from_chars(f.data(), end, v);
    // The whole field must be used up, so 12a gives nothing and not 12. Empty, out-of-range and
    // space-led fields fail as well.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

ClockReading now() {
    ClockReading c;
    if (const ServerClock* clock = ServerClock::find()) {
        c.raw = clock->getOldServerTime();
        c.shifted = clock->getServerTime();
        c.zone = clock->getTimeZone();
    }
    return c;
}

long long shift(long long raw) {
    const ServerClock* clock = ServerClock::find();
    // Callers cannot tell an unshifted result from a shifted one.
    return clock != nullptr ? clock->timeZoneChange(raw) : raw;
}

PlayerFacts player() {
    PlayerFacts p;
    if (const PlayerOptData* d = PlayerOptData::find()) {
        p.regDayCount = d->getRegDayCount();
        p.regTime = d->getRegtime();
        p.serverStart = d->getserverstarttime();
        p.level = d->getLevel();
    }
    if (const IODefines* io = IODefines::find()) p.userId = io->uid;
    return p;
}

std::optional<SwitchRecord> record(int id) {
    const ModelManager* m = ModelManager::find();
    return m != nullptr ? m->getModelDataByID(id) : std::nullopt;
}

}  // namespace kh::activityclock
