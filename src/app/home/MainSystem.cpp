/*
 * Drives the running game through two scheduler loops: a one-second tick that walks the shared
 * tick records and a per-frame step that renders the scene. The constructor adds this class's own
 * records, so they are in place before init schedules anything. init and the clock record share
 * lastAdvance_, the moment up to which server time has been counted.
 */
#include "app/home/MainSystem.h"

#include <chrono>
#include <cmath>

#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/ports/TickRows.h"
#include "app/ports/Records.h"
#include "app/ports/TickStarts.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace kh {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

MainSystem::MainSystem() : clock(steadySeconds) { addOwnRows(); }

// Both scheduled callbacks capture this, so they must be cancelled before the object goes. A
// handle of 0 means that loop was not scheduled.
MainSystem::~MainSystem() {
    if (auto* e = engine::Engine::currentOrNull()) {
        if (tickHandle_) e->scheduler().unschedule(tickHandle_);
        if (stepHandle_) e->scheduler().unschedule(stepHandle_);
    }
}

void MainSystem::init() {
    if (started_) {
        platform::logWarning("MainSystem: init called again; the loops run already");
        return;
    }
    // Set before the start-up calls below, so one that reaches init again stops at the guard
    // instead of scheduling second loops.
    started_ = true;
    // Counting starts here; left at 0, the first tick would add every second since the steady
    // clock's epoch.
    lastAdvance_ = clock();
    if (auto* e = engine::Engine::currentOrNull()) {
        tickHandle_ = e->scheduler().schedule([this](float) { tick(); }, 1.0f);
        stepHandle_ = e->scheduler().scheduleUpdate([this](float) { step(); });
    }
    GuiManager::init();
    AudioManager::init();
    const auto& starts = ports::records<ports::TickStart>().all();
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i].run) starts[i].run();
    CanUseSystem::instance().init();
}

void MainSystem::step() {
    try {
        SceneSystem::instance().rendScene();
    } catch (const std::exception& e) {
        platform::logError(std::string("MainSystem: the frame step failed: ") + e.what());
    }
}

void MainSystem::tick() {
    ++ticks_;
    const auto& rows = ports::records<ports::TickRow>().all();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A copy: a row may add records while it runs.
        const ports::TickRow row = rows[i];
        // The count is raised before this test, so a period of 5 first runs on tick 5, then 10.
        // Periods of 1 or less run on every tick, and 0 never reaches the modulo.
        if (!row.run || (row.period > 1 && ticks_ % row.period != 0)) continue;
        const std::string& name = row.name;
        try {
            row.run();
        } catch (const std::exception& e) {
            platform::logError("MainSystem: tick row " + std::to_string(i + 1) + " (" + name + ") failed: " + e.what());
        } catch (...) {
            platform::logError("MainSystem: tick row " + std::to_string(i + 1) + " (" + name + ") failed");
        }
    }
}

// The tick's own rows: the server clock first, the screen refresh, the
// loading frame's schedule and the oil check, at their places on the shared
// scale of TickRows.h.
void MainSystem::addOwnRows() {
    ports::addTickRows({
        {10, "PlayerOptData.addServerTime", 1,
         [this] {
             const double now = clock();
             const double whole = std::floor(now - lastAdvance_);
             if (whole < 1) return;
             // Moves on by whole seconds, not to now, to keep the fraction: from 10.0 with now at
             // 12.7, two seconds are added and 0.7 waits for the next tick.
             lastAdvance_ += whole;
             for (long long i = 0; i < static_cast<long long>(whole); ++i) PlayerOptData::instance().addServerTime();
         }},
        {20, "SceneSystem.rendUI", 1,
         [] { SceneSystem::instance().rendUI(); }},
        {90, "LoadingFrame_Schedule", 1,
         [] { LoadingFrame::instance().LoadingFrame_Schedule(); }},
        {100, "CanUseSystem.CheckGetOil", 1,
         [] { CanUseSystem::instance().CheckGetOil(); }},
    });
}

}  // namespace kh
