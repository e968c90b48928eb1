#pragma once
// Runs the frame loop and the current scene.
//
// Design resolution: 1136 x 640 design units, which is also the visible
// size whatever the window's: the scene is scaled to fit the window whole,
// centred, with bars on the two sides left over (SceneFit). The content
// scale maps design units to pixels (the smaller of window width / 1136 and
// window height / 640); the scene is fitted again when the window's size
// changes. Coordinates have their origin at the bottom-left of the scene, x
// right, y up; touch points arrive in the same units.
//
// One frame, on the one engine thread: what waited for the frame before
// (afterNextFrame), pending scene switch, input (touch, keys, text, finished
// asynchronous texture loads), scheduler callbacks, actions, what waited to
// be done once before the draw (beforeDraw), draw. Callbacks never
// interleave.
//
// Restart: restart() asks for a clean start at the end of the current frame:
// the running scene exits and is cleaned up, every timer, action, touch and
// key listener is dropped, and the restart handler runs (the application
// destroys its module set there and runs its start again).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace kh::engine {

class Engine;
class Renderer;
class Scene;

class Director {
public:
    static constexpr Size kDesignSize{1136, 640};

    explicit Director(Engine& engine);
    ~Director();

    // ---- screen ----
    Size getVisibleSize() const;
    float getContentScale() const;
    // Fits the scene to the window's size now (the frames do it when it changed).
    void updateViewport();

    // ---- time ----
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // Seconds since the epoch with sub-second precision (manual when headless).
    double getWallClock() const;
    // The engine's running time: the seconds of every frame stepped so far
    // (what shader programs get as u_time).
    double getTotalTime() const { return totalTime_; }

    // ---- scenes ----
    void runWithScene(std::shared_ptr<Scene> scene);
    // Takes effect at the start of the next frame.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }

    // ---- loop ----
    void end() { ended_ = true; }
    // The loop was asked to end (the game quits).
    bool isEnded() const { return ended_; }
    void restart() { restartRequested_ = true; }
    void setRestartHandler(std::function<void()> fn) { restartHandler_ = std::move(fn); }
    // Runs frames in real time until end(); returns 0.
    int run(std::optional<double> maxSeconds = std::nullopt);
    // One frame with the given delta (the manual clock of headless runs).
    void step(float dt);
    // Runs frames of one animation interval until seconds have passed (the
    // last frame takes the remainder).
    void advance(double seconds);
    // The next frame writes a PNG of what it drew (SDL2 backend).
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // run() with a time limit writes a PNG of its last frame here.
    void setFinalScreenshot(std::string path) { finalScreenshotPath_ = std::move(path); }
    bool lastScreenshotOk() const { return screenshotOk_; }
    std::size_t lastQuadCount() const { return lastQuads_; }

    // Runs fn once after the next frame has been drawn and presented, at the
    // start of the frame after it: work that what the frame shows does not
    // need waits for it (the start-up's first frame is then on screen the
    // sooner).
    void afterNextFrame(std::function<void()> fn) { afterFrame_.push_back(std::move(fn)); }
    // Runs fn once in this frame, after its input, timers and actions and
    // before it is drawn (asked while the frame is drawn, between frames or
    // by such a callback: before the next one is drawn). What many callbacks of one frame would
    // each redo, a screen rebuilt from the latest state, is done once there.
    void beforeDraw(std::function<void()> fn) { beforeDraw_.push_back(std::move(fn)); }
    // The frames stepped so far: the number of the frame being stepped.
    std::uint64_t frameCount() const { return frames_; }

    // Drops the scene graph and every engine callback (used by restart).
    void purge();

private:
    void handleInput();
    void drawScene();
    void setNextScene();

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    std::function<void()> restartHandler_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::function<void()>> beforeDraw_;
    double interval_ = 1.0 / 30.0;
    Size fittedTo_;  // the window's pixel size the scene was last fitted to
    float scale_ = 1;
    bool ended_ = false;
    bool restartRequested_ = false;
    std::uint64_t frames_ = 0;
    float lastDelta_ = 0;
    double totalTime_ = 0;
    std::string screenshotPath_;
    std::string finalScreenshotPath_;
    bool screenshotOk_ = false;
    std::size_t lastQuads_ = 0;
    Color4B clear_{0, 0, 0, 255};
};

}  // namespace kh::engine
