/*
 * Holds one scene and one screen at a time and swaps them, mostly by clearing the old pair, making
 * the new one through the registered makers and hanging it on the "scene" and "ui" layers. A
 * switch may run behind a curtain: playBackMove locks touches, pauses the animation, runs the
 * switch, and finishTransition unlocks once the animation is over. Events registered in
 * initViewFrame start or resume these steps, so that call has to come first. Touch locks are kept
 * per owner, and those tied to a loading wait are released when the wait times out. rendScene and
 * rendUI drive the pair from outside.
 */
#include "app/base/SceneSystem.h"

#include <utility>


#include "app/base/MAINWORLD_UPDATEPROCESS.h"
#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneNeeds.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/ports/Records.h"
#include "app/ports/home/BASE_ENTER.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/LoadingFrame.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

using engine::Node;

namespace {

struct ShakeRecord {
    int frames;
    float length;
};
// Indexed by the strength given to sceneShake, so a strength let through there needs an entry
// here. The entry {8, 2} shakes for 8 frames by 2 units, which is two rounds of the four offsets
// in rendScene.
constexpr ShakeRecord kShakes[] = {{0, 0}, {8, 2}, {16, 3}};

// Looked up again at each call, so the paths below change from the defaults to Config's as soon as
// it is there.
const Config* config() { return Config::find(); }
std::string uiCommon() { return config() ? config()->UI_COMMON_PATH : std::string("normal/ui/ui_common/"); }
std::string resFormat() { return config() ? config()->RES_FORMAT : std::string(".png"); }
std::string resBase() { return config() ? config()->RES_BASE_PATH : std::string("normal/base/"); }

void hideLoadingFrame() {
    LoadingFrame::instance().LoadingFrame_Hide();
}

void fireHook(const SceneSystem::Callback& fn) {
    if (fn) fn();
}

// Without a running engine the design size stands in, so borders and the touch lock can still be
// measured.
engine::Size screenSize() {
    if (auto* e = engine::Engine::currentOrNull()) return e->director().getVisibleSize();
    return engine::Director::kDesignSize;
}

}  // namespace

// A running scene transition: its node on the alert layer (the animation, or
// a plain node when the animation file is missing), its pause state and the
// call to make when it completes.
struct SceneSystem::Transition {
    // The timed step, the animation's end and the watchdog reach this record through weak pointers
    // and compare it with transition_, so a callback of a replaced or finished transition does
    // nothing.
    Node::Ptr node;
    // Borrowed from node, which keeps it alive; null when the curtain runs without an animation.
    engine::Armature* armature = nullptr;
    Callback after;
    bool pausedForSwitch = false;  // waiting for SCENE_SWITCH
    bool switched = false;         // the 1 s step has run
    // Set by the animation's end, or from the start when there is no animation. The transition
    // finishes when this is set, switched is set and pausedForSwitch is not.
    bool animationEnded = false;
};

SceneSystem::SceneSystem() { watchWaits(); }

SceneSystem::~SceneSystem() = default;

// ---- root and layers ----

void SceneSystem::initViewFrame(const Node::Ptr& root) {
    rootScene = root;
    for (const char* name : kLayers) {
        // Layers are known by name, so one that exists is kept with its children and a second call
        // on the same root adds no doubles.
        if (root->getChildByName(name)) continue;  // the kit's root brings its layers
        auto layer = Node::create();
        layer->setName(name);
        root->addChild(layer);
    }
    GuiManager::addResource({uiCommon() + "ui_common"});
    // Needs the "alert" layer, so it comes after the loop that makes the missing layers.
    addBorders();
    if (config()) platform::Files::instance().addSearchPath(config()->RES_PATH);
    // Dropping the earlier listeners keeps a second call from handling each event twice, which
    // would start two transitions for one SCENE_SWITCH_START.
    listeners_.clear();
    using namespace EventDefines;
    listen<BASE_ENTER>(listeners_, [this](const BASE_ENTER&) { initBaseScene(); });
    listen<SCENE_SWITCH>(listeners_, [this](const SCENE_SWITCH&) { resumeTransition(); });
    listen<SCENE_SWITCH_START>(listeners_, [this](const SCENE_SWITCH_START& e) {
        playBackMove(e.start.callback, e.start.notAuto, e.start.afterCallBack);
    });
}

