// The activity hub: the general activity data opens what its openers asked
// for, in order; the alloy reply opens its screen only on a successful state
// reply; the Valentine's state; the web calls' addresses; the general
// activity window's claim against the devserver's rules.

#include <gtest/gtest.h>

#include "app/models/ServerClock.h"

#include "ActivityHubWorld.h"
#include "ActivityEntryTaps.h"
#include "ChannelLog.h"
#include "EnglishText.h"
#include "TickRowRun.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/WebAddress.h"
#include "app/models/needs/ActivitiesNeeds.h"
#include "app/models/flags/ModelFlags.h"
#include "app/kit/BasePanel.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/WebAddress.h"
#include "app/models/flags/ModelFlags.h"
#include "app/ports/activities/CursorGiftsWaiting.h"
#include "app/ports/activities/HubReplyTaken.h"
#include "app/ports/activities/ValentineRanksSorted.h"
#include "app/ports/activities/ActivityButtons.h"
#include "arena.pb.h"
#include "festival.pb.h"
#include "EventsFake.h"
#include "platform/BuildSettings.h"

namespace kh::test {
namespace {

// The place of the open screen `name` on the panel stack (the later, the higher), or -1.
int stackIndex(const std::string& name) {
    const auto& stack = PanelStack::instance().Panel_Stack;
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i].instance && stack[i].instance->panelName() == name) return static_cast<int>(i);
    return -1;
}

TEST(ActivityHub, OneGeneralReplyOpensEveryScreenAskedForInOrder) {
    ActivityHubWorld w;
    auto& hub = ActivityHub::instance();
    hub.setXSPQOpen(true);
    hub.setActivityPanelFlag(true);
    hub.setXFFLPanelOpen(true);
    hub.setCJZJData(true, true);
    w.clearSent();
    w.answer("DceActivityData");
    EXPECT_TRUE(ActivityPanel::isOpen());
    const int xspq = stackIndex("ActivityXSPQPanel");
    const int xffl = stackIndex("ActivityXFFLPanel");
    EXPECT_GE(xspq, 0);
    EXPECT_GT(xffl, xspq);
    EXPECT_FALSE(hub.getXSPQOpen());
    EXPECT_FALSE(hub.generalRequested());
    EXPECT_FALSE(hub.getXFFLPanelOpen());
    EXPECT_FALSE(hub.cjzjRequested());
    // A second reply, with nothing asked for, opens nothing more.
    const auto screens = PanelStack::instance().Panel_Stack.size();
    w.clearSent();
    w.answer("DceActivityData");
    EXPECT_EQ(PanelStack::instance().Panel_Stack.size(), screens);
}

// The recharge-warship entry (21) asks for the activity data and shows what
// it carries for that event: the recharge and the rewards taken.
TEST(ActivityHub, TheRechargeWarshipEntryShowsItsRechargeAndTakenRewards) {
    ActivityHubWorld w;
    loadShippedTexts({"panel_activity_cjzj_"});
    ASSERT_TRUE(openActivityEntry(21));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceActivityData"});
    w.deliverText<msg::DseActivityData>("rechargelist_func: 1 rechargelist_func: 3 rechargecount_func: 680");
    auto& alerts = Alerts::instance();
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, english("panel_activity_cjzj_info", {680LL, 2LL}));
    alerts.pressOk();
    // Data the entry did not ask for shows nothing.
    w.deliverText<msg::DseActivityData>("rechargecount_func: 700");
    EXPECT_FALSE(alerts.dialogOpen());
}

TEST(ActivityHub, TheCursorGiftsRequestWaitsWhileTheGiftIsOff) {
    ActivityHubWorld w;
    ChannelLog log;
    log.hear<ports::HubReplyTaken<msg::DseActivityData>>();
    auto& hub = ActivityHub::instance();
    hub.setCursorLibaoOpen(true);
    w.answer("DceActivityData");
    EXPECT_TRUE(hub.getCursorLibaoOpen());
    EXPECT_TRUE(log.names().empty());
    w.events->answer("cursorGiftIfOpen", true);
    w.answer("DceActivityData");
    EXPECT_FALSE(hub.getCursorLibaoOpen());
    EXPECT_EQ(log.names(), std::vector<std::string>{"HubReplyTaken"}) << "the gift redraws from the data";
}

