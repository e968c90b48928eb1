#include "app/events/RechargeEventKit.h"

#include <algorithm>

#include "app/base/replies/FleetPorts.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/ServerClock.h"
#include "app/game/utils/IntMath.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::rechargekit {

std::optional<SwitchRecord> record(int id) {
    if (!ModelManager::exists()) return std::nullopt;
    return ModelManager::instance().getModelDataByID(id);
}

bool online(int id) {
    if (!ModelManager::exists()) return false;
    const auto m = ModelManager::instance().getModelByID(id);
    return m && m->isOnline();
}

bool enabled(int id) {
    const auto r = record(id);
    return r && r->enabled;
}

std::vector<std::string> params(int id) {
    const auto r = record(id);
    std::string p = r ? r->para : std::string();
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    std::vector<std::string> out;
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

int param(int id, int pos) {
    const auto p = params(id);
    if (pos < 1 || pos > static_cast<int>(p.size())) return 0;
    return std::atoi(p[static_cast<std::size_t>(pos - 1)].c_str());
}

long long now() { return serverNow(); }

long long localDay(long long t) {
    const ServerClock* clock = ServerClock::find();
    const long long offset = clock != nullptr ? clock->deviceOffset(t) : 0;
    return floorDiv(t + offset, 86400);
}

SocketSender* sender() { return SocketSender::find(); }

void noImageFrame(int flag) {
    if (!LoadingFrame::exists()) return;
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

msg::DropList giftDrops(int giftId, std::size_t most) {
    msg::DropList out;
    for (const auto& row : GiftDataLib::getListByGiftId(giftId)) {
        if (static_cast<std::size_t>(out.droplist_size()) >= most) break;
        auto* d = out.add_droplist();
        d->set_type(row->type);
        d->set_id(row->item);
        d->set_count(row->count);
    }
    return out;
}

void showRewards(const msg::DropList& drops, int source) {
    if (FleetPorts::exists()) fleetPorts().AtlasScreens.bagTenOpen(drops, source);
}

void label(const LayoutNode* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path))) l->setString(text);
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setVisible(visible);
}

void tap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    if (!root) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path));
    if (!b) return;
    b->removeAllEventListeners();
    if (!fn) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

}  // namespace kh::rechargekit
