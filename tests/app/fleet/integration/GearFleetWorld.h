#pragma once
// The fleet's test world with the campaign controllers (which the
// blueprint-source screens read) and the equipment controllers (refits and
// alloys) added after the fleet, as the module order adds them; and a ship
// list whose fifth ship is a grade-S ship at remould level 5 with its refit
// slots and final-refit lines.

#include <string>

#include "../FleetWorld.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/PveModules.h"
#include "app/base/CanUseSystem.h"
#include "app/client/ReplyFamilies.h"
#include "app/fleet/GearModules.h"

namespace kh::test {

class GearFleetWorld : public FleetWorld {
public:
    explicit GearFleetWorld(std::unique_ptr<engine::Backend> backend = nullptr)
        : FleetWorld(std::move(backend), replyFamilies()) {
        set.add<CampaignMapData>();  // with the scenes, before the campaign
        addCampaignModules(set);
        // The side modes, which the client adds after the campaign (the
        // stage tower hears the fleet's line-up replies too).
        set.add<CanUseSystem>();
        addPveModules(set);
        addGearModules(set);
    }

    static bool visible(const BasePanel& p, const std::string& path) {
        auto* n = find(p, path);
        return n != nullptr && n->isVisible();
    }
};

namespace gearworld {
// Slots 1 (3 stars, attributes), 2 (1 star) and 3-7 (locked) of the refit ship,
// then slot 3 as `third` gives it.
inline std::string slots(const std::string& first = "star: 3 buff_unit_1: [1, 2]", int second = 1) {
    std::string s = "refit_slot_list { id: 1 " + first + " } refit_slot_list { id: 2 star: " + std::to_string(second) + " } ";
    for (int i = 3; i <= 7; ++i) s += "refit_slot_list { id: " + std::to_string(i) + " star: -1 } ";
    return s;
}
inline const char* kFinal =
    "finaldata { buffers { pos: 1 bufftype: 1 value: 120 lock: true score: 150 } "
    "buffers { pos: 2 bufftype: 2 value: 40 score: 60 } }";
inline std::string ships(const std::string& refit = slots()) {
    return std::string(fleetworld::kShips) +
           " shiplist { id: 's-1005' shipid: 110105 name: 'Mutsu' level: 6 maxhp: 1700 attack: 400 " + refit + " " +
           kFinal + " }";
}
}  // namespace gearworld

}  // namespace kh::test
