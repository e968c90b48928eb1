#pragma once
// Draws its children only inside a rectangular stencil given in its own
// coordinates. A touch outside the stencil reaches none of its children's
// hit areas (TouchDispatcher). Anchored at its origin; its content
// size is the stencil's size. With a rotated clipping node the clip is the
// axis-aligned box around the turned rectangle.

#include <memory>

#include "engine/Node.h"

namespace kh::engine {

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(const Rect& stencil);
    std::string typeName() const override { return "ClippingNode"; }
    void setStencilRect(const Rect& r) { stencil_ = r; }
    const Rect& getStencilRect() const { return stencil_; }
    void visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity) override;

private:
    Rect stencil_;
};

// The part of a world-space box around `node` that is drawn: the box cut by
// the stencil of every clipping node above it (empty when nothing shows).
Rect drawnPart(const Node& node, Rect box);

}  // namespace kh::engine
