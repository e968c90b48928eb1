#pragma once
// What the gift, minigame and supply events share: the request functions,
// the modal loading frame their requests raise, the player's gems and level,
// an event switch's record, its parameter list and its dates.

#include <optional>
#include <string>
#include <vector>

#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/GlobalSystem.h"

namespace kh::giftkit {

inline SocketSender* sender() { return SocketSender::find(); }

inline long long gems() { return PlayerOptData::find() ? PlayerOptData::find()->getCash() : 0; }
inline int level() { return PlayerOptData::find() ? PlayerOptData::find()->getLevel() : 0; }
inline long long serverTime() { return PlayerOptData::find() ? PlayerOptData::find()->getServerTime() : 0; }

inline std::optional<SwitchRecord> switchRecord(int id) {
    return ModelManager::instance().getModelDataByID(id);
}
// The event's dates as every event screen shows them, on the device's
// calendar; none while the switch lists hold no row for it.
std::optional<std::string> eventDates(int id);
inline bool switchOnline(int id) {
    auto m = ModelManager::instance().getModelByID(id);
    return m && m->isOnline();
}

// The parameter list of a switch: its para without line breaks, split on "|";
// empty for an empty para or a missing switch.
inline std::vector<std::string> params(int id) {
    std::vector<std::string> out;
    const auto rec = switchRecord(id);
    if (!rec) return out;
    std::string p = rec->para;
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    if (p.empty()) return out;
    std::size_t from = 0;
    for (;;) {
        const auto bar = p.find('|', from);
        out.push_back(p.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return out;
}
// Position n (from 1) of a parameter list, if present.
inline std::optional<std::string> param(const std::vector<std::string>& list, int n) {
    if (n < 1 || n > static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(n - 1)];
}
// Position n as a whole number; 0 when absent or not a number.
inline long long paramInt(const std::vector<std::string>& list, int n) {
    const auto v = param(list, n);
    return v ? toint(*v) : 0;
}

}  // namespace kh::giftkit
