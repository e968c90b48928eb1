#pragma once
// A headless engine with a running scene, for the engine tests.

#include <memory>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Scene.h"

namespace kh::engine::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        auto b = std::make_unique<HeadlessBackend>();
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        scene = Scene::create();
        engine->director().runWithScene(scene);
    }
    ~EngineTest() override { engine.reset(); }

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }
    void advance(double seconds) { engine->director().advance(seconds); }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Scene> scene;
};

}  // namespace kh::engine::test
