/*
 * Requests the guild pack data and answers from the last kept reply whether a pack was bought or
 * claimed. The one-shot isOpen is set before sending, which tells an opening tap from a plain
 * OpenPanel request.
 */
#include "app/events/ActivityJTLBSystem.h"
#include "app/base/SceneKit.h"

#include <algorithm>

#include "app/events/GuildEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityJTLBSystem::open() {
    isOpen.set();
    OpenPanel();
}

void ActivityJTLBSystem::OpenPanel() {
    scenekit::loadingFrameNoImage(1);
    scenekit::send([](SocketSender& s) { s.DceGuildPackOp(0); });
}

void ActivityJTLBSystem::GetGift(int id) {
    scenekit::loadingFrameNoImage(1);
    scenekit::send([id](SocketSender& s) { s.DceGuildPackOp(1, id); });
}

bool ActivityJTLBSystem::isLingQu(int id) const {
    // has() must come first: before a reply is kept there is no list to search, and the answer is
    // no.
    return pkgData.has() && std::ranges::find(pkgData->reward_list(), id) != pkgData->reward_list().end();
}

bool ActivityJTLBSystem::isBuy(int id) const {
    return pkgData.has() && std::ranges::find(pkgData->buy_list(), id) != pkgData->buy_list().end();
}

}  // namespace kh
