#pragma once
// The detail of one alloy: name, grade, level, experience, its two bonuses
// and the experience pool of its slot type, with the three upgrades: from
// the pool, one-touch, and by feeding the free alloys worth the most
// experience. An upgrade's success asks for the alloy list, so the new level
// shows when it arrives.

#include <string>
#include <vector>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class AlloyDetailPanel : public FleetScreen<AlloyDetailPanel> {
public:
    static constexpr const char* kLayout = "alloy_detail_panel";
    static std::shared_ptr<AlloyDetailPanel> open(const std::string& alloyId);
    std::string panelName() const override { return "AlloyDetailPanel"; }
    // An upgrade succeeded (AlloyDetailPanel.upgradeSuc); nothing while closed.
    static void upgradeSuc();
    // The pools changed (AlloyDetailPanel.refreshExpPool).
    static void refreshExpPool() { refresh(); }

    // The alloys an upgrade by feeding would use: of the three free alloys worth
    // the most experience, those not locked.
    static std::vector<std::string> feedFor(const std::string& alloyId);
    void upgradeFromPool();
    void upgradeOneTouch();
    void upgradeByFeeding();

    std::string alloyId;

    void fill() override;
};

}  // namespace kh
