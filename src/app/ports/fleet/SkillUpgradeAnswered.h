#pragma once

namespace kh::ports {

// The server answered a skill upgrade (DseUpgradeSkill), before its result shows.
struct SkillUpgradeAnswered {
    static constexpr const char* kName = "SkillUpgradeAnswered";
};

}  // namespace kh::ports
