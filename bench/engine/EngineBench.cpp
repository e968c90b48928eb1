// One frame (scheduler, actions, draw into the offscreen SDL renderer) for
// trees of sprites and labels, beside a bare SDL loop that draws the same
// number of textured quads into the same kind of window, in the same run.
// Run with SDL_VIDEODRIVER=offscreen (set here when unset).
//
// "labels:0" trees hold sprites of one texture only; the bare loop draws as
// many quads of one texture. "labels:1" trees make every tenth node a label;
// the bare loop then draws the same sequence: every tenth quad from a text
// texture of the same size. The ratios printed at the end are the engine's
// time over the bare loop's (goal: at most 1.0).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../RatioReporter.h"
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

constexpr int kLabelEvery = 10;
constexpr float kLabelFontSize = 16;

std::string labelText(int i) { return "label " + std::to_string(i % 100); }
float nodeX(int i, int width) { return static_cast<float>((i * 37) % width); }
float nodeY(int i, int height) { return static_cast<float>((i * 53) % height); }

void buildTree(Engine& engine, int count, bool labels) {
    // A 64 x 64 white texture, drawn at a quarter: 16 x 16 pixels per sprite.
    ImageData img;
    img.width = img.height = 64;
    img.rgba.assign(64 * 64 * 4, 255);
    auto tex = std::make_shared<Texture>("bench", Size{64, 64}, engine.backend().createTexture(img));
    auto frame = SpriteFrame::fromTexture(tex);
    auto scene = Scene::create();
    const Size vis = engine.director().getVisibleSize();
    for (int i = 0; i < count; ++i) {
        const float x = nodeX(i, static_cast<int>(vis.width)), y = nodeY(i, static_cast<int>(vis.height));
        if (labels && i % kLabelEvery == 0) {
            auto l = Label::create(labelText(i), "", kLabelFontSize);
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
    engine.director().step(1.0f / 30);  // the first frame renders the label textures
}

void runFrames(benchmark::State& state, Engine& engine) {
    buildTree(engine, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) engine.director().step(1.0f / 30);
    state.counters["quads"] = static_cast<double>(engine.director().lastQuadCount());
    state.counters["batches"] = static_cast<double>(engine.backend().batchCount());
}

Sdl2Options benchWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Sdl2Options o;
    o.hidden = true;
    o.audio = false;
    return o;
}

void BM_FrameSdlOffscreen(benchmark::State& state) {
    std::string error;
    auto backend = Sdl2Backend::create(benchWindow(), error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel(backend->rendererName());
    Engine engine(std::move(backend));
    runFrames(state, engine);
}

// The bare loop: clear, one SDL_RenderCopyF per quad at the tree's
// positions, present.
void BM_FrameBareSdl(benchmark::State& state) {
    const Sdl2Options o = benchWindow();
    const int count = static_cast<int>(state.range(0));
    const bool labels = state.range(1) != 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) state.SetLabel(info.name);
    SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    SDL_UpdateTexture(sprite, nullptr, white.data(), 64 * 4);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textSizes;
    if (labels) {
        TTF_Font* font = TTF_OpenFont(o.defaultFont.c_str(), static_cast<int>(kLabelFontSize));
        for (int k = 0; k < 100 && font != nullptr; ++k) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, labelText(k).c_str(), SDL_Color{255, 255, 255, 255});
            if (s == nullptr) continue;
            texts.push_back(SDL_CreateTextureFromSurface(renderer, s));
            SDL_SetTextureBlendMode(texts.back(), SDL_BLENDMODE_BLEND);
            textSizes.push_back({0, 0, static_cast<float>(s->w), static_cast<float>(s->h)});
            SDL_FreeSurface(s);
        }
        if (font != nullptr) TTF_CloseFont(font);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const float x = nodeX(i, o.width), y = static_cast<float>(o.height) - nodeY(i, o.height);
            if (labels && i % kLabelEvery == 0 && !texts.empty()) {
                const std::size_t k = static_cast<std::size_t>(i % 100) % texts.size();
                const SDL_FRect dst{x - textSizes[k].w / 2, y - textSizes[k].h / 2, textSizes[k].w, textSizes[k].h};
                SDL_RenderCopyF(renderer, texts[k], nullptr, &dst);
            } else {
                const SDL_FRect dst{x - 8, y - 8, 16, 16};
                SDL_RenderCopyF(renderer, sprite, nullptr, &dst);
            }
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["quads"] = count;
    for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}

void BM_FrameHeadless(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    runFrames(state, engine);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites", "labels"});
    for (int labels : {0, 1})
        for (int n : {1000, 10000}) b->Args({n, labels});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FrameSdlOffscreen)->Apply(sizes);
BENCHMARK(BM_FrameBareSdl)->Apply(sizes);
BENCHMARK(BM_FrameHeadless)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    kh::bench::RatioPairs pairs;
    for (const char* labels : {"0", "1"})
        for (const char* n : {"1000", "10000"}) {
            const std::string args = std::string("/sprites:") + n + "/labels:" + labels;
            pairs.push_back({"BM_FrameSdlOffscreen" + args, "BM_FrameBareSdl" + args});
        }
    return kh::bench::runWithRatios(argc, argv, pairs);
}
