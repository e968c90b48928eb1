#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/requests/SocketSender.h"
#include "app/models/ports/ModelPorts.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "app/ports/TutorialAnchors.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh {

namespace {

ActivityHub* hub() { return ActivityHub::find(); }

void bindActivityBarPorts(ports::Activities& a) {
    a.YYActivityBar.getOpenList.bind([] {
        return ActivityBar::exists() ? ActivityBar::instance().getOpenList() : std::vector<int>{};
    });
    a.YYActivityBar.getActivity.bind([](int id) -> std::optional<ports::ActivityButton> {
        if (!ActivityBar::exists()) return std::nullopt;
        const auto& list = ActivityBar::instance().getActivityList();
        auto it = list.find(id);
        if (it == list.end()) return std::nullopt;
        const auto& e = it->second;
        // The bar sets its flag before the opener runs, so the panel the
        // opener pushes leaves the bar unfolded.
        auto fun = e.fun;
        auto time = e.time;
        auto shown = [time]() -> std::array<int, 4> {
            const Countdown c = time ? time() : Countdown{};
            return {static_cast<int>(c.days), c.hours, c.minutes, c.seconds};
        };
        return ports::ActivityButton{e.name, e.normal, e.press, shown, [fun] {
                                         if (ActivityBar::exists()) ActivityBar::instance().isOpenActivityPanel = true;
                                         if (fun) fun();
                                     }};
    });
    a.YYActivityBar.getTipList.bind([](int id) {
        return ActivityBar::exists() && ActivityBar::instance().source().tip(id);
    });
    a.YYActivityBar.LimitDiscountShopFlag.bind([](bool on) {
        if (auto* dots = ActivityRedDots::find()) dots->LimitDiscountShopFlag(on);
    });
    a.YYActivityBar.getActiveFlag.bind([] { return ActivityRedDots::exists() && ActivityRedDots::instance().getActiveFlag(); });
}

void bindActivityHubPorts(ports::Activities& a) {
    a.ActivitySystem.openActivityPanel.bind([](const msg::DseActivityData& pkg) {
        if (auto* h = hub()) h->openActivityPanel(pkg);
    });
    // 1: the normal view, 2: the rebate view (start activity), 3: the trainee view.
    a.ActivitySystem.setActivityPanelFlag.bind([](long long mode) {
        if (auto* h = hub())
            h->setActivityPanelFlag(mode != 0, mode == 3   ? ActivityPanelView::Trainee
                                               : mode == 2 ? ActivityPanelView::Rebate
                                                           : ActivityPanelView::Normal);
    });
    a.ActivitySystem.setCursorLibaoOpen.bind([](long long flag) {
        if (auto* h = hub()) h->setCursorLibaoOpen(flag != 0);
    });
    a.ActivityHubReplies.showXHFLPanel.bind([](const msg::DseAlloyActivityOpt& pkg) {
        if (auto* h = hub()) h->showXHFLPanel(pkg);
    });
    a.ActivityHubReplies.ShowValentinesDayPanel.bind([](const msg::DseValentineDataRequest& pkg) {
        if (auto* h = hub()) h->ShowValentinesDayPanel(pkg);
    });
    a.ActivityHubReplies.showActivityLipaoPanel.bind([](const msg::DseSaluteData& pkg) {
        if (auto* h = hub()) h->showActivityLipaoPanel(pkg);
    });
    a.ActivityHubReplies.ShowRedBagPanel.bind([](const msg::BonusFlyList& list) {
        if (auto* h = hub()) h->ShowRedBagPanel(list);
    });
    a.ActivityHubReplies.showYXZGPanel.bind([](const msg::DseHeroPaeanData& pkg) {
        if (auto* h = hub()) h->showYXZGPanel(pkg);
    });
    a.ActivityHubReplies.showQTDLPanel.bind([](const msg::DseSeizeBeachData& pkg) {
        if (auto* h = hub()) h->showQTDLPanel(pkg);
    });
    a.ActivityHubReplies.setValentinesCurScore.bind([](int score) {
        if (auto* h = hub()) h->setValentinesCurScore(score);
    });
    a.ActivityHubReplies.getValentinesCurScore.bind([] {
        auto* h = hub();
        return h ? h->getValentinesCurScore() : 0;
    });
    // The Valentine's ranking (rank list type 12): kept sorted, then shown.
    ports::events().RankList.ActivitySystem.bind([](const msg::DseRankList& pkg) {
        auto* h = hub();
        if (!h) return;
        h->setValentinesCurRankList(pkg);
        ports::events().ActivtyValentinesDayPanel.addRankList(h->getValentinesCurRankList());
    });
    a.ActivityHubReplies.ShowRechargeEvery.bind([] {
        if (auto* h = hub()) h->ShowRechargeEvery();
    });
    // The general activity window (also the home port's welfare window).
    a.ActivityInvitation.bindBrothersCode.bind([](const std::string& code, std::function<void(bool)> done) {
        if (auto* hub = ActivityHub::find()) return hub->bindBrothersCode(code, std::move(done));
        if (done) done(false);
    });
    a.ActivityPanel.isopen.bind([] { return ActivityPanel::isOpen(); });
    a.ActivityPanel.update.bind([] { ActivityPanel::update(); });
    a.ActivityPanel.frushYYHD.bind([] { ActivityPanel::redrawOpen(); });
    // The retrieval list or a retrieval claim changed: the open window redraws.
    a.ActivityPanel.RetrieveRefresh.bind([] { ActivityPanel::update(); });
    // The guided tutorial's anchors on the window: a page by index, the open page's claim.
    ports::records<ports::TutorialAnchor>().add(
        {"ActivityPanel.showPanelByIndex", {}, [](int index) { ActivityPanel::showPanelByIndex(index); }});
    ports::addTutorialAnchor("ActivityPanel.getGuidestep", []() -> engine::Node* {
        auto p = ActivityPanel::panel();
        return p ? p->claimButton() : nullptr;
    });
    ports::addTutorialAction("ActivityPanel.ChangeSuccess", [] { ActivityPanel::redrawOpen(); });
}

void bindActivityReplyPorts(ReplyPorts& r) {
    r.ActivitySystem.SetRechargeEveryFlag.bind([&r](bool v) {
        r.ActivitySystem.rechargeEveryFlag = v;
        if (auto* h = hub()) h->SetRechargeEveryFlag(v);
    });
    // The reward lists count a virtual currency once, whatever the row's amount.
    r.SeikoScreens.isVMoneyBytype.bind([](int type) { return type == DROP_TYPE_VIRTUAL; });
    r.ActivityJZDH.showJZSPPanel.bind([] {
        if (auto* h = hub()) h->showJZSPPanel();
    });
}

void bindActivityModelPorts(ModelPorts& m) {
    m.ActivitySystem.getShereCDKey.bind([] {
        if (auto* h = hub()) h->getShereCDKey();
    });
    m.ActivitySystem.setRefreshFlag.bind([](int code) {
        if (auto* h = hub()) h->setRefreshFlag(code);
    });
    // No view of the window depends on the VIP level.
    m.ActivityPanel.getYQPanel.bind([] { return false; });
    // The senior blueprint count and a trainee pack's purchase redraw the open window.
    m.ActivityPanel.setSRPieceNum.bind([] { ActivityPanel::redrawOpen(); });
    m.ActivityPanel.TraineeSetData.bind([](int id, int n) {
        if (auto* h = hub()) h->traineeBought[id] = n;
        ActivityPanel::redrawOpen();
    });
}

}  // namespace

// The activity bar, its catalogue and the activity hub.
void addActivityModules(ModuleSet& set) {
    set.add<ActivityHub>().listenForClaims();
    set.add<ActivityBar>();
    bindActivityBarPorts(ports::activities());
    addActivityHubEntries();
    bindActivityHubPorts(ports::activities());
    if (ReplyPorts::exists()) bindActivityReplyPorts(ReplyPorts::instance());
    if (ModelPorts::exists()) bindActivityModelPorts(ModelPorts::instance());
    addActivityTickRows(ActivityArea::Hub);
    addActivityHomeEntries(ActivityArea::Hub);
}

}  // namespace kh
