#pragma once
// Full assault: a growth board for players between two levels. The server
// deals one task at a time; the player claims its reward, may ask for a new
// task, and once the ultimate reward is taken the board is hidden from its
// closing level on. The controller keeps the board, decides the home
// screen's button and mark, and jumps from a task to where it is done.

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class FullAssaultSystem : public Module<FullAssaultSystem> {
public:
    bool IfOpenPanel = false;
    reply::Kept<msg::DseFullAssaultOp> cachePkg;

    void OpenPanel();
    void requestRefresh();
    void refreshAssault();
    void getReward(int taskId);
    void getMaxReward();
    void RequestNewDayRefresh();
    void DealData(const msg::DseFullAssaultOp& pkg);
    bool ifShowFullAssault() const;
    bool ifShowRedPot() const;
    // Jumps to the screen where the current task is done; the jump type of
    // the task, or 0 when the task has no row.
    int GotoPanel();
};

}  // namespace kh
