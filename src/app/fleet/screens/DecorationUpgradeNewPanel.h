#pragma once
// The upgrade of one medal: its level and cap, experience and property now
// and at the next level; a level-up with the medal experience, and the
// feeding of picked medals (the player's free, unlocked medals other than
// this one, eight a page). The feeding's reply comes through the upgrade
// controller (onUpgrade, then refresh with the cached list); the level-up's
// through the reply table (Wind_Words).

#include <set>
#include <string>
#include <vector>

#include "app/fleet/DecorationUpgradeSystem.h"
#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class DecorationUpgradeNewPanel : public ReplyScreen<DecorationUpgradeNewPanel> {
public:
    static constexpr const char* kLayout = "decoration_upgrade_panel";
    static constexpr int kRows = GearRows::kRows;
    // The level-up kind sent with the medal experience: one level.
    static constexpr int kOneLevel = 1;

    static std::shared_ptr<DecorationUpgradeNewPanel> open(const DecorationDataSystem::Record& record,
                                                           const msg::SoulList& list);
    // The level-up's result: "panel_dec_upgrade_wind_" + code.
    static void Wind_Words(const msg::DseSoulEat& pkg);
    // The feeding's result: "panel_dec_feed_wind_" + code; a success clears the picks.
    static void onUpgrade(const msg::DseSoulEat& pkg);
    // Redraws from a medal list (the medal itself re-read from the cache).
    static void refresh(const msg::SoulList& list);

    void pick(int row);
    void feed();
    void levelUp();
    void showPage(int page);

    const DecorationDataSystem::Record& record() const { return record_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    std::vector<std::string> picked() const { return {picked_.begin(), picked_.end()}; }
    int page() const { return rows_.page(); }

    void closePanel() override;
    std::string panelName() const override { return "DecorationUpgradeNewPanel"; }

private:
    void take(const msg::SoulList& list);
    void draw();
    DecorationDataSystem::Record record_;
    msg::SoulList list_;
    std::vector<std::string> candidates_;
    std::set<std::string> picked_;
    GearRows rows_;
};

}  // namespace kh
