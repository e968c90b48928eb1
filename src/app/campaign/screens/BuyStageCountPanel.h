#pragma once
// The purchase of a fresh set of the day's fights at a normal stage: the
// price of the next purchase and the purchases left today.

#include "app/base/ReplyScreen.h"

namespace kh {

class BuyStageCountPanel : public ReplyScreen<BuyStageCountPanel> {
public:
    static constexpr const char* kLayout = "alert_buy_stagecount";
    static std::shared_ptr<BuyStageCountPanel> open(int stageId);
    std::string panelName() const override { return "BuyStageCountPanel"; }
    // The price of the purchase after `bought` purchases (the last price repeats).
    static int price(int stageId, int bought);
    int stage() const { return stage_; }

private:
    int stage_ = 0;
};

}  // namespace kh
