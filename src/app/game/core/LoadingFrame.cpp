/*
 * Tracks the loading frame and the cloud cover separately, logging calls in history_ and telling
 * the view about them. A hide reaches the view only if something is up.
 */
#include "app/game/core/LoadingFrame.h"

namespace kh {

void LoadingFrame::show(Kind kind) {
    shown_ = kind;
    // Logged with the current flag, for example "show 4" or "noimg 4".
    history_.push_back((kind == Kind::Framed ? "show " : "noimg ") + std::to_string(flag_));
    if (view_.show) view_.show(kind, flag_);
}

void LoadingFrame::hide() {
    history_.push_back("hide");
    if (shown_ == Kind::None) return;  // harmless when no frame is up
    shown_ = Kind::None;
    if (view_.hide) view_.hide();
}

void LoadingFrame::LoadingFrame_Cloud_Show(const std::function<void()>& fn) {
    cloud_ = true;
    history_.push_back("cloud");
    if (view_.cloud) view_.cloud(true);
    if (fn) fn();
}

void LoadingFrame::LoadingFrame_Cloud_Hide() {
    history_.push_back("cloud hide");
    if (!cloud_) return;
    cloud_ = false;
    if (view_.cloud) view_.cloud(false);
}

void LoadingFrame::LoadingFrame_SetStop() {
    history_.push_back("stop");
    // The stop is logged in any case, but hides the frame only under flag 4.
    if (flag_ == 4) hide();
}

}  // namespace kh
