/*
 * Builds the loading screen and, at each tick of the clock, moves its bar or its phase on. The
 * constructor adds an empty bar and starts the clock, whose callbacks lead back to updateLoading.
 * A refresh animates the bar from the value last shown to the clock's current one; once the shown
 * value is full, it switches to the load phase or, if already there, opens the login scene.
 */
#include "app/tutorial/LoadingUI.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/tutorial/LoadingSystem.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

engine::Node* loadingBar(LoadingUI& ui) {
    auto holder = ui.root() ? ui.root()->findPath("loading_exp") : nullptr;
    return holder ? holder->getChildByName("bar") : nullptr;
}

}  // namespace

LoadingUI::LoadingUI()
    : ModeScreen("LoadingUI", {.layout = kLayout,
                               .atlases = {scenekit::uiPath() + "panel_choose_person/panel_loading"},
                               .placement = modescreen::kNoPlacement}) {
    // The bar fills from its left edge; it starts empty.
    if (auto holder = root_->findPath("loading_exp")) {
        auto bar = scenekit::image(scenekit::uiPath() + "panel_choose_person/loading_bg_up" + scenekit::resFormat());
        bar->setName("bar");
        bar->setAnchorPoint({0, 0.5f});
        // Half the width to the left centres the full bar on the holder: a 400 wide bar spans -200
        // to 200 and grows rightwards from -200.
        bar->setPosition(-bar->getContentSize().width / 2, 0);
        bar->setScaleX(0);
        holder->addChild(bar);
    }
    LoadingSystem::instance().init({[] { return getLoadingFlag(); }, [] { updateLoading(); }});
}

void LoadingUI::clear() {
    // A scene cleared in a restart may outlive the set that held the clock.
    if (auto* clock = LoadingSystem::find()) clock->unscheduler();
    ModeScreen::clear();
}

int LoadingUI::getLoadingFlag() {
    return LoadingSystem::instance().loadingFlag;
}

float LoadingUI::barShare(double value) { return static_cast<float>(std::clamp(value, 0.0, 100.0) / 100.0); }

void LoadingUI::updateLoading() {
    auto* ui = getInstance();
    if (!ui) return;
    auto* clock = &LoadingSystem::instance();
    // Tests the value last shown, not the clock's new one, so a full bar has a tick to finish its
    // animation. From 0 the ticks show 60, then 120 (drawn as full), and the third ends the phase.
    if (clock->loadingExp >= 100) {
        if (clock->loadingFlag == LOADING_LOAD) {
            clock->unscheduler();
            SceneSystem::instance().initLoginScene();
        } else {
            clock->loadingFlag = LOADING_LOAD;
            clock->loadingExp = 0;
            clock->setExpValue(0);
        }
        return;
    }
    scenekit::setText(ui->root()->findPath("txt_loading").get(),
                      scenekit::text(clock->loadingFlag == LOADING_LOAD ? "panel_loading_txt_jiazai"
                                                                        : "panel_loading_txt_gengxin"));
    const double target = clock->getExpValue();
    if (auto* bar = loadingBar(*ui)) {
        // The last one-second scaling may still be running; it is stopped and the bar set to that
        // scaling's end before the next begins.
        bar->stopAllActions();
        bar->setScaleX(barShare(clock->loadingExp));
        bar->runAction(engine::ScaleTo::create(1.0f, barShare(target), 1.0f));
    }
    clock->loadingExp = target;
}

}  // namespace kh
