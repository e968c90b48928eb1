#include "app/activities/ActivityModules.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/ports/Activities.h"

namespace kh {

// Welfare, gifts, exchanges and recharge events: the welfare controller, the
// welfare window that the home port's activity and first-recharge buttons
// open, and the openers the activity hub calls.
void addActivityRewardModules(ModuleSet& set) {
    auto& w = set.add<WelfareSystem>();
    auto& a = ports::activities();
    a.ActivitySystem.openActivityPanel.bind([&w](const msg::DseActivityData& pkg) { w.openActivityPanel(pkg); });
    a.ActivitySystem.setActivityPanelFlag.bind([&w](long long mode) { w.setActivityPanelFlag(mode); });
    a.ActivitySystem.getCzddhNum.bind([&w] { return w.rechargePoints(); });
    a.ActivitySystem.getCzddhData.bind([&w] { return w.rechargeExchangeTimes(); });
    a.ActivityPanel.isopen.bind([] { return WelfarePanel::isOpen(); });
    a.ActivityPanel.update.bind([] { WelfarePanel::refreshPanel(WelfarePanel::kSignPage); });
    if (ModelPorts::exists())
        ModelPorts::instance().ActivitySystem.setRefreshFlag.bind([&w](int page) { w.setRefreshFlag(page); });

    a.ActivityRewardScreens.showGift.bind([](int activityId, int giftId, int count) {
        ActivityShowPanel::open(activityId, giftId, count);
    });
    a.ActivityRewardScreens.loginGiftCreate.bind([](const std::vector<int>&) { LoginBigGiftPanel::open(); });
    a.ActivityRewardScreens.loginGiftUpdate.bind([](const std::vector<int>&) { LoginBigGiftPanel::update(); });

    auto& o = a.ActivityRewardOpeners;
    o.openQMFLPanel.bind([&w] { w.openQMFLPanel(); });
    o.openLoginBigGift.bind([&w] { w.openLoginBigGift(); });
    o.openNextDay.bind([] {
        if (SocketSender::exists()) SocketSender::instance().getNextDay(1);
    });
    o.openCzddhPanel.bind([&w] { w.openCzddhPanel(); });
    o.openSuperDH.bind([&w](int kind) { w.openSuperDH(kind); });
    o.openRechargeEvery.bind([&w] { w.openRechargeEvery(); });
}

}  // namespace kh
