/*
 * Each method raises the loading frame, then sends the donation reward request, with 0 from
 * OpenPanel and 1 from GetGift; neither reads the kept reply.
 */
#include "app/events/ActivityZZCCSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GuildEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityZZCCSystem::OpenPanel() {
    scenekit::loadingFrameNoImage(1);
    scenekit::send([](SocketSender& s) { s.DceGuildDonateRewardOp(0); });
}

void ActivityZZCCSystem::GetGift() {
    scenekit::loadingFrameNoImage(1);
    scenekit::send([](SocketSender& s) { s.DceGuildDonateRewardOp(1); });
}

}  // namespace kh
