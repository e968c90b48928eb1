#pragma once
// The world of the mail-area tests: the shared feature world (engine, kit,
// in-memory data tables, the models and the server clock, the reply table on
// a Transport without a socket, the recording ports modules) with a
// key-value store and the native bridge, the model tables bound, the
// can-use system, and the mail area's own modules added by their production
// adder (addMailModules), with the social area's (addSocialModules) for the
// block list.

#include <memory>
#include <string>

#include "BattleFake.h"
#include "ContestsFake.h"
#include "FeatureWorld.h"
#include "MapWarsFake.h"
#include "app/base/CanUseSystem.h"
#include "app/services/ServicesModules.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

class MailWorld : public FeatureWorld {
public:
    explicit MailWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    // The clock at raw server time t in server zone `zone`; the device in zone `deviceZone`.
    void clockAt(long long t, int zone = 0, int deviceZone = 0) {
        auto& c = ServerClock::instance();
        c.setDeviceOffset(ServerClock::fixedOffset(deviceZone * 3600LL));
        c.setTimeZone(zone);
        c.setServerTime(t);
    }

    void tap(engine::Vec2 p) {
        engine->touch().touchBegan(p);
        engine->touch().touchEnded(p);
    }


private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::services();
        o.captureLogs = false;
        o.storeAndBridge = true;
        o.bindTables = true;
        o.afterModels = [](ModuleSet& set) { set.add<CanUseSystem>(); };
        o.features = [](ModuleSet& set) {
            // The reports' replays come back to the contests' and the guild port's screens.
            ContestsFake::bindIn(set);
            MapWarsFake::bindIn(set);
            addMailModules(set);
            // The block list, which the mail model asks about every sender.
            addSocialModules(set);
            BattleFake::bindIn(set);  // a report's replay is the battle's
        };
        return o;
    }
};

}  // namespace kh::test
