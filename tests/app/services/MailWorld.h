#pragma once
// The world of the mail-area tests: the shared feature world (engine, kit,
// in-memory data tables, the models and the server clock, the reply table on
// a Transport without a socket, the recording ports modules) with a
// key-value store and the native bridge, the model tables bound, the
// can-use system, and the mail area's own modules added by their production
// adder (addMailModules).

#include <memory>
#include <string>

#include "FeatureWorld.h"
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

    bool called(const std::string& name) const {
        for (const auto& c : PortCalls::instance().calls())
            if (c.rfind(name, 0) == 0) return true;
        return false;
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::services();
        o.captureLogs = false;
        o.storeAndBridge = true;
        o.bindTables = true;
        o.afterModels = [](ModuleSet& set) { set.add<CanUseSystem>(); };
        o.features = [](ModuleSet& set) { addMailModules(set); };
        return o;
    }
};

}  // namespace kh::test
