#include "app/game/controllers/SceneSystem.h"

#include "app/game/controllers/LoginSystem.h"
#include "app/game/events/EventDefines.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "platform/Log.h"

namespace kh {

void SceneSystem::initViewFrame(const std::shared_ptr<engine::Node>& root) {
    rootScene = root;
    for (const char* name : kLayers) {
        auto layer = engine::Node::create();
        layer->setName(name);
        root->addChild(layer);
    }
    if (!EventManager::exists()) return;
    auto& bus = EventManager::instance();
    for (auto type : {EventDefines::BASE_ENTER, EventDefines::SCENE_SWITCH, EventDefines::SCENE_SWITCH_START}) {
        auto listener = makeListener([](const EventData&) {});
        listeners_.push_back(listener);
        bus.addEventListener(type, listener);
    }
}

void SceneSystem::initLoginScene() {
    loginShown_ = true;
    platform::logInfo("SceneSystem: login scene");
    showLoginPlaceholder();
    if (LoginSystem::exists()) LoginSystem::instance().StartRequest();
}

void SceneSystem::showLoginPlaceholder() {
    // Until the login screen is built, the scene layer shows the sea, the name
    // and a line saying what comes next, so that a run shows where it stands.
    if (!rootScene || engine::Engine::currentOrNull() == nullptr) return;
    auto layer = rootScene->getChildByName("scene");
    if (!layer) return;
    const auto size = engine::Engine::current().director().getVisibleSize();
    auto sea = engine::LayerColor::create({18, 74, 128, 255}, size);
    // The root is centred on the screen: its origin is the screen centre.
    const auto origin = rootScene->convertToNodeSpace(engine::Vec2{0, 0});
    sea->setPosition(origin.x, origin.y);
    layer->addChild(sea);
    auto centre = rootScene->convertToNodeSpace(engine::Vec2{size.width / 2, size.height / 2});
    auto title = engine::Label::create("KeelHaven", "", 64);
    title->setPosition(centre.x, centre.y + 30);
    layer->addChild(title);
    auto note = engine::Label::create("version checked - the login screen comes next", "", 24);
    note->setColor({200, 220, 240});
    note->setPosition(centre.x, centre.y - 40);
    layer->addChild(note);
}

}  // namespace kh
