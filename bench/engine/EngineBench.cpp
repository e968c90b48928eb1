// One frame (scheduler, actions, draw into the offscreen SDL renderer) for
// trees of sprites and labels. Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

using namespace kh::engine;

void buildTree(Engine& engine, int count) {
    // One 64 x 64 white frame in a size-only texture is enough for the
    // headless case; the SDL case draws solid frames of a generated texture.
    ImageData img;
    img.width = img.height = 64;
    img.rgba.assign(64 * 64 * 4, 255);
    auto tex = std::make_shared<Texture>("bench", Size{64, 64}, engine.backend().createTexture(img));
    auto frame = SpriteFrame::fromTexture(tex);
    auto scene = Scene::create();
    const Size vis = engine.director().getVisibleSize();
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>((i * 37) % static_cast<int>(vis.width));
        const float y = static_cast<float>((i * 53) % static_cast<int>(vis.height));
        if (i % 10 == 0) {
            auto l = Label::create("label " + std::to_string(i % 100), "", 16);
            l->setPosition(x, y);
            scene->addChild(l);
        } else {
            auto s = Sprite::createWithSpriteFrame(frame);
            s->setPosition(x, y);
            s->setScale(0.25f);
            scene->addChild(s);
            if (i % 4 == 0)
                s->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0})})));
        }
    }
    engine.director().runWithScene(scene);
    engine.director().step(1.0f / 30);  // first frame renders the label textures
}

void runFrames(benchmark::State& state, Engine& engine) {
    buildTree(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) engine.director().step(1.0f / 30);
    state.counters["quads"] = static_cast<double>(engine.director().lastQuadCount());
}

void BM_FrameSdlOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Sdl2Options o;
    o.hidden = true;
    o.audio = false;
    std::string error;
    auto backend = Sdl2Backend::create(o, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel(backend->rendererName());
    Engine engine(std::move(backend));
    runFrames(state, engine);
}
BENCHMARK(BM_FrameSdlOffscreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameHeadless(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    runFrames(state, engine);
}
BENCHMARK(BM_FrameHeadless)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
