#pragma once
// What the fleet race's and the plot board's tests add to the side-mode
// world: presses on layout buttons, the toasts since a mark, and (for the
// board) scene switching on the kit's root, so the board's scene and screen
// are built as the plot copy's replies switch to them.

#include <string>
#include <vector>

#include "PveWorld.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "engine/Button.h"

namespace kh::test {

// Presses a layout button through its own touch handlers.
inline void press(const engine::Node::Ptr& node) {
    auto* b = dynamic_cast<engine::Button*>(node.get());
    ASSERT_NE(b, nullptr) << "not a button";
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    ASSERT_TRUE(b->onTouchBegan(p)) << "the button declined the press";
    b->onTouchEnded(p);
}

// The toasts shown since `mark` (a count of w.toasts() taken before).
inline std::vector<std::string> toastsSince(const PveWorld& w, std::size_t mark) {
    const auto& all = w.toasts();
    return {all.begin() + static_cast<long>(std::min(mark, all.size())), all.end()};
}

// The side-mode world with scene switching on the kit's root.
class BoardWorld : public PveWorld {
public:
    explicit BoardWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : PveWorld(std::move(backend)) {
        auto& scenes = kh::test::addFeatureScenes(*modules);
        scenes.initViewFrame(UiLayers::instance().root()->shared_from_this());
        bindPvePorts();  // registers the board's scene and screen
        frame();
    }
};

}  // namespace kh::test
