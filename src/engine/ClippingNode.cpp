/*
 * Brackets the drawing of a subtree with a clip pushed to and popped from the renderer, and offers
 * the same cut as plain geometry for a single box. Both take the stencil from the clipping node's
 * own space to world space.
 */
#include "engine/ClippingNode.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace kh::engine {

std::shared_ptr<ClippingNode> ClippingNode::create(const Rect& stencil) {
    auto n = std::make_shared<ClippingNode>();
    n->stencil_ = stencil;
    n->setContentSize(stencil.size);
    return n;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity) {
    if (!visible_) return;
    const Transform world = parentWorld * getNodeToParentTransform();
    // Opacities multiply on a 0 to 255 scale: 128 under 128 gives 64.
    const auto displayed = static_cast<std::uint8_t>(unsigned(opacity_) * inheritedOpacity / 255);
    renderer.pushClip(world.applyRect(stencil_));
    visitChildren(renderer, world, displayed, cascadeOpacity_ ? displayed : 255);
    renderer.popClip();
}

Rect drawnPart(const Node& node, Rect box) {
    for (const Node* a = node.getParent(); a != nullptr; a = a->getParent())
        if (const auto* clip = dynamic_cast<const ClippingNode*>(a)) {
            const Rect c = a->getNodeToWorldTransform().applyRect(clip->getStencilRect());
            const float x0 = std::max(box.getMinX(), c.getMinX()), x1 = std::min(box.getMaxX(), c.getMaxX());
            const float y0 = std::max(box.getMinY(), c.getMinY()), y1 = std::min(box.getMaxY(), c.getMaxY());
            // Clamping keeps a miss empty, not negative: a box over x 0 to 10 and a stencil over
            // 20 to 30 give width 0.
            box = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    return box;
}

}  // namespace kh::engine
