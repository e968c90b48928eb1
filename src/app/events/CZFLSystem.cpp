/*
 * Raises the loading frame, then asks to enter when there is a sender.
 */
#include "app/events/CZFLSystem.h"

#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void CZFLSystem::OpenPanel() {
    rechargekit::noImageFrame(3);
    if (auto* s = rechargekit::sender()) s->DceRechargeBackGiftEnter();
}

}  // namespace kh
