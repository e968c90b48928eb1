/*
 * Builds an unrotated, untrimmed frame over a whole, non-null texture, reading its size and path
 * before the pointer is moved.
 */
#include "engine/SpriteFrame.h"

namespace kh::engine {

std::shared_ptr<SpriteFrame> SpriteFrame::fromTexture(std::shared_ptr<Texture> texture) {
    auto f = std::make_shared<SpriteFrame>();
    const Size s = texture->pixelSize();
    f->rect = {0, 0, s.width, s.height};
    f->originalSize = s;
    f->name = texture->path();
    f->texture = std::move(texture);
    return f;
}

}  // namespace kh::engine
