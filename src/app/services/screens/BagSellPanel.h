#pragma once
// The sale dialog of a bag stack: the item, how many to sell (one up to the
// stack, in steps of one and ten), and the proceeds in the sale's currency.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class BagSellPanel : public ReplyScreen<BagSellPanel> {
public:
    static constexpr const char* kLayout = "alert_bag_item_sell";
    static std::shared_ptr<BagSellPanel> open(int itemId);
    std::string panelName() const override { return "BagSellPanel"; }

    int itemId = 0;
    long long count = 1, held = 0;
    int price = 0;  // per item
    void step(long long by);
    void sell();

private:
    void redraw();
};

}  // namespace kh
