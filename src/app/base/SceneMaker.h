#pragma once
// The records by which the features that own the scene and screen classes
// (`SceneClass`, SceneObject.h) say how one is made. A feature adds the makers
// of its classes in its adder (`addSceneMakers`); the registry is added with
// the scene system (`addSceneSystem`), so a world without the scene system
// keeps none. A class without a maker (its feature is not in the build) is
// shown as an empty stand-in named after it.

#include <functional>
#include <initializer_list>
#include <memory>

#include "app/base/SceneObject.h"

namespace kh {

// What the scene switch tells a maker: whether the plot board is shown as
// it opens (the plot board's scene reads it; the others ignore it).
struct SceneArgs {
    bool isShow = false;
};

// How one class is made; nothing made (nullptr) shows the stand-in.
struct SceneMaker {
    SceneClass key;
    std::function<SceneObjectPtr(const SceneArgs&)> make;
};

// The maker of a class built by its default constructor.
template <class T>
SceneMaker sceneMaker(SceneClass key) {
    return {key, [](const SceneArgs&) -> SceneObjectPtr { return std::make_shared<T>(); }};
}

// Adds makers to the live registry; without the scene system nothing is added.
void addSceneMakers(std::initializer_list<SceneMaker> makers);

}  // namespace kh