// Null before initViewFrame or for an unknown name, so callers check the result.
Node* SceneSystem::layer(const char* name) const { return rootScene ? rootScene->getChildByName(name) : nullptr; }

void SceneSystem::addBorders() {
    Node* alert = layer("alert");
    if (!alert) return;
    // The layer may come over from an earlier root with its borders.
    while (Node* old = alert->getChildByTag(kBorderTag)) old->removeFromParent();
    const auto size = screenSize();
    auto image = [](const std::string& name) {
        return FileManager::loadImg(uiCommon() + name + resFormat(), std::nullopt, std::nullopt, false).first;
    };
    if (CONFIG_TOP_BORDER > 0) {
        for (int i = 0; i < 2; ++i) {
            auto img = image("topBorader");
            const float half = img->getContentSize().height / 2;
            // Places the image so that CONFIG_TOP_BORDER units of it reach into the screen. With a
            // height of 640, a border of 40 and an image 100 high, half is 50 and y is 320 - (40 -
            // 50) = 330: the centred image spans 280 to 380, of which 280 to 320 shows. The second
            // copy is mirrored at -y.
            const float y = size.height / 2 - (CONFIG_TOP_BORDER - half);
            if (i == 0) {
                img->setPosition(0, y);
            } else {
                img->setScaleY(-1);
                img->setPosition(0, -y);
            }
            alert->addChild(img, 1, kBorderTag);
        }
    }
    if (CONFIG_SIDE_BORDER > 0) {
        for (int i = 0; i < 2; ++i) {
            auto img = image("common_border");
            const float half = img->getContentSize().width / 2;
            // The same sum from the left edge. With a width of 1000, a border of 30 and an image
            // 80 wide, x is -500 + (30 - 40) = -510, so the image's right edge lies at -470, 30
            // units inside.
            const float x = -size.width / 2 + (CONFIG_SIDE_BORDER - half);
            if (i == 0) {
                img->setPosition(x, 0);
            } else {
                img->setScaleX(-1);
                img->setPosition(-x, 0);
            }
            alert->addChild(img, 1, kBorderTag);
        }
    }
}

// ---- the pair ----

SceneObjectPtr SceneSystem::makeObject(SceneClass cls, const SceneArgs& args) const {
    SceneObjectPtr built;
    if (const SceneMaker* maker = ports::records<SceneMaker>().find(cls); maker && maker->make)
        built = maker->make(args);
    // Covers a class without a maker as well as a maker that returned nothing, so callers get an
    // object in either case.
    if (!built) {
        const std::string className = sceneClassName(cls);
        platform::logInfo("SceneSystem: " + className + " is not part of this build; an empty stand-in is shown");
        built = std::make_shared<StandInSceneObject>(className);
    }
    built->madeAs = cls;
    return built;
}

// An object without madeAs matches no class, since an empty optional equals no value.
bool SceneSystem::shows(SceneClass cls) const {
    return (currentScene && currentScene->madeAs == cls) || (currentUI && currentUI->madeAs == cls);
}

// Leaves both layers empty and the current pair null; the callers then build the new pair.
void SceneSystem::clearScene() {
    SceneNeeds::get().CloseBaseUI();
    if (currentScene) {
        // Moving the pointer out first leaves currentScene null while clear() runs, so code called
        // from there does not find a scene that is half taken down. The screen below is handled
        // alike.
        auto s = std::move(currentScene);
        s->clear();
    }
    if (currentUI) {
        auto u = std::move(currentUI);
        u->clear();
    }
    // Also takes what was put on the layers beside the pair, such as the note of showPlaceholder.
    if (Node* l = layer("scene")) l->removeAllChildren();
    if (Node* l = layer("ui")) l->removeAllChildren();
    FileManager::removeCacheList();
    SceneNeeds::get().clearList();
}

