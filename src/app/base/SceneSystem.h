#pragma once
// Scene switching: the root of the main scene with its six layers, the pair
// of the current scene and screen and its replacement, the scene transition,
// the touch lock, the screen shake, and the two drives of the pair (the
// scene once a frame, the screen once a second from the main tick).
//
// Touch lock: each caller locks under its own owner name, and touches come
// back only when the last owner has unlocked, so one caller's unlock never
// ends another's lock (a transition's lock, for example). The lock without
// a name is the road into a scene switch: the transition's end releases it.
//
// Transition: a transition waiting for SCENE_SWITCH resumes by itself after
// kTransitionWatchdog seconds (with a log line), so a receiving side that
// never answers cannot lock the game for good. Without its animation file
// the transition keeps its timing: the switch runs after 1 s and touches
// unlock once.
//
// Pairs built by other parts of the client (battles, war maps, their
// screens) are made by the makers their features register (SceneMaker.h);
// a class without a maker gets a stand-in object with an empty container.
// What a switch asks of the modules above it is the contract SceneNeeds.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "app/base/SceneMaker.h"
#include "app/base/SceneObject.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

// The record of SCENE_SWITCH_START.
struct SceneSwitchStart {
    std::function<void()> callback;
    bool notAuto = false;
    std::function<void()> afterCallBack;
};

namespace EventDefines {
// A scene switch begins: the transition plays, and its record's callback runs in it.
struct SCENE_SWITCH_START {
    static constexpr const char* kName = "SCENE_SWITCH_START";
    SceneSwitchStart start;
};
}  // namespace EventDefines

class SceneSystem : public Module<SceneSystem> {
public:
    using Callback = std::function<void()>;

    static constexpr int SHAKE_NORMAL = 1;
    static constexpr int SHAKE_HIGH = 2;
    static constexpr double kTransitionPause = 1.0;
    static constexpr double kTransitionWatchdog = 10.0;
    // The owner of touch locks taken without a name.
    static constexpr const char* kDefaultOwner = "SceneSystem";
    static constexpr const char* kTransitionOwner = "transition";
    // The alert layer's tag of the screen border images.
    static constexpr int kBorderTag = 999;

    // Layer names, in drawing order.
    static constexpr const char* kLayers[] = {"scene", "ui", "win", "alert", "loading", "powerChange"};

    SceneSystem();
    ~SceneSystem();

    // ---- root and layers ----
    engine::Node::Ptr _rootScene;
    engine::Node::Ptr rootScene;
    engine::Node::Ptr changeScene;
    // The screen border settings of the build (design pixels; 0 is none).
    int CONFIG_TOP_BORDER = 0;
    int CONFIG_SIDE_BORDER = 0;

    // Builds what belongs to the six layers of root (made by the kit's
    // UiLayers, or here when it is missing), the border images, and the
    // three scene listeners.
    void initViewFrame(const engine::Node::Ptr& root);
    engine::Node* layer(const char* name) const;

    // ---- the pair ----
    SceneObjectPtr currentScene, currentUI;
    SceneObjectPtr backScene, backUI;

    void clearScene();
    void addScene();
    void addUI();
    void reloadBack();
    void setSceneVisible(bool isShow);

    void initBaseScene(Callback callback = nullptr);
    void initMainWorldScene();
    void initMainWorldCampaignScene();
    void initMainBattleScene(Callback callback = nullptr);
    void initLoadingScene();
    // The desktop road's wait for the game server: the login picture alone.
    void initConnectingScene();
    void initLoginScene();
    void initDramaEncounterScene(bool isShow);
    void initCampBattleScene();
    void initGlobalCampBattleScene();
    void initGuildBattleScene();
    void initGuildBattlePvpScene();
    void initAtlanticeBattleScenee();

    // An object of a class: what its feature's maker builds, or (no maker,
    // or nothing built) an empty stand-in named after the class.
    SceneObjectPtr makeObject(SceneClass cls, const SceneArgs& args = {}) const;
    // Whether the scene or the screen shown now was made as `cls` (its
    // stand-in counts; an object set by hand does not).
    bool shows(SceneClass cls) const;

    // ---- drive ----
    void rendScene();
    void rendUI();

    // ---- transition and touch lock ----
    void playBackMove(Callback callback, bool notAuto = false, Callback afterCallBack = nullptr);
    bool checkSceneIsLock() const { return transition_ != nullptr; }
    // Whether the curtain is still closing: its pause before the switch has
    // not run out. After the switch it may stay up, waiting for what the
    // switch asked for (a reply that builds the next scene).
    bool switchPending() const;
    void setAllTouchEnable(bool isEnable, const std::string& owner = kDefaultOwner);
    bool isLock = false;
    const std::set<std::string>& lockOwners() const { return lockOwners_; }

    // ---- shake ----
    void sceneShake(int strength = SHAKE_NORMAL);
    bool isShaking() const { return shakeFrames_ > 0 || shaking_; }

    // A status line above the current scene (the developer road's
    // connection state); a second call replaces it.
    void showPlaceholder(const std::string& note);
    bool loginSceneShown() const { return loginShown_; }

private:
    struct Transition;
    // The scene is made after the old pair is cleared.
    void replacePair(SceneClass sceneClass, SceneClass uiClass, const Callback& beforeScene = nullptr,
                     const SceneArgs& sceneArgs = {});
    void warMapPair(SceneClass scene, SceneClass ui, const SceneArgs& sceneArgs = {});
    void finishTransition();
    void resumeTransition();
    void addBorders();

    std::vector<Subscription> listeners_;
    std::set<std::string> lockOwners_;
    // The locks a wait took: those taken while it is up, and those taken in
    // the same step just before it went up (a screen locks, then sends).
    // The wait's time-out gives them back; the curtain's has its own watchdog.
    std::set<std::string> waitLocks_, freshLocks_;
    void watchWaits();
    engine::Node::Ptr lockSprite_;
    std::shared_ptr<Transition> transition_;
    int shakeRecord_ = SHAKE_NORMAL;
    int shakeFrames_ = 0;
    bool shaking_ = false;
    bool loginShown_ = false;
};

// Adds the scene system with the registry of the features' scene makers,
// which the features' adders fill after it.
SceneSystem& addSceneSystem(ModuleSet& set);

}  // namespace kh
