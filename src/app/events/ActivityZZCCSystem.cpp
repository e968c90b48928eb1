#include "app/events/ActivityZZCCSystem.h"

#include "app/events/GuildEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityZZCCSystem::OpenPanel() {
    guildevent::waitNoImage(1);
    guildevent::send([](SocketSender& s) { s.DceGuildDonateRewardOp(0); });
}

void ActivityZZCCSystem::GetGift() {
    guildevent::waitNoImage(1);
    guildevent::send([](SocketSender& s) { s.DceGuildDonateRewardOp(1); });
}

}  // namespace kh