void SceneSystem::addScene() {
    Node* l = layer("scene");
    if (l && currentScene && currentScene->container) l->addChild(currentScene->container);
}

void SceneSystem::addUI() {
    Node* l = layer("ui");
    if (l && currentUI && currentUI->container) l->addChild(currentUI->container);
}

// Brings the pair kept in backScene and backUI back as the current one, without making it anew.
// When just one of the two was kept, the other current slot ends up null.
void SceneSystem::reloadBack() {
    if (!backScene && !backUI) return;
    if (backScene && backScene->container) backScene->container->setVisible(true);
    if (backUI && backUI->container) backUI->container->setVisible(true);
    BasePanel::setTopPanelVisible(true);
    // The exchange empties the member before clear() runs, while the temporary keeps the object
    // alive until clear() returns.
    if (currentScene) std::exchange(currentScene, nullptr)->clear();
    if (currentUI) std::exchange(currentUI, nullptr)->clear();
    currentScene = std::exchange(backScene, nullptr);
    currentUI = std::exchange(backUI, nullptr);
    // Comes after the clearing, since frames that the cleared pair still used would not count as
    // unused.
    if (auto* e = engine::Engine::currentOrNull()) e->frames().removeUnusedSpriteFrames();
}

// Hides the layers, not the objects: the "alert" layer stays visible and the pair goes on being
// updated.
void SceneSystem::setSceneVisible(bool isShow) {
    if (Node* l = layer("scene")) l->setVisible(isShow);
    if (Node* l = layer("ui")) l->setVisible(isShow);
}

// The old pair is gone before the new scene is made, so the two do not exist side by side.
// beforeScreen runs when the scene is on its layer and the screen is not made yet; sceneArgs reach
// the scene's maker and not the screen's.
void SceneSystem::replacePair(SceneClass sceneClass, SceneClass uiClass, const Callback& beforeScreen,
                              const SceneArgs& sceneArgs) {
    clearScene();
    currentScene = makeObject(sceneClass, sceneArgs);
    addScene();
    fireHook(beforeScreen);
    currentUI = makeObject(uiClass);
    addUI();
}

void SceneSystem::initBaseScene(Callback callback) {
    replacePair(SceneClass::BaseScene, SceneClass::BaseUI);
    hideLoadingFrame();
    AudioManager::playBaseMusic();
    // Inside a transition's switch step this reaches resumeTransition through the SCENE_SWITCH
    // listener. It may finish the transition on the spot when no animation is left to play, before
    // init and the callback below run.
    if (SceneNeeds::get().first()) dispatchGameEvent(EventDefines::SCENE_SWITCH{});
    SceneNeeds::get().init();
    fireHook(callback);
}

void SceneSystem::initMainWorldScene() {
    clearScene();
    // The world campaign's factory draws its stages (initScene) before the
    // container is added.
    currentScene = makeObject(SceneClass::WorldCampaignScene);
    addScene();
    currentUI = makeObject(SceneClass::WorldBattleUI);
    addUI();
    // Sent once both halves are on their layers, so a listener can find the new pair.
    dispatchGameEvent(EventDefines::MAINWORLD_UPDATEPROCESS{});
    AudioManager::playBaseMusic();
}

void SceneSystem::initMainWorldCampaignScene() {
    replacePair(SceneClass::MainWorldCampaignScene, SceneClass::MainWorldCampaignUI);
    AudioManager::playMusic(MUSIC_CHOOSE_CHECKPOINT_UI);
}