// The activity data lights the assistant cursor's dot while the cursor gift
// has a day's or a week's gift waiting (a flag 0), and puts it out when both
// were taken; while the gift is off the dot is left alone.
TEST(ActivityHub, TheCursorsDotFollowsTheCursorGiftsWaitingGifts) {
    struct Case {
        bool giftOn;
        const char* data;
        const char* call;  // "" none
    } cases[] = {
        {true, "daygiftenable: 0 weekgiftenable: 1", "waiting"},
        {true, "daygiftenable: 1 weekgiftenable: 0", "waiting"},
        {true, "daygiftenable: 1 weekgiftenable: 1", "none waiting"},
        {false, "daygiftenable: 0 weekgiftenable: 0", ""},
    };
    for (const auto& c : cases) {
        ActivityHubWorld w;
        w.events->answer("cursorGiftIfOpen", c.giftOn);
        ChannelLog log;
        log.hear<ports::CursorGiftsWaiting>();
        w.deliverText<msg::DseActivityData>(c.data);
        std::vector<std::string> dots;
        for (const auto& told : log.of<ports::CursorGiftsWaiting>()) dots.push_back(told.waiting ? "waiting" : "none waiting");
        EXPECT_EQ(dots, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.data;
    }
}

struct AlloyCase {
    int cmd, res;
    bool asked;
    bool opens;  // else the open screen redraws
};

using AlloyTaken = ports::HubReplyTaken<msg::DseAlloyActivityOpt>;

// The hub does not judge the result: a refused reply reaches the event screen
// like any other, and the screen reports it.
TEST(ActivityHub, AnAlloyReplyReachesItsScreenWhateverItsResult) {
    const std::vector<AlloyCase> cases = {
        {0, 0, true, true}, {0, 0, false, false}, {0, 3, true, true}, {1, 0, true, false}, {1, 2, false, false},
    };
    for (const auto& c : cases) {
        ActivityHubWorld w;
        ChannelLog log;
        log.hear<AlloyTaken>();
        auto& hub = ActivityHub::instance();
        if (c.asked) hub.openXHFLPanel();
        w.clearSent();
        msg::DseAlloyActivityOpt pkg;
        pkg.set_cmd(c.cmd);
        pkg.set_res(c.res);
        w.deliver(pkg);
        const std::string what = "cmd " + std::to_string(c.cmd) + " res " + std::to_string(c.res);
        const auto told = log.of<AlloyTaken>();
        ASSERT_EQ(told.size(), 1u) << what;
        EXPECT_EQ(told[0].asked, c.opens) << what;
    }
    // A refused opening answers the player's request: a later reply only refreshes.
    ActivityHubWorld w;
    ChannelLog log;
    log.hear<AlloyTaken>();
    ActivityHub::instance().openXHFLPanel();
    msg::DseAlloyActivityOpt failed;
    failed.set_res(1);
    ActivityHub::instance().showXHFLPanel(failed);
    msg::DseAlloyActivityOpt ok;
    ActivityHub::instance().showXHFLPanel(ok);
    const auto told = log.of<AlloyTaken>();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].asked);
    EXPECT_FALSE(told[1].asked);
}

TEST(ActivityHub, ValentinesDayOpensOnceAndKeepsItsRankingSorted) {
    ActivityHubWorld w;
    ChannelLog log;
    log.hear<ports::HubReplyTaken<msg::DseValentineDataRequest>>().hear<ports::ValentineRanksSorted>();
    auto& hub = ActivityHub::instance();
    msg::DseValentineDataRequest reply;
    reply.set_score(40);
    hub.ShowValentinesDayPanel(reply);
    EXPECT_TRUE(log.names().empty()) << "not asked for";
    EXPECT_EQ(hub.getValentinesCurScore(), 0);
    hub.openValentinesDayPanel();
    hub.openValentinesDayPanel();
    w.deliver(reply);
    w.deliver(reply);
    EXPECT_EQ(log.names(), std::vector<std::string>{"HubReplyTaken"}) << "opened once";
    EXPECT_EQ(hub.getValentinesCurScore(), 40);

    // The ranking of the rank lists' type 12, kept sorted and told to the event.
    msg::DseRankList ranks;
    ranks.set_type(12);
    for (int r : {3, 1, 2}) ranks.mutable_data()->add_list()->set_rank(r);
    w.deliver(ranks);
    std::vector<int> order;
    for (const auto& p : hub.getValentinesCurRankList()) order.push_back(p.rank());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    const auto sorted = log.of<ports::ValentineRanksSorted>();
    ASSERT_EQ(sorted.size(), 1u);
    EXPECT_EQ(sorted[0].ranks, &hub.getValentinesCurRankList());
}

