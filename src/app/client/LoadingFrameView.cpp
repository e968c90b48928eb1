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
constexpr std::uint8_t kDim = 120;
constexpr const char* kWaitText = "Loading...";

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

// The framed kind and the cloud both tell the player that the client waits
// (the cloud stands over a screen that opens with its reply, and the player
// would otherwise meet a screen that takes every touch and shows nothing);
// while both are up, only one of them says so.
void LoadingFrameView::show(LoadingFrame::Kind kind, int) {
    shown_ = kind;
    draw();
}

void LoadingFrameView::hide() {
    shown_ = LoadingFrame::Kind::None;
    draw();
}

void LoadingFrameView::cloud(bool up) {
    cloud_ = up;
    draw();
}

void LoadingFrameView::draw() {
    const bool framed = shown_ == LoadingFrame::Kind::Framed;
    if (shown_ == LoadingFrame::Kind::None) removeCover(kFrameName);
    else addCover(kFrameName, framed ? kDim : 0, framed ? kWaitText : "");
    if (!cloud_) removeCover(kCloudName);
    else addCover(kCloudName, framed ? 0 : kDim, framed ? "" : kWaitText);
}

}  // namespace kh
