/*
 * Passes the models' requests on to the SocketSender that find() returns at that moment; when it
 * returns null the call is dropped without a log line or a retry.
 */
#include "app/requests/SenderModelNeeds.h"

#include "app/requests/SocketSender.h"

namespace kh {

void SenderModelNeeds::ActivityData() {
    if (auto* sender = SocketSender::find()) sender->ActivityData();
}

void SenderModelNeeds::guardStage(int endId, bool sweep) {
    if (auto* sender = SocketSender::find()) sender->guardStage(endId, sweep);
}

void SenderModelNeeds::enterSweepBattle(int type, const std::string& targetId, int rank, int sweep) {
    // The plain arguments arrive as filled optionals, so a sweep sent this way does not repeat the
    // previous battle's values.
    if (auto* sender = SocketSender::find()) sender->enterSweepBattle(type, targetId, rank, sweep);
}

void SenderModelNeeds::getGuildList(int page, int type) {
    if (auto* sender = SocketSender::find()) sender->getGuildList(page, type);
}

void SenderModelNeeds::getGuildBattleData() {
    if (auto* sender = SocketSender::find()) sender->getGuildBattleData();
}

void SenderModelNeeds::getGuildData() {
    if (auto* sender = SocketSender::find()) sender->getGuildData();
}

}  // namespace kh