TEST(ActivityHub, WebCallsEncodeTheirValuesAndGoOverHttps) {
    struct HostCase {
        const char* host;
        bool release;
        const char* scheme;
    };
    for (const auto& c : std::vector<HostCase>{{"http://web.test", false, "http://web.test"},
                                               {"http://web.test", true, "https://web.test"},
                                               {"web.test", false, "https://web.test"},
                                               {"https://web.test/", true, "https://web.test/"},
                                               {"", true, ""}})
        EXPECT_EQ(webHostWithScheme(c.host, c.release), c.scheme) << c.host;
    EXPECT_EQ(ActivityHub::webAddress("https://web.test/", "/cdkey/origin",
                                      {{"uid", "1&admin=1"}, {"channel", "23"}, {"openid", "a b#c"}, {"origin", "7"}}),
              "https://web.test/cdkey/origin?uid=1%26admin%3D1&channel=23&openid=a%20b%23c&origin=7");
    EXPECT_EQ(ActivityHub::webAddress("", "/cdkey/origin", {{"uid", "1"}}), std::nullopt);

    ActivityHubWorld w;
    std::vector<ActivityWebCall> posted;
    auto& hub = ActivityHub::instance();
    hub.post = [&posted](const ActivityWebCall& c) { posted.push_back(c); };
    hub.getGiftInYYB();
    EXPECT_TRUE(posted.empty());  // no web host in this build
    auto& build = StartupGlobals::instance();
    build.ActiveURL = "http://web.test";
    build.LOGIN_CHANNEL = Channels::APPSTORE_SERVER;
    // A development build keeps the host's plain scheme; a release never sends over it.
    hub.getGiftInYYB();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].url, "http://web.test/myappuseraward/userinfo/update?openid=&uid=30001");
    posted.clear();
    platform::BuildSettings::instance() = platform::BuildSettings(platform::Json{{"platform", {{"release", true}}}});
    hub.getGiftInYYB();
    modelneeds::Activities::get().getShereCDKey();  // the level-6 rise's share code
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].url, "https://web.test/myappuseraward/userinfo/update?openid=&uid=30001");
    EXPECT_EQ(posted[1].url, "https://web.test/cdkey/origin?uid=30001&channel=23&openid=&origin=0");
    // The token call needs the channel SDK's flag: nothing on the desktop.
    build.LOGIN_CHANNEL = Channels::TENCETN_SERVER;
    hub.getTenPackage();
    EXPECT_EQ(posted.size(), 2u);
    hub.tenInfo = [] { return std::optional<std::pair<std::string, std::string>>({"1", "tok en"}); };
    hub.getTenPackage();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_TRUE(posted[2].carriesToken);
    EXPECT_NE(posted[2].url.find("token=tok%20en"), std::string::npos);
}

