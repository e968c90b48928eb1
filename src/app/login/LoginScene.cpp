/*
 * Builds the still login picture in its constructor: a background, a logo chosen by login channel
 * and two version labels, all hung under one container node. The static logo helpers act on a
 * separately registered sprite, not on the logo built here, so they need no scene instance.
 */
#include "app/login/LoginScene.h"

#include "app/base/SceneSystem.h"
#include "app/login/LoginSystem.h"

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/kit/GuiManager.h"
#include "app/base/SceneKit.h"
#include "engine/SpriteFrame.h"

namespace kh {

using namespace scenekit;

// Weak, so registering a sprite here does not keep it alive; readers must lock it and handle null.
std::weak_ptr<engine::Sprite> LoginScene::logoSpr;

std::string LoginScene::atlas() { return uiPath() + "panel_login/panel_login"; }

namespace {

bool publisherEdition(int channel) {
    using namespace Channels;
    return channel == QN_USA_ANDROID_SERVER || channel == QN_USA_AMAZON_ANDROID_SERVER || channel == QRN_USA_IOS_SERVER;
}

// An unset version (no start-up globals) reads "1.0.0"; an empty one stays empty.
std::string version(const std::string StartupGlobals::*field) {
    return StartupGlobals::instance().*field;
}

}  // namespace

LoginScene::LoginScene() {
    GuiManager::addResource({atlas()});
    container = engine::Node::create();
    container->setName("LoginScene");
    bg = image(loginPath() + "picter" + resFormat());
    bg->setName("bg");
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    logo = image(localePath() + (publisherEdition(channel) ? kLogoOther : kLogoDefault) + resFormat());
    logo->setName("logo");
    logo->setPosition(0, 230);
    logo->setScale(0.75f);
    // The right and bottom edges as named values: the lambda below uses them,
    // and clang 14 cannot capture a structured binding.
    const float right = GlobalSystem::getLeftAndRight().second;
    const float bottom = GlobalSystem::getTopAndBottom().second;
    auto versionLine = [&](const char* key, const std::string& v, float y, const char* name) {
        auto l = label(text(key, {v}), 20, {221, 222, 98}, {300, 30}, engine::TextHAlign::Left, 3);
        l->setName(name);
        l->setAnchorPoint({0, 0.5f});
        // The 300-wide box is anchored at its left middle, so it ends on the right edge: with
        // right = 640 it spans 340 to 640.
        l->setPosition(right - 300, bottom + y);
        return l;
    };
    resVer = versionLine("system_tip_resVer", version(&StartupGlobals::SCRIPT_VERSION), 80, "resVer");
    // Sits 30 lower than resVer, exactly one box height, so the two lines do not overlap.
    clientVer = versionLine("system_tip_clientVer", version(&StartupGlobals::NATIVE_VERSION), 50, "clientVer");
    container->addChild(bg);
    container->addChild(logo);
    container->addChild(resVer);
    container->addChild(clientVer);
}

void LoginScene::clear() {
    SceneObject::clear();
    bg.reset();
    // Pairs with addResource in the constructor; both must name the same path, hence atlas().
    GuiManager::removeResourceCache({atlas()});
}

void LoginScene::hideLogo() {
    if (auto s = logoSpr.lock()) s->setVisible(false);
}

std::string LoginScene::getLogoFrame() {
    auto s = logoSpr.lock();
    // && binds tighter than ?:, so an expired sprite and one without a frame both give an empty
    // string.
    return s && s->getSpriteFrame() ? s->getSpriteFrame()->name : std::string();
}

void registerLoginScene() {
    addSceneMakers({sceneMaker<LoginScene>(SceneClass::LoginScene)});
}

}  // namespace kh
