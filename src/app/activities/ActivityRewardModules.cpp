#include "app/activities/ActivityModules.h"
#include "app/activities/LoginBigGiftSystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/requests/SocketSender.h"
#include "app/models/ports/ModelPorts.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "app/ports/Services.h"

namespace kh {

void bindActivityListScreens(ports::Activities& a);

// Welfare, gifts, exchanges and recharge events: the welfare controller and
// the openers the activity hub calls. The welfare window that the home port's
// activity and first-recharge buttons open is the hub's general activity
// window, whose ports the hub binds.
void addActivityRewardModules(ModuleSet& set) {
    auto& w = set.add<WelfareSystem>();
    auto& loginGift = set.add<LoginBigGiftSystem>();
    auto& a = ports::activities();
    a.ActivitySystem.getCzddhNum.bind([&w] { return w.rechargePoints(); });
    a.ActivitySystem.getCzddhData.bind([&w] { return w.rechargeExchangeTimes(); });

    a.ActivityRewardScreens.showGift.bind([](int activityId, int giftId, int count) {
        ActivityShowPanel::open(activityId, giftId, count);
    });
    a.ActivityRewardScreens.showList.bind([](int activityId, const std::vector<std::array<int, 3>>& rewards) {
        ActivityShowPanel::openList(activityId, rewards);
    });
    a.ActivityRewardScreens.loginGiftCreate.bind([](const std::vector<int>&) { LoginBigGiftPanel::open(); });
    a.ActivityRewardScreens.loginGiftUpdate.bind([](const std::vector<int>&) { LoginBigGiftPanel::update(); });

    a.ActivityRewardOpeners.openLoginBigGift.bind([&loginGift] { loginGift.openLoginBigGift(); });
    addActivityRewardEntries(w);
    bindActivityListScreens(a);

    // The bag's choice packs open their screens on use and take the use reply's answer.
    a.CZ98_2Select1Panel.new_.bind([](int itemId) { return CZ98_2Select1Panel::new_(itemId); });
    a.CZ98_2Select1Panel.selectResult.bind([] { CZ98_2Select1Panel::selectResult(); });
    a.CZ328_2Select3Panel.new_.bind([](int itemId) { return CZ328_2Select3Panel::new_(itemId); });
    a.CZ328_2Select3Panel.selectResult.bind([] { CZ328_2Select3Panel::selectResult(); });
    addActivityTickRows(ActivityArea::Rewards);
    addActivityHomeEntries(ActivityArea::Rewards);
}

// The list screens of the welfare, gift, exchange and recharge replies.
void bindActivityListScreens(ports::Activities& a) {
    auto& s = a.ActivityRewardScreens;
    s.traineeReward.bind([](int tier) { TraineeGetRewardPanel::open(tier); });
    s.scLibaoAccept.bind([](const msg::DseActivity& pkg) { SClibaoAcceptPanel::open(pkg); });
    s.zaiXianWindWords.bind([](int res) { ZaiXianPanel::Wind_Words(res); });
    s.xspqWind.bind([](int res) { ActivityXSPQPanel::Wind(res); });
    s.xfflWord.bind([](int res) { ActivityXFFLPanel::ShowXFFLWord(res); });
    if (GlobalSystem::exists())
        GlobalSystem::instance().hooks.activityItem.bind(
            [](int id, int type, int) -> std::optional<DropRecord> { return unnamedDropRecord(id, type); });
    s.lianxuchongNew.bind([](const msg::DseChargeGoGoGo& pkg) { ActivityLianxuchongPanel::open(pkg); });
    s.gemSetData.bind([](const msg::DseRechargeAddGold& pkg) { ActivtyGemPanel::setData(pkg); });
    s.superDHOpen.bind([](int kind) { SuperDHPanel::open(kind); });
    s.superDHRefresh.bind([] { SuperDHPanel::refreshDaDUiHuan(); });
    s.superDHWindWordData.bind([] { return SuperDHPanel::getWindWordData(); });
    s.rechargePointIfOpen.bind([] { return ActivityRechargePointPanel::isOpen(); });
    s.rechargePointIfClose.bind([] { return ActivityRechargePointPanel::ifClose(); });
    s.rechargePointClose.bind([] {
        ActivityRechargePointPanel::markClose(false);
        ActivityRechargePointPanel::close();
    });
    s.rechargePointRefresh.bind([] { ActivityRechargePointPanel::refresh(); });
    s.rechargePointOpen.bind([] { ActivityRechargePointPanel::open(); });
    s.rechargePointMarkClose.bind([](bool on) { ActivityRechargePointPanel::markClose(on); });
    s.rechargePointTakeItem.bind([] { return ActivityRechargePointPanel::takeItem(); });
    a.ActivityDownload.new_.bind([] { ActivityDownload::show(); });
    a.ActivityLimitShopPanel.setRechargeData.bind(
        [](const msg::DseLimitTimeShopInfo& pkg) { ActivityLimitShopPanel::setRechargeData(pkg); });
    a.ActivityLimitShopPanel.new_.bind([] { ActivityLimitShopPanel::show(); });
    a.ActivityTJPanel.new_.bind([] { ActivityTJPanel::show(); });
    a.ActivityTJPanel.RefreshPanel.bind([] { ActivityTJPanel::refresh(); });
    a.ActivityTJPanel.refreshItem.bind([] { ActivityTJPanel::refresh(); });
    a.ActivityTJPanel.RefreshRank.bind([] { ActivityTJPanel::refresh(); });
    a.ActivityTJPanel.getMRCount.bind([] { return ActivityTJPanel::getMRCount(); });
    a.ActivityTjRankPanel.new_.bind([](const msg::DseDayDayRank& pkg) { ActivityTjRankPanel::open(pkg); });
    a.ActivityXSPQPanel.new_.bind([] { ActivityXSPQPanel::show(); });
    a.ActivityXFFLPanel.new_.bind([](const msg::DseActivityData& pkg) { ActivityXFFLPanel::open(pkg); });
    a.ActivityXFFLPanel.setPkg.bind([](const msg::DseActivityData& pkg) { ActivityXFFLPanel::setPkg(pkg); });
    // The home port's call into the spending rebate: the bar's refresh redraws it.
    if (ports::Events::exists()) ports::events().ActivityXFFLPanel.update.bind([] { ActivityXFFLPanel::refresh(); });
}

}  // namespace kh
