#include "app/kit/UiLayers.h"

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace kh {

engine::Node::Ptr UiLayers::attach(engine::Node* scene) {
    using namespace engine;
    if (root_) root_->removeFromParent();
    root_ = Node::create();
    root_->setName("root");
    Size visible{Director::kDesignSize};
    if (Engine* e = Engine::currentOrNull()) {
        visible = e->director().getVisibleSize();
        if (scene == nullptr) scene = e->director().getRunningScene();
    }
    root_->setPosition(visible.width / 2, visible.height / 2);
    for (int i = 0; i < kCount; ++i) {
        layers_[i] = Node::create();
        layers_[i]->setName(kNames[i]);
        root_->addChild(layers_[i]);
    }
    if (scene != nullptr) scene->addChild(root_);
    return root_;
}

void UiLayers::setSceneVisible(bool on) {
    if (layers_[Scene]) layers_[Scene]->setVisible(on);
    if (layers_[Ui]) layers_[Ui]->setVisible(on);
}

}  // namespace kh
