#pragma once
// The item alert that a shortage opens instead of a fight: kind 2 is the
// arena's challenges spent (arena ticket packs, item 1121), kind 3 the oil
// shortage of a campaign fight, a sweep or a defence line when the bag holds
// oil packs (item 1076). It shows the item and the packs held, and uses one;
// it is redrawn after every item use and closes when the last was used.

#include <memory>

#include "app/shell/managers/EventManager.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class AlertLueduolingBuy : public ReplyScreen<AlertLueduolingBuy> {
public:
    static constexpr const char* kLayout = "alert_lueduoling_buy";
    static constexpr int kArenaKind = 2;
    static constexpr int kArenaItem = 1121;
    static constexpr int kOilKind = 3;
    static constexpr int kOilItem = 1076;
    // Opens for a kind of item; kinds without an item here are logged and open nothing.
    static std::shared_ptr<AlertLueduolingBuy> open(int kind);
    // The packs of the alert's item in the bag.
    static int held(int item);
    void closePanel() override;
    int kind = kOilKind, item = kOilItem;
    std::string panelName() const override { return "AlertLueduolingBuy"; }

private:
    // After a use, an alert whose last pack went closes.
    void redraw(bool afterUse);
    Subscription itemsUsed_, bagRead_;
};

}  // namespace kh
