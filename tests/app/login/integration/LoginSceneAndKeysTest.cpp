// The login scene's picture (and its screenshot against a committed reference;
// KH_UPDATE_REFERENCE=1 rewrites it), and the back key and the return to the
// foreground.
#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/login/LoginScene.h"
#include "engine/KeyEvents.h"
#include "engine/SpriteFrame.h"

namespace kh::test {
namespace {

std::string frameOf(const engine::Sprite& s) { return s.getSpriteFrame() ? s.getSpriteFrame()->name : ""; }

// The home port's scene world with the login scene registered.
struct LoginSceneWorld : SceneWorld {
    explicit LoginSceneWorld(std::unique_ptr<engine::Backend> backend = nullptr) : SceneWorld(std::move(backend)) {
        registerLoginScene();
    }
};

TEST(SceneScreenshot, LoginScene) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    LoginSceneWorld w(std::move(backend));
    w.loadTexts();
    w.set.add<StartupGlobals>().SCRIPT_VERSION = "1.4.2";
    StartupGlobals::instance().NATIVE_VERSION = "1.0.7";
    w.scenes().initLoginScene();
    w.shoot("login/data/login_scene");
}

TEST(LoginScene, PictureLogoAndVersionsInTheBottomRight) {
    LoginSceneWorld w;
    auto& g = w.set.add<StartupGlobals>();
    g.SCRIPT_VERSION = "1.4.2";
    g.NATIVE_VERSION = "";
    w.scenes().initLoginScene();
    auto* scene = dynamic_cast<LoginScene*>(w.scenes().currentScene.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(frameOf(*scene->bg), "picter.png");
    EXPECT_EQ(frameOf(*scene->logo), "game_login_camp_logo.png");
    EXPECT_FLOAT_EQ(scene->logo->getPositionY(), 230);
    // Missing texts show their keys, with the version filled in; an empty version stays empty.
    EXPECT_EQ(scene->resVer->getString(), "system_tip_resVer");
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    (void)left;
    EXPECT_FLOAT_EQ(scene->resVer->getPositionX(), right - 300);
    EXPECT_LT(scene->clientVer->getPositionY(), scene->resVer->getPositionY());
    EXPECT_EQ(w.scenes().currentUI->className(), "LoginUI");
}

TEST(LoginScene, PublisherEditionsShowTheOtherLogoAndTheAtlasIsReleased) {
    LoginSceneWorld w;
    w.writeAtlas(LoginScene::atlas().substr(0), {"panel_login_x.png"});
    w.set.add<StartupGlobals>().LOGIN_CHANNEL = Channels::QN_USA_ANDROID_SERVER;
    w.scenes().initLoadingScene();
    auto* scene = dynamic_cast<LoginScene*>(w.scenes().currentScene.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(frameOf(*scene->logo), "game_login_camp_logo_other.png");
    EXPECT_EQ(GuiManager::instance().users(LoginScene::atlas()), 1);
    w.scenes().clearScene();
    EXPECT_EQ(GuiManager::instance().users(LoginScene::atlas()), 0);
    w.scenes().initLoadingScene();
    EXPECT_EQ(GuiManager::instance().users(LoginScene::atlas()), 1);
    // The shared logo statics do nothing without a registered sprite.
    LoginScene::hideLogo();
    EXPECT_EQ(LoginScene::getLogoFrame(), "");
}

TEST(BackKey, ActsFromLevelSevenWhileTouchesAreFree) {
    LoginSceneWorld w;
    w.frame();
    w.run(0.6);  // the back key counts from 0.5 s after the scene was entered
    struct Case {
        int level;
        bool locked;
        bool dialog;
    };
    for (const Case c : {Case{6, false, false}, Case{7, true, false}, Case{7, false, true}}) {
        w.setPlayer(c.level);
        if (c.locked) w.scenes().setAllTouchEnable(false, "test");
        w.engine->keys().dispatch(engine::KeyEvents::Kind::BackKey);
        // The quit dialog of the desktop build.
        EXPECT_EQ(ExitGamePanel::isOpen(), c.dialog) << "level " << c.level << (c.locked ? " locked" : "");
        w.scenes().setAllTouchEnable(true, "test");
    }
}

TEST(BackKey, TheFirstHalfSecondIgnoresIt) {
    LoginSceneWorld w;
    w.setPlayer(30);
    w.engine->keys().dispatch(engine::KeyEvents::Kind::BackKey);
    EXPECT_FALSE(Alerts::instance().dialogOpen());
}

TEST(Foreground, SendsAHeartbeatOnlyWithAConnection) {
    LoginSceneWorld w;
    w.sink->sent.clear();
    w.engine->keys().dispatch(engine::KeyEvents::Kind::Foreground);
    EXPECT_TRUE(w.sink->sent.empty());  // the login screen: no connection yet
}

TEST(PowerChange, ShownOnTheTopLayerAndFadesAway) {
    LoginSceneWorld w;
    MainScene::PowerChangeShow(1000, 250);
    auto* holder = w.scenes().layer("powerChange")->getChildByName("powerChange");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(holder->getChildByName("diff"))->getString(), "+250");
    w.run(2.2);
    EXPECT_EQ(w.scenes().layer("powerChange")->getChildByName("powerChange"), nullptr);
}

}  // namespace
}  // namespace kh::test
