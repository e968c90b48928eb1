/*
 * Keeps the blocked players in memory and mirrors them onto the chat. Adding or removing only
 * sends a request; the list and the chat marks change when the server's replies reach updateShield
 * and shieldListOpt. Each change is announced with a ShieldData event, and updateChatData then
 * copies the list's state into the chat lines.
 */
#include "app/services/ShieldSystem.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/ChatOptData.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"

namespace kh {

// The pointer goes into the vector, so an insert or erase on shieldList can invalidate it; use it
// at once.
const ShieldSystem::Entry* ShieldSystem::find(const std::string& uid) const {
    for (const auto& e : shieldList)
        if (e.uid == uid) return &e;
    return nullptr;
}

// Merges by uid: a known player is overwritten in place, a new one appended, and entries the reply
// does not name stay.
void ShieldSystem::updateShield(const msg::DseBlackList& pkg) {
    for (const auto& r : pkg.blacklist()) {
        auto it = std::find_if(shieldList.begin(), shieldList.end(), [&](const Entry& e) { return e.uid == r.uid(); });
        if (it == shieldList.end()) it = shieldList.insert(shieldList.end(), Entry{});
        it->uid = r.uid();
        it->name = r.name();
        it->head = r.head();
        it->isfriend = r.isfriend();
        it->issameguild = r.issameguild();
        it->level = r.level();
        it->battleNum = r.power();
        it->militaryranktype = r.militaryranktype();
        // An absent VIP level keeps the value already held, or 0 for a new entry.
        if (r.has_viplevel()) it->viplevel = r.viplevel();
    }
    dispatchGameEvent(ShieldData{});
}

void ShieldSystem::shieldListOpt(const msg::DseBlackListOpt& pkg) {
    // The row may have been destroyed while the request was under way; the lock then gives null
    // and the mark is skipped.
    auto sign = curSign.lock();
    if (pkg.type() == 0) {
        if (find(pkg.uid())) dispatchGameEvent(ShieldData{});
        if (sign) sign->setVisible(true);
    } else {
        // The size comparison keeps a removal that matched nobody from raising an event.
        const auto before = shieldList.size();
        std::erase_if(shieldList, [&](const Entry& e) { return e.uid == pkg.uid(); });
        if (shieldList.size() != before) dispatchGameEvent(ShieldData{});
        if (sign) sign->setVisible(false);
    }
    FriendsPanel::showToBlackNameWorw(pkg.res());
    updateChatData();
}

// With 49 entries the request goes out; with 50 only the toast shows.
void ShieldSystem::add(const std::string& uid) {
    if (!checkLimit()) {
        reply::toast("panel_chat_shield_limit");
        return;
    }
    scenekit::send([&uid](SocketSender& s) { s.sendShieldOpt(uid, 0); });
}

void ShieldSystem::delete_(const std::string& uid) {
    scenekit::send([&uid](SocketSender& s) { s.sendShieldOpt(uid, 1); });
}

void ShieldSystem::updateChatData() {
    auto* chat = ChatOptData::find();
    if (!chat) return;
    for (auto* list : {&chat->getGuildChat(), &chat->getPersonalChat(), &chat->getCampChat(), &chat->getWorldChat()}) {
        for (auto& entry : *list)
            if (auto* c = entry.chat()) c->isShield = checkShield(c->data.uid());
    }
    ChatNewPanel::updateWorld();
}

}  // namespace kh
