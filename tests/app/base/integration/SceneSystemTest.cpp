// The root and its layers, scene switching, the transition, the touch lock
// and the shake.
#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "app/base/SCENE_SWITCH.h"
#include "app/kit/UiLayers.h"
#include "app/ports/home/BASE_ENTER.h"
#include "engine/NodeDump.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh::test {
namespace {

using engine::Vec2;

// Names come in the order of the children, so comparing the list checks their number and order as
// well as which they are. A null node gives an empty list.
std::vector<std::string> childNames(const engine::Node* n) {
    std::vector<std::string> out;
    if (n)
        for (const auto& c : n->getChildren()) out.push_back(c->getName());
    return out;
}

TEST(RootScene, SixLayersInDrawingOrderCentredOnTheScreen) {
    SceneWorld w;
    auto& s = w.scenes();
    ASSERT_TRUE(s._rootScene && s.rootScene && s.changeScene);
    EXPECT_EQ(childNames(s._rootScene.get()), (std::vector<std::string>{"root", "changeScene"}));
    EXPECT_EQ(childNames(s.rootScene.get()),
              (std::vector<std::string>{"scene", "ui", "win", "alert", "loading", "powerChange"}));
    const auto size = w.engine->director().getVisibleSize();
    for (const char* l : SceneSystem::kLayers) {
        // Each layer's own (0, 0) must fall on the middle of the visible area, so positions inside
        // a layer count from the centre: the left edge is at minus half the width, which the
        // border test below relies on.
        const Vec2 origin = s.layer(l)->convertToWorldSpace({0, 0});
        EXPECT_FLOAT_EQ(origin.x, size.width / 2) << l;
        EXPECT_FLOAT_EQ(origin.y, size.height / 2) << l;
    }
    // The kit draws its panels, toasts and loading frame on the same layers.
    EXPECT_EQ(UiLayers::instance().layer(UiLayers::Win), s.layer("win"));
}

TEST(RootScene, SideBordersLieTheirWidthInsideTheEdges) {
    SceneWorld w;
    auto& s = w.scenes();
    // The width is set before the frame is laid out again, because the borders get their places in
    // that call. The count of two below also shows that a repeated layout leaves no extra pair.
    s.CONFIG_SIDE_BORDER = 40;
    s.initViewFrame(s.rootScene);
    std::vector<engine::Node*> borders;
    for (const auto& c : s.layer("alert")->getChildren())
        if (c->getTag() == SceneSystem::kBorderTag) borders.push_back(c.get());
    ASSERT_EQ(borders.size(), 2u);
    const float half = w.engine->director().getVisibleSize().width / 2;
    // Positions are those of the image's centre, so half its width leads to the inner edge. On a
    // screen 1000 wide, half is 500 and the inner edges lie at -460 and 460.
    const float imgHalf = borders[0]->getContentSize().width / 2;
    // The inner edge of the left image lies 40 inside the left edge, whatever its width.
    EXPECT_FLOAT_EQ(borders[0]->getPositionX() + imgHalf, -half + 40);
    EXPECT_FLOAT_EQ(borders[1]->getPositionX() - imgHalf, half - 40);
    EXPECT_EQ(borders[0]->getLocalZOrder(), 1);
}

TEST(SceneSwitching, EachSwitchLeavesOneContainerPerLayerAndKeepsPanels) {
    SceneWorld w;
    w.setBuildings();
    w.setPlayer(30);
    w.writeAtlas(BaseScene::atlas(), {"base.png"});
    auto& s = w.scenes();
    auto panel = engine::Node::create();
    panel->setName("openPanel");
    s.layer("win")->addChild(panel);
    s.initBaseScene();
    EXPECT_EQ(childNames(s.layer("scene")), std::vector<std::string>{"BaseScene"});
    EXPECT_EQ(childNames(s.layer("ui")), std::vector<std::string>{"BaseUI"});
    // The home scene holds one use of its atlas while it is live. The count goes 1, 0, 1 over the
    // three switches; a scene that kept its use on leaving would make the last one 2.
    EXPECT_EQ(GuiManager::instance().users(BaseScene::atlas()), 1);
    s.initCampBattleScene();
    EXPECT_EQ(childNames(s.layer("scene")), std::vector<std::string>{"CampBattleScene"});
    EXPECT_EQ(childNames(s.layer("ui")), std::vector<std::string>{"CampBattleUI"});
    EXPECT_EQ(GuiManager::instance().users(BaseScene::atlas()), 0);
    EXPECT_EQ(BaseUI::getInstance(), nullptr);
    s.initBaseScene();
    EXPECT_EQ(childNames(s.layer("scene")), std::vector<std::string>{"BaseScene"});
    EXPECT_EQ(childNames(s.layer("ui")), std::vector<std::string>{"BaseUI"});
    EXPECT_EQ(GuiManager::instance().users(BaseScene::atlas()), 1);
    EXPECT_EQ(childNames(s.layer("win")), std::vector<std::string>{"openPanel"});
}

TEST(SceneSwitching, RegisteredFactoriesBuildTheOtherModesPairs) {
    SceneWorld w;
    auto& s = w.scenes();
    int built = 0;
    // Only the map's maker is registered here, not the screen's, so the check on currentUI shows
    // that each half of the pair is made on its own.
    addSceneMakers({{SceneClass::GuildBattleScene, [&](const SceneArgs&) -> SceneObjectPtr {
                         ++built;
                         return std::make_shared<StandInSceneObject>("RealGuildMap");
                     }}});
    s.initGuildBattleScene();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(childNames(s.layer("scene")), std::vector<std::string>{"RealGuildMap"});
    EXPECT_EQ(s.currentUI->className(), "GuildBattleUI");
}

TEST(SceneSwitching, BaseEnterOpensTheHomePortAndReloadBackShowsTheKeptPair) {
    SceneWorld w;
    w.setBuildings();
    auto& s = w.scenes();
    dispatchGameEvent(EventDefines::BASE_ENTER{});
    ASSERT_TRUE(s.currentScene);
    EXPECT_EQ(s.currentScene->className(), "BaseScene");
    // A kept pair, hidden in the layers, comes back with reloadBack.
    auto kept = std::make_shared<StandInSceneObject>("Kept");
    auto keptUi = std::make_shared<StandInSceneObject>("KeptUI");
    // The pair is set up by hand as a kept one: hidden, still in its layers and held in backScene
    // and backUI. reloadBack must show it, take the home port's container out of the layer and
    // empty the slot, which is why a second call changes nothing.
    kept->container->setVisible(false);
    keptUi->container->setVisible(false);
    s.layer("scene")->addChild(kept->container);
    s.layer("ui")->addChild(keptUi->container);
    s.backScene = kept;
    s.backUI = keptUi;
    s.reloadBack();
    EXPECT_EQ(s.currentScene, kept);
    EXPECT_TRUE(kept->container->isVisible());
    EXPECT_EQ(childNames(s.layer("scene")), std::vector<std::string>{"Kept"});
    EXPECT_FALSE(s.backScene);
    s.reloadBack();  // nothing kept: nothing happens
    EXPECT_EQ(s.currentScene, kept);
}

TEST(TouchLock, CountedPerOwner) {
    SceneWorld w;
    auto& s = w.scenes();
    struct Step {
        bool enable;
        const char* owner;
        bool lockedAfter;
    };
    // An owner is either holding the lock or not, so "a" locking twice is undone by one unlock.
    // With "a" and "b" both holding, the unlock of "a" leaves it closed until "b" lets go as well.
    // An unlock by an owner that holds nothing is harmless.
    const Step steps[] = {
        {false, "a", true}, {false, "a", true}, {true, "a", false},                      // one owner, twice
        {false, "a", true}, {false, "b", true}, {true, "a", true}, {true, "b", false},  // two owners
        {true, "c", false},                                                               // unlock without lock
    };
    for (const auto& st : steps) {
        s.setAllTouchEnable(st.enable, st.owner);
        EXPECT_EQ(s.isLock, st.lockedAfter) << (st.enable ? "unlock " : "lock ") << st.owner;
        // The node that takes the touches must exist exactly as long as the flag is set; one
        // without the other would leave the screen dead or the lock without effect.
        EXPECT_EQ(s.layer("alert")->getChildByName("touchLock") != nullptr, st.lockedAfter);
    }
}

TEST(TouchLock, TheLockTakesEveryTouch) {
    SceneWorld w;
    auto& s = w.scenes();
    int presses = 0;
    auto target = engine::Sprite::create(engine::Size{100, 100});
    engine::TouchListener l;
    // The handler counts the press and, as the count is then above 0, returns true to claim the
    // touch.
    l.onBegan = [&](const engine::Touch&) { return ++presses > 0; };
    target->addTouchListener(l);
    s.layer("scene")->addChild(target);
    w.frame();
    const Vec2 p = SceneWorld::worldOf(*target);
    w.tap(p);
    EXPECT_EQ(presses, 1);
    s.setAllTouchEnable(false, "test");
    w.frame();
    w.tap(p);
    EXPECT_EQ(presses, 1);
    // No frame runs between the unlock and the tap, so the touches must be back at once.
    s.setAllTouchEnable(true, "test");
    w.tap(p);
    EXPECT_EQ(presses, 2);
}

TEST(Transition, SwitchesAfterOneSecondAndUnlocksOnce) {
    SceneWorld w;
    auto& s = w.scenes();
    int switched = 0, after = 0;
    // The second argument says whether to wait for SCENE_SWITCH after the switch; false lets the
    // transition end by itself. The third runs at that end.
    s.playBackMove([&] { ++switched; }, false, [&] { ++after; });
    EXPECT_TRUE(s.isLock);
    EXPECT_TRUE(s.checkSceneIsLock());
    w.run(0.9);
    EXPECT_EQ(switched, 0);
    EXPECT_TRUE(s.isLock);
    w.run(0.2);
    // Without the animation file the switch still runs and touches unlock once.
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(s.isLock);
    EXPECT_FALSE(s.checkSceneIsLock());
    // Two more seconds pass so that a leftover timer would show up as a second call of the end
    // callback.
    w.run(2);
    EXPECT_EQ(after, 1);
}

// The curtain's second before the switch is its own; once the switch ran,
// a curtain that waits for SCENE_SWITCH waits for what the switch asked for.
TEST(Transition, TheSwitchIsPendingOnlyUntilItRuns) {
    SceneWorld w;
    auto& s = w.scenes();
    int switched = 0;
    s.playBackMove([&] { ++switched; }, true, nullptr);
    w.run(0.9);
    EXPECT_EQ(switched, 0);
    // switchPending and checkSceneIsLock part ways here. At 0.9 s the switch is still to come; at
    // 1.1 s it has run, so nothing is pending, yet the scene stays locked until SCENE_SWITCH
    // arrives.
    EXPECT_TRUE(s.switchPending());
    w.run(0.2);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(s.switchPending());
    EXPECT_TRUE(s.checkSceneIsLock());
    dispatchGameEvent(EventDefines::SCENE_SWITCH{});
    EXPECT_FALSE(s.switchPending());
    EXPECT_FALSE(s.checkSceneIsLock());
}

TEST(Transition, AnotherOwnersUnlockDoesNotEndTheTransitionsLock) {
    SceneWorld w;
    auto& s = w.scenes();
    // An empty switch action is allowed: the transition still takes its lock and waits for
    // SCENE_SWITCH.
    s.playBackMove(nullptr, true, nullptr);
    s.setAllTouchEnable(true);  // someone unlocks for their own reasons
    EXPECT_TRUE(s.isLock);
    w.run(1.1);
    dispatchGameEvent(EventDefines::SCENE_SWITCH{});
    EXPECT_FALSE(s.isLock);
}

TEST(Transition, ItsEndGivesBackTheUnnamedLockButNotANamedOne) {
    struct Case {
        const char* owner;
        bool lockedAfter;
    };
    // A lock taken under the default owner is cleared along with the transition's own, so a caller
    // that gave no name cannot leave the screen locked. One taken under a name stays until that
    // owner gives it back, even though the transition is over.
    const Case cases[] = {{SceneSystem::kDefaultOwner, false}, {"GlobalSystem", true}};
    for (const auto& c : cases) {
        SceneWorld w;
        auto& s = w.scenes();
        s.setAllTouchEnable(false, c.owner);  // taken on the road into the switch
        s.playBackMove(nullptr, true, nullptr);
        w.run(1.1);
        EXPECT_TRUE(s.isLock) << c.owner;
        dispatchGameEvent(EventDefines::SCENE_SWITCH{});
        EXPECT_EQ(s.isLock, c.lockedAfter) << c.owner;
        EXPECT_EQ(s.lockOwners().contains(c.owner), c.lockedAfter) << c.owner;
    }
}

TEST(Transition, NotAutoWaitsForSceneSwitchOrResumesAfterTheWatchdog) {
    SceneWorld w;
    auto& s = w.scenes();
    std::vector<std::string> warnings;
    // The sink keeps only warnings and copies their text, since the view it is handed need not
    // outlive the call.
    platform::ScopedLogSink logs([&](platform::LogLevel level, std::string_view t) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(t);
    });
    int after = 0;
    // The event carries the same three things as playBackMove: the switch, whether to wait, and
    // what to run at the end.
    SceneSwitchStart start{[] {}, true, [&] { ++after; }};
    dispatchGameEvent(EventDefines::SCENE_SWITCH_START{start});
    w.run(5);
    EXPECT_TRUE(s.isLock);
    EXPECT_EQ(after, 0);
    // The total is now 11.5 s, past the 11 s at which the watchdog gives up. At 5 s the switch had
    // long run, so only the missing SCENE_SWITCH was holding the lock.
    w.run(6.5);  // 1 s to the switch plus the 10 s watchdog
    EXPECT_FALSE(s.isLock);
    EXPECT_EQ(after, 1);
    bool logged = false;
    for (const auto& l : warnings) logged |= l.find("no SCENE_SWITCH") != std::string::npos;
    EXPECT_TRUE(logged);
    // A SCENE_SWITCH without a transition does nothing.
    dispatchGameEvent(EventDefines::SCENE_SWITCH{});
    EXPECT_EQ(after, 1);
}

