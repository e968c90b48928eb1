/*
 * Remembers the sampling mode and hands it to the backend once a handle and engine exist.
 */
#include "engine/Texture.h"

#include "engine/Engine.h"

namespace kh::engine {

void Texture::setLinearFilter(bool linear) {
    linear_ = linear;
    if (handle_ != nullptr)
        if (Engine* e = Engine::currentOrNull()) e->backend().setTextureFilter(*handle_, linear);
}

}  // namespace kh::engine
