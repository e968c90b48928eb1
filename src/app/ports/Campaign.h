#pragma once
// The campaign's operations that other features and the layers below call:
// the campaign controller and its screens, the task lists, and the side modes
// with the combat-mode hub. The campaign implements it (`CampaignContract`)
// and binds it where its modules are added; until then each call does its
// least behaviour below (see platform/Contract.h).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Contract.h"

namespace kh::msg {
class DropData;
class DseAchievementData;
class DseChallengeTaskData;
class DseGetTactic;
class DseGetTaskReward;
class DseScoutSoldier;
class DseSeikoShopData;
class DseTaskRewardData;
}  // namespace kh::msg

namespace kh::ports {

struct Campaign : Contract<Campaign> {
    static constexpr const char* kContractName = "Campaign";

    // ---- the campaign controller ----
    // The last normal (elite: elite) stage cleared, 0 before the first.
    virtual int lastClearedId(bool elite) { return unbound("lastClearedId", 0, elite); }
    // The attempts made today at a cleared stage; nothing for a stage not cleared yet.
    virtual std::optional<int> clearedAttempts(int stageId) {
        return unbound<std::optional<int>>("clearedAttempts", std::nullopt, stageId);
    }

    // ---- the combat-mode hub ----
    // The war cards' four auto-fight marks as the last red-dot tips gave
    // them (all false before the first): the camp battle, the cross-server
    // camp battle, the guild battle and its preparation.
    virtual std::array<bool, 4> getAutoFlags() { return unbound<std::array<bool, 4>>("getAutoFlags", {}); }

    // ---- the side modes ----
    // The plot board's last battle was lost (the home port waits with its shows).
    virtual bool getBattleLostFlag() { return unbound("getBattleLostFlag", false); }
    // The plot copy being played (its open request names it).
    virtual int getCurPolt() { return unbound("getCurPolt", 0); }
};

}  // namespace kh::ports
