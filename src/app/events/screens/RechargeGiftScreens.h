#pragma once
// The recharge gift event (activity 59): two recharge products, each with a
// series of gifts; the n-th recharge of a product unlocks its n-th gift,
// which the player claims, and every recharge earns points spent in the
// points exchange (the activity framework's points screen, opened from
// here). The last data reply is kept whether or not the screen is open.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class RechargeGiftData : public Module<RechargeGiftData> {
public:
    // The last DseRechargeGiftInfo (the gift screen's and the points screen's data).
    std::optional<msg::DseRechargeGiftInfo> info;
    // The page (1 or 2) the screen shows when it opens.
    int page = 1;

    // Recharges counted and gifts claimed of a product (0 when the data names none).
    int recharges(int cashId) const;
    int claimed(int cashId) const;
    int points() const { return info ? info->points() : 0; }
    // Times the points-exchange row was exchanged.
    int exchanged(int exchangeId) const;
};

// One gift of a product's series as the screen shows it.
struct RechargeGiftRow {
    enum class State { Locked, Ready, Claimed };
    int cashId = 0;
    int times = 0;  // the recharge number the gift belongs to (from 1)
    int giftId = 0;
    State state = State::Locked;
};

class ActivityRechargeGiftPanel : public ReplyScreen<ActivityRechargeGiftPanel> {
public:
    static constexpr int kId = 59;
    static constexpr const char* kLayout = "panel_activity_recharge_gift";
    static constexpr const char* kRow = "item_activity_recharge_gift";
    static constexpr int kItems = 3;

    // The product of a page (1 or 2).
    static int cashIdOfPage(int page);
    // The gifts of a product in recharge order with their state under `data`.
    static std::vector<RechargeGiftRow> gifts(int cashId, const RechargeGiftData& data);

    // Opens the screen when it is closed, else redraws it.
    static std::shared_ptr<ActivityRechargeGiftPanel> refresh();
    static void setPage(int page);

    void showPage(int page);
    // The claim button of a shown gift (from 1).
    void claim(int index);
    engine::Node* claimButton(int index) const;
    const std::vector<RechargeGiftRow>& shownGifts() const { return rows_; }
    int page() const { return page_; }
    std::string panelName() const override { return "ActivityRechargeGiftPanel"; }
    void redraw();

private:
    int page_ = 1;
    std::vector<RechargeGiftRow> rows_;
    std::shared_ptr<List> list_;
};

// Binds the gift screen's ports and puts its entry in the event catalogue.
void addRechargeGiftScreen(ModuleSet& set);

}  // namespace kh
