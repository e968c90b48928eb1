#pragma once
// The battle controller's side of its modes' hooks (BattleSystem::ModeHost),
// for the controller's own sources.

#include <functional>
#include <optional>

#include "app/battle/BattleSystem.h"
#include "app/ports/BattleHost.h"

namespace kh {

// The battle as its modes' hooks reach it on the way back and in a fight again.
class BattleSystem::ModeHost final : public ports::BattleHost {
public:
    ModeHost(BattleSystem& battle, bool withCallback) : battle_(battle), withCallback_(withCallback) {}
    void home(std::function<void()> after) override;
    void sceneSwitch() override;
    bool leavesWithCallback() const override { return withCallback_; }
    std::optional<int> currentStage() const override { return battle_.currentStage; }
    std::optional<int> currentSpecialStage() const override { return battle_.currentCampain; }
    void setCurrentStage(int stage) override { battle_.currentStage = stage; }
    void setNextStage(bool next) override { battle_.isNextStage = next; }

    bool atHome = false;  // home() built the home port

private:
    BattleSystem& battle_;
    bool withCallback_;
};

}  // namespace kh
