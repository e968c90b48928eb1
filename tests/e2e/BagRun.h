#pragma once
// The end-to-end run of the bag's cases: the home port reached and settled,
// taps after the frames before the finger have run, and the bag and the shop
// opened from their home-port buttons.

#include <string>
#include <type_traits>

#include "DevRun.h"
#include "E2eKit.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutLoader.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"

namespace kh::test {

struct BagRun : test::DevRun {
    bool home() {
        return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15);
    }
    // The home port reached and settled, then its bag button tapped: true once the bag is open.
    bool openBag() {
        if (!home() || BaseUIState::instance().screen == nullptr) return false;
        return tap(BaseUIState::instance().screen->find("bottomRight", "btn_paper/btn_warehouse")) &&
               world.runUntil([] { return BagPanel::isOpen(); }, 10);
    }
    // The home port reached and settled, then its shop button tapped: true once the shop is open.
    bool openShop() {
        if (!home() || BaseUIState::instance().screen == nullptr) return false;
        return tap(BaseUIState::instance().screen->find("bottomLeft", "btn_shop/btn_shop")) &&
               world.runUntil([] { return ShopPanel::isOpen(); }, 10);
    }
    bool tap(engine::Node* node) {
        return test::pressWhenReady(world, [node] { return node; });
    }
    // A tap on what `find` gives once a finger's touch reaches it: a list may
    // redraw its rows meanwhile (a reply arriving), so a row's button is
    // looked up each frame until then.
    template <class Find>
        requires std::is_invocable_r_v<engine::Node*, Find>
    bool tap(Find find) {
        return test::pressWhenReady(world, find);
    }
};

}  // namespace kh::test
