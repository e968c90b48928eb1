#include "app/home/HomeContract.h"

#include "app/base/TutorialManager.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/MainScene.h"
#include "app/home/MainSystem.h"
#include "app/home/SupplySystem.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/home/screens/ReHeadPanel.h"
#include "app/home/screens/SetAlarmPanel.h"
#include "app/ports/Activities.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Tutorial.h"

namespace kh {

void HomeContract::setOwnedPaperFirstFlag(bool on) { BaseUI::setOwnedPaperFirstFlag(on); }
void HomeContract::setOwnedCapFirstFlag(bool on) { BaseUI::setOwnedCapFirstFlag(on); }
void HomeContract::setOwnedMedalFirstFlag(bool on) { BaseUI::setOwnedMedalFirstFlag(on); }
void HomeContract::setOwnedJGFirstFlag(bool on) { BaseUI::setOwnedJGFirstFlag(on); }
void HomeContract::setOwnedFormationFirstFlag(bool on) { BaseUI::setOwnedFormationFirstFlag(on); }
void HomeContract::ifCursorShowRedPot(bool show) { BaseUI::ifCursorShowRedPot(show); }
void HomeContract::setJianZhangFirstFlag(bool on) { BaseUI::setJianZhangFirstFlag(on); }
void HomeContract::setTelentFirstFlag(bool on) { BaseUI::setTelentFirstFlag(on); }
void HomeContract::showRadio(const ports::RadioMessage& message) { BaseUI::showRadio(message); }
engine::Node* HomeContract::chatNode() {
    auto* ui = BaseUI::getInstance();
    return ui ? ui->find("bottomLeft", "chatNode") : nullptr;
}
void HomeContract::initChat() { BaseUI::initChat(); }
void HomeContract::onAward(bool shown) { BaseUI::onAward(shown); }
void HomeContract::initZBIcon() { BaseUI::initZBIcon(); }
void HomeContract::refreshHeadAndCamp() {
    BaseUI::UpdateHead();
    BaseUI::UpdateCamp();
}
void HomeContract::showBuildFlag() { BaseScene::showBuildFlag(); }
void HomeContract::init() {
    if (auto* m = MainSystem::find()) m->init();
}
void HomeContract::openPanel() { SupplySystem::openPanel(); }
void HomeContract::UCExitGame(const std::string& text) { MainScene::UCExitGame(text); }
void HomeContract::openChoosePerson(int camp) { ChoosePersonPanel::open(camp); }

void HomeContract::openReHead() { ReHeadPanel::open(); }
void HomeContract::openOldPlayerBack(int giftId, const std::vector<ports::GiftRow>& rows) {
    OldPlayerBackPanel::open(giftId, rows);
}
void HomeContract::closeOldPlayerBack() { OldPlayerBackPanel::close(); }

bool HomeContract::isAlarmSettingsOpen() { return SetAlarmPanel::isOpen(); }

void HomeContract::refreshAlarmSettings() { SetAlarmPanel::refresh(); }

void HomeContract::openAlarmSettings() { SetAlarmPanel::open(); }

// Not after a lost encounter battle, not while the tutorial runs or a level
// branch is active, not over the activity screen, and only while the guild
// tournament's fight description is open.
bool HomeContract::scenePictureAllowed() {
    if (ports::Campaign::get().getBattleLostFlag()) return false;
    if (ports::Tutorial::get().isRun()) return false;
    if (TutorialManager::instance().branch_type != 0) return false;
    if (ports::Activities::get().isopen()) return false;
    return ports::Contests::get().isTournamentFightDescOpen();
}

void HomeContract::foldActivityBars() {
    auto* s = BaseUIState::find();
    if (!s) return;
    if (!s->yy.isOpenPanel) BaseUI::resetActivityPos(false);
    if (!s->kf.isOpenPanel) BaseUI::resetKFActivityPos(false);
}

void HomeContract::stackEmptied() {
    if (auto* s = BaseUIState::find()) s->yy.isOpenPanel = s->kf.isOpenPanel = false;
}

}  // namespace kh