TEST(Transition, BattleSceneShowsOnlyAfterOneSecond) {
    SceneWorld w;
    auto& s = w.scenes();
    s.initMainBattleScene();
    // The scene pointer may still be null here, so it is tested before its name is read.
    EXPECT_FALSE(s.currentScene && s.currentScene->className() == "BattleScene");
    EXPECT_TRUE(s.isLock);
    w.run(1.1);
    ASSERT_TRUE(s.currentScene);
    EXPECT_EQ(s.currentScene->className(), "BattleScene");
    EXPECT_EQ(s.currentUI->className(), "BattleUI");
    // The test sends no SCENE_SWITCH, so this switch has to give the touches back without one.
    EXPECT_FALSE(s.isLock);
}

TEST(Shake, NormalAndHighCycles) {
    SceneWorld w;
    auto& s = w.scenes();
    struct Case {
        int strength;
        float length;
        int frames;
    };
    for (const Case c : {Case{SceneSystem::SHAKE_NORMAL, 2, 8}, Case{SceneSystem::SHAKE_HIGH, 3, 16}}) {
        s.sceneShake(c.strength);
        // Each step is an offset from the layer's resting place and not from the step before. A
        // normal shake goes to x = -2, then x = 2, then y = 2, then y = -2, and does this twice in
        // its 8 frames; the high one uses 3 and runs four rounds in 16.
        const Vec2 cycle[] = {{-c.length, 0}, {c.length, 0}, {0, c.length}, {0, -c.length}};
        for (int i = 0; i < c.frames; ++i) {
            s.rendScene();  // no current scene: the shake still runs
            const Vec2 p = s.layer("scene")->getPosition();
            EXPECT_FLOAT_EQ(p.x, cycle[i % 4].x) << "frame " << i;
            EXPECT_FLOAT_EQ(p.y, cycle[i % 4].y) << "frame " << i;
        }
        // One call beyond the last step puts the layer back to 0 and ends the shake. Without it
        // the layer would stay at the last offset, and the next strength would start with a shake
        // still running.
        s.rendScene();
        EXPECT_FLOAT_EQ(s.layer("scene")->getPositionX(), 0);
        EXPECT_FLOAT_EQ(s.layer("scene")->getPositionY(), 0);
        EXPECT_FALSE(s.isShaking());
    }
    s.rendUI();  // no current screen: nothing happens
}

TEST(SceneSwitching, AFailingSceneUpdateStillShakes) {
    SceneWorld w;
    struct Failing : StandInSceneObject {
        Failing() : StandInSceneObject("Failing") {}
        // The exception must not get out of rendScene, nor keep it from moving the layer: -2 is
        // the first step of the normal shake, which is what sceneShake does when no strength is
        // given.
        void update() override { throw std::runtime_error("broken"); }
    };
    auto& s = w.scenes();
    s.currentScene = std::make_shared<Failing>();
    s.sceneShake();
    s.rendScene();
    EXPECT_FLOAT_EQ(s.layer("scene")->getPositionX(), -2);
    // The throwing scene is dropped before the world is torn down, so nothing can update it again.
    s.currentScene.reset();
}

}  // namespace
}  // namespace kh::test
