#pragma once
// The military-rank screen: the player's rank and the next one, the honour
// and gold the promotion needs beside what the player has, the rights of the
// rank, today's reward, and the reward and promotion buttons (each usable
// only when the last rank record allows it). It asks for the rank record
// when it opens and after each reward or promotion, and redraws on it.

#include "app/fleet/screens/FleetScreen.h"
#include "login.pb.h"

namespace kh {

class MilitaryPanel : public FleetScreen<MilitaryPanel> {
public:
    static constexpr const char* kLayout = "military_panel";
    static constexpr int kRights = 4;
    static std::shared_ptr<MilitaryPanel> open();
    // The result of taking today's reward: the amount granted, or the refusal.
    static void DailyRewardWind(const msg::DseMilitaryRankGetDailyReward& pkg);
    // After a promotion: the new rank shows (the record is asked for again).
    static void updatePanel();
    // Why a promotion was refused: the honour it needs when the player has
    // less, else the plain refusal.
    static void UpgradeWind(const msg::DseMilitaryRankUpgrad& pkg);
    std::string panelName() const override { return "MilitaryPanel"; }

    // What the last redraw allowed.
    bool canReward = false;
    bool canUpgrade = false;
    void takeReward();
    void upgrade();
    void fill() override;
};

}  // namespace kh
