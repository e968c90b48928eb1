// The home port: one frame of the running game (the one-second tick, which
// refreshes the home-port screen, and one engine frame with its draw), and the
// switch from the login scene into the home port (clear, scene, screen).
// Headless and, where a window can be made, on the SDL2 renderer under the
// offscreen driver.

#include <benchmark/benchmark.h>

#include <memory>

#include "../../tests/app/home/integration/SceneWorld.h"
#include "engine/Sdl2Backend.h"
#include "platform/Log.h"

namespace {

using kh::test::SceneWorld;

std::unique_ptr<kh::engine::Backend> backendFor(bool sdl) {
    if (!sdl) return nullptr;
    std::string error;
    kh::engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    return kh::engine::Sdl2Backend::create(opts, error);
}

void prepare(SceneWorld& w) {
    w.setBuildings();
    w.setPlayer(32, 1360, "2500000");
    auto& s = w.ui();
    s.yy.getOpenList = [] { return std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}; };
    s.yy.getActivity = [](int id) -> std::optional<kh::ActivityEntry> {
        return kh::ActivityEntry{"act" + std::to_string(id), "ui_main_activity_item.png", "ui_main_activity_item.png",
                                 [] { return std::array<int, 4>{0, 5, 3, 9}; }, nullptr};
    };
}

// The home port on the backend range(0) names (1: SDL2 offscreen, 0:
// headless); nothing when no window can be made (the run is marked skipped).
std::unique_ptr<SceneWorld> homePort(benchmark::State& state) {
    const bool sdl = state.range(0) == 1;
    auto backend = backendFor(sdl);
    if (sdl && !backend) {
        state.SkipWithError("no SDL2 window");
        return nullptr;
    }
    auto w = std::make_unique<SceneWorld>(std::move(backend));
    prepare(*w);
    w->scenes().initBaseScene();
    state.SetLabel(sdl ? "sdl2-offscreen" : "headless");
    return w;
}

void BM_HomePortFrame(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    auto world = homePort(state);
    if (!world) return;
    auto& w = *world;
    kh::BaseUI::resetActivityPos(true);  // the limited bar unfolded: the busiest screen
    w.frame();
    auto& tick = kh::MainSystem::instance();
    for (auto _ : state) {
        tick.tick();
        w.frame();
    }
}
BENCHMARK(BM_HomePortFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The home port with nothing moving, at the frame rate: the one-second tick
// once every 30 frames, as the game runs it. A frame that would draw what is
// on screen already is skipped; "drawn" is the share of frames drawn. Compare
// with BM_FrameBareSdl of bench_engine (a bare SDL loop presenting each frame).
void BM_HomePortIdleFrame(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    auto world = homePort(state);
    if (!world) return;
    auto& w = *world;
    for (int i = 0; i < 60; ++i) w.frame();  // the entry's animations end
    auto& tick = kh::MainSystem::instance();
    auto& b = w.engine->backend();
    const auto drawn = b.framesDrawn();
    const auto skipped = b.framesSkipped();
    const auto quads = b.quadsHandedOver();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) tick.tick();
        w.frame();
    }
    const double all = static_cast<double>(b.framesDrawn() - drawn + b.framesSkipped() - skipped);
    state.counters["drawn"] = all > 0 ? static_cast<double>(b.framesDrawn() - drawn) / all : 0;
    // Quads drawn a frame: the SDL window redraws only what changed.
    state.counters["quads"] = frame > 0 ? static_cast<double>(b.quadsHandedOver() - quads) / frame : 0;
}
BENCHMARK(BM_HomePortIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EnterHomePortFromLogin(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    SceneWorld w;
    prepare(w);
    w.scenes().initBaseScene();  // the first build reads the layout table once
    for (auto _ : state) {
        state.PauseTiming();
        w.scenes().initLoginScene();
        w.frame();
        state.ResumeTiming();
        w.scenes().initBaseScene();
        w.frame();
    }
}
BENCHMARK(BM_EnterHomePortFromLogin)->Unit(benchmark::kMillisecond);

}  // namespace