TEST(ActivityHub, AClaimInTheGeneralWindowShowsItsRowClaimedAndARefusalChangesNothing) {
    ActivityHubWorld w;
    ports::ActivityButtons::get().getActivity(41)->fun();
    w.answerSent();
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->page, ActivityPanel::Page::MonthSign) << "the normal view opens on the monthly sign-in";
    p->showPage(ActivityPanel::Page::SignIn);
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_TRUE(p->rows[0].claimable);
    w.frame();
    ASSERT_NE(p->claimButton(), nullptr);
    p->claim(1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceActivity"}));
    w.answerSent();
    // The window's one-second redraw keeps the claim: no claim button comes back to send a refused one.
    ASSERT_TRUE(runTickRow("ActivityPanel.update"));
    EXPECT_TRUE(p->rows[0].done);
    EXPECT_FALSE(p->rows[0].claimable);
    EXPECT_EQ(p->claimButton(), nullptr);
    EXPECT_TRUE(CanUseSystem::instance().getActivityData()->signin_received()) << "the home port reads it taken too";
    p->claim(1);
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(ActivityShowPanel::isOpen()) << "a sign-in answers with the window's text, not the reward display";

    // An opening-gift day: its claim shows the reward display, and stays claimed.
    msg::DseActivityData opening(*CanUseSystem::instance().getActivityData());
    opening.set_start_avalible_days(2);
    opening.set_start_received_days(1);
    w.deliver(opening);
    p->showPage(ActivityPanel::Page::Start);
    ASSERT_TRUE(p->rows.size() >= 2u);
    EXPECT_TRUE(p->rows[1].claimable);
    w.clearSent();
    p->claim(2);
    EXPECT_EQ(w.last<msg::DceActivity>().type(), 2);
    w.answerSent();
    EXPECT_TRUE(ActivityShowPanel::isOpen()) << "the claimed reward is shown";
    ActivityShowPanel::close();
    ASSERT_TRUE(runTickRow("ActivityPanel.update"));
    EXPECT_TRUE(p->rows[1].done);
    EXPECT_FALSE(p->rows[1].claimable);

    // The noon oil waits at half past twelve on the server's clock, not yet
    // taken; a refused answer leaves it waiting.
    ServerClock::instance().setTimeZone(0);
    ServerClock::instance().setServerTime(1798848000LL + 12 * 3600 + 30 * 60);
    msg::DseActivityData noon(*CanUseSystem::instance().getActivityData());
    noon.set_oil_noon(false);
    w.deliver(noon);
    p->showPage(ActivityPanel::Page::Oil);
    ASSERT_EQ(p->rows.size(), 3u);
    EXPECT_TRUE(p->rows[0].claimable);
    EXPECT_FALSE(p->rows[1].claimable);
    p->claim(1);
    const auto toasts = w.toasts().size();
    msg::DseActivity refused;
    refused.set_id(2);
    refused.set_res(1);
    w.deliver(refused);
    EXPECT_TRUE(p->rows[0].claimable);
    EXPECT_GT(w.toasts().size(), toasts);
    ActivityPanel::close();
    EXPECT_FALSE(ActivityPanel::isOpen());
}

TEST(ActivityHub, TheInvitationBindingTellsWhetherTheCodeTook) {
    struct Case {
        const char* what;
        int error;
        std::string body;
        bool took;
    };
    const Case cases[] = {
        {"bound", 0, R"({"code":0,"content":{}})", true},
        {"bound already", 0, R"({"code":33,"content":{}})", false},
        {"not JSON", 0, "<html>gateway</html>", false},
        {"transport failure", 7, "", false},
    };
    for (const auto& c : cases) {
        ActivityHubWorld w;
        auto& env = w.modules->add<AppEnvironment>();
        auto& build = StartupGlobals::instance();
        build.ActiveURL = "https://web.test/active";
        std::vector<std::pair<std::string, std::string>> posted;
        std::function<void(int, const std::string&)> answer;
        env.postForm = [&](const std::string& url, const std::string& body, std::function<void(int, const std::string&)> done) {
            posted.emplace_back(url, body);
            answer = std::move(done);
        };
        std::vector<bool> told;
        auto& hub = ActivityHub::instance();
        hub.bindBrothersCode("AB 12", [&told](bool ok) { told.push_back(ok); });
        hub.bindBrothersCode("CD34", [&told](bool ok) { told.push_back(ok); });
        ASSERT_EQ(posted.size(), 1u) << c.what << ": one binding at a time";
        EXPECT_EQ(told, std::vector<bool>{false}) << c.what << ": the second is refused at once";
        // No secret among its pairs: they stand in the address, the body is empty.
        EXPECT_EQ(posted[0].first, "https://web.test/active/invitation/bind?uid=30001&region=&code=AB%2012") << c.what;
        EXPECT_EQ(posted[0].second, "") << c.what;
        answer(c.error, c.body);
        EXPECT_EQ(told, (std::vector<bool>{false, c.took})) << c.what;
        hub.bindBrothersCode("EF56", [](bool) {});
        EXPECT_EQ(posted.size(), 2u) << c.what << ": the answer frees the next binding";
    }
}

}  // namespace
}  // namespace kh::test
