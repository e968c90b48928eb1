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
        // A layer that is already there is kept with its children; adding a second one would leave
        // two nodes under the same name.
        if (root->getChildByName(name)) continue;  // the kit's root brings its layers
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
    // Set before anything is drawn, so loginSceneShown is true even if the placeholder could not
    // be shown.
    loginShown_ = true;
    platform::logInfo("SceneSystem: login scene");
    showPlaceholder("version checked - the login screen comes next");
    if (LoginSystem::exists()) LoginSystem::instance().StartRequest();
}

void SceneSystem::showPlaceholder(const std::string& text) {
    if (!rootScene || engine::Engine::currentOrNull() == nullptr) return;
    auto* layer = rootScene->getChildByName("scene");
    if (!layer) return;
    // Removing the old holder first keeps a single placeholder, so placeholderNote finds the
    // latest text.
    if (auto* old = layer->getChildByName("placeholder")) old->removeFromParent();
    const auto size = engine::Engine::current().director().getVisibleSize();
    auto holder = engine::Node::create();
    holder->setName("placeholder");
    auto sea = engine::LayerColor::create({18, 74, 128, 255}, size);
    // The root is centred on the screen: its origin is the screen centre.
    const auto origin = rootScene->convertToNodeSpace(engine::Vec2{0, 0});
    sea->setPosition(origin.x, origin.y);
    holder->addChild(sea);
    // Screen points are converted into the root's space. With a 1280 by 720 view and an unscaled
    // root at (640, 360), the sea starts at (-640, -360) and the centre is (0, 0), which puts the
    // title at y 30 and the note at y -40.
    auto centre = rootScene->convertToNodeSpace(engine::Vec2{size.width / 2, size.height / 2});
    auto title = engine::Label::create("KeelHaven", "", 64);
    title->setPosition(centre.x, centre.y + 30);
    holder->addChild(title);
    auto note = engine::Label::create(text, "", 24);
    note->setName("note");
    note->setColor({200, 220, 240});
    note->setPosition(centre.x, centre.y - 40);
    holder->addChild(note);
    layer->addChild(holder);
}

// Empty when any node on the way down to the note is missing.
std::string SceneSystem::placeholderNote() const {
    if (!rootScene) return {};
    auto* layer = rootScene->getChildByName("scene");
    auto* holder = layer ? layer->getChildByName("placeholder") : nullptr;
    auto* note = holder ? dynamic_cast<engine::Label*>(holder->getChildByName("note")) : nullptr;
    return note ? note->getString() : std::string();
}

}  // namespace kh
