/*
 * Reads one numeric parameter, the online state and the player's level for the guild events,
 * straight from the models at each call.
 */
#include "app/events/GuildEventKit.h"

#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"

namespace kh::guildevent {

long long para(int switchId, int n) {
    if (n < 1) return 0;
    const auto rec = ModelManager::instance().getModelDataByID(switchId);
    if (!rec) return 0;
    std::string flat;
    for (char c : rec->para)
        if (c != '\n' && c != '\r') flat.push_back(c);
    std::size_t start = 0;
    // Skips n - 1 bars without building a list. With "10|20|30" and n = 2, start moves to 3, the
    // next bar is at 5 and the piece is "20"; n = 4 runs out of bars and gives 0.
    for (int i = 1; i < n; ++i) {
        const auto bar = flat.find('|', start);
        if (bar == std::string::npos) return 0;
        start = bar + 1;
    }
    const auto bar = flat.find('|', start);
    const std::string v = flat.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (v.empty()) return 0;
    try {
        std::size_t used = 0;
        const long long out = std::stoll(v, &used);
        return used == v.size() ? out : 0;
    } catch (...) {
        return 0;
    }
}

bool online(int switchId) {
    const auto m = ModelManager::instance().getModelByID(switchId);
    return m && m->isOnline();
}

int playerLevel() { return PlayerOptData::instance().getLevel(); }

}  // namespace kh::guildevent
