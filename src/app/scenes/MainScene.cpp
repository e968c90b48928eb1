#include "app/scenes/MainScene.h"

#include "app/game/controllers/SceneSystem.h"
#include "app/ui/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"

namespace kh {

std::shared_ptr<MainScene> MainScene::create() {
    auto scene = std::make_shared<MainScene>();
    engine::Node::Ptr root;
    if (UiLayers::exists()) {
        // The presentation kit's root with its six layers: panels, alerts,
        // toasts and the loading frame draw on the same root as the scene.
        root = UiLayers::instance().attach(scene.get());
    } else {
        root = engine::Node::create();
        root->setName("root");
        const auto size = engine::Engine::current().director().getVisibleSize();
        root->setPosition(size.width / 2, size.height / 2);
        scene->addChild(root);
    }
    if (SceneSystem::exists()) SceneSystem::instance().initViewFrame(root);
    return scene;
}

}  // namespace kh
