#include "app/campaign/screens/TaskJumps.h"

#include <span>
#include <string>
#include <utility>

#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/CombatHubRoad.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/HubList.h"
#include "platform/Log.h"

namespace kh::taskjumps {

namespace {

using ports::HubList;

struct Named {
    std::string_view name;
    Jump jump;
};

// The daily tasks' flags and the hub links that take them, in the hub's order
// (the elite and the world campaign's are the campaign map's; "campaign", no
// flag, is the normal campaign's map itself).
constexpr Named kDaily[] = {
    {"campaign", {}},
    {"special_flag", {}},
    {"world_campaign_flag", {}},
    {"plunder_flag", {1, HubList::Versus}},
    {"arena_flag", {2, HubList::Versus}},
    {"haidao_flag", {3, HubList::Pve}},
    {"yunshuxian_flag", {4, HubList::Pve}},
    {"youtian_flag", {5, HubList::Pve}},
    {"taipingyang_flag", {6, HubList::Versus}},
    {"xuezhan_flag", {7, HubList::Versus}},
    {"qiwuhai_flag", {8, HubList::Versus}},
    {"qiwuhairank_flag", {9, HubList::Versus}},
    {"qiwuhaiperson_flag", {10, HubList::Versus}},
    {"qijutou_flag", {11, HubList::Pve}},
    {"qijutourank_flag", {12, HubList::Pve}},
    {"zhsh_flag", {13, HubList::Pve}},
    {"question_flag", {14, HubList::Pve}},
    {"offshore_exercise_flag", {15, HubList::Pve}},
    {"fleet_raid_flag", {16, HubList::Pve}},
    {"leytebay_flag", {17, HubList::Pve}},
    {"ocean_cruise_flag", {18, HubList::Pve}},
};

// The daily tasks done at a building of the home port, and the home port's
// offer their Go opens, as if its building were tapped: the dock's ship
// upgrades, the technology centre's research, the command centre's captains.
struct AtHome {
    std::string_view name;
    std::string_view offer;
};
constexpr AtHome kDailyAtHome[] = {
    {"dock", "dock"},
    {"science", "science"},
    {"captains", "captains"},
};

// The achievements' flags.
constexpr Named kAchievements[] = {
    {"special_flag", {}},
    {"jjc_flag", {19, HubList::Versus}},
    {"swyt_flag", {20, HubList::Pve}},
    {"hdbz_flag", {21, HubList::Pve}},
    {"dxyysx_flag", {22, HubList::Pve}},
    {"goldIsland", {23, HubList::Versus}},
    {"midwayIsland", {24, HubList::Pve}},
};

// The campaign map's flag of that name; nullptr when the map takes no such flag.
bool* mapFlag(Owner owner, std::string_view name) {
    if (owner == Owner::DailyTasks) {
        auto& tasks = DayMissionSystem::instance();
        if (name == "special_flag") return &tasks.special_flag;
        if (name == "world_campaign_flag") return &tasks.world_campaign_flag;
        return nullptr;
    }
    auto& feats = ChengJiuSystem::instance();
    return name == "special_flag" ? &feats.special_flag : nullptr;
}

}  // namespace

std::optional<Jump> find(Owner owner, std::string_view name) {
    auto look = [name](const auto& table) -> std::optional<Jump> {
        for (const auto& n : table)
            if (n.name == name) return n.jump;
        return std::nullopt;
    };
    return owner == Owner::DailyTasks ? look(kDaily) : look(kAchievements);
}

std::vector<std::string_view> names(Owner owner) {
    std::vector<std::string_view> out;
    for (const auto& n : owner == Owner::DailyTasks ? std::span<const Named>(kDaily) : std::span<const Named>(kAchievements))
        out.push_back(n.name);
    if (owner == Owner::DailyTasks)
        for (const auto& h : kDailyAtHome) out.push_back(h.name);
    return out;
}

void go(Owner owner, std::string_view name) {
    if (owner == Owner::DailyTasks)
        for (const auto& h : kDailyAtHome)
            if (h.name == name) return ports::openHomeEntry(std::string(h.offer));
    const auto jump = find(owner, name);
    if (!jump && !name.empty())
        platform::logWarning("task jump: no flag \"" + std::string(name) + "\"; the Go leads to the hub");
    if (jump && jump->hubLink == 0) {
        if (bool* flag = mapFlag(owner, name)) *flag = true;
        MainWorldSystem::enterFromPort();
        return;
    }
    if (jump) ports::armHubLink(jump->hubLink);
    requestCombatHub(!jump || jump->list == HubList::Pve);
}

}  // namespace kh::taskjumps
