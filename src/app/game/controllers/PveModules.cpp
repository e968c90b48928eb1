#include "app/game/controllers/PveModules.h"

#include "app/game/controllers/ChengJiuSystem.h"
#include "app/game/controllers/DayMissionSystem.h"
#include "app/game/controllers/DayMissionTiaoZhanSystem.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"

namespace kh {

namespace {

template <class M>
M* live() {
    return M::exists() ? &M::instance() : nullptr;
}

// A port that runs an operation of module M (nothing without it) and answers 0.
template <class M, class F>
ScenePorts::Fn run(F f) {
    return [f](const ScenePorts::Args&) -> long long {
        if (auto* m = live<M>()) f(*m);
        return 0;
    };
}

// A port that answers a value of module M (0 without it).
template <class M, class F>
ScenePorts::Fn answer(F f) {
    return [f](const ScenePorts::Args&) -> long long {
        auto* m = live<M>();
        return m ? static_cast<long long>(f(*m)) : 0;
    };
}

}  // namespace

void addPveModules(ModuleSet& set) {
    set.add<DayMissionSystem>();
    set.add<DayMissionTiaoZhanSystem>();
    set.add<ChengJiuSystem>();
}

void bindPveScenePorts(ScenePorts& p) {
    using DM = DayMissionSystem;
    p.bind("DayMissionSystem.OpenPanel", run<DM>([](DM& m) { m.OpenPanel(); }));
    p.bind("DayMissionSystem.ReOpenPanel", run<DM>([](DM& m) { m.ReOpenPanel(); }));
    p.bind("DayMissionSystem.tick", run<DM>([](DM& m) { m.tick(); }));
    p.bind("DayMissionSystem.CanUse", answer<DM>([](DM& m) { return m.CanUse; }));
    p.bind("DayMissionSystem.IsOnMission", answer<DM>([](DM& m) { return m.IsOnMission(); }));
    p.bind("ChengJiuSystem.CanUse", answer<ChengJiuSystem>([](ChengJiuSystem& m) { return m.CanUse; }));
    p.bind("DayMissionTiaoZhanSystem.CanUseFlag",
           answer<DayMissionTiaoZhanSystem>([](DayMissionTiaoZhanSystem& m) { return m.CanUseFlag; }));
}

void bindPveReplyPorts(ReplyPorts&) {}

}  // namespace kh
