/*
 * Drives armatures, particles, the director's frame hooks and restart, keys and audio through
 * whole frames, then compares recorded events, draws and counters with exact expectations. The
 * fixture class writes its assets into a temporary directory before the engine loads them by path.
 * Most expectations depend on how much time has been advanced so far in the test, so adding or
 * moving a frame changes the later numbers. The screen test at the end uses no fixture and builds
 * an engine for each window size.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/KeyEvents.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudio.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::engine::test {
namespace {

class SystemTest : public EngineTest {
protected:
    // Returns void because ASSERT_TRUE returns from the function it stands in; a failure ends this
    // helper, not the test that called it.
    void loadCar() {
        // Puts two 20 x 10 frames side by side in a 64 x 32 texture: opaque red at x 0, opaque
        // green at x 20.
        writeAtlas((dir / "car.plist").string(), "car.png", 64, 32,
                   {{"car_1.png", 0, 0, 20, 10, 0xFF0000FF}, {"car_2.png", 20, 0, 20, 10, 0x00FF00FF}});
        // The stream is a temporary, closed at the end of this statement, so the JSON is fully
        // written before it is loaded below. "normal" lasts 0.5 + 0.5 = 1 s and names no loop;
        // "idle" lasts 0.4 s and loops.
        std::ofstream(dir / "car.json") << R"({"armatures": {"car": {"movements": {
            "normal": {"bones": [{"name": "body", "frames": [
                {"duration": 0.5, "display": "car_1.png"}, {"duration": 0.5, "display": "car_2.png", "x": 3}]}]},
            "idle": {"loop": true, "bones": [{"name": "body", "frames": [{"duration": 0.4, "display": "car_1.png"}]}]}
        }}}})";
        ASSERT_TRUE(engine->armatures().addArmatureFileInfo((dir / "car.png").string(), (dir / "car.plist").string(),
                                                            (dir / "car.json").string()));
    }
    kh::test::TempDir dir;
};

TEST_F(SystemTest, ArmatureEventsOnceLoopedPausedAndScaled) {
    loadCar();
    auto car = Armature::create("car");
    ASSERT_NE(car, nullptr);
    scene->addChild(car);
    std::vector<std::string> events;
    car->getAnimation().setMovementEventCallFunc([&](Armature&, MovementEventType t, const std::string& id) {
        // Indexed by the enum's value, so the names must stay in the order of MovementEventType.
        const char* names[] = {"start", "complete", "loopComplete"};
        events.push_back(std::string(names[static_cast<int>(t)]) + ":" + id);
    });
    ASSERT_TRUE(car->getAnimation().play("normal"));
    // 0.6 s falls in the second key frame (0.5 to 1 s), hence car_2.png and its x of 3. The next
    // 0.5 s passes the end at 1 s.
    advance(0.6);
    EXPECT_EQ(car->getBone("body")->getSpriteFrame()->name, "car_2.png");
    EXPECT_EQ(car->getBone("body")->getPositionX(), 3);
    advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"start:normal", "complete:normal"}));
    EXPECT_FALSE(car->getAnimation().isPlaying());

    events.clear();
    car->getAnimation().play("idle");  // loops by its own setting
    // 1 s passes the ends at 0.4 and 0.8 s, which gives two loop events and leaves the movement
    // 0.2 s into its third round.
    advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start:idle", "loopComplete:idle", "loopComplete:idle"}));
    car->getAnimation().pause();
    advance(1.0);
    EXPECT_EQ(events.size(), 3u);
    car->getAnimation().resume();
    car->getAnimation().setSpeedScale(2);
    // From 0.2 s into the round, 0.4 s more passes one end at 0.4 s and stops short of the next,
    // so just one event is added.
    advance(0.2);  // 0.4 s of movement time
    EXPECT_EQ(events.size(), 4u);

    // A listener that removes the armature at the end of a movement.
    events.clear();
    // The armature is taken off its parent from inside its own event; the test's pointer to it is
    // still needed for the check of getParent.
    car->getAnimation().setMovementEventCallFunc([&](Armature& a, MovementEventType t, const std::string&) {
        if (t == MovementEventType::Complete) a.removeFromParent();
    });
    car->getAnimation().play("normal", 0);
    advance(1.0);
    EXPECT_EQ(car->getParent(), nullptr);
}

TEST_F(SystemTest, MissingArmaturesAndMovementsAreObservable) {
    // Takes the log messages of the failures provoked below. It must be a named object, since a
    // temporary would end with this statement.
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    EXPECT_EQ(Armature::create("nothing"), nullptr);
    EXPECT_FALSE(engine->armatures().addArmatureFileInfo("x.png", "x.plist", "x.json"));
    EXPECT_FALSE(engine->armatures().addArmatureDescription("{not json", "inline"));
    loadCar();
    auto car = Armature::create("car");
    EXPECT_FALSE(car->getAnimation().play("fly"));
    // Removal goes by the JSON path, so this has to be the same string that loadCar registered.
    engine->armatures().removeArmatureFileInfo((dir / "car.json").string());
    EXPECT_EQ(Armature::create("car"), nullptr);
}

TEST_F(SystemTest, ArmatureValuesOfTheWrongTypeCountAsMissing) {
    // Loading succeeds although the values have wrong types: each bad value falls back on its own,
    // and the bone and frame that hold them are kept. The number 1 does not count as true, nor the
    // string "1" as a coordinate.
    ASSERT_TRUE(engine->armatures().addArmatureDescription(
        R"({"armatures": {"odd": {"movements": {"m": {"loop": 1, "bones": [
            {"name": 5, "frames": [{"display": 3, "duration": "long", "x": "1"}]}]}}}}})",
        "inline"));
    const ArmatureData* odd = engine->armatures().getArmatureData("odd");
    ASSERT_NE(odd, nullptr);
    const ArmatureMovement& m = odd->movements.at("m");
    EXPECT_FALSE(m.loop);
    // ASSERT, not EXPECT, because the next line indexes the vector.
    ASSERT_EQ(m.bones.size(), 1u);
    EXPECT_EQ(m.bones[0].name, "");
    ASSERT_EQ(m.bones[0].frames.size(), 1u);
    EXPECT_EQ(m.bones[0].frames[0].display, "");
    EXPECT_FLOAT_EQ(m.bones[0].frames[0].duration, 0.1f);
    EXPECT_FLOAT_EQ(m.bones[0].frames[0].position.x, 0);
}

TEST_F(SystemTest, ParticlesEmitRelativeToTheEmitter) {
    writePng((dir / "dot.png").string(), 4, 4, 0xFFFFFFFF);
    // Speed 0 keeps particles where they were emitted, so any shift of the draws below comes from
    // moving a node. The texture is named without a directory, which is why dot.png is written
    // beside the plist.
    std::ofstream(dir / "smoke.plist") << R"(<plist><dict>
        <key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>
        <key>speed</key><real>0</real><key>angle</key><real>90</real><key>duration</key><real>-1</real>
        <key>textureFileName</key><string>dot.png</string></dict></plist>)";
    auto p = ParticleSystem::create((dir / "smoke.plist").string());
    ASSERT_NE(p, nullptr);
    auto parent = Node::create();
    parent->addChild(p);
    scene->addChild(parent);
    advance(0.5);
    EXPECT_EQ(p->getParticleCount(), 5u);  // 10 per second of life
    frame();
    // Relative: moving the emitter leaves emitted particles; moving the parent moves them.
    const Rect before = backend->draws().at(0).bounds;
    p->setPosition(100, 0);
    frame(0);
    EXPECT_EQ(backend->draws().at(0).bounds.origin.x, before.origin.x);
    parent->setPosition(0, 50);
    frame(0);
    EXPECT_EQ(backend->draws().at(0).bounds.origin.y, before.origin.y + 50);
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    EXPECT_EQ(ParticleSystem::create((dir / "none.plist").string()), nullptr);
}

TEST_F(SystemTest, RestartDropsTheSceneGraphAndCallbacksThenRunsTheHandler) {
    int ticks = 0, restarts = 0;
    engine->scheduler().scheduleUpdate([&](float) { ++ticks; });
    engine->keys().add(KeyEvents::Kind::BackKey, [] {});
    auto n = Node::create();
    TouchListener l;
    l.onBegan = [](const Touch&) { return true; };
    n->addTouchListener(l);
    scene->addChild(n);
    engine->director().setRestartHandler([&] {
        ++restarts;
        engine->director().runWithScene(Scene::create());
    });
    // Takes effect within the next frame, not here: the timer still ticks once in it, then the
    // callbacks are dropped and the handler supplies a new scene.
    engine->director().restart();
    frame();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(ticks, 1);  // the frame that asked for the restart still ran
    EXPECT_EQ(engine->scheduler().count(), 0u);
    EXPECT_EQ(engine->touch().count(), 0u);
    // The test still holds the old scene, so it can see that its children were removed.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_NE(engine->director().getRunningScene(), scene.get());
    frame();
    EXPECT_EQ(ticks, 1);
}

TEST_F(SystemTest, WorkAfterTheNextFrameRunsOnceThatFrameIsPresented) {
    std::vector<std::string> order;
    auto& director = engine->director();
    director.afterNextFrame([&] { order.push_back("before any frame"); });
    engine->scheduler().scheduleUpdate([&](float) {
        order.push_back("frame");
        // The size is 3 in the second frame only: "frame" and "before any frame" from the first,
        // then this "frame". The work asked for here therefore runs at the end of that same frame.
        if (order.size() == 3) director.afterNextFrame([&] { order.push_back("asked in a frame"); });
    });
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "before any frame", "frame", "asked in a frame", "frame",
                                               "frame"}));
    // A restart's purge drops what waited, as it drops every other callback.
    director.afterNextFrame([&] { order.push_back("dropped"); });
    director.purge();
    // The handler of a restart is not involved here, so the test itself provides the scene for the
    // frames that follow.
    director.runWithScene(Scene::create());
    frame();
    frame();
    EXPECT_EQ(std::count(order.begin(), order.end(), "dropped"), 0);
}

TEST_F(SystemTest, WorkBeforeTheDrawRunsOnceInTheFrameThatAskedAndIsDrawnThere) {
    std::vector<std::string> order;
    auto& director = engine->director();
    // Asked between frames: done before the next frame is drawn.
    director.beforeDraw([&] { order.push_back("asked between frames"); });
    int timerCalls = 0;
    engine->scheduler().scheduleUpdate([&](float) {
        order.push_back("timer");
        if (++timerCalls == 2) {
            // Asked by a timer: done in this frame, after the actions, and what it adds is drawn in it.
            director.beforeDraw([&] {
                order.push_back("asked by a timer");
                scene->addChild(LayerColor::create({255, 255, 255, 255}, {8, 8}));
                // Asked by such work: before the next frame's draw.
                director.beforeDraw([&] { order.push_back("asked before the draw"); });
            });
        }
    });
    // The comma runs the first frame before the count is read. That frame makes timer call 1, so
    // the layer comes with the second, where call 2 asks for it.
    const std::size_t drawnBefore = (frame(), director.lastQuadCount());
    frame();
    EXPECT_EQ(director.lastQuadCount(), drawnBefore + 1) << "what the work added is drawn in the frame that asked";
    frame();
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "asked between frames", "timer", "asked by a timer", "timer",
                                               "asked before the draw", "timer"}));
    // A restart's purge drops what waited.
    director.beforeDraw([&] { order.push_back("dropped"); });
    director.purge();
    director.runWithScene(Scene::create());
    frame();
    EXPECT_EQ(std::count(order.begin(), order.end(), "dropped"), 0);
}

TEST_F(SystemTest, DirectorGeometryClockKeysAndAudioRecording) {
    EXPECT_EQ(engine->director().getVisibleSize(), Size(1136, 640));
    EXPECT_FLOAT_EQ(engine->director().getContentScale(), 1);
    const double t0 = engine->director().getWallClock();
    advance(1.5);
    EXPECT_NEAR(engine->director().getWallClock() - t0, 1.5, 1e-4);

    int backs = 0;
    engine->keys().add(KeyEvents::Kind::BackKey, [&] { ++backs; });
    // The event waits in the backend until the next frame delivers it.
    backend->injectEvent({InputEvent::Type::BackKey, {}, {}});
    frame();
    EXPECT_EQ(backs, 1);

    // The unchecked cast relies on the fixture's engine having been built with RecordingAudio.
    auto& audio = static_cast<RecordingAudio&>(engine->audio());
    audio.playMusic("base.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playEffect("click.ogg", false);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Music, effect and stop are logged in call order, so the effect is at index 1; the
    // isMusicPlaying queries add nothing.
    ASSERT_EQ(audio.log().size(), 3u);
    EXPECT_EQ(audio.log()[1].path, "click.ogg");
}

// Whatever the window's size, the scene keeps its design size and aspect:
// scaled whole to fit, centred, the pixels left over on two sides are bars;
// a point of the window maps back through the same fit, and the screen
// size the game reads stays the design size.
TEST(HeadlessScreen, AnyWindowShowsTheWholeSceneCentredWithBarsBesideIt) {
    struct Case {
        Size window;
        float scale;
        Vec2 offset;  // of the scene's bottom-left corner, whole pixels
    };
    // The scale is the smaller of width / 1136 and height / 640, and the offset is half of what is
    // left over, rounded. For 800 x 450 the scale is 0.703, the scene is 798.75 wide, and half of
    // the remaining 1.25 is 0.625, rounded to 1.
    const Case cases[] = {
        {{1136, 640}, 1, {0, 0}},
        {{2272, 1280}, 2, {0, 0}},
        {{2772, 1280}, 2, {250, 0}},             // wider: bars left and right
        {{1600, 1000}, 1600.f / 1136, {0, 49}},  // taller: bars above and below (49.3 rounded)
        {{800, 450}, 450.f / 640, {1, 0}},       // a shade wider than the design's aspect
        {{1136, 1000}, 1, {0, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        Engine engine(std::make_unique<HeadlessBackend>(c.window));
        EXPECT_EQ(engine.director().getVisibleSize(), Director::kDesignSize);
        EXPECT_FLOAT_EQ(engine.director().getContentScale(), c.scale);
        const SceneFit& fit = engine.backend().sceneFit();
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.offset, c.offset);
        // The scene's corners land on the window's pixels the fit names, and back.
        const Vec2 topRight = c.offset + Vec2{1136, 640} * c.scale;
        // Rounding the offset can push the far edge out by up to half a pixel, hence the 0.5.
        EXPECT_LE(topRight.x, c.window.width + 0.5f);
        EXPECT_LE(topRight.y, c.window.height + 0.5f);
        EXPECT_NEAR(fit.toScene(c.offset).x, 0, 1e-3);
        EXPECT_NEAR(fit.toScene(topRight).y, 640, 1e-3);
        const Vec2 middle = fit.toScene({c.window.width / 2, c.window.height / 2});
        // Allows one window pixel, in scene units. At 800 x 450 the rounded offset gives (400 - 1)
        // / 0.703 = 567.5 instead of 568.
        EXPECT_NEAR(middle.x, 568, 1 / c.scale);
        EXPECT_NEAR(middle.y, 320, 1 / c.scale);
        // A bar shows none of the scene.
        EXPECT_EQ(fit.shown(c.window), Rect(0, 0, 1136, 640));
    }
}

}  // namespace
}  // namespace kh::engine::test
