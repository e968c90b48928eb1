/*
 * Drives the game frame by frame: run() paces frames against the backend's clock, advance() feeds
 * fixed steps, and both go through step(), which switches scenes, reads input, updates timers and
 * actions, and draws. Requests such as a scene change, a screenshot or a restart are only stored
 * when made and are picked up at a set point in a step. The running scene is always taken out of
 * the tree before it is cleaned up, whether it is replaced, purged or destroyed with the director.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/KeyEvents.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextInput.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::engine {

Director::Director(Engine& engine) : engine_(engine), renderer_(std::make_unique<Renderer>(engine.backend())) {
    updateViewport();
}

Director::~Director() {
    if (running_) {
        running_->exitTree();
        running_->cleanup();
    }
}

void Director::updateViewport() {
    fittedTo_ = engine_.backend().pixelSize();
    const SceneFit fit = SceneFit::of(fittedTo_, kDesignSize);
    scale_ = fit.scale;
    engine_.backend().setSceneFit(fit);
}

void Director::setAnimationInterval(double seconds) {
    // A zero interval would keep advance() looping forever, since each step would take nothing off
    // the remaining seconds.
    if (seconds <= 0) return;
    interval_ = seconds;
    engine_.scheduler().setFrameInterval(seconds);
}

Size Director::getVisibleSize() const { return kDesignSize; }
float Director::getContentScale() const { return scale_; }
double Director::getWallClock() const { return engine_.backend().wallClock(); }

// The first scene enters at once. With a scene already running, the new one waits in next_ like
// any replacement, so the running scene is not torn down in the middle of its own callback.
void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    if (running_) running_->enterTree();
}

// A second call in the same frame overwrites the first, and null cancels a pending switch.
void Director::replaceScene(std::shared_ptr<Scene> scene) { next_ = std::move(scene); }

void Director::setNextScene() {
    if (!next_) return;
    std::shared_ptr<Scene> old = std::move(running_);
    // next_ is emptied before any scene hook runs, so a replaceScene() made while the scenes exit
    // or enter is kept for the following frame. The local old holds the outgoing scene until the
    // new one has entered.
    running_ = std::move(next_);
    if (old) {
        old->exitTree();
        old->cleanup();
    }
    running_->enterTree();
}

void Director::handleInput() {
    std::vector<InputEvent> events;
    engine_.backend().pollEvents(events);
    TouchDispatcher& touch = engine_.touch();
    for (const auto& e : events) {
        switch (e.type) {
            case InputEvent::Type::TouchBegan: touch.touchBegan(e.point); break;
            case InputEvent::Type::TouchMoved: touch.touchMoved(e.point); break;
            case InputEvent::Type::TouchEnded: touch.touchEnded(e.point); break;
            case InputEvent::Type::TouchCancelled: touch.touchCancelled(e.point); break;
            case InputEvent::Type::BackKey: engine_.keys().dispatch(KeyEvents::Kind::BackKey); break;
            case InputEvent::Type::Foreground: engine_.keys().dispatch(KeyEvents::Kind::Foreground); break;
            case InputEvent::Type::TextInput: engine_.textInput().insertText(e.text); break;
            case InputEvent::Type::Backspace: engine_.textInput().deleteBackward(); break;
            case InputEvent::Type::Return:
                // An edit box that has the keyboard takes Enter; otherwise it confirms.
                if (engine_.textInput().client() != nullptr) engine_.textInput().pressReturn();
                else engine_.keys().dispatch(KeyEvents::Kind::Confirm);
                break;
            case InputEvent::Type::Quit: end(); break;
        }
    }
    engine_.textures().poll();
}

void Director::drawScene() {
    Backend& b = engine_.backend();
    renderer_->resetCount();
    b.beginFrame(clear_);
    if (running_) running_->visit(*renderer_, Transform::identity(), 255);
    b.setClip(nullptr);
    lastQuads_ = renderer_->quadCount();
    if (!screenshotPath_.empty()) {
        // The picture is taken before endFrame() presents the frame. Clearing the path makes each
        // request good for one attempt, failed or not.
        screenshotOk_ = b.saveScreenshot(screenshotPath_);
        if (!screenshotOk_) platform::logError("director: screenshot failed: " + screenshotPath_);
        screenshotPath_.clear();
    }
    b.endFrame();
}

void Director::step(float dt) {
    dt = std::max(0.0f, dt);
    lastDelta_ = dt;
    totalTime_ += dt;
    // What waited for a frame runs once one has been presented, before
    // anything of this one: the frame it waited for was not held up by it.
    if (frames_ > 0 && !afterFrame_.empty()) {
        std::vector<std::function<void()>> due;
        // Swapping into a local lets a callback queue another one: it lands in the emptied member
        // and waits a frame, and the loop's vector does not change under it.
        due.swap(afterFrame_);
        for (auto& fn : due) fn();
    }
    engine_.backend().setProgramTime(static_cast<float>(totalTime_));
    engine_.backend().advanceClock(dt);
    // The switch comes before input, so this frame's events already meet the new scene.
    setNextScene();
    handleInput();
    engine_.scheduler().update(dt);
    engine_.actions().update(dt);
    // A window made larger or smaller (or fullscreen) fits the scene again
    // before it is drawn.
    if (engine_.backend().pixelSize() != fittedTo_) updateViewport();
    // What these callbacks ask in turn waits for the next frame's draw.
    if (!beforeDraw_.empty()) {
        std::vector<std::function<void()>> due;
        due.swap(beforeDraw_);
        for (auto& fn : due) fn();
    }
    drawScene();
    ++frames_;
    if (restartRequested_) {
        // The flag is cleared first, so a restart asked for by the handler itself is kept for the
        // next frame.
        restartRequested_ = false;
        purge();
        if (restartHandler_) restartHandler_();
    }
}

void Director::advance(double seconds) {
    // The small threshold drops what floating-point subtraction leaves over, which would otherwise
    // cost an extra, almost empty frame. At an interval of 1/30, advance(0.05) steps 1/30 and then
    // 1/60.
    while (seconds > 1e-9) {
        double dt = std::min(seconds, interval_);
        step(static_cast<float>(dt));
        seconds -= dt;
    }
}

void Director::purge() {
    next_.reset();
    if (running_) {
        std::shared_ptr<Scene> old = std::move(running_);
        old->exitTree();
        old->cleanup();
        old->removeAllChildren();
    }
    // The queues are cleared after the scene has left, so work queued by its exit hooks is dropped
    // too.
    afterFrame_.clear();
    beforeDraw_.clear();
    engine_.scheduler().unscheduleAll();
    engine_.actions().removeAll();
    engine_.touch().removeAll();
    engine_.keys().removeAll();
    engine_.textInput().detach(engine_.textInput().client());
}

int Director::run(std::optional<double> maxSeconds) {
    Backend& b = engine_.backend();
    const double start = b.monotonicSeconds();
    double last = start;
    ended_ = false;
    while (!ended_) {
        const double now = b.monotonicSeconds();
        // The very first frame has no earlier one to measure from and is given one whole interval;
        // later frames get the real time since the previous one started.
        const float dt = frames_ == 0 ? static_cast<float>(interval_) : static_cast<float>(now - last);
        last = now;
        // The last frame is the one whose interval would reach the limit: with a limit of 1 second
        // and an interval of 0.25, a frame starting at 0.75 or later. It must be known before
        // step() so that the screenshot request falls into it.
        const bool lastFrame = maxSeconds && now - start + interval_ >= *maxSeconds;
        if (lastFrame && !finalScreenshotPath_.empty()) requestScreenshot(finalScreenshotPath_);
        step(dt);
        if (lastFrame) break;
        b.waitUntil(now + interval_);
    }
    return 0;
}

}  // namespace kh::engine
