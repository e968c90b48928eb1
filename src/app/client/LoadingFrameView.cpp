#include "app/client/LoadingFrameView.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"

namespace kh {

namespace {

constexpr const char* kFrameName = "loading_frame";
constexpr const char* kCloudName = "loading_cloud";

engine::Node* loadingLayer() {
    if (engine::Engine::currentOrNull() == nullptr) return nullptr;
    return UiLayers::instance().layer(UiLayers::Loading);
}

void removeCover(const char* name) {
    if (auto* layer = loadingLayer())
        if (auto cover = layer->getChildByName(name)) cover->removeFromParent();
}

// A cover of the visible screen; the layer's origin is the screen centre.
void addCover(const char* name, std::uint8_t alpha, const std::string& text) {
    auto* layer = loadingLayer();
    if (layer == nullptr) return;
    removeCover(name);
    const auto size = engine::Engine::current().director().getVisibleSize();
    auto cover = engine::LayerColor::create({0, 0, 0, alpha}, size);
    cover->setName(name);
    cover->setPosition(-size.width / 2, -size.height / 2);
    engine::TouchListener swallow;
    swallow.swallow = true;
    swallow.hitTest = false;
    swallow.onBegan = [](const engine::Touch&) { return true; };
    cover->addTouchListener(std::move(swallow));
    if (!text.empty()) {
        auto label = engine::Label::create(text, "", 28);
        // Low on the screen, clear of what the scene shows in its middle.
        label->setPosition(size.width / 2, size.height * 0.2f);
        cover->addChild(label);
    }
    layer->addChild(cover);
}

}  // namespace

void LoadingFrameView::show(LoadingFrame::Kind kind, int) {
    addCover(kFrameName, kind == LoadingFrame::Kind::Framed ? 120 : 0,
             kind == LoadingFrame::Kind::Framed ? "Loading..." : "");
}

void LoadingFrameView::hide() { removeCover(kFrameName); }

void LoadingFrameView::cloud(bool up) {
    if (up) addCover(kCloudName, 0, "");
    else removeCover(kCloudName);
}

}  // namespace kh
