/*
 * Builds every engine service on top of one backend, publishes the instance for the static
 * accessors, and takes it all down in an order that respects who uses whom. Services receive
 * references to earlier ones, so the order of construction matters.
 */
#include "engine/Engine.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/ActionManager.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/KeyEvents.h"
#include "engine/Scheduler.h"
#include "engine/ShaderProgram.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextInput.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

namespace kh::engine {

namespace {
// The live engine, like the live module set: set for the engine's lifetime.
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    if (g_engine != nullptr) {
        std::fprintf(stderr, "Engine: a second engine was created while one is alive\n");
        std::abort();
    }
    // Published before the services are built, so current() already works in their constructors,
    // though services not yet created are still null.
    g_engine = this;
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    touch_ = std::make_unique<TouchDispatcher>();
    keys_ = std::make_unique<KeyEvents>();
    textInput_ = std::make_unique<TextInput>(*backend_);
    textures_ = std::make_unique<TextureCache>(*backend_);
    frames_ = std::make_unique<SpriteFrameCache>(*textures_);
    armatures_ = std::make_unique<ArmatureDataManager>(*frames_);
    programs_ = std::make_unique<ProgramCache>(*backend_);
    audio_ = backend_->createAudio();
    // The director comes last, as it is handed the whole engine.
    director_ = std::make_unique<Director>(*this);
}

Engine::~Engine() {
    // The scene graph goes first, while the services its nodes use still exist.
    director_.reset();
    textures_->finishPending();
    actions_->removeAll();
    scheduler_->unscheduleAll();
    touch_->removeAll();
    // Users go before what they refer to: armatures before frames, frames before textures. The
    // backend is the first member declared and so is destroyed last.
    armatures_.reset();
    programs_.reset();
    frames_.reset();
    textures_.reset();
    audio_.reset();
    g_engine = nullptr;
}

Engine& Engine::current() {
    assert(g_engine != nullptr && "no engine is alive");
    return *g_engine;
}

Engine* Engine::currentOrNull() { return g_engine; }

}  // namespace kh::engine
