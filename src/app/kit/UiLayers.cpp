#include "app/kit/UiLayers.h"

#include <vector>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace kh {

engine::Node::Ptr UiLayers::attach(engine::Node* scene) {
    using namespace engine;
    // What is open over the old scene (a dialog of the start-up, a toast, the
    // loading frame) goes on over the new one; the scene's own layers do not.
    std::vector<Node::Ptr> carried[kCount];
    if (root_) {
        for (int i = Win; i < kCount; ++i) {
            if (!layers_[i]) continue;
            carried[i] = layers_[i]->getChildren();
            for (const auto& child : carried[i]) child->removeFromParent(/*cleanup=*/false);
        }
        root_->removeFromParent();
    }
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
        for (const auto& child : carried[i]) layers_[i]->addChild(child, child->getLocalZOrder());
    }
    if (scene != nullptr) scene->addChild(root_);
    return root_;
}

void UiLayers::setSceneVisible(bool on) {
    if (layers_[Scene]) layers_[Scene]->setVisible(on);
    if (layers_[Ui]) layers_[Ui]->setVisible(on);
}

}  // namespace kh