// Returns before anything is swapped: the pair changes in the curtain's switch step, and callback
// runs there after the music is chosen. The curtain then opens without waiting for SCENE_SWITCH.
void SceneSystem::initMainBattleScene(Callback callback) {
    playBackMove(
        [this, callback] {
            // The hook sets the saved speed after the battle scene is made and before its screen
            // is, so a screen that reads the speed while being built gets the saved one.
            replacePair(SceneClass::BattleScene, SceneClass::BattleUI, [] { SceneNeeds::get().setSavedBattleSpeed(); });
            if (SceneNeeds::get().isArenaBattle())
                AudioManager::playMusic(MUSIC_ARENA_UI);
            else
                AudioManager::playNormalBattleMusic();
            AudioManager::playSound(SOUND_BATTLE_HUANJING, true);
            fireHook(callback);
        },
        false, nullptr);
}

void SceneSystem::initLoadingScene() { replacePair(SceneClass::LoginScene, SceneClass::LoadingUI); }

void SceneSystem::initConnectingScene() {
    // The login picture under the status line of showPlaceholder; no screen
    // of its own runs above it while the connection is made.
    clearScene();
    currentScene = makeObject(SceneClass::LoginScene);
    addScene();
    // Made without makeObject, so it has no madeAs. While connecting, shows(LoginScene) is true
    // and shows(LoginUI) is false, and loginShown_ is left as it was.
    currentUI = std::make_shared<StandInSceneObject>("ConnectingUI");
    addUI();
}

void SceneSystem::initLoginScene() {
    loginShown_ = true;
    platform::logInfo("SceneSystem: login scene");
    replacePair(SceneClass::LoginScene, SceneClass::LoginUI);
    // Asked for after the pair is in place, so the login screen exists before a reply can come.
    SceneNeeds::get().StartRequest();
}

void SceneSystem::initDramaEncounterScene(bool isShow) {
    warMapPair(SceneClass::DramaEncounterScene, SceneClass::DramaEncounterUI, SceneArgs{isShow});
}

// The war maps: the pair, the camp-battle music, the loading frame hidden.
void SceneSystem::warMapPair(SceneClass scene, SceneClass ui, const SceneArgs& sceneArgs) {
    replacePair(scene, ui, nullptr, sceneArgs);
    AudioManager::playMusic(MUSIC_CAMPBATTLE);
    hideLoadingFrame();
}

void SceneSystem::initCampBattleScene() { warMapPair(SceneClass::CampBattleScene, SceneClass::CampBattleUI); }

void SceneSystem::initGlobalCampBattleScene() {
    warMapPair(SceneClass::GlobalCampBattleScene, SceneClass::GlobalCampBattleUI);
}

void SceneSystem::initGuildBattleScene() { warMapPair(SceneClass::GuildBattleScene, SceneClass::GuildBattleUI); }

void SceneSystem::initGuildBattlePvpScene() {
    warMapPair(SceneClass::GuildBattlePvpScene, SceneClass::GuildBattlePVPUI);
}

void SceneSystem::initAtlanticeBattleScenee() {
    warMapPair(SceneClass::AtlanticeBattleScene, SceneClass::AtlanticeBattleUI);
}

// ---- drive ----

void SceneSystem::rendScene() {
    // A lock of an earlier step without a wait is the screen's own.
    freshLocks_.clear();
    if (currentScene) {
        // A scene that throws costs its own update for that frame; the error is logged and the
        // shake below still runs.
        try {
            currentScene->update();
        } catch (const std::exception& e) {
            platform::logError(std::string("SceneSystem: the scene's update failed: ") + e.what());
        }
    }
    Node* l = layer("scene");
    if (!shaking_) return;
    const ShakeRecord& rec = kShakes[shakeRecord_];
    if (shakeFrames_ > 0) {
        // n counts the frames from 1 and p runs 1, 2, 3, 4 and again: left, right, up, down. With
        // 8 frames of length 2, the first call has n = 8 - 8 + 1 = 1 and moves the layer to (-2,
        // 0), the fourth has 4 % 4 = 0, taken as 4, and moves it to (0, -2). Entry 0 of the
        // offsets is not reached.
        const int n = rec.frames - shakeFrames_ + 1;
        int p = n % 4;
        if (p == 0) p = 4;
        const float L = rec.length;
        const engine::Vec2 offsets[] = {{0, 0}, {-L, 0}, {L, 0}, {0, L}, {0, -L}};
        if (l) l->setPosition(offsets[p]);
        --shakeFrames_;
    } else {
        // The call after the last shaken frame puts the layer back to its origin; without it the
        // layer would stay at the last offset.
        shaking_ = false;
        if (l) l->setPosition(0, 0);
    }
}

