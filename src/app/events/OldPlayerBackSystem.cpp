#include "app/events/OldPlayerBackSystem.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/events/GiftEventKit.h"
#include "app/ports/Home.h"
#include "app/ports/Tutorial.h"
#include "login.pb.h"

namespace kh {

void OldPlayerBackSystem::oldPlayerData(const msg::DseUserComeBack& pkg) {
    if (ports::Tutorial::get().isRun()) return;
    ports::Home::get().openOldPlayerBack(pkg.giftid(), giftPackageRows(pkg.giftid()));
}

void OldPlayerBackSystem::oldPlayerReward() {
    ports::Home::get().closeOldPlayerBack();
    reply::toast("panel_reward_txt_window_0");
}

void OldPlayerBackSystem::sendGetReward() {
    if (auto* s = giftkit::sender()) s->oldplayerBackReward();
}

}  // namespace kh
