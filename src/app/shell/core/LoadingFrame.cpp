/*
 * Tracks a wait made of two independent parts, the frame and the cloud cover, which may be up
 * together; the wait ends when both are down. Each raise updates the state, drives the view,
 * rearms the time-out and tells the watchers if nothing was up before. The hides mirror this, and
 * a time-out takes both parts down through the same hides.
 */
#include "app/shell/core/LoadingFrame.h"

#include "app/shell/core/GameTimer.h"
#include "platform/Log.h"

namespace kh {

LoadingFrame::~LoadingFrame() {
    // The timer's handler captures this, so it must not fire after destruction.
    if (timer_) GameTimer::instance().stopTimer(timer_);
}

void LoadingFrame::setTimeout(long long seconds, std::function<void()> onTimeout) {
    if (timer_) GameTimer::instance().stopTimer(timer_);
    // A timer keeps the delay it was made with, so new seconds need a new timer.
    timer_.reset();
    timeoutSeconds_ = seconds;
    onTimeout_ = std::move(onTimeout);
    if (shown_ != Kind::None || cloud_) armTimeout();
}

bool LoadingFrame::timeoutRunning() const {
    return timer_ && GameTimer::instance().isRunning(timer_);
}

// Every raise starts the wait's time from now.
void LoadingFrame::armTimeout() {
    if (timeoutSeconds_ <= 0) return;
    auto& timers = GameTimer::instance();
    if (!timer_) timer_ = timers.newTimer(timeoutSeconds_, [this](int) { onTimeout(); }, 1);
    // Clearing the count matters when onTimeout_ raises a new wait: the poll would otherwise see
    // the single firing used up and stop the rearmed timer.
    timers.resetTimer(timer_);
    timers.startTimer(timer_);
}

void LoadingFrame::disarmTimeoutWhenClear() {
    if (shown_ == Kind::None && !cloud_ && timer_) GameTimer::instance().stopTimer(timer_);
}

template <class Member>
void LoadingFrame::notify(Member member) {
    // A watcher may add another; walk by index over what is there now.
    const std::size_t n = watches_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copied, because a watcher that adds another may reallocate watches_ during the call.
        auto fn = watches_[i].*member;
        if (fn) fn();
    }
}

void LoadingFrame::onTimeout() {
    if (shown_ == Kind::None && !cloud_) return;
    platform::logWarning("loading frame: no reply after " + std::to_string(timeoutSeconds_) + " s, input is free again");
    // Watchers hear this while the wait is still up. With both parts up, hide() leaves waiting()
    // true, so cleared is sent once, by the cloud hide. onTimeout_ comes last and may raise a
    // fresh wait.
    notify(&Watch::timedOut);
    hide();
    LoadingFrame_Cloud_Hide();
    if (onTimeout_) onTimeout_();
}

void LoadingFrame::note(std::string entry) {
    // A long session raises thousands of waits: keep the recent ones only,
    // dropping the older half at once so a note stays cheap.
    if (history_.size() >= kHistoryLimit)
        history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(kHistoryLimit / 2));
    // At 512 entries the oldest 256 go first, leaving 257 after this one.
    history_.push_back(std::move(entry));
}

void LoadingFrame::show(Kind kind) {
    // Read before shown_ changes; a frame raised over the cloud must not send raised again.
    const bool was = waiting();
    shown_ = kind;
    note((kind == Kind::Framed ? "show " : "noimg ") + std::to_string(flag_));
    LoadingView::get().show(kind, flag_);
    armTimeout();
    if (!was) notify(&Watch::raised);
}

void LoadingFrame::hide() {
    note("hide");
    if (shown_ == Kind::None) return;  // harmless when no frame is up
    shown_ = Kind::None;
    LoadingView::get().hide();
    disarmTimeoutWhenClear();
    if (!waiting()) notify(&Watch::cleared);
}

void LoadingFrame::LoadingFrame_Cloud_Show(const std::function<void()>& fn) {
    const bool was = waiting();
    cloud_ = true;
    note("cloud");
    LoadingView::get().cloud(true);
    armTimeout();
    if (!was) notify(&Watch::raised);
    // Last, so a hide made inside fn finds the cloud already up.
    if (fn) fn();
}

void LoadingFrame::LoadingFrame_Cloud_Hide() {
    note("cloud hide");
    if (!cloud_) return;
    cloud_ = false;
    LoadingView::get().cloud(false);
    disarmTimeoutWhenClear();
    if (!waiting()) notify(&Watch::cleared);
}

void LoadingFrame::LoadingFrame_Schedule() { LoadingView::get().tick(); }

void LoadingFrame::LoadingFrame_SetStop() {
    note("stop");
    if (flag_ == 4) hide();
}

}  // namespace kh
