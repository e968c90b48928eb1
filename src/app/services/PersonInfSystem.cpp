#include "app/services/PersonInfSystem.h"

#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"

namespace kh {

void PersonInfSystem::AutoOilAdd() {
    if (!PlayerOptData::exists() || !SocketSender::exists()) return;
    const auto& p = PlayerOptData::instance();
    const long long now = p.getOldServerTime();
    if (now - p.getLastRecoverTime() >= FIVE_MINUTE && p.getOil() < p.getOilMax()) SocketSender::instance().UpdateOil();
    if (now - p.getElectricLastRecoverTime() >= TWENTY_MINUTE && p.getElectric() < p.getElectricMax())
        SocketSender::instance().UpdateElectric();
}

}  // namespace kh
