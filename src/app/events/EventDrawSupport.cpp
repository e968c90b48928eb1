/*
 * Gives the draw events short helpers over the shared player, bag, clock and switch data. Switch
 * parameters are one text split by '|', with positions counted from 1; para() builds on paraText()
 * to read them as numbers.
 */
#include "app/events/EventDrawSupport.h"

#include <charconv>

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/WarehouseOptData.h"

namespace kh::drawevent {

std::string paraText(int switchId, int n) {
    if (n < 1) return {};
    const auto rec = ModelManager::instance().getModelDataByID(switchId);
    if (!rec) return {};
    std::string text;
    for (char c : rec->para)
        if (c != '\n' && c != '\r') text += c;
    int at = 1;
    std::size_t from = 0;
    // Each pass steps over one separator: for "5|20|7" and n = 3 it stops behind the second bar
    // and yields "7". Too few fields give an empty text.
    while (at < n) {
        const auto bar = text.find('|', from);
        if (bar == std::string::npos) return {};
        from = bar + 1;
        ++at;
    }
    const auto end = text.find('|', from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

long long para(int switchId, int n) {
    const auto t = paraText(switchId, n);
    long long v = 0;
    const char* b = t.data();
    while (b < t.data() + t.size() && *b == ' ') ++b;
    // from_chars skips no blanks, hence the loop before it; text without a leading number leaves v
    // at 0.
    std::from_chars(b, t.data() + t.size(), v);
    return v;
}

void wait(int flag, bool withImage) {
    auto& f = LoadingFrame::instance();
    f.LoadingFrame_SetCallback_falg(flag);
    if (withImage)
        f.LoadingFrame_Show();
    else
        f.LoadingFrame_NoImg_Show();
}

int bagCount(int itemId) {
    const auto* e = WarehouseOptData::instance().getBagitemById(itemId);
    return e ? e->serverData.count() : 0;
}

void askBagOnce() {
    // A set flag skips the request.
    if (WarehouseOptData::instance().getflag()) return;
    SocketSender::instance().getBagItemData();
}

int gems() { return PlayerOptData::instance().getCash(); }
int playerLevel() { return PlayerOptData::instance().getLevel(); }
long long rawServerTime() { return ServerClock::instance().getOldServerTime(); }

}  // namespace kh::drawevent
