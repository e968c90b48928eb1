#pragma once
// A solid rectangle of one colour, anchored at its lower-left corner.

#include <memory>

#include "engine/Node.h"

namespace kh::engine {

class LayerColor : public Node {
public:
    static std::shared_ptr<LayerColor> create(Color4B color, Size size);
    std::string typeName() const override { return "LayerColor"; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;

private:
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace kh::engine
