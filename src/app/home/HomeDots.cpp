#include "app/home/HomeDots.h"

#include <map>

#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"

namespace kh {

namespace {

// The states, named by their owners, and the controls whose dots read them.
const std::map<std::string, std::vector<std::string>>& table() {
    static const std::map<std::string, std::vector<std::string>> t{
        // The player's level: the dots of the activities, the fleet and the PvE modes.
        {"playerLevel", {"bottomRight/hav_flag_1", "bottomRight/hav_flag_4", "bottomRight/hav_flag_5"}},
        {"militaryRank", {"topLeft/btn_junxian/vip_img"}},
        {"dailyTasks", {"topLeft/richang_btn"}},
        {"oceanCruise", {"bottomRight/hav_flag_5"}},
        {"oilFieldAttacks", {"bottomRight/hav_flag_5"}},
        {"bag", {"bottomRight/hav_flag_2"}},
        {"shopActivities", {"bottomLeft/shop_flag"}},
        {"shareReward", {"bottomRight/hav_flag_1"}},
        {"oilSupply", {"bottomRight/hav_flag_1"}},
        {"parts", {"bottomRight/hav_flag_3"}},
        {"fleetPositions", {"bottomRight/hav_flag_4"}},
        {"medals", {"bottomRight/sys_btn/hav_flag_9"}},
        // The free aircraft build: the airport's plate in the port picture.
        {"freeAircraftBuild", {"building/7"}},
    };
    return t;
}

}  // namespace

const std::vector<std::string>& homeControlsShowing(const std::string& state) {
    static const std::vector<std::string> none;
    const auto it = table().find(state);
    return it == table().end() ? none : it->second;
}

void redrawHomeControlsShowing(const std::string& state) {
    for (const auto& key : homeControlsShowing(state)) {
        // The port picture draws its buildings' flags together.
        if (key.starts_with("building/")) BaseScene::showBuildFlag();
        else BaseUI::refreshEntry(key);
    }
}

}  // namespace kh
