/*
 * Builds a screen holding a single close button, which plays the close sound and has
 * MainWorldSystem reload the campaign.
 */
#include "app/campaign/screens/MainWorldUI.h"

#include "app/base/SceneKit.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Button.h"

namespace kh {

MainWorldUI::MainWorldUI()
    : ModeScreen("MainWorldUI", {.layout = "", .atlases = {}, .placement = modescreen::kNoPlacement}) {
    auto close = engine::Button::create("#common_btn_close.png", "#common_btn_close_press.png");
    close->setName("close");
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    (void)left;
    (void)bottom;
    // Placed 45 units in from the right and top edges: edges at 640 and 360 give (595, 315).
    close->setPosition(right - 45, top - 45);
    scenekit::onClick(close.get(), [] {
        AudioManager::playSound(SOUND_CLOSE_BTN);
        MainWorldSystem::instance().reLoadCampaign();
    });
    root_->addChild(close);
}

// Finds the button by the name given to it in the constructor, so the two strings must stay equal.
engine::Node* MainWorldUI::closeButton() const { return root() ? root()->getChildByName("close") : nullptr; }

}  // namespace kh
