#pragma once
// Bought attempts at a normal campaign stage: when the day's fights of a
// stage that sells resets are used up, the player may buy a fresh set a
// limited number of times a day. A purchase sets the day's fights back to 0
// and counts one more purchase.

#include "platform/ModuleSet.h"

namespace kh {

class StageCountSystem : public Module<StageCountSystem> {
public:
    // True: the caller goes on; false: the purchase screen was opened instead.
    bool BuyCheck(int stageId, int campaignId, bool back = false);
    void BuyStageCount(int stageId);
    void Result(int res);
    // Applies a purchase to the kept stage in the stage lists.
    void RefreshItem();

private:
    int stageId_ = 0, campaignId_ = 0;
    bool back_ = false;
};

}  // namespace kh
