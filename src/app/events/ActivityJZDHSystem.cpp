/*
 * Copies a captain exchange reply into plain fields and sends the exchange requests, which differ
 * in their mode and in which optional arguments are filled. Each reply replaces both lists whole,
 * so nothing of an earlier one remains in them.
 */
#include "app/events/ActivityJZDHSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GuildEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityJZDHSystem::SetPkgData(const msg::DseCaptainExchange& pkg) {
    CaptainList.assign(pkg.cap_list().begin(), pkg.cap_list().end());
    ehg_cap_list.assign(pkg.ehg_cap_list().begin(), pkg.ehg_cap_list().end());
    discount_count = pkg.discount_count();
    free_reset = pkg.free_reset();
    loaded = true;
}

// The exchange request shows the loading frame itself.
void ActivityJZDHSystem::updateMMZM() {
    scenekit::send([](SocketSender& s) { s.CaptainExchange(kRefresh); });
}

void ActivityJZDHSystem::MMZMSocket(int mode, int leftid) {
    scenekit::send([&](SocketSender& s) { s.CaptainExchange(mode, leftid); });
}

void ActivityJZDHSystem::MMJGSocket(const std::vector<int>& pieceList, bool isAll) {
    // The two empty arguments hold the places of parameters this mode does not use, so that the
    // pieces and isAll land in their own.
    scenekit::send([&](SocketSender& s) { s.CaptainExchange(kPieces, std::nullopt, std::nullopt, pieceList, isAll); });
}

void ActivityJZDHSystem::requestInfo() {
    scenekit::send([](SocketSender& s) { s.CaptainExchange(kInfo); });
}

}  // namespace kh
