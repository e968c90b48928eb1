#include "app/game/core/io/replies/ReplyPorts.h"

#include "app/game/models/ServerClock.h"
#include "app/game/models/ports/ModelPorts.h"

namespace kh {

ReplyPorts::ReplyPorts() {
    // The activity controller keeps the server-open time; until it exists the
    // time is kept here, where the feature switches read it.
    ActivitySystem.setStartTime.bind([this](long long start) { ActivitySystem.serverStartTime = start; });
    // The broadcast queue stands with the models' radio hook.
    RadioSystem.addRadio.bind([](const msg::DseBroadcast& pkg) {
        if (!ModelPorts::exists() || !ModelPorts::instance().RadioSystem.addRadio) return;
        RadioRecord r;
        r.content = pkg.content();
        r.type = pkg.type();
        r.id = pkg.id();
        r.param.assign(pkg.param().begin(), pkg.param().end());
        r.time = ServerClock::exists() ? ServerClock::instance().getServerTime() : 0;
        ModelPorts::instance().RadioSystem.addRadio(r);
    });
}

}  // namespace kh
