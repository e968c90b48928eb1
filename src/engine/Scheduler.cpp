/*
 * Runs callbacks per frame, at intervals or once after a delay. The schedule functions fill an
 * Entry and add stores it; update runs per-frame entries first, then timed ones. Cancelling only
 * marks an entry, and purge removes it at once or, during a tick, when the tick ends, so callbacks
 * may schedule and cancel freely.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "platform/Log.h"

namespace kh::engine {

Scheduler::Handle Scheduler::add(Entry entry) {
    entry.handle = next_++;
    Handle h = entry.handle;
    // Shared entries stay at a fixed address when a callback schedules more timers and entries_
    // reallocates.
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
    return h;
}

Scheduler::Handle Scheduler::schedule(Callback fn, float interval, const Node* owner, float delay) {
    Entry e;
    e.fn = std::move(fn);
    e.owner = owner;
    e.interval = std::max(0.0f, interval);
    e.delay = std::max(0.0f, delay);
    return add(std::move(e));
}

Scheduler::Handle Scheduler::scheduleOnce(Callback fn, float delay, const Node* owner) {
    Entry e;
    e.fn = std::move(fn);
    e.owner = owner;
    // The delay is stored as the interval, so a one-shot timer takes the plain elapsed-time path
    // in update.
    e.interval = std::max(0.0f, delay);
    e.once = true;
    return add(std::move(e));
}

Scheduler::Handle Scheduler::scheduleUpdate(Callback fn, const Node* owner) {
    Entry e;
    e.fn = std::move(fn);
    e.owner = owner;
    e.perFrame = true;
    return add(std::move(e));
}

void Scheduler::unschedule(Handle handle) {
    for (auto& e : entries_)
        if (e->handle == handle) e->cancelled = true;
    if (!ticking_) purge();
}

void Scheduler::unscheduleAllFor(const Node* owner) {
    // Timers without an owner carry a null owner too and would otherwise all be cancelled here.
    if (owner == nullptr) return;
    for (auto& e : entries_)
        if (e->owner == owner) e->cancelled = true;
    if (!ticking_) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) e->cancelled = true;
    if (!ticking_) purge();
}

bool Scheduler::isScheduled(Handle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->handle == handle && !e->cancelled; });
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; }));
}

void Scheduler::purge() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->cancelled; }),
                   entries_.end());
}

void Scheduler::runEntry(Entry& e, double dt) {
    // A failing callback is logged and the other timers still run.
    try {
        e.fn(static_cast<float>(dt));
    } catch (const std::exception& ex) {
        platform::logError(std::string("scheduler: callback failed: ") + ex.what());
    } catch (...) {
        platform::logError("scheduler: callback failed");
    }
}

void Scheduler::update(float dtf) {
    const double dt = dtf;
    ticking_ = true;
    // A snapshot, so that timers scheduled during the tick wait for the next frame.
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    // An entry whose owner is not running gathers no time. The owner is dereferenced, so its
    // timers must be cancelled before it is destroyed; callers test cancelled first for that
    // reason.
    auto paused = [](const Entry& e) { return e.owner != nullptr && !e.owner->isRunning(); };
    for (auto& sp : snapshot) {
        Entry& e = *sp;
        if (!e.perFrame || e.cancelled || paused(e)) continue;
        runEntry(e, dt);
    }
    for (auto& sp : snapshot) {
        Entry& e = *sp;
        if (e.perFrame || e.cancelled || paused(e)) continue;
        if (e.delay > 0) {
            e.delay -= dt;
            if (e.delay > 0) continue;
            // The part of the frame after the delay counts towards the interval.
            e.elapsed += -e.delay;
            e.delay = 0;
            if (e.interval <= 0) { runEntry(e, dt); if (e.once) e.cancelled = true; continue; }
        } else {
            e.elapsed += dt;
        }
        // The small tolerance keeps rounding errors from pushing a due call into the next frame.
        if (e.elapsed + 1e-9 < e.interval) continue;
        if (e.once) {
            // Marked before the call, so the callback already sees its own handle as not
            // scheduled.
            e.cancelled = true;
            runEntry(e, e.elapsed);
            continue;
        }
        // Intervals no longer than a frame run at most once per tick and receive the whole time
        // since the last call.
        if (e.interval <= frameInterval_ + 1e-9) {
            double since = e.elapsed;
            e.elapsed = 0;
            runEntry(e, since);
            continue;
        }
        int calls = 0;
        // Longer intervals catch up with one call per interval missed. With interval 0.5 and 1.2
        // elapsed, two calls run and 0.2 remains, if the cap allows both.
        while (e.elapsed + 1e-9 >= e.interval && !e.cancelled) {
            if (calls == kMaxCatchUp) {
                // Past the cap the missed calls are dropped, but the remainder keeps the timer in
                // phase.
                e.elapsed = std::fmod(e.elapsed, e.interval);
                break;
            }
            e.elapsed -= e.interval;
            ++calls;
            runEntry(e, e.interval);
        }
        // A call allowed by the tolerance can leave elapsed slightly below zero.
        if (e.elapsed < 0) e.elapsed = 0;
    }
    ticking_ = false;
    purge();
}

}  // namespace kh::engine
