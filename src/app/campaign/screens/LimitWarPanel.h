#pragma once
// The seven goals of the first days: each goal with its state (to do,
// reached, claimed) and the claim of a reached goal's reward. The goal data
// reply opens it when the goals' entry asked for it; a granted claim marks
// the claimed goal received and redraws the rows.

#include "app/base/ReplyScreen.h"

namespace kh {

class LimitWarPanel : public ReplyScreen<LimitWarPanel> {
public:
    static constexpr const char* kLayout = "panel_limit_war";
    static std::shared_ptr<LimitWarPanel> open();
    // The claim of the goal last asked for was granted.
    static void getGiftSuccess();
    // Asks for a goal's reward; the goal is remembered for the answer.
    static void claim(int goalId);
    static int claimedGoal();
    // The claim button of the first goal reached and not yet claimed, if any.
    static engine::Node* firstClaim();
    // Every second: the open screen's goal states follow the goals.
    static void update();
    std::string panelName() const override { return "LimitWarPanel"; }
    void redraw();
};

}  // namespace kh
