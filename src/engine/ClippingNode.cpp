#include "engine/ClippingNode.h"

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
    const auto displayed = static_cast<std::uint8_t>(unsigned(opacity_) * inheritedOpacity / 255);
    renderer.pushClip(world.applyRect(stencil_));
    visitChildren(renderer, world, displayed, cascadeOpacity_ ? displayed : 255);
    renderer.popClip();
}

}  // namespace kh::engine
