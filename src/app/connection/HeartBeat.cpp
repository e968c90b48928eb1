/*
 * Sends heartbeats through a stored callback, on a timer tick, on a world-time event and at once
 * on start; init() has to come first, because without the timer startHeartBeat() does nothing.
 */
#include "app/connection/HeartBeat.h"

#include "app/connection/FLUSH_WORLD_TIME.h"
#include "app/shell/managers/EventManager.h"
#include "platform/Log.h"

namespace kh {

HeartBeat::~HeartBeat() {
    if (timer_) GameTimer::instance().stopTimer(timer_);
}

void HeartBeat::init(std::function<void()> send) {
    send_ = std::move(send);
    // The timer and the listener reach send_ through heartBeat() at call time, so replacing it
    // above is enough and neither is created twice.
    if (timer_) return;
    timer_ = GameTimer::instance().newTimer(kInterval, [this](int) { heartBeat(); });
    // This path does not look at running(): the event sends a heartbeat even while the timer is
    // stopped.
    listen<EventDefines::FLUSH_WORLD_TIME>(listener_, [this](const EventDefines::FLUSH_WORLD_TIME&) { heartBeat(); });
}

void HeartBeat::heartBeat() {
    platform::logInfo("heartBeat");
    // Empty once Transport's destructor has called init({}); a tick or event then sends nothing.
    if (send_) send_();
}

void HeartBeat::startHeartBeat() {
    platform::logInfo("startHeartBeat");
    // A start while already running neither sends an extra heartbeat nor restarts the 30 s count.
    if (!timer_ || running()) return;
    heartBeat();
    GameTimer::instance().startTimer(timer_);
}

void HeartBeat::stopHeartBeat() {
    platform::logInfo("stopHeartBeat");
    if (timer_ && running()) GameTimer::instance().stopTimer(timer_);
}

bool HeartBeat::running() const { return timer_ && GameTimer::instance().isRunning(timer_); }

}  // namespace kh
