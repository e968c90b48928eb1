/*
 * Keeps the activity bar's entries in the shared record store and gives them helpers that read
 * switch parameters and gate a tap by level.
 */
#include "app/ports/ActivityEntries.h"

#include <algorithm>
#include <utility>

#include "app/shell/core/Alerts.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/ports/Records.h"

namespace kh::ports {

void addActivityEntry(ActivityEntry entry) { records<ActivityEntry>().add(std::move(entry)); }
const ActivityEntry* activityEntry(int key) { return records<ActivityEntry>().find(key); }
const std::vector<ActivityEntry>& activityEntries() { return records<ActivityEntry>().all(); }

// For "10||25", n = 3 steps past two bars and gives 25, while n = 2 meets an empty part and gives
// 0.
long long switchPara(const std::string& text, int n) {
    if (n < 1) return 0;
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        const auto bar = text.find('|', start);
        if (i == n) {
            const std::string v = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            if (v.empty()) return 0;
            std::size_t used = 0;
            try {
                const long long out = std::stoll(v, &used);
                // A partly read value counts as 0: "5x", or "5" with a trailing line break, uses
                // one of two characters. Overflow throws instead.
                return used == v.size() ? out : 0;
            } catch (...) {
                return 0;
            }
        }
        if (bar == std::string::npos) return 0;
        start = bar + 1;
    }
}

bool belowLevel(long long needed, const char* key) {
    const auto* player = PlayerOptData::find();
    // Without a player record the level is 0, so any needed level above 0 toasts.
    if ((player ? player->getLevel() : 0) >= needed) return false;
    Alerts::instance().Wind_Words(Config_LocaleText::instance().lang(key, {needed}));
    return true;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace kh::ports
