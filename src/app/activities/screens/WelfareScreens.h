#pragma once
// The welfare screens: the general welfare event (its tiers, each with its
// free and recharge gift and their claim buttons), the login gift calendar
// and the reward display. The welfare window's monthly sign-in is a page of
// the general activity window (ActivityPanel).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/tables/TableEngine.h"
#include "app/kit/List.h"
#include "bag.pb.h"

namespace kh {

class GeneralWelfarePanel : public ReplyScreen<GeneralWelfarePanel> {
public:
    static constexpr const char* kLayout = "general_welfare_panel";
    static constexpr const char* kRow = "activity_qffl_item";

    static std::shared_ptr<GeneralWelfarePanel> open(const msg::DseGeneralWelfareOp& pkg);
    static void refresh(const msg::DseGeneralWelfareOp& pkg);

    // Takes the free (1) or recharge (2) gift of a tier.
    static void take(int rewardId, int opType);
    // Whether a tier's gift can be taken, is taken, or needs more recharging.
    enum class Gift { Locked, Ready, Taken };
    Gift freeGift(int rewardId) const;
    Gift rechargeGift(int rewardId, int needed) const;

    msg::DseGeneralWelfareOp state;
    std::string panelName() const override { return "ActivityQfflPanel"; }
    // The node at `path` of the tier row `index` (from 1) while it is drawn, or nullptr.
    engine::Node* rowNode(int index, const std::string& path) const;

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// The login gift calendar: one row per gift day with its title, its gift's
// items and a claim button (state 3: ready) or the taken stamp (state 1),
// scrolled to the day the controller picks.
class LoginBigGiftPanel : public ReplyScreen<LoginBigGiftPanel> {
public:
    static constexpr const char* kLayout = "login_big_gift_panel";
    static constexpr const char* kRow = "ActivityItem";
    static constexpr int kReady = 3;
    static constexpr int kTaken = 1;
    static std::shared_ptr<LoginBigGiftPanel> open();
    // Redraws the open screen from the controller's day data.
    static void update();
    std::string panelName() const override { return "LoginBigGiftPanel"; }

private:
    std::shared_ptr<List> list_;
};

// The reward display: what a claim, an exchange or a purchase of an event
// gave (up to four items of a gift, times a count), with its OK button.
class ActivityShowPanel : public ReplyScreen<ActivityShowPanel> {
public:
    static constexpr const char* kLayout = "activity_show";
    static constexpr int kCells = 4;
    // A second open while it is shown replaces the items: the newest reward is the one to see.
    static std::shared_ptr<ActivityShowPanel> open(int activityId, int giftId, int count);
    // The same with the rewards listed (type, item, count).
    static std::shared_ptr<ActivityShowPanel> openList(int activityId, const std::vector<std::array<int, 3>>& rewards);

    int activityId = 0;
    std::vector<library::DataTables::DisplayItem> items;
    std::string panelName() const override { return "ActivityShowPanel"; }
    // Builds the display without items (what open and openList fill).
    static std::shared_ptr<ActivityShowPanel> openEmpty();
};

}  // namespace kh
