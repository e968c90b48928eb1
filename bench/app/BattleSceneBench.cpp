// The battle scene: one frame of a battle between two full fleets (eight
// ships a side, projectiles in flight, every view drifting and every title
// drawn), and a whole recorded report played at the highest speed from the
// opening to the result screen. Headless and, where a window can be made,
// on the SDL2 renderer under the offscreen driver (drawing included).

#include <benchmark/benchmark.h>

#include "../../tests/app/battle/integration/BattleSceneWorld.h"
#include "platform/Log.h"

namespace {

using kh::test::BattleSceneWorld;

std::unique_ptr<kh::engine::Backend> backendFor(bool sdl) {
    if (!sdl) return nullptr;
    std::string error;
    return kh::test::SceneWorld::offscreen(error);
}

// Eight ships a side that trade gunfire for as long as the benchmark runs:
// every action hits two targets and sinks nothing.
std::pair<kh::msg::DseBattleStart, kh::msg::BattleInfo> fullFleets(int rounds) {
    auto pkg = kh::test::recordedStart();
    auto* def = pkg.mutable_deftac();
    def->clear_shiplist();
    for (int i = 1; i <= 8; ++i) {
        auto* s = def->add_shiplist();
        s->set_id("e" + std::to_string(i));
        s->set_shipid(9001 + (i - 1) % 3);
        s->set_hp(5000);
        s->set_maxhp(5000);
        s->set_speed(20);
    }
    kh::msg::BattleInfo info;
    for (int r = 1; r <= rounds; ++r) {
        auto* round = info.add_roundlist();
        round->set_roundid(r);
        for (int i = 1; i <= 8; ++i)
            for (const char* side : {"s", "e"}) {
                auto* a = round->add_actionlist();
                a->set_actionshipid(side + std::to_string(i));
                a->set_skillid(i % 2 ? 5 : 3);
                for (int k = 0; k < 2; ++k) {
                    auto* t = a->add_targetlist();
                    t->set_id(std::string(side[0] == 's' ? "e" : "s") + std::to_string((i + k * 3) % 8 + 1));
                    t->set_hp(4000);
                    t->set_maxhp(5000);
                    t->set_damage(25);
                    t->set_hit(true);
                }
            }
    }
    return {pkg, info};
}

void BM_BattleFrameTwoFullFleets(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    const bool sdl = state.range(0) == 1;
    auto backend = backendFor(sdl);
    if (sdl && !backend) {
        state.SkipWithError("no SDL2 window");
        return;
    }
    BattleSceneWorld w(std::move(backend));
    auto [pkg, info] = fullFleets(400);
    w.start(pkg, info, 1);
    w.advance(5);  // past the opening: actions are playing
    std::size_t inFlight = 0;
    for (auto _ : state) {
        w.frame();
        inFlight += w.scene()->bulletPool.size();
    }
    state.counters["units"] = static_cast<double>(w.scene()->units.size());
    state.counters["projectiles/frame"] = static_cast<double>(inFlight) / static_cast<double>(state.iterations());
    state.SetLabel(sdl ? "sdl2-offscreen" : "headless");
}
BENCHMARK(BM_BattleFrameTwoFullFleets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecordedReportAtHighestSpeed(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    const bool sdl = state.range(0) == 1;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = backendFor(sdl);
        if (sdl && !backend) {
            state.SkipWithError("no SDL2 window");
            return;
        }
        auto w = std::make_unique<BattleSceneWorld>(std::move(backend));
        state.ResumeTiming();
        w->startRecorded(3);
        const double before = w->now;
        w->until([&] { return w->resultOpen(); }, 200);
        frames += (w->now - before) * 30;
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.SetLabel(sdl ? "sdl2-offscreen" : "headless");
}
BENCHMARK(BM_RecordedReportAtHighestSpeed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
