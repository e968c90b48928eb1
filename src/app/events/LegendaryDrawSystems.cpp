/*
 * Holds the shared request bodies of the two draw twins and the messages each one sends. OpenPanel
 * and draw raise the wait frame, then call the twin's static send through Self, so no virtual call
 * is involved.
 */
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

// The template's bodies are visible only in this source file, so these instantiations are what
// other files link against; a further twin needs its own line here.
template class LegendaryDrawSystem<ActivityCQJZSystem, msg::DseLegendaryCaptainOp>;
template class LegendaryDrawSystem<ActivityCQZJSystem, msg::DseLegendaryShipOp>;

void ActivityCQJZSystem::sendPieces() {
    SocketSender::instance().DceCaptainPieceList();
}
void ActivityCQJZSystem::send(int opType) {
    SocketSender::instance().DceLegendaryCaptainOp(opType);
}
void ActivityCQZJSystem::sendPieces() {
    SocketSender::instance().GetPaperPiece();
}
void ActivityCQZJSystem::send(int opType) {
    SocketSender::instance().DceLegendaryShipOp(opType);
}

}  // namespace kh
