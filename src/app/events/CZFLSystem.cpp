#include "app/events/CZFLSystem.h"

#include "app/events/RechargeEventKit.h"
#include "app/game/core/io/SocketSender.h"

namespace kh {

void CZFLSystem::OpenPanel() {
    rechargekit::noImageFrame(3);
    if (auto* s = rechargekit::sender()) s->DceRechargeBackGiftEnter();
}

}  // namespace kh
