// Hostile lengths of outside text: a 1 MB name in a name plate and a 10 MB
// broadcast, from the bytes to a drawn frame, on the SDL2 renderer under the
// offscreen driver (real fonts) and headless. Each run reports the time and,
// as "rss_growth_MB", how much the process grew over the iteration (the
// input's own bytes excluded). The goal: both bounded by what a screen shows,
// not by the text's length.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/connection/Frames.h"
#include "app/kit/ColorLabel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace {

using namespace kh::engine;

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

std::unique_ptr<Engine> engineFor(benchmark::State& state) {
    std::unique_ptr<Backend> backend;
    if (state.range(0) == 1) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Sdl2Options o;
        o.hidden = true;
        o.audio = false;
        std::string error;
        backend = Sdl2Backend::create(o, error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return nullptr;
        }
        state.SetLabel("sdl2-offscreen");
    } else {
        backend = std::make_unique<HeadlessBackend>();
        state.SetLabel("headless");
    }
    auto engine = std::make_unique<Engine>(std::move(backend));
    engine->director().runWithScene(Scene::create());
    return engine;
}

void drawOneFrame(Engine& engine) { engine.director().step(1.0f / 30); }

// A 1 MB player name in a name plate 200 wide: laid out and drawn.
void BM_HugeNameInANamePlate(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    auto engine = engineFor(state);
    if (!engine) return;
    std::string name;
    while (name.size() < 1'000'000) name += "Reed ";
    double growth = 0;
    for (auto _ : state) {
        const double before = residentMb();
        auto plate = Label::create(name, "", 22, {200, 0}, TextHAlign::Center);
        plate->setPosition(568, 320);
        engine->director().getRunningScene()->addChild(plate);
        benchmark::DoNotOptimize(plate->getContentSize());
        drawOneFrame(*engine);
        growth = residentMb() - before;
        plate->removeFromParent();
    }
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BM_HugeNameInANamePlate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 10 MB broadcast: the frame's body parsed and dispatched (its text cut to
// its field), then shown on the chat's one-line rich text and drawn. Arg 1
// of the second range skips the cut, for the rich text's own bound.
void BM_HugeBroadcast(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    auto engine = engineFor(state);
    if (!engine) return;
    const bool cut = state.range(1) == 0;
    kh::msg::DseBroadcast source;
    std::string text;
    while (text.size() < 10'000'000) text += "The fleet sails at dawn. ";
    source.set_content(text);
    const std::string body = source.SerializeAsString();
    double growth = 0;
    for (auto _ : state) {
        const double before = residentMb();
        kh::msg::DseBroadcast b;
        b.ParsePartialFromString(body);
        if (cut) kh::frames::capMessageTexts(b);
        auto line = kh::ColorLabel::create(1800, 16, 20);
        line->addString(b.content(), "", Color3B::white(), false, std::nullopt, false);
        benchmark::DoNotOptimize(kh::ColorLabel::getStrWidth(b.content(), 20));
        engine->director().getRunningScene()->addChild(line->layer);
        drawOneFrame(*engine);
        growth = residentMb() - before;
        line->layer->removeFromParent();
    }
    state.counters["rss_growth_MB"] = growth;
    state.SetLabel(std::string(state.range(0) == 1 ? "sdl2-offscreen" : "headless") + (cut ? ", cut" : ", uncut"));
}
BENCHMARK(BM_HugeBroadcast)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
