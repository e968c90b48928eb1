/*
 * Stores a medal message and, once the player level is high enough, works out whether the next
 * step is affordable and drives the medal screen through the Fleet interface.
 */
#include "app/models/MedalOptData.h"

#include "app/models/PlayerOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/tables/ModelTables.h"
#include "app/models/needs/FleetNeeds.h"

namespace kh {

void MedalOptData::processServerData(const msg::DseMedalData& pkg) {
    juniorstar_ = pkg.juniorstar();
    seniorstar_ = pkg.seniorstar();
    // The old level must be read before it is overwritten: going from 3 to 5 counts as several
    // steps, from 3 to 4 as one.
    const int from = medal_;
    const int to = pkg.medal();
    const bool several = to - from > 1;
    medal_ = to;

    const auto& player = PlayerOptData::instance();
    if (player.getLevel() < OPEN_LEVEL) return;

    auto& p = modelFlags();
    bool canBuy = false;
    // Without a row for the next level the flag becomes false.
    if (auto next = tables().MedalDataLib_getDataByMedal(medal_ + 1)) {
        const int stars = next->costType == 1 ? juniorstar_ : seniorstar_;
        canBuy = stars >= next->costStars && player.getGold() >= static_cast<double>(next->costGold);
    }
    p.CanUseSystem.medalUseFlag = canBuy;

    auto& fleet = modelneeds::Fleet::get();

    if (isOpen_) {
        if (several) {
            fleet.decWindWord(from, to);
            fleet.levelUpSoMuch();
        } else {
            fleet.medalAction();
        }
    }
    // The request is cleared once served, so the next message does not open the screen again.
    if (isToOpen_) {
        fleet.openMedal();
        isToOpen_ = false;
    }
}

}  // namespace kh
