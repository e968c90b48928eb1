// The activity bar: which activities are listed and in which order, from the
// switches, the player's level and registration, the newcomer windows and
// the server-open clock, by the entries the features register; the catalogue
// behind the buttons; and what a tap on a button sends or shows, through the
// production wiring. The bar reads what the server's replies left in the
// models: the cases tell the booted client those replies.

#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "EnglishText.h"
#include "../../client/AppWorld.h"
#include "app/base/AppNeeds.h"
#include "app/protocol/ProtocolMgr.h"
#include "../ActivityHubWorld.h"
#include "../../home/integration/SceneWorld.h"
#include "ShippedCaptions.h"
#include "TableFiles.h"
#include "TestPaths.h"
#include "TickRowRun.h"
#include "TouchPress.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/events/EventModules.h"
#include "app/login/ActivityBlindUser.h"
#include "app/ports/activities/ActivityFrameworkStarted.h"
#include "app/ports/activities/ActivityButtons.h"
#include "app/ports/ActivityEntries.h"
#include "app/services/ServicesModules.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/ServerClock.h"
#include "app/models/PlayerOptData.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "platform/BuildSettings.h"

namespace kh::test {
namespace {

constexpr long long kNow = 1700000000;
constexpr long long kDaySeconds = 86400;

// What the server tells the client that the open list reads: the switches
// online with their parameter and window, the player record (level,
// registration, the server's opening as the record has it, the day of
// registration), the server's opening time and the activity data (the first
// recharge gift still to take, the update reward's red dot).
struct BarScene {
    std::map<int, SwitchRecord> online;
    int level = 1;
    long long daysOpen = 100;
    long long regTime = 0;
    long long playerServerStart = 0;
    // A commander of long standing: none of the newcomer windows is open.
    int regDayCount = 100;
    bool firstGiftOpen = false;
    bool oldPackage = false;
};

// The server's switch message holding these switches, each open to every
// weekday, channel, region and platform.
msg::DseFuncSwitchNew switchesOf(const std::map<int, SwitchRecord>& online) {
    msg::DseFuncSwitchNew switches;
    for (const auto& [id, r] : online) {
        auto* row = switches.add_funcswitchnew();
        row->set_id(id);
        row->set_group(id);
        row->set_enable(true);
        row->set_start_time(static_cast<int>(r.startTime));
        row->set_end_time(static_cast<int>(r.endTime));
        for (auto* any : {row->mutable_day(), row->mutable_channel(), row->mutable_region(), row->mutable_plat()}) *any = "-1";
        row->set_para(r.para);
    }
    return switches;
}

// Hands a server message to the booted client through its receive path.
template <class M>
::testing::AssertionResult tell(const M& m) {
    std::string text, why;
    google::protobuf::TextFormat::PrintToString(m, &text);
    if (!AppWorld::reply(M::descriptor(), text, &why)) return ::testing::AssertionFailure() << M::descriptor()->name() << ": " << why;
    return ::testing::AssertionSuccess();
}

// The client booted with the production wiring and the game connection's
// reply table, as a login makes it (no server answers here).
void bootWithReplies(AppWorld& w) {
    w.packageTables();
    w.boot();
    ASSERT_TRUE(AppNeeds::bound());
    AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
}

// The server's messages of a scene, told to the client booted with the
// production wiring: the bar then reads what those replies kept.
void tellTheClient(const BarScene& s) {
    // The server's clock, as the connection's heartbeat sets it.
    ServerClock::instance().setTimeZone(0);
    ServerClock::instance().setServerTime(kNow);
    msg::DseUserData user;
    user.set_level(s.level);
    user.set_regtime(static_cast<int>(s.regTime));
    user.set_serverstarttime(static_cast<int>(s.playerServerStart));
    user.set_regdaycount(s.regDayCount);
    user.set_gold("1000");
    ASSERT_TRUE(tell(user));
    msg::DseStartServerActivity opened;
    auto* first = opened.add_startserveractivity();
    first->set_id(1);
    first->set_starttime(static_cast<int>(kNow - s.daysOpen * kDaySeconds));
    ASSERT_TRUE(tell(opened));
    ASSERT_TRUE(tell(switchesOf(s.online)));
    msg::DseActivityData data;
    data.set_isfirst_gift(s.firstGiftOpen ? 0 : 1);
    data.set_isiosbagaward(s.oldPackage);
    ASSERT_TRUE(tell(data));
}

// Every feature that puts entries on the bar, by its production adder.
void addBarFeatures(ModuleSet& set) {
    addActivityRewardModules(set);
    addBagModules(set);
    // The survey's bind check reads the build's settings and the start-up's web host.
    set.add<platform::BuildSettings>();
    set.add<StartupGlobals>();
    bindAccountBindSurvey();
    addEventModules(set);
}

struct BarWorld : ActivityHubWorld {
    BarWorld() : ActivityHubWorld(std::make_unique<engine::HeadlessBackend>(), addBarFeatures) {}
};

SwitchRecord on(std::string para = "", long long start = kNow - 3600, long long end = kNow + 3 * kDaySeconds) {
    SwitchRecord r;
    r.enabled = true;
    r.startTime = r.serverStart = start;
    r.endTime = r.serverEnd = end;
    r.para = std::move(para);
    return r;
}

struct OpenListCase {
    const char* what;
    std::function<void(BarScene&)> scene;
    std::vector<int> listed;
};

// A newcomer of the first day (the trainee welfare, the next-day gift) on a
// server three days old (the start activity), registered late on a server
// its record says opened long ago (no limited war).
void lateNewcomer(BarScene& s) {
    s.regDayCount = 1;
    s.daysOpen = 3;
    s.regTime = kNow - 3600;
    s.playerServerStart = kNow - 100 * kDaySeconds;
}

TEST(ActivityBar, TheOpenListFollowsTheRulesAndTheSortWeights) {
    constexpr long long reg62 = kNow - 3600 - 1123200;
    const std::vector<OpenListCase> cases = {
        {"nothing on and past every window", [](BarScene&) {}, {}},
        {"three windows and two switches",
         [](BarScene& s) {
             lateNewcomer(s);
             s.online = {{7, on()}, {48, on()}};
         },
         {995, 48, 997, 7, 996}},
        {"every weight",
         [](BarScene& s) {
             // Registered before the limited war's rule: its window is open too,
             // and the recharge-every-day switch (28, no entry of its own) opens 998.
             s.regDayCount = 1;
             s.daysOpen = 3;
             s.firstGiftOpen = true;
             s.online = {{119, on()}, {59, on()}, {48, on()}, {41, on()}, {7, on()}, {28, on()}};
         },
         {119, 995, 48, 997, 59, 7, 41, 996, 998, 999}},
        {"the ids that have no entry",
         [](BarScene& s) { s.online = {{35, on()}, {36, on()}, {44, on()}, {50, on()}, {51, on()},
                     {52, on()}, {55, on()}, {58, on()}, {86, on()}, {99, on()}, {100, on()}, {111, on()}}; s.level = 140; },
         {}},
        {"the login gifts for a player registered before their time",
         [](BarScene& s) { s.online = {{47, on("1600000000")}}; s.regTime = 1599999999; }, {47}},
        {"the login gifts for a player registered at their time",
         [](BarScene& s) { s.online = {{47, on("1600000000")}}; s.regTime = 1600000000; }, {}},
        {"the login gifts whose time is no number", [](BarScene& s) { s.online = {{47, on("soon")}}; }, {}},
        {"the update reward waits for its red dot", [](BarScene& s) { s.online = {{72, on()}}; }, {}},
        {"the update reward with its red dot", [](BarScene& s) { s.online = {{72, on()}}; s.oldPackage = true; }, {72}},
        // A server of two or three days also runs its start activity (997).
        {"the recharge exchange before its day", [](BarScene& s) { s.online = {{53, on("3|20")}}; s.level = 99; s.daysOpen = 2; }, {997}},
        {"the recharge exchange below its level", [](BarScene& s) { s.online = {{53, on("3|20")}}; s.level = 19; s.daysOpen = 3; }, {997}},
        {"the recharge exchange open", [](BarScene& s) { s.online = {{53, on("3|20")}}; s.level = 20; s.daysOpen = 3; }, {997, 53}},
        {"registered 13 days before the recharge run", [](BarScene& s) { s.online = {{62, on()}}; s.regTime = reg62; }, {}},
        {"registered a second earlier", [](BarScene& s) { s.online = {{62, on()}}; s.regTime = reg62 - 1; }, {62}},
        {"the super supply in the server's first 15 days",
         [](BarScene& s) { s.online = {{75, on("24")}}; s.playerServerStart = kNow - 14 * kDaySeconds; }, {}},
        {"the super supply later, with time left",
         [](BarScene& s) { s.online = {{75, on("24")}}; s.playerServerStart = kNow - 16 * kDaySeconds; }, {75}},
        {"the super supply whose hours have run out",
         [](BarScene& s) { s.online = {{75, on("1", kNow - 7200)}}; s.playerServerStart = kNow - 16 * kDaySeconds; }, {}},
        {"the wealth activity below its level", [](BarScene& s) { s.online = {{74, on("30")}}; s.level = 29; }, {}},
        {"the wealth activity at its level", [](BarScene& s) { s.online = {{74, on("30")}}; s.level = 30; }, {74}},
        {"the Olympics at level 69", [](BarScene& s) { s.online = {{93, on()}}; s.level = 69; }, {}},
        {"the Olympics at level 70", [](BarScene& s) { s.online = {{93, on()}}; s.level = 70; }, {93}},
        {"the lucky cards read the sixth value", [](BarScene& s) { s.online = {{109, on("1|2|3|4|5|\n40")}}; s.level = 39; }, {}},
        {"the lucky cards at that level", [](BarScene& s) { s.online = {{109, on("1|2|3|4|5|\n40")}}; s.level = 40; }, {109}},
        {"the first-recharge gift while it waits", [](BarScene& s) { s.online = {{41, on()}}; s.firstGiftOpen = true; }, {41}},
        {"the first-recharge gift taken", [](BarScene& s) { s.online = {{41, on()}}; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppWorld w;
        ASSERT_NO_FATAL_FAILURE(bootWithReplies(w));
        BarScene scene;
        c.scene(scene);
        ASSERT_NO_FATAL_FAILURE(tellTheClient(scene));
        EXPECT_EQ(ActivityBar::instance().getOpenList(), c.listed) << c.what;
    }
}

TEST(ActivityBar, DaysOpenCountWholeDaysAndSwitchParametersReadAsNumbers) {
    AppWorld w;
    ASSERT_NO_FATAL_FAILURE(bootWithReplies(w));
    auto& bar = ActivityBar::instance();
    EXPECT_EQ(bar.daysOpen(), 0) << "before the server's opening arrived";
    BarScene s;
    ASSERT_NO_FATAL_FAILURE(tellTheClient(s));
    const auto openedAt = [](long long t) {
        msg::DseStartServerActivity opened;
        auto* first = opened.add_startserveractivity();
        first->set_id(1);
        first->set_starttime(static_cast<int>(t));
        return tell(opened);
    };
    ASSERT_TRUE(openedAt(kNow - 3 * kDaySeconds + 1));
    EXPECT_EQ(bar.daysOpen(), 2);
    ASSERT_TRUE(openedAt(kNow + 1));
    EXPECT_EQ(bar.daysOpen(), -1);
    EXPECT_EQ(ports::switchPara("3|20", 2), 20);
    EXPECT_EQ(ports::switchPara("3|20", 3), 0);
    EXPECT_EQ(ports::switchPara("", 1), 0);
    EXPECT_EQ(ports::switchPara("x|7", 1), 0);
    EXPECT_EQ(ports::switchPara(ports::withoutLineBreaks("1|\r\n40\r\n"), 2), 40);
}

TEST(ActivityBar, TheCatalogueHoldsEveryEntryOnceBuilt) {
    AppWorld w;
    ASSERT_NO_FATAL_FAILURE(bootWithReplies(w));
    BarScene s;
    s.online[81] = on("1");
    ASSERT_NO_FATAL_FAILURE(tellTheClient(s));
    auto& bar = ActivityBar::instance();
    const auto& list = bar.getActivityList();
    std::set<int> ids;
    for (const auto& [id, e] : list) {
        ids.insert(id);
        EXPECT_EQ(e.id, id);
        // The military goods (77) are named by the edition their switch
        // names; no switch of theirs is online here.
        if (id != 77) {
            EXPECT_FALSE(e.name.empty()) << id;
        }
        EXPECT_FALSE(e.normal.empty()) << id;
        EXPECT_FALSE(e.press.empty()) << id;
        EXPECT_TRUE(e.time) << id;
        EXPECT_TRUE(e.fun) << id;
    }
    std::set<int> expected;
    for (auto [a, b] : std::vector<std::pair<int, int>>{{7, 16}, {18, 21}, {25, 27}, {30, 34}, {37, 41}, {61, 65},
                                                        {71, 85}, {88, 98}, {101, 104}, {106, 110}, {112, 115},
                                                        {117, 119}, {121, 123}, {995, 999}})
        for (int i = a; i <= b; ++i) expected.insert(i);
    for (int i : {43, 45, 46, 47, 48, 49, 50, 53, 54, 55, 56, 57, 59, 68, 69, 126, 127}) expected.insert(i);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(list.size(), 99u);
    EXPECT_EQ(list.at(25).normal, "icon_hong_ac.png");
    EXPECT_EQ(list.at(25).press, "icon_hong.png");
    // The update reward reads in English as its screen's title does.
    EXPECT_EQ(list.at(72).name, "Update reward");
    EXPECT_EQ(list.at(81).name, kh::test::english("panel_activity_festival_gift_1"));
    // Built once: a later change of the switch does not rename the entry.
    s.online[81] = on("0");
    // An entry's countdown is the time left in its switch's window.
    s.online[7] = on("", kNow - 10, kNow + kDaySeconds + 61);
    ASSERT_TRUE(tell(switchesOf(s.online)));
    EXPECT_EQ(bar.getActivityList().at(81).name, kh::test::english("panel_activity_festival_gift_1"));
    EXPECT_EQ(bar.getActivityList().at(7).time(), (Countdown{1, 0, 1, 1}));
}

// Every picture of the catalogue's buttons, the ones the events choose
// themselves included, is a frame the build has: a missing one would leave
// an empty button and a log line at every redraw of the bar.
TEST(ActivityBar, EveryPictureOfTheCatalogueIsAFrameTheBuildHas) {
    BarWorld w;
    std::vector<std::string> missing;
    for (const auto& [id, e] : ActivityBar::instance().getActivityList())
        for (const auto& frame : {e.normal, e.press})
            if (!engine::Engine::current().frames().getSpriteFrameByName(frame))
                missing.push_back(std::to_string(id) + ": " + frame);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// Every name the catalogue takes from the texts has its text, so no button of
// the bar shows a raw key under its picture.
TEST(ActivityBar, EveryNameKeyOfTheCatalogueHasItsText) {
    std::ifstream in(sourceDir() + "/res/normal/localization/en/localText.txt");
    ASSERT_TRUE(in);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (auto tab = line.find('\t'); tab != std::string::npos) keys.insert(line.substr(0, tab));
    BarWorld w;
    ASSERT_GT(ports::activityEntries().size(), 0u);
    for (const auto& e : ports::activityEntries()) {
        if (e.nameKey.empty()) continue;
        EXPECT_TRUE(keys.contains(e.nameKey)) << "entry " << e.key << ": " << e.nameKey;
    }
}

struct TapCase {
    int id;
    int level;
    std::vector<std::string> sent;
    std::string toast;  // "" for none
    std::function<bool()> shown = nullptr;  // what the player sees after the tap, where it is a screen or a view
};

// The button of an entry runs what its feature registered: requests, a
// toast below a level, a screen or the general window's view.
TEST(ActivityBar, ATapRunsTheOpenerItsFeatureRegistered) {
    const auto view = [](ActivityPanelView v) {
        return [v] { return ActivityHub::instance().generalRequested() && ActivityHub::instance().view() == v; };
    };
    const std::vector<TapCase> cases = {
        {93, 69, {}, "panel_offshore_exercise_level_not_enough 70"},
        {93, 70, {"DceOlympicOp"}, ""},
        {76, 49, {}, "panel_limit_captain_txt_6 50"},
        {76, 50, {"DceCaptainList", "DceCaptainPieceList", "DceCaptainExchange"}, ""},
        {49, 49, {}, "panel_jinpailingxiu_comment_26"},
        // The general window asks the retrieval page's data with its own.
        {997, 1, {"DceLogOffRecoveryOp", "DceActivityData"}, "", view(ActivityPanelView::Rebate)},
        {12, 1, {"DceActivityData"}, ""},
        {8, 1, {"DceRankList"}, ""},
        {62, 1, {"DceChargeGoGoGo"}, ""},
        {30, 1, {"DceValentineDataRequest"}, ""},
        {999, 1, {"DceDayLimitFightData"}, ""},
        {41, 1, {"DceLogOffRecoveryOp", "DceActivityData"}, "", view(ActivityPanelView::Normal)},
        {72, 1, {}, "", [] { return ActivityDownload::isOpen(); }},
        {53, 1, {"DceRechargeExchangeOpen"}, ""},
        {47, 1, {"DceLoginBigGiftData"}, ""},
        {998, 1, {"DceRechargeSevenDayRequestData"}, ""},
        {108, 1, {"DceXmasSpecialGift"}, ""},
    };
    for (const auto& c : cases) {
        BarWorld w;
        w.text("panel_offshore_exercise_level_not_enough", "panel_offshore_exercise_level_not_enough #0#");
        w.text("panel_limit_captain_txt_6", "panel_limit_captain_txt_6 #0#");
        w.level(c.level);
        auto button = ports::ActivityButtons::get().getActivity(c.id);
        ASSERT_TRUE(button) << c.id;
        w.clearSent();
        const auto toasts = w.toasts().size();
        button->fun();
        const std::string what = std::to_string(c.id) + " at level " + std::to_string(c.level);
        EXPECT_EQ(w.sent(), c.sent) << what;
        if (c.toast.empty())
            EXPECT_EQ(w.toasts().size(), toasts) << what;
        else
            EXPECT_TRUE(!w.toasts().empty() && w.toasts().back() == c.toast) << what;
        if (c.shown) {
            EXPECT_TRUE(c.shown()) << what;
        }
        EXPECT_TRUE(ActivityBar::instance().isOpenActivityPanel) << what;
    }
}

struct TouchCase {
    int id;
    std::vector<std::string> sent;  // what the touch sends
    std::function<bool()> shown;    // the screen it opens, where it opens one itself
    std::string para = "";          // the switch's parameter
    int regDayCount = 0;            // the commander's day of registration
};

// The home port of a level-80 commander on the `regDayCount`th day since
// registration, with the activity features.
void homePortWithTheBar(SceneWorld& w, int regDayCount = 0) {
    addActivityModelModules(w.set);
    addActivityModules(w.set);
    addActivityRewardModules(w.set);
    w.setBuildings();
    // The server's clock, as the connection's heartbeat sets it.
    ServerClock::instance().setTimeZone(0);
    ServerClock::instance().setServerTime(kNow);
    w.setPlayer(80);
    msg::DseUserData record;
    record.set_level(80);
    record.set_gold("1000");
    record.set_camp(2);
    record.set_regdaycount(regDayCount);
    PlayerOptData::instance().processData(record);
    // The client's start: the activity models join the switch registry.
    dispatchGameEvent(ports::ActivityFrameworkStarted{});
}

// The home port's bar through the engine's touch input: the bar button
// unfolds the bar, the entry's button opens the screen its feature
// registered or sends the request whose reply opens it: the gem gift, the
// red warship and the daily orange blueprint open theirs without a request,
// the precision box exchange asks for its score, the spending ranking for
// the ranking of spending and the continuous recharge for its standing.
TEST(ActivityBar, ATouchOnTheHomePortsBarOpensTheEntrysScreen) {
    const std::vector<TouchCase> cases = {
        {7, {}, [] { return ActivtyGemPanel::isOpen(); }},
        {57, {}, [] { return ActivityRedShipPanel::isOpen(); }},
        // The daily orange blueprint waits for a commander past the first fortnight.
        {63, {}, [] { return ActivityTTCGPanel::isOpen(); }, "1", 16},
        {45, {"DceSeiKoScore"}, nullptr},
        {8, {"DceRankList"}, nullptr},
        {62, {"DceChargeGoGoGo"}, nullptr},
    };
    for (const auto& c : cases) {
        SceneWorld w;
        homePortWithTheBar(w, c.regDayCount);
        // The entry's switch is online, as the server's switch message says.
        const auto now = serverNow();
        auto switches = switchesOf({{c.id, on(c.para, now - 3600, now + 3 * kDaySeconds)}});
        ModelManager::instance().NewupdateOnline(&switches);
        w.scenes().initBaseScene();
        w.frame();
        auto* bar = BaseUIState::instance().screen->find("topLeft", "btn_limt_active/btn");
        ASSERT_TRUE(pressButton(bar)) << "the bar button takes the touch";
        for (int i = 0; i < 60 && BaseUIState::instance().limitButtons.empty(); ++i) w.frame();
        // The entry's button, among the newcomer windows this player has.
        const auto& open = BaseUIState::instance().limitOpenList;
        const auto at = std::find(open.begin(), open.end(), c.id);
        ASSERT_NE(at, open.end()) << c.id << ": " << ::testing::PrintToString(open);
        const auto index = static_cast<std::size_t>(at - open.begin());
        ASSERT_LT(index, BaseUIState::instance().limitButtons.size());
        auto* item = dynamic_cast<LayoutNode*>(BaseUIState::instance().limitButtons[index].get());
        ASSERT_NE(item, nullptr);
        w.clearCalls();
        ASSERT_TRUE(pressButton(item->findPath("btn").get())) << c.id << ": the entry takes the touch";
        if (c.shown) {
            EXPECT_TRUE(c.shown()) << c.id;
        }
        EXPECT_EQ(w.sent(), c.sent) << c.id;
    }
}

// While the start activity runs (the server's first fortnight), each rebuild
// of the home port's limited bar recounts the start activity's recharge
// reward: a tier the recharges reach and not yet claimed lights the
// activities button's red dot. After the fortnight the bar leaves it alone.
TEST(ActivityBar, TheLimitedBarsRebuildRecountsTheStartActivitysRechargeReward) {
    struct Case {
        long long serverOpenedDaysAgo;
        bool dot;
    };
    for (const auto& c : {Case{2, true}, Case{30, false}}) {
        SceneWorld w;
        TableFiles tables{w.set};
        tables.file("rechargeReward.txt", "2\t500\t\n");
        homePortWithTheBar(w);
        ServerClock::instance().setServerOpenTime(kNow - c.serverOpenedDaysAgo * kDaySeconds);
        msg::DseActivityData data;  // 500 recharged, the tier of 500 not claimed
        data.set_rechargecount(500);
        CanUseSystem::instance().setActivityData(data);
        // The screen's first refresh rebuilds the bar; a touch on its button unfolds it again.
        w.scenes().initBaseScene();
        w.frame();
        auto* bar = BaseUIState::instance().screen->find("topLeft", "btn_limt_active/btn");
        ASSERT_TRUE(pressButton(bar)) << "the bar button takes the touch";
        w.frame();
        auto* dot = BaseUIState::instance().screen->find("bottomRight", "hav_flag_1");
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->isVisible(), c.dot) << "opened " << c.serverOpenedDaysAgo << " days ago";
        EXPECT_EQ(CanUseSystem::instance().getActivityYYHDUseFlag(), c.dot);
    }
}

// A switch open to the top of the server's clock (2^31 - 1) has no end: its
// bar button shows no countdown, never thousands of days; a switch ending in
// three days counts them down.
TEST(ActivityBar, AWindowToTheTopOfTheClockShowsNoCountdown) {
    SceneWorld w;
    // Past the first fortnight, which the daily orange blueprint waits for.
    homePortWithTheBar(w, 16);
    loadShippedTexts({"panel_reward_txt_yyhd_"});
    const long long now = serverNow();
    // The server's switches: one open to the top of its clock, one for three days.
    auto m = switchesOf({{7, on("", now - 3600, 2147483647LL)}, {63, on("1", now - 3600, now + 3 * kDaySeconds + 600)}});
    ModelManager::instance().NewupdateOnline(&m);
    w.scenes().initBaseScene();
    w.frame();
    ASSERT_TRUE(pressButton(BaseUIState::instance().screen->find("topLeft", "btn_limt_active/btn")));
    for (int i = 0; i < 60 && BaseUIState::instance().limitButtons.size() < 2; ++i) w.frame();
    const auto& open = BaseUIState::instance().limitOpenList;
    auto button = [&open](int id) -> LayoutNode* {
        const auto at = std::find(open.begin(), open.end(), id);
        if (at == open.end()) return nullptr;
        return dynamic_cast<LayoutNode*>(BaseUIState::instance().limitButtons.at(static_cast<std::size_t>(at - open.begin())).get());
    };
    auto shown = [](LayoutNode* item) {
        std::vector<std::string> out;
        for (const char* n : {"dayLast", "day", "timeLast"})
            if (auto* l = dynamic_cast<engine::Label*>(item->getChild(n).get()); l && l->isVisible()) out.push_back(l->getString());
        return out;
    };
    auto* endless = button(7);
    ASSERT_NE(endless, nullptr) << ::testing::PrintToString(open);
    EXPECT_TRUE(shown(endless).empty()) << ::testing::PrintToString(shown(endless));
    auto* three = button(63);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(shown(three), (std::vector<std::string>{"Ends in   days", "3"}));
}

// The precision box exchange opens from the level its switch's fourth value
// names; below it the player reads why and nothing is sent.
TEST(ActivityBar, TheBoxExchangeOpensFromItsSwitchsLevel) {
    BarWorld w;
    loadShippedTexts({"panel_limit_captain_txt_6"});
    msg::DseFuncSwitchNew m;
    auto* row = m.add_funcswitchnew();
    row->set_id(45);
    row->set_group(45);
    row->set_enable(true);
    row->set_start_time(0);
    row->set_end_time(2000000000);
    row->set_para("1|2|3|85");
    ModelManager::instance().NewupdateOnline(&m);
    for (int level : {84, 85}) {
        w.level(level);
        w.clearSent();
        const auto toasts = w.toasts().size();
        ports::ActivityButtons::get().getActivity(45)->fun();
        if (level < 85) {
            EXPECT_TRUE(w.sent().empty());
            ASSERT_EQ(w.toasts().size(), toasts + 1);
            EXPECT_EQ(w.toasts().back(), "Reach level 85 to open the limited captains.");
        } else {
            EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSeiKoScore"});
            EXPECT_EQ(w.toasts().size(), toasts);
        }
    }
}

// The red warship shows the newcomer window's time left and keeps it current
// every second; the daily orange blueprint's go button takes the player to
// the shop, whose data it asks for, and the notice is gone.
TEST(ActivityBar, TheRedWarshipCountsDownAndTheDailyOrangeLeadsToTheShop) {
    BarWorld w;
    loadShippedTexts({"panel_activity_red_ship_", "panel_ac_ttcg_"});
    // 23:00:00 of the newcomer's fourteenth registration day: one hour is left.
    const long long eleven = kNow - kNow % kDaySeconds + 23 * 3600;
    w.clockAt(eleven);
    PlayerOptData::instance().setRegDayCount(14);
    ports::ActivityButtons::get().getActivity(57)->fun();
    ASSERT_TRUE(ActivityRedShipPanel::isOpen());
    EXPECT_EQ(ActivityRedShipPanel::panel()->info(), "A red warship offer for new captains. Ends in 01:00:00.");
    ServerClock::instance().setServerTime(eleven + 1);
    ASSERT_TRUE(runTickRow("ActivityRedShipPanel.tick"));
    auto* info = dynamic_cast<engine::Label*>(ActivityRedShipPanel::panel()->layout->findPath("txt_info").get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "A red warship offer for new captains. Ends in 00:59:59.");
    // The next day the offer is over.
    PlayerOptData::instance().setRegDayCount(15);
    EXPECT_EQ(ActivityRedShipPanel::panel()->info(), "The red warship offer has ended.");

    ports::ActivityButtons::get().getActivity(63)->fun();
    ASSERT_TRUE(ActivityTTCGPanel::isOpen());
    auto* go = ActivityTTCGPanel::panel()->layout->findPath("btn_qianwang/txt_name").get();
    ASSERT_NE(dynamic_cast<engine::Label*>(go), nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(go)->getString(), "Go to scouting");
    w.clearSent();
    ASSERT_TRUE(pressButton(ActivityTTCGPanel::panel()->layout->findPath("btn_qianwang/btn_pink").get()));
    EXPECT_FALSE(ActivityTTCGPanel::isOpen());
    const auto sent = w.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DceShopData"), sent.end()) << ::testing::PrintToString(sent);
}

// The spending ranking and the continuous recharge open on the replies their bar entries asked for,
// and a reply nobody asked for opens nothing.
TEST(ActivityBar, TheSpendingRankingAndTheContinuousRechargeOpenOnTheRepliesTheirEntriesAskedFor) {
    BarWorld w;
    loadShippedTexts({"panel_activity_money_rank_"});
    msg::DseRankList ranking;
    ranking.set_type(4);
    auto* first = ranking.mutable_data()->add_list();
    first->set_rank(1);
    first->set_name("Ada");
    first->set_score(6480);
    // A spending ranking (kind 4) of the rank list's reply.
    w.deliver(ranking);
    EXPECT_FALSE(ActivityMoneyRankPanel::isOpen()) << "not asked for";
    ports::ActivityButtons::get().getActivity(8)->fun();
    w.deliver(ranking);
    ASSERT_TRUE(ActivityMoneyRankPanel::isOpen());
    const auto rows = ActivityMoneyRankPanel::panel()->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "1. Ada");
    EXPECT_EQ(rows[0].state, "Spent 6480 gems");

    w.clearSent();
    ports::ActivityButtons::get().getActivity(62)->fun();
    w.answerSent();
    EXPECT_TRUE(ActivityLianxuchongPanel::isOpen());
}

TEST(ActivityBar, TheStartActivityAsksForTheRebateViewAndTheTraineeWindowForItsOwn) {
    BarWorld w;
    w.clearSent();
    ports::ActivityButtons::get().getActivity(997)->fun();
    // The events' pages of the window (the recovery here; the armament pages
    // are off) ask for their data before the window's own.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceLogOffRecoveryOp", "DceActivityData"}));
    EXPECT_TRUE(ActivityHub::instance().generalRequested());
    EXPECT_EQ(ActivityHub::instance().view(), ActivityPanelView::Rebate);
    ports::ActivityButtons::get().getActivity(995)->fun();
    EXPECT_EQ(ActivityHub::instance().view(), ActivityPanelView::Trainee);
}

}  // namespace
}  // namespace kh::test