void SceneSystem::rendUI() {
    // Unlike the scene's update, an exception from here goes on to the caller.
    if (currentUI) currentUI->update();
}

void SceneSystem::sceneShake(int strength) {
    // Any other strength becomes the normal one, which keeps the index inside kShakes. A shake
    // begun during another starts the count afresh.
    if (strength != SHAKE_NORMAL && strength != SHAKE_HIGH) strength = SHAKE_NORMAL;
    shakeRecord_ = strength;
    shakeFrames_ = kShakes[strength].frames;
    shaking_ = true;
}

// ---- touch lock ----

void SceneSystem::watchWaits() {
    // By lookup, not by this: the frame outlives this module, and a frame
    // raised or cleared while the set is torn down finds no scene system.
    LoadingFrame::instance().watch({
        .raised =
            [] {
                // Locks taken earlier in the same step, just before the frame was raised, are
                // taken to belong to this wait and move over to waitLocks_.
                auto* found = SceneSystem::find();
                if (found == nullptr) return;
                auto& s = *found;
                s.waitLocks_.insert(s.freshLocks_.begin(), s.freshLocks_.end());
                s.freshLocks_.clear();
            },
        .cleared =
            [] {
                // The wait ended in time, so its locks are no longer released by a timeout; they
                // stay held until their owners release them.
                if (auto* s = SceneSystem::find()) s->waitLocks_.clear();
            },
        .timedOut =
            [] {
                auto* found = SceneSystem::find();
                if (found == nullptr) return;
                auto& s = *found;
                // Taken out first, so the releases below work on a copy and the set is already
                // empty for the next wait.
                const auto held = std::exchange(s.waitLocks_, {});
                for (const auto& owner : held) {
                    // A release does not remove the owner from waitLocks_, so an owner named here
                    // may have let go already; it is passed over without a warning.
                    if (!s.lockOwners_.contains(owner)) continue;
                    platform::logWarning("SceneSystem: the wait of the touch lock \"" + owner + "\" timed out");
                    s.setAllTouchEnable(true, owner);
                }
            },
    });
}

// Touches are blocked while at least one owner holds a lock. Owners form a set, so locking twice
// under one name needs one release. With "a" and "b" locked, releasing "a" changes nothing on
// screen and releasing "b" removes the sprite.
void SceneSystem::setAllTouchEnable(bool isEnable, const std::string& owner) {
    Node* alert = layer("alert");
    if (!isEnable) {
        lockOwners_.insert(owner);
        // The transition's own lock is left out of the wait sets, so a loading timeout cannot give
        // touches back in the middle of a curtain.
        if (owner != kTransitionOwner) {
            if (LoadingFrame::instance().waiting()) waitLocks_.insert(owner);
            else freshLocks_.insert(owner);
        }
        // One sprite serves all owners; a later lock just adds its name.
        if (lockSprite_) return;
        auto [sprite, found] = FileManager::loadImg(uiCommon() + "write" + resFormat());
        (void)found;
        const auto size = screenSize();
        const auto own = sprite->getContentSize();
        // The image is 10 x 10 by design; scale by what it really is so that
        // a placeholder covers the screen too.
        sprite->setScale(size.width / std::max(1.0f, own.width), size.height / std::max(1.0f, own.height));
        // Invisible but still in the tree: its listener claims and swallows each touch, wherever
        // it begins, because the hit test is off.
        sprite->setOpacity(0);
        sprite->setName("touchLock");
        engine::TouchListener l;
        l.onBegan = [](const engine::Touch&) { return true; };
        l.swallow = true;
        l.hitTest = false;
        sprite->addTouchListener(std::move(l));
        if (alert) alert->addChild(sprite);
        lockSprite_ = sprite;
        isLock = true;
        return;
    }
    // A release by an owner that holds no lock ends here, and so does one that leaves other owners
    // behind.
    if (lockOwners_.erase(owner) == 0 || !lockOwners_.empty()) return;
    if (lockSprite_) lockSprite_->removeFromParent();
    lockSprite_.reset();
    isLock = false;
}

