#pragma once
// Timers of the one engine thread: interval callbacks, per-frame update
// callbacks and delayed one-shot callbacks, global or owned by a node.
//
// Each frame the director calls update(dt) once, after input and before the
// actions. Per-frame callbacks run first (in the order they were scheduled),
// then the interval and one-shot timers (in the order they were scheduled).
//
// Catch-up rule for interval timers (the server clock and the list glide
// depend on it):
//  - an interval not longer than the frame interval (1/30 s unless the
//    director sets another) fires at most once per frame, and the time beyond
//    one interval is dropped (a 0.01 s or a 0.016 s timer at 30 fps fires
//    once a frame, whatever the frame's delta);
//  - a longer interval keeps its remainder, so a 1 s timer fires every second
//    on average without drift; after a stall it catches up with at most
//    kMaxCatchUp calls in one frame and drops the rest of the backlog.
// Each call receives the interval it stands for (or, for a short interval,
// the time since its previous call); per-frame callbacks receive the delta.
//
// Callbacks may schedule and unschedule any timer, themselves included,
// during a tick: a timer unscheduled during the tick does not run again,
// one scheduled during the tick runs from the next frame on. Timers owned by
// a node are paused while the node is not in the running scene and removed
// by its cleanup.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kh::engine {

class Node;

class Scheduler {
public:
    using Handle = std::uint64_t;
    using Callback = std::function<void(float)>;
    static constexpr int kMaxCatchUp = 5;

    // Calls fn every interval seconds until unscheduled; the first call comes
    // one interval (plus delay) after scheduling.
    Handle schedule(Callback fn, float interval, const Node* owner = nullptr, float delay = 0);
    // Calls fn once after delay seconds.
    Handle scheduleOnce(Callback fn, float delay, const Node* owner = nullptr);
    // Calls fn every frame with the frame's delta.
    Handle scheduleUpdate(Callback fn, const Node* owner = nullptr);

    void unschedule(Handle handle);
    void unscheduleAllFor(const Node* owner);
    void unscheduleAll();
    bool isScheduled(Handle handle) const;
    std::size_t count() const;

    void update(float dt);
    // The nominal frame interval that tells short intervals from long ones.
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

private:
    struct Entry {
        Handle handle = 0;
        Callback fn;
        const Node* owner = nullptr;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        bool perFrame = false;
        bool once = false;
        bool cancelled = false;
    };
    Handle add(Entry entry);
    void runEntry(Entry& e, double dt);
    void purge();

    std::vector<std::shared_ptr<Entry>> entries_;
    Handle next_ = 1;
    bool ticking_ = false;
    double frameInterval_ = 1.0 / 30.0;
};

}  // namespace kh::engine
