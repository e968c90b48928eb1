#pragma once
// The alloy resolve screen: the free, unlocked alloys (six a page) with a
// tick each, the four experience pools, the resolve of the ticked alloys into
// experience and the automatic-resolve switch. The resolve reply shows the
// experience gained, clears the ticks and redraws.

#include <set>
#include <string>
#include <vector>

#include "app/models/AlloyOptData.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/AlloyScreenKit.h"

namespace kh {

class AlloyResolvePanel : public FleetScreen<AlloyResolvePanel> {
public:
    static constexpr const char* kLayout = "alloy_resolve_panel";
    static constexpr const char* kRow = "alloy_resolve_item";
    static constexpr int kRows = 6;

    static std::shared_ptr<AlloyResolvePanel> open();
    std::string panelName() const override { return "AlloyResolvePanel"; }

    // The operations the alloy replies call; each does nothing while closed.
    static void showFusionSucc(int point);
    static void clearSelected();
    static void refreshCheckAutoResolve(bool on);
    static void refreshExpPool() { refresh(); }

    // The alloys that may be resolved: free and unlocked, in list order.
    static std::vector<AlloyOptData::EntryPtr> resolvable();
    void toggle(const std::string& id);
    void resolve();
    void switchAutoResolve();

    std::set<std::string> selected;

    void fill() override;

private:
    alloyui::Pages pages_{kRows};
};

}  // namespace kh