// ---- transition ----

void SceneSystem::playBackMove(Callback callback, bool notAuto, Callback afterCallBack) {
    if (transition_) platform::logWarning("SceneSystem: a transition starts while another runs");
    setAllTouchEnable(false, kTransitionOwner);
    auto t = std::make_shared<Transition>();
    t->after = std::move(afterCallBack);
    std::weak_ptr<Transition> weak = t;
    const std::string base = resBase() + "changjingzhuanhuan";
    auto armature = GlobalSystem::addAnimationByBone(base + resFormat(), base + ".plist", base + ".xml",
                                                     "changjingzhuanhuan", false, [this, weak] {
                                                         auto tr = weak.lock();
                                                         if (!tr || tr != transition_) return;
                                                         tr->animationEnded = true;
                                                         // While the switch has not run or still waits, the
                                                         // flag alone is kept and resumeTransition finishes
                                                         // later.
                                                         if (tr->switched && !tr->pausedForSwitch) finishTransition();
                                                     });
    if (armature && armature->getAnimation().play("normal", 0)) {
        t->node = armature;
        t->armature = armature.get();
    } else {
        platform::logWarning("SceneSystem: no transition animation; the switch runs without it");
        t->node = Node::create();
        // With no animation there is no end to wait for, so the resume after the switch finishes
        // the transition directly.
        t->animationEnded = true;
    }
    t->node->setName("sceneTransition");
    // Set before the timed actions are started, because their callbacks give up when the record is
    // not the current transition_.
    transition_ = t;
    if (Node* alert = layer("alert")) alert->addChild(t->node);
    t->node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(static_cast<float>(kTransitionPause)), engine::CallFunc::create([this, weak, callback, notAuto] {
             auto tr = weak.lock();
             if (!tr || tr != transition_) return;
             if (tr->armature) tr->armature->getAnimation().pause();
             // Both flags are set before the callback, since it may send SCENE_SWITCH itself:
             // resumeTransition needs switched to go on, and setting pausedForSwitch afterwards
             // would undo the release it has just made.
             tr->switched = true;
             tr->pausedForSwitch = notAuto;
             try {
                 fireHook(callback);
             } catch (const std::exception& e) {
                 // The error stops at the log so that the curtain can still open and the touch
                 // lock can be released.
                 platform::logError(std::string("SceneSystem: the switch of a transition failed: ") + e.what());
             }
             if (tr != transition_) return;  // the callback's SCENE_SWITCH already ended it
             if (!notAuto) {
                 resumeTransition();
                 return;
             }
             // Nobody may keep the game locked for good: resume on our own.
             if (tr->node)
                 tr->node->runAction(engine::Sequence::create(
                     {engine::DelayTime::create(static_cast<float>(kTransitionWatchdog)), engine::CallFunc::create([this, weak] {
                          auto t2 = weak.lock();
                          // A curtain already resumed has pausedForSwitch false, even if its
                          // animation is still playing, so the watchdog leaves it alone.
                          if (!t2 || t2 != transition_ || !t2->pausedForSwitch) return;
                          platform::logWarning("SceneSystem: no SCENE_SWITCH came for the paused transition; resuming");
                          resumeTransition();
                      })}));
         })}));
}

// True from the start of a transition until its timed step begins, and false while the callback of
// that step runs.
bool SceneSystem::switchPending() const { return transition_ != nullptr && !transition_->switched; }

