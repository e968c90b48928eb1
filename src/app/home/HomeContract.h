#pragma once
// The home feature's side of ports::Home: what other features and the reply
// table ask of the home port's screen (BaseUI), the main tick (MainSystem),
// the supply centre and the player screens. Added and bound by
// addHomeModules.

#include <string>
#include <vector>

#include "app/ports/Home.h"
#include "platform/ModuleSet.h"

namespace kh {

class HomeContract final : public Module<HomeContract>, public ports::Home {
public:
    void setOwnedPaperFirstFlag(bool on) override;
    void setOwnedCapFirstFlag(bool on) override;
    void setOwnedMedalFirstFlag(bool on) override;
    void setOwnedJGFirstFlag(bool on) override;
    void setOwnedFormationFirstFlag(bool on) override;
    void ifCursorShowRedPot(bool show) override;
    void setJianZhangFirstFlag(bool on) override;
    void setTelentFirstFlag(bool on) override;
    void showRadio(const ports::RadioMessage& message) override;
    engine::Node* chatNode() override;
    void initChat() override;
    void onAward(bool shown) override;
    void initZBIcon() override;
    void refreshHeadAndCamp() override;
    void showBuildFlag() override;
    void init() override;
    void openPanel() override;
    void UCExitGame(const std::string& text) override;
    void openChoosePerson(int camp) override;
    void openReHead() override;
    void openOldPlayerBack(int giftId, const std::vector<ports::GiftRow>& rows) override;
    void closeOldPlayerBack() override;
    bool isAlarmSettingsOpen() override;
    void refreshAlarmSettings() override;
    void openAlarmSettings() override;
    bool scenePictureAllowed() override;
    void foldActivityBars() override;
    void stackEmptied() override;
};

}  // namespace kh
