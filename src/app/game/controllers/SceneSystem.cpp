#include "app/game/controllers/SceneSystem.h"

#include "app/game/controllers/LoginSystem.h"
#include "app/game/events/EventDefines.h"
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
    if (LoginSystem::exists()) LoginSystem::instance().StartRequest();
}

}  // namespace kh
