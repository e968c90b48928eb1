/*
 * Passes each request the models make of the home port straight on to the scene, UI or
 * dot-redrawing code, keeping no state and adding no checks of its own.
 */
#include "app/home/HomeModelNeeds.h"

#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/HomeDots.h"
#include "app/home/MainScene.h"

namespace kh {

void HomeModelNeeds::stateChanged(const std::string& state) { redrawHomeControlsShowing(state); }
void HomeModelNeeds::UpdateVip() { BaseUI::UpdateVip(); }
void HomeModelNeeds::UpdateMilitary() { BaseUI::UpdateMilitary(); }
void HomeModelNeeds::showBuildFlag() { BaseScene::showBuildFlag(); }
void HomeModelNeeds::showPowerChange(long long oldPower, long long diff) { MainScene::PowerChangeShow(oldPower, diff); }

}  // namespace kh
