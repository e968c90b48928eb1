/*
 * Draws a node as a plain rectangle of its content size, using a quad with no texture set;
 * create() splits the colour's alpha off into the node's opacity, so it fades like other nodes.
 */
#include "engine/LayerColor.h"

#include "engine/Renderer.h"

namespace kh::engine {

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, Size size) {
    auto n = std::make_shared<LayerColor>();
    n->setColor({color.r, color.g, color.b});
    n->setOpacity(color.a);
    n->setContentSize(size);
    return n;
}

void LayerColor::draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) {
    TexturedQuadSpec q;
    q.local = {0, 0, contentSize_.width, contentSize_.height};
    q.color = color_;
    q.opacity = opacity;
    q.blend = blend_;
    q.name = name_.c_str();
    renderer.drawTexturedQuad(world, q);
}

}  // namespace kh::engine
