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
// screens) are made through the factory ports of their classes (`classes`),
// which each feature binds; a class that is not bound gets a stand-in object
// with an empty container.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "app/base/SceneObject.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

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
    // The factory of a scene or screen class ("<Class>.new").
    using SceneClass = Port<SceneObjectPtr()>;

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

    // The scene and screen classes of the features, each bound by its
    // feature when the composition root adds it.
    struct Classes {
        SceneClass BaseScene{"BaseScene.new"};
        SceneClass BaseUI{"BaseUI.new"};
        SceneClass WorldCampaignScene{"WorldCampaignScene.new"};
        SceneClass WorldBattleUI{"WorldBattleUI.new"};
        SceneClass MainWorldCampaignScene{"MainWorldCampaignScene.new"};
        SceneClass MainWorldCampaignUI{"MainWorldCampaignUI.new"};
        SceneClass BattleScene{"BattleScene.new"};
        SceneClass BattleUI{"BattleUI.new"};
        SceneClass LoginScene{"LoginScene.new"};
        SceneClass LoginUI{"LoginUI.new"};
        SceneClass LoadingUI{"LoadingUI.new"};
        // isShow: the encounter's board is shown as it opens.
        Port<SceneObjectPtr(bool isShow)> DramaEncounterScene{"DramaEncounterScene.new"};
        SceneClass DramaEncounterUI{"DramaEncounterUI.new"};
        SceneClass CampBattleScene{"CampBattleScene.new"};
        SceneClass CampBattleUI{"CampBattleUI.new"};
        SceneClass GlobalCampBattleScene{"GlobalCampBattleScene.new"};
        SceneClass GlobalCampBattleUI{"GlobalCampBattleUI.new"};
        SceneClass GuildBattleScene{"GuildBattleScene.new"};
        SceneClass GuildBattleUI{"GuildBattleUI.new"};
        SceneClass GuildBattlePvpScene{"GuildBattlePvpScene.new"};
        SceneClass GuildBattlePVPUI{"GuildBattlePVPUI.new"};
        SceneClass AtlanticeBattleScene{"AtlanticeBattleScene.new"};
        SceneClass AtlanticeBattleUI{"AtlanticeBattleUI.new"};
    } classes;
    // An object of a class: what its factory builds, or (unbound, or nothing
    // built) an empty stand-in named after the class.
    template <class... A>
    SceneObjectPtr makeObject(const Port<SceneObjectPtr(A...)>& cls, const A&... args) const {
        return orStandIn(cls(args...), cls);
    }

    // ---- drive ----
    void rendScene();
    void rendUI();

    // ---- transition and touch lock ----
    void playBackMove(Callback callback, bool notAuto = false, Callback afterCallBack = nullptr);
    bool checkSceneIsLock() const { return transition_ != nullptr; }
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

    // What scene switching calls in modules built later; unbound hooks do
    // nothing (least behaviour until their owners bind them).
    struct Hooks {
        Port<void()> NewChatSystem_CloseBaseUI{"NewChatSystem.CloseBaseUI"};
        Port<void()> RadioSystem_clearList{"RadioSystem.clearList"};
        Port<bool()> TutorialManager_first{"TutorialManager.first", false};
        Port<void()> TutorialManager_init{"TutorialManager.init"};
        Port<void()> BattleSystem_setSavedBattleSpeed{"BattleSystem.setSavedBattleSpeed"};
        // Whether the battle being entered is an arena or rush-hour battle
        // (BattleSystem's battle type), which plays the arena music.
        Port<bool()> BattleSystem_isArenaBattle{"BattleSystem.isArenaBattle", false};
        // The login scene asks for the server list when it shows.
        Port<void()> LoginSystem_StartRequest{"LoginSystem.StartRequest"};
    } hooks;

private:
    struct Transition;
    static SceneObjectPtr orStandIn(SceneObjectPtr built, const PortBase& cls);
    // The scene is made after the old pair is cleared.
    void replacePair(const std::function<SceneObjectPtr()>& makeScene, const SceneClass& uiClass,
                     const Callback& beforeScene = nullptr);
    void replacePair(const SceneClass& sceneClass, const SceneClass& uiClass, const Callback& beforeScene = nullptr);
    void warMapPair(const std::function<SceneObjectPtr()>& makeScene, const SceneClass& ui);
    void warMapPair(const SceneClass& scene, const SceneClass& ui);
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

}  // namespace kh
