#include "app/services/PersonInfSystem.h"

#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"

namespace kh {

void PersonInfSystem::AutoOilAdd() {
    // The tick runs from the start, before the game connection is made.
    auto* sender = SocketSender::find();
    if (!sender) return;
    const auto& p = PlayerOptData::instance();
    const long long now = p.getOldServerTime();
    if (now - p.getLastRecoverTime() >= FIVE_MINUTE && p.getOil() < p.getOilMax()) sender->UpdateOil();
    if (now - p.getElectricLastRecoverTime() >= TWENTY_MINUTE && p.getElectric() < p.getElectricMax())
        sender->UpdateElectric();
}

}  // namespace kh
