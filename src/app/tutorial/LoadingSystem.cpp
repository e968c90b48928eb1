/*
 * Runs a one-second ticker that adds 60 to a counter while the screen's loading flag is 1 or 2,
 * then calls the screen's own update.
 */
#include "app/tutorial/LoadingSystem.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

// The ticker's callback captures this, so it must not outlive the object.
LoadingSystem::~LoadingSystem() { unscheduler(); }

void LoadingSystem::init(Screen screen) {
    screen_ = std::move(screen);
    // Without this, a second init would leave the earlier ticker running beside the new one.
    unscheduler();
    if (auto* e = engine::Engine::currentOrNull()) ticker_ = e->scheduler().schedule([this](float) { update(); }, 1.0f);
}

void LoadingSystem::update() {
    const int flag = screen_.getLoadingFlag ? screen_.getLoadingFlag() : 0;
    if (flag == 1 || flag == 2) value_ += 60;
    if (screen_.update) screen_.update();
}

void LoadingSystem::unscheduler() {
    if (ticker_ == 0) return;
    if (auto* e = engine::Engine::currentOrNull()) e->scheduler().unschedule(ticker_);
    ticker_ = 0;
}

}  // namespace kh
