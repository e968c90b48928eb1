#pragma once
// A tap at a button's centre through the engine's touch input, as the
// contests' screen tests give it: false when the node is no visible button or
// something over it took the touch.

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

inline bool contestTap(engine::Engine& engine, engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    if (!b || !b->isVisible()) return false;
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    engine.touch().touchBegan(p);
    const bool got = b->isHighlighted();
    engine.touch().touchEnded(p);
    return got;
}

}  // namespace kh::test
