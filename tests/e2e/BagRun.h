#pragma once
// The end-to-end run of the bag's cases: the home port reached and settled,
// taps after the frames before the finger have run, and the bag and the shop
// opened from their home-port buttons.

#include <optional>
#include <string>
#include <type_traits>

#include "DevRun.h"
#include "E2eKit.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutLoader.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"

namespace kh::test {

struct BagRun : test::DevRun {
    using DevRun::DevRun;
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

// The centre of the first row of a name shown below `root` (the rows a list
// keeps on the screen), for telling when a list has come to rest.
inline std::optional<engine::Vec2> firstNamedRowAt(engine::Node& root) {
    if (auto* row = dynamic_cast<LayoutNode*>(&root); row && row->getChildAs<engine::Label>("txt_name"))
        return centreOf(*row);
    for (const auto& c : root.getChildren())
        if (auto at = c ? firstNamedRowAt(*c) : std::nullopt) return at;
    return std::nullopt;
}

// Drags the bag's list up with a finger (inside the list, left of the rows'
// buttons), each drag waited out until the list rests, until the row of
// `name` shows: the node at `path` of that row, or nullptr.
inline engine::Node* dragBagToRow(AppWorld& w, BasePanel& bag, const std::string& name,
                                  const std::string& path = "btn_red/btn_red") {
    for (int drag = 0; drag < 8; ++drag) {
        if (auto* b = namedRowNode(*bag.layout, name, path)) return b;
        const auto screen = engine::Engine::current().director().getVisibleSize();
        const engine::Vec2 from{screen.width * 0.3f, screen.height * 0.3f};
        dragFinger(w, from, {from.x, screen.height * 0.7f});
        if (!restsAt(w, [&] { return firstNamedRowAt(*bag.layout).value_or(engine::Vec2{}); })) break;
    }
    return namedRowNode(*bag.layout, name, path);
}

}  // namespace kh::test
