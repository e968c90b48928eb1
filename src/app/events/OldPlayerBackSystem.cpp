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
    if (!ReplyPorts::exists()) return;
    auto& p = ReplyPorts::instance();
    if (ports::Tutorial::get().isRun()) return;
    // Gift rows come in no defined order.
    auto rows = p.GiftDataLib.rows(pkg.giftid());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    ports::Home::get().openOldPlayerBack(pkg.giftid(), rows);
}

void OldPlayerBackSystem::oldPlayerReward() {
    ports::Home::get().closeOldPlayerBack();
    reply::toast("panel_reward_txt_window_0");
}

void OldPlayerBackSystem::sendGetReward() {
    if (auto* s = giftkit::sender()) s->oldplayerBackReward();
}

}  // namespace kh
