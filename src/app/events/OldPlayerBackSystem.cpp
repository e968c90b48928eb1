#include "app/events/OldPlayerBackSystem.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/events/GiftEventKit.h"
#include "login.pb.h"

namespace kh {

void OldPlayerBackSystem::oldPlayerData(const msg::DseUserComeBack& pkg) {
    if (!ReplyPorts::exists()) return;
    auto& p = ReplyPorts::instance();
    if (p.Tutorial.isRunning()) return;
    // Gift rows come in no defined order.
    auto rows = p.GiftDataLib.rows(pkg.giftid());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    p.OldPlayerBackSystem.openPanel(pkg.giftid(), rows);
}

void OldPlayerBackSystem::oldPlayerReward() {
    if (ReplyPorts::exists()) ReplyPorts::instance().OldPlayerBackSystem.closePanel();
    reply::toast("panel_reward_txt_window_0");
}

void OldPlayerBackSystem::sendGetReward() {
    if (auto* s = giftkit::sender()) s->oldplayerBackReward();
}

}  // namespace kh
