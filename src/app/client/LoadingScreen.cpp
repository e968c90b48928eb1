/*
 * Builds the start-up screen as one scene with one layer, and later changes only its status, bar
 * and tip. The constructor loads the atlases first, because the sprites then look up their frames
 * by name in the engine's shared frame cache. On the way it notes the atlases it loaded itself and
 * the frame names it asked for. The destructor drops the nodes and then offers both lists back to
 * the cache, which keeps what is still in use.
 */
#include "app/client/LoadingScreen.h"

#include <algorithm>

#include "app/shell/core/Config.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Loads an atlas (name + ".plist" and name + the platform's texture format)
// found along the search paths; false when either file is missing. The
// frame list's path goes to `loaded` when this load read it.
bool loadAtlas(const std::string& name, std::vector<std::string>& loaded) {
    auto& frames = engine::Engine::current().frames();
    std::string base = Config::instance().UI_PATH;
    std::string format = Config::instance().RES_FORMAT;
    std::string plist = base + name + ".plist";
    std::string texture = base + name + format;
    auto& files = platform::Files::instance();
    auto plistPath = files.fullPathFor(plist);
    auto texturePath = files.fullPathFor(texture);
    if (!plistPath || !texturePath) {
        platform::logWarning("loading screen: atlas missing: " + name);
        return false;
    }
    // An atlas that was already loaded counts as success but stays out of `loaded`, so the
    // destructor does not try to release it.
    if (frames.isPlistLoaded(plistPath->string())) return true;
    if (!frames.addSpriteFramesWithFile(plistPath->string(), texturePath->string())) return false;
    loaded.push_back(plistPath->string());
    return true;
}

}  // namespace

LoadingScreen::LoadingScreen() {
    scene_ = engine::Scene::create();
    layer_ = engine::Node::create();
    layer_->setName("loadingLayer");
    scene_->addChild(layer_);

    const engine::Size size = engine::Engine::current().director().getVisibleSize();
    const float cx = size.width / 2;

    loadAtlas("panel_login/panel_login", atlases_);
    loadAtlas("panel_choose_person/panel_loading", atlases_);

    auto background = frameSprite("picter.png", size);
    background->setName("background");
    background->setPosition(cx, size.height / 2);
    layer_->addChild(background);

    // Heights are fractions from the bottom edge: on a 720-high screen the status is at 158.4, the
    // bar at 115.2 and the tip at 57.6.
    const float statusY = size.height * 0.22f;
    const float barY = size.height * 0.16f;
    const float tipY = size.height * 0.08f;

    auto barBack = frameSprite("loading_bg.png", {600, 24});
    barBack->setName("loadingBarBg");
    barBack->setPosition(cx, barY);
    layer_->addChild(barBack);

    bar_ = frameSprite("loading_bg_up.png", {596, 20});
    bar_->setName("loadingBar");
    // The uncut frame is kept because setPercent cuts every part from it; cutting the frame on
    // display would shrink the bar cumulatively.
    barFrame_ = bar_->getSpriteFrame();
    // Anchored at its left end, so that a shorter bar grows from the left.
    const float barWidth = bar_->getContentSize().width;
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setPosition(cx - barWidth / 2, barY);
    layer_->addChild(bar_);

    status_ = std::make_shared<LoadingText>(kFont, 20);
    status_->setName("statusText");
    status_->setPosition(cx, statusY);
    status_->setString("obtain version...");
    layer_->addChild(status_);

    auto tipBox = frameSprite("loading_tips_bg.png", {800, 40});
    tipBox->setName("tipBox");
    tipBox->setPosition(cx, tipY);
    layer_->addChild(tipBox);

    tip_ = std::make_shared<LoadingText>(kFont, 16);
    tip_->setName("tipText");
    tip_->setPosition(cx, tipY);
    tip_->setColor(engine::Color3B::white());
    layer_->addChild(tip_);

    // Added last, so that what opens on it draws over the bar and texts; a child at its origin
    // sits at the screen centre.
    auto win = engine::Node::create();
    win->setName("win");
    win->setPosition(cx, size.height / 2);
    layer_->addChild(win);
}

LoadingScreen::~LoadingScreen() {
    // The screen's own holds go first, so that what only it showed is unused.
    bar_.reset();
    barFrame_.reset();
    status_.reset();
    tip_.reset();
    layer_.reset();
    scene_.reset();
    // The engine may be gone before this screen, and then there is no cache to release from.
    auto* engine = engine::Engine::currentOrNull();
    if (engine == nullptr) return;
    for (const auto& plist : atlases_) engine->frames().releaseAtlasIfUnused(plist);
    for (const auto& frame : frameNames_) engine->frames().releaseFrameIfUnused(frame);
}

std::shared_ptr<engine::Sprite> LoadingScreen::frameSprite(const std::string& frame, engine::Size fallback) {
    // Noted before the lookup, so the list also holds missing names and may hold frames from
    // atlases that another owner loaded.
    frameNames_.push_back(frame);
    auto found = engine::Engine::current().frames().getSpriteFrameByName(frame);
    if (found) return engine::Sprite::createWithSpriteFrame(std::move(found));
    platform::logWarning("loading screen: frame missing: " + frame);
    return engine::Sprite::create(fallback);
}

void LoadingScreen::setTip(const std::string& text, engine::Color3B colour) {
    tip_->setString(text);
    tip_->setColor(colour);
}

void LoadingScreen::setPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
    const auto fraction = static_cast<float>(percent_ / 100.0);
    // A rotated frame lies turned in its texture, so trimming its width would not simply cut the
    // right end; it is scaled instead, as is a missing or empty frame.
    if (barFrame_ && !barFrame_->rotated && barFrame_->rect.size.width > 0) {
        // Show the left part of the frame: a narrower frame of the same texture.
        auto part = std::make_shared<engine::SpriteFrame>(*barFrame_);
        // At 25 percent a 596-wide frame keeps its left 149 units, unsqueezed.
        part->rect.size.width = barFrame_->rect.size.width * fraction;
        part->originalSize.width = barFrame_->originalSize.width * fraction;
        // An offset measured for the full picture would shift the narrower part away from the
        // bar's left end.
        part->offset = {0, 0};
        bar_->setSpriteFrame(std::move(part));
    } else {
        bar_->setScaleX(fraction);
    }
}

}  // namespace kh
