#pragma once
// The root scene that `start` enters: a root node centred on the screen whose
// view frame (the six layers and the scene listeners) SceneSystem builds.
// The home port and the scene switching come with the scenes layer.

#include <memory>

#include "engine/Scene.h"

namespace kh {

class MainScene : public engine::Scene {
public:
    static std::shared_ptr<MainScene> create();
    std::string typeName() const override { return "MainScene"; }
};

}  // namespace kh