void SceneSystem::resumeTransition() {
    auto t = transition_;
    if (!t) return;
    if (!t->switched) {
        // SCENE_SWITCH before the switch step: the step will not wait for it.
        t->pausedForSwitch = false;
        return;
    }
    t->pausedForSwitch = false;
    if (t->armature) t->armature->getAnimation().resume();
    // The end callback has already fired, or there is no animation, so nothing else would finish
    // the transition; otherwise that callback does it later.
    if (t->animationEnded) finishTransition();
}

void SceneSystem::finishTransition() {
    // Emptying transition_ first makes a repeated call return at once and lets late callbacks see
    // that their transition is over.
    auto t = std::exchange(transition_, nullptr);
    if (!t) return;
    if (t->node) {
        // Also drops a watchdog that is still counting.
        t->node->stopAllActions();
        t->node->removeFromParent();
    }
    setAllTouchEnable(true, kTransitionOwner);
    // The curtain's opening gives touches back to whoever locked them without
    // a name to get here (a battle start, leaving a battle): nobody else
    // releases those locks once the switch succeeded.
    setAllTouchEnable(true, kDefaultOwner);
    // Runs last, with transition_ empty and the curtain's lock released, so it can start another
    // transition.
    fireHook(t->after);
}

// ---- status line ----

void SceneSystem::showPlaceholder(const std::string& text) {
    Node* l = layer("scene");
    if (!l || engine::Engine::currentOrNull() == nullptr) return;
    if (auto* old = l->getChildByName("placeholder")) old->removeFromParent();
    auto note = engine::Label::create(text, "", 24);
    note->setName("placeholder");
    note->setColor({200, 220, 240});
    note->setPosition(0, -40);
    l->addChild(note, 10);
}

// ---- the registry of the features' classes ----

const char* sceneClassName(SceneClass cls) {
    // The macro turns each enumerator into its own spelling, so the text cannot drift from the
    // enum. A class added to the enum needs a line here, or it is reported as "SceneObject".
    switch (cls) {
#define KH_SCENE_CLASS(name) \
    case SceneClass::name:   \
        return #name;
        KH_SCENE_CLASS(BaseScene)
        KH_SCENE_CLASS(BaseUI)
        KH_SCENE_CLASS(WorldCampaignScene)
        KH_SCENE_CLASS(WorldBattleUI)
        KH_SCENE_CLASS(MainWorldCampaignScene)
        KH_SCENE_CLASS(MainWorldCampaignUI)
        KH_SCENE_CLASS(BattleScene)
        KH_SCENE_CLASS(BattleUI)
        KH_SCENE_CLASS(LoginScene)
        KH_SCENE_CLASS(LoginUI)
        KH_SCENE_CLASS(LoadingUI)
        KH_SCENE_CLASS(DramaEncounterScene)
        KH_SCENE_CLASS(DramaEncounterUI)
        KH_SCENE_CLASS(CampBattleScene)
        KH_SCENE_CLASS(CampBattleUI)
        KH_SCENE_CLASS(GlobalCampBattleScene)
        KH_SCENE_CLASS(GlobalCampBattleUI)
        KH_SCENE_CLASS(GuildBattleScene)
        KH_SCENE_CLASS(GuildBattleUI)
        KH_SCENE_CLASS(GuildBattlePvpScene)
        KH_SCENE_CLASS(GuildBattlePVPUI)
        KH_SCENE_CLASS(AtlanticeBattleScene)
        KH_SCENE_CLASS(AtlanticeBattleUI)
#undef KH_SCENE_CLASS
    }
    return "SceneObject";
}

void addSceneMakers(std::initializer_list<SceneMaker> makers) {
    // The reply fuzzer adds the features' modules without the scene system.
    if (auto* registry = Module<ports::Records<SceneMaker>>::find())
        for (const SceneMaker& m : makers) registry->add(m);
}

SceneSystem& addSceneSystem(ModuleSet& set) {
    // makeObject looks its makers up in this registry, so it joins the set ahead of the scene
    // system.
    set.add<ports::Records<SceneMaker>>();
    return set.add<SceneSystem>();
}

}  // namespace kh
