#include "app/events/EventShopKit.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "app/base/replies/FleetPorts.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/managers/ModelManager.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/WarehouseOptData.h"
#include "app/game/models/ports/ModelPorts.h"

namespace kh::shopkit {

std::vector<int> splitNumbers(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int v = 0;
        const auto first = part.find_first_not_of(' ');
        if (first != std::string::npos) std::from_chars(part.data() + first, part.data() + part.size(), v);
        out.push_back(v);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

int switchPara(int switchId, int n) {
    auto* models = ModelManager::find();
    if (!models || n < 1) return 0;
    const auto rec = models->getModelDataByID(switchId);
    if (!rec) return 0;
    std::string p = rec->para;
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    const auto values = splitNumbers(p);
    return n <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(n - 1)] : 0;
}

std::string dateRange(int switchId) {
    auto* models = ModelManager::find();
    const auto rec = models ? models->getModelDataByID(switchId) : std::nullopt;
    if (!rec) return {};
    auto day = [](long long t) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm tm{};
        gmtime_r(&tt, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
        return std::string(buf);
    };
    return day(rec->startTime) + " - " + day(rec->endTime);
}

long long gems() {
    auto* p = PlayerOptData::find();
    return p ? p->getCash() : 0;
}

int vipLevel() {
    auto* p = PlayerOptData::find();
    return p ? p->getViplevel() : 0;
}

int playerLevel() {
    auto* p = PlayerOptData::find();
    return p ? p->getLevel() : 0;
}

long long bagCount(int itemId) {
    auto* bag = WarehouseOptData::find();
    const auto* e = bag ? bag->getBagitemById(itemId) : nullptr;
    return e ? e->serverData.count() : 0;
}

void askBag() {
    if (auto* s = SocketSender::find()) s->getBagItemData();
}

void askPapers() {
    if (auto* s = SocketSender::find()) s->getPaperList();
}

void showRewards(const msg::DropList& drops) {
    if (FleetPorts::exists()) fleetPorts().AtlasScreens.bagTenOpen(drops, 0);
}

void showChest(const std::vector<msg::DropData>& drops) {
    if (ModelPorts::exists()) ModelPorts::instance().BagChestOpenPanel.open(drops, 0);
}

msg::DropData drop(int type, int id, long long count) {
    msg::DropData d;
    d.set_type(type);
    d.set_id(id);
    d.set_count(static_cast<decltype(d.count())>(count));
    return d;
}

}  // namespace kh::shopkit
