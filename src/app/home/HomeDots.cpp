#include "app/home/HomeDots.h"

#include <map>

#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/HomeControls.h"

namespace kh {

namespace {

// The states, named by their owners, and the offers whose dots read them.
const std::map<std::string, std::vector<std::string>>& table() {
    static const std::map<std::string, std::vector<std::string>> t{
        // The player's level: the dots of the activities, the fleet and the PvE modes.
        {"playerLevel", {"activitiesDot", "formationDot", "pveDot"}},
        {"militaryRank", {"militaryRankDot"}},
        {"dailyTasks", {"dailyTasksShown", "dailyTasksDot", "dailyTasksNew"}},
        {"oceanCruise", {"pveDot"}},
        {"oilFieldAttacks", {"pveDot"}},
        {"bag", {"warehouseDot"}},
        {"shopActivities", {"shopDot"}},
        {"shareReward", {"activitiesDot"}},
        {"oilSupply", {"activitiesDot"}},
        {"parts", {"partsDot"}},
        {"fleetPositions", {"formationDot"}},
        {"medals", {"medalsDot"}},
        // The free aircraft build: the airport's plate in the port picture.
        {"freeAircraftBuild", {"aircraftCentre"}},
    };
    return t;
}

}  // namespace

const std::vector<std::string>& homeOffersShowing(const std::string& state) {
    static const std::vector<std::string> none;
    const auto it = table().find(state);
    return it == table().end() ? none : it->second;
}

void redrawHomeControlsShowing(const std::string& state) {
    for (const auto& offer : homeOffersShowing(state)) {
        const auto places = homePlacesOf(offer);
        // The port picture draws its buildings' flags together.
        if (!places.empty() && places.front().starts_with("building/")) BaseScene::showBuildFlag();
        else BaseUI::redrawOffer(offer);
    }
}

}  // namespace kh
