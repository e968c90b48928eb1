#pragma once
// The oil-field guard: the stage reached, the best stage, the automatic sweep
// worked out from the server's start time, the attacks and resets left, and
// the guard ranking. The model keeps its own copy of the guard record; callers
// change the stage through getGuardData(), as they would on the message.
//
// A finished sweep is closed with one guard stage request (end stage 0); the
// loading frame it shows is hidden when that request's reply arrives.

#include <optional>
#include <tuple>

#include "arena.pb.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class GuardOptData : public Module<GuardOptData> {
public:
    struct State {
        msg::DseEnterGuard data;
        bool isInSkip = false;
        int battleTimes = 0;
        int resetTimes = 0;
    };
    static constexpr int kSecondsPerStage = 18;

    void processGuardData(const msg::DseEnterGuard& record);
    State* getGuardData() { return state_ ? &*state_ : nullptr; }
    const State* getGuardData() const { return state_ ? &*state_ : nullptr; }
    void processGuardRank(const msg::DseRankList& rank);
    const msg::DseRankList* getGuardRank() const { return rank_ ? &*rank_ : nullptr; }
    // The reply of the guard stage request arrived: hides the loading frame the
    // model showed for its own sweep-closing request.
    void onGuardStageReply();
    bool isWaitingStageReply() const { return waitingStageReply_; }

    void setIsOpen(bool v) { isOpen_ = v; }
    bool getIsOpen() const { return isOpen_; }
    void setIsNeedOpen(bool v) { isNeedOpen_ = v; }
    bool getIsNeedOpen() const { return isNeedOpen_; }
    void setIsFromBattle(bool v) { isFromBattle_ = v; }
    bool getIsFromBattle() const { return isFromBattle_; }

    State buildState(const msg::DseEnterGuard& record);

private:
    std::optional<State> state_;
    std::optional<msg::DseRankList> rank_;
    bool isOpen_ = false, isNeedOpen_ = false, isFromBattle_ = false;
    // The sweep (start time, first and last stage) already closed by a request.
    std::optional<std::tuple<int, int, int>> closedSweep_;
    bool waitingStageReply_ = false;
};

}  // namespace kh
