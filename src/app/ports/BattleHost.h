#pragma once
// The battle controller as the battle modes' hooks reach it (BattleModes.h):
// the way back, the fight again and the stage they move to. The battle
// implements it (app/battle/BattleModeHost.h) and hands it to a mode's hook;
// a source that writes or runs such a hook includes this header.

#include <functional>
#include <optional>

namespace kh::ports {

// The battle controller as its modes' hooks reach it.
class BattleHost {
public:
    // ---- the way back (within `wayBack`) ----
    // Builds the home port; `after` runs once it is up.
    virtual void home(std::function<void()> after = nullptr) = 0;
    // Lets the scene curtain open (SCENE_SWITCH).
    virtual void sceneSwitch() = 0;
    // The leaving came with a callback of its own (a replay a chat card started).
    virtual bool leavesWithCallback() const = 0;
    // ---- the campaign's stage fights ----
    virtual std::optional<int> currentStage() const = 0;
    virtual std::optional<int> currentSpecialStage() const = 0;
    virtual void setCurrentStage(int stage) = 0;
    // Whether the fight goes on to the next stage (BattleSystem.isNextStage).
    virtual void setNextStage(bool next) = 0;

protected:
    ~BattleHost() = default;
};

}  // namespace kh::ports
