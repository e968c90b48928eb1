#pragma once
// What a player reads a tutorial arrow as pointing at: the buttons its
// bouncing image lies on, over one whole bounce, on the screen on top.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../app/client/AppWorld.h"
#include "app/kit/BasePanel.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSystem.h"
#include "engine/Button.h"

namespace kh::test {

// The current step's arrow points at `anchor`, and lies on no button but it while it bounces
// (an arrow below a list row's button lying on the next row's reads as
// pointing at that one). The buttons looked at are those of the panel on top
// when the anchor lies on it, else those of the whole scene.
// `find` gives the control after the bounce: a list may rebuild its rows
// meanwhile, as its replies arrive.
inline testing::AssertionResult arrowMeansOnly(AppWorld& world, const std::function<engine::Node*()>& find) {
    auto* overlay = TutorialSystem::instance().current();
    const std::shared_ptr<engine::Node> arrow = overlay && overlay->arrow() ? overlay->arrow()->shared_from_this() : nullptr;
    if (!arrow || !find()) return testing::AssertionFailure() << "no arrow or no anchor";
    engine::Rect reach = arrow->getCascadeBoundingBox();
    int frames = 0;
    world.runUntil([&] {
        const engine::Rect b = arrow->getCascadeBoundingBox();
        const float x0 = std::min(reach.getMinX(), b.getMinX()), y0 = std::min(reach.getMinY(), b.getMinY());
        const float x1 = std::max(reach.getMaxX(), b.getMaxX()), y1 = std::max(reach.getMaxY(), b.getMaxY());
        reach = {x0, y0, x1 - x0, y1 - y0};
        return ++frames > 40;  // a bounce takes a second
    });
    engine::Node* anchor = find();
    if (!anchor) return testing::AssertionFailure() << "the control the arrow points at is gone";
    // It points along its length at the control: level with it beside it,
    // in line with it above or below it.
    const engine::Rect meant = anchor->getCascadeBoundingBox();
    const bool upright = static_cast<int>(arrow->getRotation()) % 180 != 0;
    if (upright ? reach.getMidX() < meant.getMinX() || reach.getMidX() > meant.getMaxX()
                : reach.getMidY() < meant.getMinY() || reach.getMidY() > meant.getMaxY())
        return testing::AssertionFailure() << "the arrow (" << int(reach.getMidX()) << ", " << int(reach.getMidY())
                                           << ") points beside " << anchor->getName() << " (" << int(meant.getMinX()) << "-"
                                           << int(meant.getMaxX()) << ", " << int(meant.getMinY()) << "-" << int(meant.getMaxY()) << ")";
    const engine::Node* root = anchor;
    while (root->getParent()) root = root->getParent();
    auto& stack = PanelStack::instance().Panel_Stack;
    if (!stack.empty() && stack.back().panel)
        for (const engine::Node* n = anchor; n; n = n->getParent())
            if (n == stack.back().panel.get()) root = n;
    std::string covered;
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible() || &n == overlay) return;
        if (&n != anchor && dynamic_cast<const engine::Button*>(&n) && n.getCascadeBoundingBox().intersectsRect(reach))
        {
            const auto b = n.getCascadeBoundingBox();
            covered += " " + n.getName() + " (" + std::to_string(int(b.getMinX())) + "-" + std::to_string(int(b.getMaxX())) + ", " +
                       std::to_string(int(b.getMinY())) + "-" + std::to_string(int(b.getMaxY())) + ")";
        }
        for (const auto& c : n.getChildren()) walk(*c);
    };
    walk(*root);
    if (!covered.empty())
        return testing::AssertionFailure() << "the arrow (" << int(reach.getMinX()) << "-" << int(reach.getMaxX()) << ", "
                                           << int(reach.getMinY()) << "-" << int(reach.getMaxY()) << ") lies on" << covered;
    return testing::AssertionSuccess();
}

// A control that stays where it is while the arrow bounces (kept alive, and
// gone when it leaves its parent).
inline testing::AssertionResult arrowMeansOnly(AppWorld& world, engine::Node* anchor) {
    const std::shared_ptr<engine::Node> kept = anchor ? anchor->shared_from_this() : nullptr;
    return arrowMeansOnly(world, [kept]() -> engine::Node* { return kept && kept->getParent() ? kept.get() : nullptr; });
}

// Where a finger following the current step's arrow lands: inside the touch
// window, just short of its edge the arrow points at, level with the arrow.
inline engine::Vec2 whereTheArrowPoints() {
    auto* overlay = TutorialSystem::instance().current();
    auto* arrow = overlay ? overlay->arrow() : nullptr;
    if (!arrow) return {};
    const engine::Rect w = overlay->touchWindow();
    const engine::Rect a = arrow->getCascadeBoundingBox();
    switch ((static_cast<int>(arrow->getRotation()) % 360 + 360) % 360) {
        case 90: return {a.getMidX(), w.getMinY() + 8};    // below, pointing up
        case 270: return {a.getMidX(), w.getMaxY() - 8};   // above, pointing down
        case 180: return {w.getMinX() + 8, a.getMidY()};   // left, pointing right
        default: return {w.getMaxX() - 8, a.getMidY()};    // right, pointing left
    }
}

}  // namespace kh::test
