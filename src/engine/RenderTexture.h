#pragma once
// An off-screen target of a given size (1 design unit = 1 texture pixel):
// begin, visit nodes (each drawn with its own node-to-world transform, the
// texture's bottom-left being the world origin), end, then make sprites of
// the result. getSprite() returns an upright sprite: unlike some engines the
// image is not stored upside down, so callers must not flip it.
// Headless render textures draw nothing but give correctly sized sprites.

#include <memory>

#include "engine/Types.h"

namespace kh::engine {

class Node;
class Renderer;
class Sprite;
class Texture;

class RenderTexture {
public:
    // nullptr when the size is not positive or the backend cannot make one.
    static std::shared_ptr<RenderTexture> create(int width, int height);
    ~RenderTexture();

    void begin(Color4B clear = {0, 0, 0, 0});
    void visit(Node& node);
    void end();
    std::shared_ptr<Sprite> getSprite() const;
    // Smooth or pixel-exact sampling of the result.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

private:
    RenderTexture() = default;
    std::shared_ptr<Texture> texture_;
    std::unique_ptr<Renderer> renderer_;
    bool active_ = false;
};

}  // namespace kh::engine
