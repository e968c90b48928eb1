/*
 * An event for a ship string and skill number; `restore` defaults to false.
 */
#pragma once

#include <string>

namespace kh::ports {

struct SkillUpgradeGuided {
    static constexpr const char* kName = "SkillUpgradeGuided";
    std::string ship;
    int skill = 0;
    bool restore = false;
    int step = 0;
};

}  // namespace kh::ports
