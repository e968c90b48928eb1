/*
 * Joins each science level from the server with its cost record and keeps a hint that tells
 * whether some science can be raised. processData rebuilds the list and then calls tips, which
 * stores the result of computeHint and refreshes the home port. The stored hint is a snapshot:
 * after a change of gold, player level or bag, tips has to run again.
 */
#include "app/models/ScienceOptData.h"

#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/HomeNeeds.h"

namespace kh {

ScienceOptData::Entry ScienceOptData::newEntry(int scienceId, int level) {
    return Entry{level, tables().ScienceDataLib_getDataByIdAndLevel(scienceId, level)};
}

void ScienceOptData::processData(const std::vector<int>& levels) {
    list_.clear();
    // The position stands for the id: levels {3, 0} give science 1 level 3 and science 2 level 0.
    // getOptDataById relies on this when it indexes by id - 1.
    for (std::size_t k = 0; k < levels.size(); ++k) list_.push_back(newEntry(static_cast<int>(k) + 1, levels[k]));
    tips();
}

const ScienceOptData::Entry* ScienceOptData::getOptDataById(int id) const {
    if (id < 1 || id > static_cast<int>(list_.size())) return nullptr;
    return &list_[static_cast<std::size_t>(id - 1)];
}

bool ScienceOptData::computeHint() const {
    const auto& player = PlayerOptData::instance();
    const int P = player.getLevel();
    if (P < 14) return false;
    const double G = player.getGold();
    bool hint = false;
    // The science table's ids in order, up to the first gap.
    int expected = 1;
    for (const auto& science : tables().ScienceLib_getScienceList()) {
        if (science.id != expected) break;
        ++expected;
        const Entry* e = getOptDataById(science.id);
        if (e == nullptr) continue;
        const int L = e->serverData;
        // The price of a raise is on the row of the level to be reached, so a science at 5 is
        // checked against row 6. Without that row it cannot be raised.
        const auto R = tables().ScienceDataLib_getDataByIdAndLevel(science.id, L + 1);
        if (!R) continue;
        // A science may not pass the player's level: at player level 20, a science at 20 fails
        // because 21 > 20.
        bool ok = static_cast<double>(R->costGold) <= G && L + 1 <= P && R->needlevel <= P;
        if (ok && R->costItem != 0) {
            // The bag must hold the item the cost record names.
            const auto* item = WarehouseOptData::instance().getBagitemById(R->costItem);
            ok = item != nullptr && R->costCount <= item->serverData.count();
        }
        if (ok) hint = true;
    }
    return hint;
}

void ScienceOptData::tips() {
    modelFlags().CanUseSystem.scienceUseFlag = computeHint();
    modelneeds::Home::get().showBuildFlag();
}

}  // namespace kh
