#pragma once
// The six layers of the root scene that the presentation kit draws on:
// "scene", "ui", "win" (panels), "alert" (toasts and the transition),
// "loading" (the loading frame) and "powerChange", bottom to top. The root
// stands at the centre of the screen, so every layer's origin is the screen
// centre. The scene layer of the client builds them with attach(); until it
// does, the kit finds no layer and draws nothing (it logs the attempt).

#include <array>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

class UiLayers : public Module<UiLayers> {
public:
    enum Layer { Scene, Ui, Win, Alert, Loading, PowerChange, kCount };
    static constexpr std::array<const char*, kCount> kNames{"scene", "ui", "win", "alert", "loading", "powerChange"};

    // Builds the root with the six layers, centred on the visible screen, and
    // adds it to the given scene (or to the running scene when none is given).
    // What the layers above the scene's pair held (dialogs, toasts, the
    // loading frame) moves to the new root, so a new scene keeps them.
    engine::Node::Ptr attach(engine::Node* scene = nullptr);
    engine::Node* root() const { return root_.get(); }
    engine::Node* layer(Layer which) const { return layers_[which].get(); }

    // Shows or hides the "scene" and "ui" layers (the scene switch's pair),
    // which full-screen panels cover; nothing before attach().
    void setSceneVisible(bool on);

private:
    engine::Node::Ptr root_;
    std::array<engine::Node::Ptr, kCount> layers_{};
};

}  // namespace kh
