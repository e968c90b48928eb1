/*
 * Keeps the last friend list and asks the server for the social lists. The friends screen opens
 * only when a friend list arrives while the arming flag is set, and that arrival clears the flag.
 */
#include "app/services/FriendsSystem.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/services/screens/FriendsPanel.h"

namespace kh {

void FriendsSystem::openFriendsPanel(const msg::DseFriendList& pkg) {
    friends_ = pkg;
    if (!armed_) return;
    armed_ = false;
    FriendsPanel::open();
}

void FriendsSystem::requestLists() {
    scenekit::send([](SocketSender& s) { s.GetRecElectricList(); });
    scenekit::send([](SocketSender& s) { s.GetInviteList(); });
    FriendsSystem::instance().askRecommandList();
    scenekit::send([](SocketSender& s) { s.GetFriendList(); });
}

void FriendsSystem::askRecommandList() {
    const auto now = std::chrono::steady_clock::now();
    if (recommandAwaited_ && now - recommandAsked_ < kAnswerWait) return;
    recommandAwaited_ = true;
    recommandAsked_ = now;
    scenekit::send([](SocketSender& s) { s.GetRecommandInviteList(); });
}

void FriendsSystem::reopenFriends() {
    ifQiecuoReturnFriendsPanel = false;
    requestLists();
    armed_ = true;
}

void FriendsSystem::FightPlayerResult(int result) {
    // The start mark has to be read before the next line clears it. Any result other than 0 leaves
    // both flags false, so no later return leads here by mistake.
    ifQiecuoReturnFriendsPanel = result == 0 && ifQiecuoFromFriendsPanel;
    ifQiecuoFromFriendsPanel = false;
}

}  // namespace kh
