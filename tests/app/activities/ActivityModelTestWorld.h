#pragma once
// A small world for the activity models: the server clock on the device's own
// calendar (so a test can pin the device zone with ScopedTimeZone), the player
// record, the switch registry with the models registered, the server-open
// clock, the flags and the red dots, and a key-value store in a temporary
// folder. Times are given as server-local wall-clock readings.

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SwitchEnvironmentFake.h"
#include "../models/FixtureTables.h"
#include "HomeFake.h"
#include "ModelNeedsFakes.h"
#include "ContestsFake.h"
#include "SwitchList.h"
#include "TempDir.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "login.pb.h"
#include "platform/KeyValueStore.h"
#include "platform/ModuleSet.h"

namespace kh::test {

inline constexpr int kServerZone = 8;

// The raw instant of a server-local wall-clock reading.
inline long long serverLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int zone = kServerZone) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return static_cast<long long>(::timegm(&t)) - zone * 3600LL;
}

// One switch row, open over [start, end] (raw), on every channel and day.
struct SwitchRow {
    SwitchRow(int i, bool on = true, long long from = 0, long long to = 2147483647, std::string p = {})
        : id(i), enable(on), start(from), end(to), para(std::move(p)) {}
    int id;
    bool enable;
    long long start;
    long long end;
    std::string para;
};

class ActivityModelWorld {
public:
    explicit ActivityModelWorld(std::optional<std::filesystem::path> storeFile = std::nullopt) {
        modules = std::make_unique<ModuleSet>();
        auto& set = *modules;
        set.add<platform::KeyValueStore>(storeFile ? *storeFile : tmp.path() / "store.sqlite");
        clock = &set.add<ServerClock>();  // the device's own calendar
        clock->setTimeZone(kServerZone);
        set.add<ModelFlags>();
        FixtureTables::bindIn(set);  // no table rows: the player record finds no level rewards
        // The tips' rob-gold mark goes on to the global arena.
        ContestsFake::bindIn(set);
        player = &set.add<PlayerOptData>();
        bindModelNeedsFakes(set);
        registry = &set.add<ModelManager>();
        auto& env = SwitchEnvironmentFake::bindIn(set);
        env.now = [] { return ServerClock::instance().getServerTime(); };
        env.shift = [](long long t) { return ServerClock::instance().timeZoneChange(t); };
        env.weekdayOf = [](long long) { return ServerClock::instance().serverWallClock().weekday; };
        opening = &set.add<ActivitySystem>();
        flags = &set.add<ActivityFlags>();
        dots = &set.add<ActivityRedDots>();
        set.add<EventManager>();  // the flags tell the home port's dots changed on the bus
        home = &HomeFake::bindIn(set);  // the home port, whose dots the flags redraw
        flags->registerModels();
        dots->startDots();
    }

    void at(long long raw) { clock->setServerTime(raw); }

    // The player record as the server sends it.
    void playerRecord(int regDayCount, long long regTime = 0, long long serverStart = 0, int level = 30) {
        msg::DseUserData u;
        u.set_level(level);
        u.set_regdaycount(regDayCount);
        u.set_regtime(static_cast<int>(regTime));
        u.set_serverstarttime(static_cast<int>(serverStart));
        player->processData(u);
    }

    // An old-style switch list, applied as its message is.
    void switches(const std::vector<SwitchRow>& rows) {
        msg::DseFuncSwich m;
        for (const auto& r : rows) addSwitchRow(m, r.id, r.start, r.end, r.para, r.enable);
        registry->updateOnline(&m);
    }

    TempDir tmp;
    std::unique_ptr<ModuleSet> modules;
    HomeFake* home = nullptr;
    ServerClock* clock = nullptr;
    PlayerOptData* player = nullptr;
    ModelManager* registry = nullptr;
    ActivitySystem* opening = nullptr;
    ActivityFlags* flags = nullptr;
    ActivityRedDots* dots = nullptr;
};

// Device zones the rules must not depend on: the server's own, UTC, one west
// with daylight saving, one far east with daylight saving.
inline const std::vector<const char*>& deviceZones() {
    static const std::vector<const char*> zones = {"CST-8", "UTC0", "EST5EDT,M3.2.0,M11.1.0",
                                                   "NZST-12NZDT,M9.5.0,M4.1.0/3"};
    return zones;
}

}  // namespace kh::test
