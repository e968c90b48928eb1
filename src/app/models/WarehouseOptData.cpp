/*
 * Rebuilds the bag from a server message and then refreshes the hints that follow from it.
 * MilitaryTips reads the player's rank, gold and honour, not the bag.
 */
#include "app/models/WarehouseOptData.h"

#include "app/models/PlayerOptData.h"
#include "app/models/ScienceOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/HomeNeeds.h"
#include "app/models/needs/FleetNeeds.h"

namespace kh {

// The message replaces the whole bag, so an empty one clears it; an id with no table row still
// gets an entry, with empty baseData.
void WarehouseOptData::processData(const google::protobuf::RepeatedPtrField<msg::PropData>& proplist) {
    received_ = true;
    list_.clear();
    for (const auto& r : proplist) list_.push_back(Entry{tables().ItemDataLib_getItemById(r.id()), r});
    ScienceOptData::instance().tips();
    MilitaryTips();
}

// The first match wins, null if none; the pointer goes stale at the next processData.
const WarehouseOptData::Entry* WarehouseOptData::getBagitemById(int id) const {
    for (const auto& e : list_) {
        if (e.serverData.id() == id) return &e;
    }
    return nullptr;
}

void WarehouseOptData::MilitaryTips() {
    bool hint = false;
    const auto& t = tables();
    const auto& player = PlayerOptData::instance();
    const auto current = t.MilitaryRankDataLib_getDataByid(militaryRankId(player.getMilitaryranktype()));
    if (current) {
        // The next rank is the one at index + 1, so index 3 looks for 4; having exactly its gold
        // and honour is enough.
        const auto next = t.MilitaryRankDataLib_getDataByindex(current->index + 1);
        if (next && static_cast<double>(next->gold) <= player.getGold() && next->honour <= player.getMilitaryrankhon()) {
            hint = true;
        }
    }
    const auto hasReward = modelneeds::Fleet::get().getpkgdataHasReward();
    if (hasReward.has_value() && !*hasReward && current && current->diamond != 0) hint = true;
    modelFlags().CanUseSystem.militaryUseFlag = hint;
    modelneeds::Home::get().stateChanged("militaryRank");
}

}  // namespace kh
