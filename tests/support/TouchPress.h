#pragma once
// A finger on a button: the press the end-to-end cases and the screen tests
// share.

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

// Presses a button at its centre the way a finger does: through the engine's
// touch dispatcher, so whatever covers the button (a touch lock, a screen on
// top) takes the touch instead. False when the node is no button or the
// button did not get the touch.
inline bool pressButton(engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    if (!b) return false;
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(p);
    const bool got = b->isHighlighted();
    touch.touchEnded(p);
    return got;
}

}  // namespace kh::test
