#pragma once
// The achievements: the server reports each achievement's progress; the
// controller sorts one group for the achievement panel, decides whether any
// reward can be claimed (its mark joins the home screen's daily button) and
// carries the jump flags that lead from an achievement to its mode.

#include <optional>
#include <vector>

#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ChengJiuSystem : public Module<ChengJiuSystem> {
public:
    // Progress -1: the reward has been taken.
    static constexpr int kTaken = -1;

    std::optional<std::vector<msg::categoryitem>> Data;
    int Count = 0;
    std::vector<msg::categoryitem> DataTab;
    bool CanUse = false;

    // Jump flags, cleared by the screen that consumes them.
    bool special_flag = false, jjc_flag = false, swyt_flag = false, hdbz_flag = false, dxyysx_flag = false;
    std::optional<bool> goldIsland, midwayIsland;  // unset until first set

    void setData(const msg::DseAchievementData& pkg);
    // Rebuilds DataTab for one group: the entries the player's level lists,
    // not taken before taken, claimable first, then by rank.
    void Sort(int group);
    const std::vector<msg::categoryitem>& GetDataTab() const { return DataTab; }
    int GetFinishCount() const { return Count; }
    void CanUseFunc();
    // Claims an achievement's reward.
    void Claim(int achievementId);

    // An entry can be claimed (by its table row's rule).
    static bool claimable(const msg::categoryitem& entry);
};

}  // namespace kh
