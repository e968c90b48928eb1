#pragma once
// The sweep of a cleared stage, normal or elite: the fights and VIP sweeps
// left today, the oil, and the single and multi sweep buttons with the
// count the multi sweep offers.

#include "app/base/ReplyScreen.h"

namespace kh {

class BattleSweepPanel : public ReplyScreen<BattleSweepPanel> {
public:
    static constexpr const char* kLayout = "panel_sweep";
    // An elite sweep takes the elite stage id; campaignId is then unused.
    static std::shared_ptr<BattleSweepPanel> open(int stageId, int campaignId, bool elite = false);
    static void panelClose() { close(); }
    std::string panelName() const override { return "BattleSweepPanel"; }
    void sweep(bool multi);
    void redraw();

private:
    int stage_ = 0, campaign_ = 0;
    bool elite_ = false;
};

}  // namespace kh
