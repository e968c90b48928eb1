#pragma once
// The calls of the bag and shop replies into screens and controllers of
// features not built yet, each a typed port named "Owner.operation" (see
// platform/Port.h) with its least behaviour.

#include <optional>

#include "bag.pb.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

class BagShopPorts : public Module<BagShopPorts> {
public:
    // ---- item use: the choice packs and the arena sweep's count ----
    struct {
        Port<void()> close{"JTLBselect1Panel.close"};
        Port<bool()> IsOpen{"JTLBselect1Panel.IsOpen", false};
        Port<int()> getItemId{"JTLBselect1Panel.getItemId", 0};
    } JTLBselect1Panel;
    struct {
        Port<void()> selectResult{"CZ98_2Select1Panel.selectResult"};
    } CZ98_2Select1Panel;
    struct {
        Port<void()> selectResult{"CZ328_2Select3Panel.selectResult"};
    } CZ328_2Select3Panel;
    struct {
        Port<void()> updateCount{"ArenaSweepResultPanel.updateCount"};
    } ArenaSweepResultPanel;

    // ---- purchase results of the shops that share the purchase message ----
    struct {
        Port<void(int, int)> Wind_Words{"GuardBiwuDHPanel.Wind_Words"};
    } GuardBiwuDHPanel;
    struct {
        Port<void(int)> Wind_Words{"ActivityFDPanel.Wind_Words"};
        Port<void()> RefreshPanel{"ActivityFDPanel.RefreshPanel"};
    } ActivityFDPanel;
    struct {
        Port<void(int)> Wind_Words{"DianFengTiaozhanDHPanel.Wind_Words"};
    } DianFengTiaozhanDHPanel;

    // ---- the limited-time shop ----
    struct {
        Port<void(const msg::DseLimitTimeShopInfo&)> setRechargeData{"ActivityLimitShopPanel.setRechargeData"};
        Port<void()> new_{"ActivityLimitShopPanel.new"};
    } ActivityLimitShopPanel;
    struct {
        // (activity id, gift id, count)
        Port<void(int, int, int)> new_{"ActivityShowPanel.new"};
    } ActivityShowPanel;

    // ---- the daily discount shop's screens ----
    struct {
        Port<void()> new_{"ActivityTJPanel.new"};
        Port<void()> RefreshPanel{"ActivityTJPanel.RefreshPanel"};
        Port<void()> refreshItem{"ActivityTJPanel.refreshItem"};
        Port<void()> RefreshRank{"ActivityTJPanel.RefreshRank"};
        // The discount in force after a goods refresh; none while the screen is closed.
        Port<std::optional<int>()> getMRCount{"ActivityTJPanel.getMRCount", std::nullopt};
    } ActivityTJPanel;
    struct {
        Port<void(const msg::DseDayDayRank&)> new_{"ActivityTjRankPanel.new"};
    } ActivityTjRankPanel;
};

}  // namespace kh
