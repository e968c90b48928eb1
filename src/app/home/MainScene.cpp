#include "app/home/MainScene.h"

#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/ports/login/QiHooExit.h"
#include "platform/Places.h"
#include "app/base/SceneKit.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/KeyEvents.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace kh {

using namespace scenekit;

std::shared_ptr<MainScene> MainScene::create() {
    auto scene = std::make_shared<MainScene>();
    auto base = engine::Node::create();
    base->setName("_rootScene");
    // The presentation kit's root with its six layers: panels, alerts,
    // toasts and the loading frame draw on the same root as the scene.
    engine::Node::Ptr root = UiLayers::instance().attach(base.get());
    auto change = engine::Node::create();
    change->setName("changeScene");
    base->addChild(change);
    scene->addChild(base);
    auto& s = SceneSystem::instance();
    s._rootScene = base;
    s.changeScene = change;
    s.initViewFrame(root);
    if (GlobalSystem::instance().platform == TargetPlatform::Android)
        GlobalSystem::callAndroid("com/morrowdale/games/keelhaven/Keelhaven", "gameLogicRunning", "()V", {});
    return scene;
}

void MainScene::onEnter() {
    auto* e = engine::Engine::currentOrNull();
    if (!e) return;
    // The back key counts only from 0.5 s after the scene was entered. It
    // is the open panel's first (Escape closes it as its close control
    // does), and the quit road's at a screen without one.
    delay_ = e->scheduler().scheduleOnce(
        [this](float) {
            delay_ = 0;
            if (auto* en = engine::Engine::currentOrNull())
                backKey_ = en->keys().add(engine::KeyEvents::Kind::BackKey, [] {
                    if (!BasePanel::backKey()) onGameExit();
                });
        },
        static_cast<float>(kBackKeyDelay));
    // Enter presses the default button of the dialog on top.
    confirm_ = e->keys().add(engine::KeyEvents::Kind::Confirm, [] { BasePanel::confirmKey(); });
    foreground_ = e->keys().add(engine::KeyEvents::Kind::Foreground, [] { gameOnResume(); });
}

void MainScene::onExit() {
    auto* e = engine::Engine::currentOrNull();
    if (!e) return;
    if (delay_) e->scheduler().unschedule(delay_);
    if (backKey_) e->keys().remove(backKey_);
    if (confirm_) e->keys().remove(confirm_);
    if (foreground_) e->keys().remove(foreground_);
    delay_ = backKey_ = confirm_ = foreground_ = 0;
}

namespace {

// The UC SDK's own exit dialog; its answer ends the game. Where the SDK is
// missing (a build or a device without it) the player is still offered to quit.
void ucSdkExit() {
    auto r = platform::NativeBridge::instance().callAndroid("com/morrowdale/games/keelhaven/UCHelper", "ucSdkExit",
                                                           platform::Json::array(), "(I)V",
                                                           [](const std::string& t) { MainScene::UCExitGame(t); });
    if (!r.ok) GlobalSystem::alertNormal(text("system_alert_gameExit"), [] { GlobalSystem::exit(); });
}

}  // namespace

void MainScene::onGameExit() {
    if (playerLevel() <= 6) return;
    if (SceneSystem::instance().isLock) return;
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    using namespace Channels;
    if (channel == UC_SERVER) {
        ucSdkExit();
    } else if (channel == M360_SERVER) {
        GlobalSystem::alertNormal(text("system_alert_gameExit"),
                                  [] { places::open(ports::QiHooExit{}); });
    } else {
        ExitGamePanel::new_();
    }
}

void MainScene::UCExitGame(const std::string& t) {
    platform::logInfo("UCExitGame: " + t);
    GlobalSystem::exit();
}

void MainScene::gameOnResume() {
    // Before the login opens the game connection there is nothing to send.
    if (!SceneSystem::instance().rootScene || Transport::find() == nullptr) return;
    send([](SocketSender& s) { s.heartBeat(); });
}

void MainScene::PowerChangeShow(long long oldPower, long long diff) {
    engine::Node* layer = SceneSystem::instance().layer("powerChange");
    if (!layer) return;
    if (engine::Node* old = layer->getChildByName("powerChange")) old->removeFromParent();
    auto holder = engine::Node::create();
    holder->setName("powerChange");
    holder->setCascadeOpacityEnabled(true);
    auto power = label(text("ui_main_power", {oldPower + diff}), 30, {255, 230, 120}, {}, engine::TextHAlign::Center, 2);
    power->setName("power");
    holder->addChild(power);
    auto change = label((diff >= 0 ? "+" : "") + std::to_string(diff), 30,
                        diff >= 0 ? engine::Color3B{80, 230, 80} : engine::Color3B{240, 70, 60}, {},
                        engine::TextHAlign::Center, 2);
    change->setName("diff");
    change->setPosition(0, -40);
    holder->addChild(change);
    holder->setPosition(0, 120);
    layer->addChild(holder);
    using namespace engine;
    holder->runAction(Sequence::create({DelayTime::create(1.5f), FadeTo::create(0.5f, 0), RemoveSelf::create()}));
}

}  // namespace kh
