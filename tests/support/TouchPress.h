#pragma once
// A finger on a control: the press the end-to-end cases and the screen tests
// share. A finger lands anywhere on a control, not on its middle: each press
// takes the next of a few points spread over the part of the control that is
// drawn (inside every clipping area above it), so a control that reacts only
// on part of its box, or a neighbour that takes touches over it, fails.

#include <algorithm>
#include <array>

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

// The part of a world box that is drawn (engine/ClippingNode.h).
using engine::drawnPart;

// The point where the next finger lands in a world box: in turn near each
// corner of its inner part, then its middle.
inline engine::Vec2 fingerPointIn(const engine::Rect& box) {
    static constexpr std::array<std::array<float, 2>, 5> kAt{
        {{0.32f, 0.3f}, {-0.3f, -0.32f}, {0.3f, -0.3f}, {-0.32f, 0.3f}, {0.0f, 0.0f}}};
    static std::size_t turn = 0;
    const auto& f = kAt[turn++ % kAt.size()];
    return {box.getMidX() + f[0] * box.size.width, box.getMidY() + f[1] * box.size.height};
}

// Where a finger lands on a node: a point of the drawn part of its own box
// (its content box in world space).
inline engine::Vec2 fingerPoint(const engine::Node& node) {
    const auto s = node.getContentSize();
    return fingerPointIn(drawnPart(node, node.getNodeToWorldTransform().applyRect({0, 0, s.width, s.height})));
}

// Presses a button the way a finger does: at a point of it through the
// engine's touch dispatcher, so whatever covers the button there (a touch
// lock, a screen on top, a neighbour) takes the touch instead. False when the
// node is no button or the button did not get the touch.
inline bool pressButtonAt(engine::Node* node, engine::Vec2 p) {
    auto* b = dynamic_cast<engine::Button*>(node);
    if (!b) return false;
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(p);
    const bool got = b->isHighlighted();
    touch.touchEnded(p);
    return got;
}

inline bool pressButton(engine::Node* node) { return node && pressButtonAt(node, fingerPoint(*node)); }

}  // namespace kh::test
