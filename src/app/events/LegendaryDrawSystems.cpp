#include "app/events/LegendaryDrawSystems.h"

#include "app/events/EventDrawSupport.h"
#include "app/requests/SocketSender.h"

namespace kh {

template <class Self, class Reply>
void LegendaryDrawSystem<Self, Reply>::OpenPanel() {
    drawevent::wait(1);
    Self::send(kInfo);
}

template <class Self, class Reply>
void LegendaryDrawSystem<Self, Reply>::draw(int opType) {
    drawevent::wait(1);
    Self::send(opType);
}

template class LegendaryDrawSystem<ActivityCQJZSystem, msg::DseLegendaryCaptainOp>;
template class LegendaryDrawSystem<ActivityCQZJSystem, msg::DseLegendaryShipOp>;

void ActivityCQJZSystem::sendPieces() {
    if (SocketSender::exists()) SocketSender::instance().DceCaptainPieceList();
}
void ActivityCQJZSystem::send(int opType) {
    if (SocketSender::exists()) SocketSender::instance().DceLegendaryCaptainOp(opType);
}
void ActivityCQZJSystem::sendPieces() {
    if (SocketSender::exists()) SocketSender::instance().GetPaperPiece();
}
void ActivityCQZJSystem::send(int opType) {
    if (SocketSender::exists()) SocketSender::instance().DceLegendaryShipOp(opType);
}

}  // namespace kh
