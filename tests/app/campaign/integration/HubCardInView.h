// A hub card as a finger reaches it: the card row only takes touches inside
// its card area (the screen less five points each side), so a card lying
// past the screen's edge is first dragged into view along the row.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/campaign/screens/ActiveGamePanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

// The face (`btn_card`) of the open hub's card of `mode`, dragged by a
// finger until its middle lies inside the card area; `frame` runs one frame
// between the finger's moves. nullptr when the hub or the card is missing,
// or when the card is still out of view after a few drags (a reply that
// came during a drag may have built the row again at its start).
inline engine::Node* hubCardInView(const std::string& mode, const std::function<void()>& frame) {
    auto face = [&]() -> engine::Node* {
        auto hub = ActiveGamePanel::panel();
        engine::Node* n = hub ? hub->layout.get() : nullptr;
        for (const std::string& name : {std::string("cards"), mode, std::string("btn_card")})
            n = n ? n->getChildByName(name) : nullptr;
        return n;
    };
    const float width = engine::Engine::current().director().getVisibleSize().width;
    for (int drags = 0; drags <= 5; ++drags) {
        auto* card = face();
        if (card == nullptr) return nullptr;
        const auto box = card->getCascadeBoundingBox();
        const float inside = std::clamp(box.getMidX(), box.size.width / 2 + 5, width - 5 - box.size.width / 2);
        if (inside == box.getMidX()) return card;
        if (drags == 5) break;
        // A drag from the screen's middle (on a card) by the way the card must
        // go, the finger staying on the screen.
        auto& touch = engine::Engine::current().touch();
        const float y = box.getMidY();
        const float reach = width / 2 - 20;
        // A move shorter than the row's drag threshold would be a tap.
        float shift = std::clamp(inside - box.getMidX(), -reach, reach);
        if (std::abs(shift) < 16) shift = shift < 0 ? -16.0f : 16.0f;
        constexpr int kMoves = 10;
        touch.touchBegan({width / 2, y});
        for (int k = 1; k <= kMoves; ++k) {
            touch.touchMoved({width / 2 + shift * static_cast<float>(k) / kMoves, y});
            frame();
        }
        touch.touchEnded({width / 2 + shift, y});
        frame();
    }
    return nullptr;
}

}  // namespace kh::test
