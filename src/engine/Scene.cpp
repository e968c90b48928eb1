/*
 * Creates a scene as large as the director's visible area, or with its default size when no engine
 * exists.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Engine.h"

namespace kh::engine {

std::shared_ptr<Scene> Scene::create() {
    auto s = std::make_shared<Scene>();
    if (Engine* e = Engine::currentOrNull()) s->setContentSize(e->director().getVisibleSize());
    return s;
}

}  // namespace kh::engine
