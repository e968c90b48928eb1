#include "app/scenes/MainScene.h"

#include "app/game/controllers/SceneSystem.h"
#include "engine/Director.h"
#include "engine/Engine.h"

namespace kh {

std::shared_ptr<MainScene> MainScene::create() {
    auto scene = std::make_shared<MainScene>();
    auto root = engine::Node::create();
    root->setName("root");
    const auto size = engine::Engine::current().director().getVisibleSize();
    root->setPosition(size.width / 2, size.height / 2);
    scene->addChild(root);
    if (SceneSystem::exists()) SceneSystem::instance().initViewFrame(root);
    return scene;
}

}  // namespace kh
