#pragma once
// A stand-in for the home feature (ports::Home) in test worlds that leave
// the home port out: it keeps every call as text ("HomeEntryChanged(\"topLeft/
// richang_btn\")", "onAward(true)"), in order, and has no chat node.

#include <string>
#include <vector>

#include "app/ports/Home.h"
#include "app/shell/managers/EventManager.h"
#include "ContractFake.h"

namespace kh::test {

class HomeFake final : public ContractFake<HomeFake, ports::Home> {
public:
    // The entries told changed are kept among the calls, in their order:
    // "HomeEntryChanged(\"bottomRight/hav_flag_2\")".
    HomeFake()
        : entries_(listenGameEvent<ports::HomeEntryChanged>(
              [this](const ports::HomeEntryChanged& e) { note("HomeEntryChanged", e.key); })) {}
    void setOwnedPaperFirstFlag(bool on) override { note("setOwnedPaperFirstFlag", on); }
    void setOwnedCapFirstFlag(bool on) override { note("setOwnedCapFirstFlag", on); }
    void setOwnedMedalFirstFlag(bool on) override { note("setOwnedMedalFirstFlag", on); }
    void ifCursorShowRedPot(bool show) override { note("ifCursorShowRedPot", show); }
    void setOwnedJGFirstFlag(bool on) override { note("setOwnedJGFirstFlag", on); }
    void setOwnedFormationFirstFlag(bool on) override { note("setOwnedFormationFirstFlag", on); }
    void setJianZhangFirstFlag(bool on) override { note("setJianZhangFirstFlag", on); }
    void setTelentFirstFlag(bool on) override { note("setTelentFirstFlag", on); }
    void showRadio(const ports::RadioMessage& m) override {
        note("showRadio", m.type);
        radios.push_back(m);
    }
    engine::Node* chatNode() override { return nullptr; }
    void initChat() override { note("initChat"); }
    void onAward(bool shown) override { note("onAward", shown); }
    void initZBIcon() override { note("initZBIcon"); }
    void refreshHeadAndCamp() override { note("refreshHeadAndCamp"); }
    void showBuildFlag() override { note("showBuildFlag"); }
    void init() override { note("init"); }
    void openPanel() override { note("openPanel"); }
    void UCExitGame(const std::string& text) override { note("UCExitGame", text); }
    void openChoosePerson(int camp) override { note("openChoosePerson", camp); }
    void openReHead() override { note("openReHead"); }
    void openAlarmSettings() override { note("openAlarmSettings"); }
    void openOldPlayerBack(int giftId, const std::vector<ports::GiftRow>& rows) override {
        note("openOldPlayerBack", giftId, rows);
        lastGifts = rows;
    }
    void closeOldPlayerBack() override { note("closeOldPlayerBack"); }
    bool isAlarmSettingsOpen() override {
        note("isAlarmSettingsOpen");
        return alarmSettingsOpen;
    }
    void refreshAlarmSettings() override { note("refreshAlarmSettings"); }
    // The panel stack asks these on every push and emptying: answered, not noted.
    bool scenePictureAllowed() override { return false; }
    void foldActivityBars() override {}
    void stackEmptied() override {}

    std::vector<ports::GiftRow> lastGifts;  // the rows of the last come-back offer
    bool alarmSettingsOpen = false;          // isAlarmSettingsOpen
    std::vector<ports::RadioMessage> radios;  // the broadcasts shown, in order

private:
    Subscription entries_;
};

}  // namespace kh::test
