// Local reminders: the quiet hours, the fire times of the weekly evenings and
// the refilled stores, the settings the server sends, and the time of day
// handed to the device's service in the device's own zone.

#include <gtest/gtest.h>

#include <algorithm>

#include "../MailWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/ports/Services.h"
#include "app/models/PlayerDataEvents.h"
#include "app/services/AlarmSystem.h"
#include "app/services/screens/SetAlarmPanel.h"
#include "EnglishText.h"
#include "engine/Label.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "login.pb.h"
#include "HomeFake.h"

namespace kh::test {
namespace {

// A multiple of 86400, so adding hour * 3600 to it lands on that hour of the day in zone 0. The
// weekly cases count from it and need it to stay a Tuesday.
constexpr long long kTuesdayMidnight = 1798502400LL;  // 2026-12-29 00:00 in zone 0
constexpr long long kDay = 86400;

// One "send" call of the native service, cut down to the arguments the tests read. The field order
// matters, because sends() fills it by position from arguments 0, 2, 3, 4 and 5; argument 1 is
// left out.
struct Sent {
    long long delay;
    int type, id, hour, minute;
};

// The sends the native service received, in order.
std::vector<Sent> sends() {
    // Reads the whole call record, not just the latest calls. A test that has already sent
    // something must compare sizes before and after, or skip the earlier entries.
    std::vector<Sent> out;
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.method == "send")
            out.push_back({c.args[0].get<long long>(), c.args[2].get<int>(), c.args[3].get<int>(), c.args[4].get<int>(),
                           c.args[5].get<int>()});
    return out;
}

// The (type, id) pairs the native service was told to withdraw, in order.
std::vector<std::pair<int, int>> cancels() {
    // A cancel call carries type and id as arguments 0 and 1, whereas a send has them at 2 and 3.
    std::vector<std::pair<int, int>> out;
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.method == "cancel") out.emplace_back(c.args[0].get<int>(), c.args[1].get<int>());
    return out;
}

// Gives the first send with this id, or nullopt if there is none. When a reminder is armed twice,
// the later send is hidden behind the first, so tests that re-arm have to look at the tail of
// sends() instead.
std::optional<Sent> sentId(int id) {
    for (const auto& s : sends())
        if (s.id == id) return s;
    return std::nullopt;
}

// The text of a label of an open screen.
std::string shown(BasePanel& p, const std::string& name) {
    // The cast gives null for a missing child as well as for one that is not a label. Both return
    // the marker text, so the comparison fails with a readable message and not a crash.
    auto* l = dynamic_cast<engine::Label*>(p.layout->getChild(name).get());
    return l ? l->getString() : "<no label>";
}

// Sets the first and last muted hour directly, without a server reply. Both hours are inclusive,
// and -1 means unset.
void quietHours(int from, int to) {
    SetAlarmSystem::instance().Ltime = from;
    SetAlarmSystem::instance().Rtime = to;
}

TEST(Alarms, QuietHoursSkipTheRemindersThatFallIntoThem) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight);
    struct Case {
        int from, to;
        std::vector<int> muted;  // hours 0..23 skipped
    };
    // 22 to 7 wraps past midnight and mutes ten hours: 22, 23 and 0 through 7, the last hour
    // included. An equal first and last hour mutes the whole day, while an unset (-1) or
    // out-of-range (25) start mutes nothing.
    const std::vector<Case> cases = {
        {22, 7, {0, 1, 2, 3, 4, 5, 6, 7, 22, 23}},
        {1, 6, {1, 2, 3, 4, 5, 6}},
        {-1, -1, {}},
        {25, 3, {}},
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const auto& c : cases) {
        quietHours(c.from, c.to);
        for (int h = 0; h < 24; ++h) {
            const bool muted = std::find(c.muted.begin(), c.muted.end(), h) != c.muted.end();
            // The clock stands at midnight, so h * 3600 seconds falls on hour h. The -1 says there
            // is no fixed hour to test.
            EXPECT_EQ(AlarmSystem::TimeIsOpen(h * 3600LL, -1), !muted) << c.from << "-" << c.to << " at " << h;
        }
    }
    // The first argument 0 points at midnight, which is outside 11 to 13, so only the fixed hour
    // 12 can make the answer false.
    quietHours(11, 13);
    EXPECT_FALSE(AlarmSystem::TimeIsOpen(0, 12)) << "the fixed hour of a daily reminder is tested";
}

TEST(Alarms, WeeklyEveningsFireAtTheNextOneOfTheirDay) {
    struct Case {
        const char* what;
        long long now;
        int id;
        std::optional<long long> delay;
    };
    const long long monday = kTuesdayMidnight - kDay, sunday = kTuesdayMidnight - 2 * kDay;
    // 71880 seconds is 19:58. A delay is the rest of today, plus the whole days between, plus
    // 71880: from Tuesday 10:00 to Friday that is 50400 + 2 * 86400 + 71880 = 295080. At exactly
    // 19:58 nothing is sent, not even for the following week.
    const std::vector<Case> cases = {
        {"Tuesday one second before", kTuesdayMidnight + 71879, 20, 1},
        {"Tuesday at the hour", kTuesdayMidnight + 71880, 20, std::nullopt},
        {"Monday morning for Tuesday", monday + 36000, 20, 50400 + 71880},
        {"Sunday morning for Monday", sunday + 28800, 33, 57600 + 71880},
        {"Tuesday morning for Friday", kTuesdayMidnight + 36000, 21, 50400 + 2 * kDay + 71880},
        {"Tuesday morning for Sunday", kTuesdayMidnight + 36000, 22, 50400 + 4 * kDay + 71880},
        {"Tuesday morning for Thursday", kTuesdayMidnight + 36000, 34, 50400 + 1 * kDay + 71880},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailWorld w;
        w.clockAt(c.now);
        // Some switches start off (switch 5 does), so all 19 are set on; a missing send then comes
        // from the time alone.
        SetAlarmSystem::instance().switches.assign(19, true);
        auto& a = AlarmSystem::instance();
        if (c.id == 20) a.Send_PacificBattle_2();
        if (c.id == 21) a.Send_PacificBattle_5();
        if (c.id == 22) a.Send_PacificBattle_7();
        if (c.id == 33) a.Send_QiWuHai_1();
        if (c.id == 34) a.Send_QiWuHai_4();
        const auto s = sentId(c.id);
        // Must be an ASSERT: once both sides agree on presence, a found send guarantees that
        // c.delay holds a value to dereference below.
        ASSERT_EQ(s.has_value(), c.delay.has_value());
        if (s) {
            EXPECT_EQ(s->delay, *c.delay);
        }
    }
}

TEST(Alarms, FullStoresWithdrawTheirReminderAndOthersFireWhenFull) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight);
    auto& p = PlayerOptData::instance();
    auto& a = AlarmSystem::instance();
    const long long now = ServerClock::instance().getOldServerTime();
    p.setOil(100);
    // Backdating the last recovery puts the store partway through a refill, so the time already
    // passed has to come off the delay: 6000 - 100 = 5900 here, and 14400 - 1000 = 13400 for the
    // gold below.
    p.setLastRecoverTime(static_cast<int>(now - 100));
    a.Send_Oil();
    ASSERT_TRUE(sentId(3));
    EXPECT_EQ(sentId(3)->delay, 5900);
    p.setCentergoldcount(4);
    p.setLastcenterrecoverytime(static_cast<int>(now - 1000));
    a.Send_Gold();
    ASSERT_TRUE(sentId(4));
    EXPECT_EQ(sentId(4)->delay, 13400);

    // The two sends above stay in the record, so "nothing scheduled" shows as an unchanged count,
    // not an empty list.
    const auto before = sends().size();
    p.setOil(120);
    p.setCentergoldcount(6);
    a.Send_Oil();
    a.Send_Gold();
    EXPECT_EQ(sends().size(), before) << "full stores schedule nothing";
    // This local counter hides the helper function cancels() for the rest of the test.
    int cancels = 0;
    for (const auto& c : platform::NativeBridge::instance().calls()) cancels += c.method == "cancel";
    // Oil and gold have each been through their Send twice by now, and each of those four calls
    // withdraws the old reminder, whether or not a new one follows.
    EXPECT_GE(cancels, 4);
    // Switched off: withdrawn, never sent.
    SetAlarmSystem::instance().switches[2] = false;  // switch 3, oil
    // Oil is far from full again, so only the switch can keep this reminder from being sent.
    p.setOil(10);
    a.Send_Oil();
    EXPECT_EQ(sends().size(), before);
}

TEST(Alarms, DailyTimesReachTheServiceInTheDevicesZone) {
    struct Case {
        int serverZone, deviceZone;
        int hour, minute;  // what the service gets for 12:00 and 20:20 server time
        int hour2, minute2;
    };
    // The hour handed over is server hour - server zone + device zone, wrapped to a day. For -5
    // and 9, 12:00 becomes 12 + 5 + 9 = 26, so 2:00, and 20:20 becomes 10:20.
    const std::vector<Case> cases = {
        {0, 0, 12, 0, 20, 20},
        {8, 0, 4, 0, 12, 20},
        {8, 1, 5, 0, 13, 20},
        {-5, 9, 2, 0, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.serverZone) + " / " + std::to_string(c.deviceZone));
        MailWorld w;
        w.clockAt(kTuesdayMidnight, c.serverZone, c.deviceZone);
        AlarmSystem::instance().Send_12_1230_18();
        ASSERT_TRUE(sentId(1));
        EXPECT_EQ(sentId(1)->hour, c.hour);
        EXPECT_EQ(sentId(1)->minute, c.minute);
        ASSERT_TRUE(sentId(2));
        EXPECT_EQ(sentId(2)->hour, c.hour2);
        EXPECT_EQ(sentId(2)->minute, c.minute2);
        // A daily reminder is placed by its hour and minute, so its delay stays 0.
        EXPECT_EQ(sentId(2)->delay, 0);
    }
}

TEST(Alarms, TheServersSettingsReplaceTheSwitchesAndRearmUnlessTheScreenIsOpen) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight + 3600);
    auto& settings = SetAlarmSystem::instance();
    EXPECT_EQ(settings.getAllOpData().size(), 19u);
    EXPECT_TRUE(SetAlarmSystem::isOn(1));
    EXPECT_FALSE(SetAlarmSystem::isOn(5));

    loadShippedTexts({"panel_set_alarm"});
    auto screen = SetAlarmPanel::open();
    ASSERT_TRUE(screen);
    // The reply's list replaces the old one whole: three values leave three switches, not three
    // changed among 19. Asking for switch 4 must therefore cope with a list that is too short.
    w.deliverText<msg::DsePushNotificationSetting>("setting { enable: [true, true, false] mute_start: 22 mute_end: 7 }");
    EXPECT_TRUE(platform::NativeBridge::instance().calls().empty()) << "nothing is scheduled while the screen is open";
    EXPECT_EQ(settings.getAllOpData(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(SetAlarmSystem::isOn(4)) << "a switch the list lacks is off";
    EXPECT_EQ(ports::Services::get().getAlarmSettings().Ltime, 22);
    EXPECT_EQ(shown(*screen, "txt_switch_3"), english("panel_set_alarm_off")) << "the open screen is redrawn";
    // The last quiet hour is muted to its end, so 7 is drawn as 7:59.
    EXPECT_EQ(shown(*screen, "txt_quiet"), "22:00 - 7:59");

    SetAlarmPanel::close();
    // Closing the screen arms reminders itself, so the mark is taken after it; only sends past
    // this mark belong to the next reply.
    const auto armedAtClose = sends().size();
    w.deliverText<msg::DsePushNotificationSetting>("setting { enable: [true, true] mute_start: -1 mute_end: -1 }");
    const auto sentNow = [&](int id) {
        // sends() returns a new vector on each call, so one copy is kept for both iterators to
        // point into.
        const auto all = sends();
        return std::any_of(all.begin() + static_cast<long>(armedAtClose), all.end(), [id](const Sent& s) { return s.id == id; });
    };
    EXPECT_TRUE(sentNow(1)) << "the daily reminders are armed again";
    EXPECT_FALSE(sentNow(3)) << "switch 3 is off";
}

TEST(Alarms, TheSettingsKeepWhatTheReplyCarriesAndAReplyWithoutThemStillRearms) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight + 3600);
    w.deliverText<msg::DsePushNotificationSetting>(
        "setting { enable: [true, false, true, true, true, true, true, true, true, true, true, true, true] "
        "mute_start: 22 mute_end: 7 }");
    auto a = ports::Services::get().getAlarmSettings();
    // The settings read through the port are filled up to 19 with off, although the system's own
    // list keeps the length the reply had.
    ASSERT_EQ(a.switches.size(), 19u);
    EXPECT_TRUE(a.switches[0]);
    EXPECT_FALSE(a.switches[1]);
    EXPECT_TRUE(a.switches[12]);
    EXPECT_FALSE(a.switches[13]) << "a reply of 13 values turns switches 14 to 19 off";
    EXPECT_EQ(a.Ltime, 22);
    EXPECT_EQ(a.Rtime, 7);

    // Every re-arming withdraws the reminders first: the native service's calls show it.
    const auto serviceCalls = [] { return platform::NativeBridge::instance().calls().size(); };
    loadShippedTexts({"panel_set_alarm"});
    auto screen = SetAlarmPanel::open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shown(*screen, "txt_switch_1"), english("panel_set_alarm_on"));
    // Taken after the screen has opened, so the comparison below covers the reply alone.
    auto before = serviceCalls();
    // One value and no quiet hours: the switches are replaced, but absent hours are not the same
    // as -1, which would unset them.
    w.deliverText<msg::DsePushNotificationSetting>("setting { enable: false }");
    EXPECT_FALSE(ports::Services::get().getAlarmSettings().switches[0]);
    EXPECT_EQ(ports::Services::get().getAlarmSettings().Ltime, 22) << "switches without quiet hours keep the quiet hours";
    EXPECT_EQ(ports::Services::get().getAlarmSettings().Rtime, 7);
    EXPECT_EQ(serviceCalls(), before) << "an open settings screen is not re-armed";

    EXPECT_EQ(shown(*screen, "txt_switch_1"), english("panel_set_alarm_off")) << "the open screen is redrawn";
    SetAlarmPanel::close();
    w.deliverText<msg::DsePushNotificationSetting>("setting { enable: [true, true] mute_start: 1 mute_end: 6 }");
    // Counts all native calls, not just sends, because a re-arming shows in its withdrawals even
    // when no reminder is due.
    before = serviceCalls();
    w.deliverText<msg::DsePushNotificationSetting>("err: 3");
    a = ports::Services::get().getAlarmSettings();
    EXPECT_TRUE(a.switches[1]) << "a reply without settings changes nothing";
    EXPECT_EQ(a.Ltime, 1);
    EXPECT_EQ(a.Rtime, 6);
    EXPECT_GT(serviceCalls(), before) << "but still re-arms";
}

TEST(Alarms, TheComeBackReminderIsArmedSevenDaysAheadWhateverTheSwitches) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight);
    // Equal hours mute the whole day, so a reminder that obeyed the quiet hours would not be sent.
    quietHours(0, 0);
    dispatchGameEvent(FirstPlayerDataArrived{});
    ASSERT_TRUE(sentId(25));
    EXPECT_EQ(sentId(25)->delay, 7 * kDay);
    EXPECT_EQ(sentId(25)->type, 3);
}

// Each cancel withdraws its own reminders by (type, id) and schedules nothing.
TEST(Alarms, EachCancelWithdrawsItsOwnReminders) {
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        void (*cancel)(AlarmSystem&);
        Pairs withdrawn;
    };
    // Pairs are (type, id) in calling order. The daily hours withdraw three reminders at once, and
    // in the last row a Send only withdraws, scheduling nothing.
    const std::vector<Case> cases = {
        {"special-supply shop", [](AlarmSystem& a) { a.Cancel_Shop_TeGong(); }, {{3, 26}}},
        {"captain shop", [](AlarmSystem& a) { a.Cancel_Shop_JianZhang(); }, {{3, 27}}},
        {"aircraft centre", [](AlarmSystem& a) { a.Cancel_Shop_PlaneCenter(); }, {{3, 28}}},
        {"ocean cruise", [](AlarmSystem& a) { a.Cancel_Shop_OceanCruise(); }, {{3, 29}}},
        {"oil-field defence", [](AlarmSystem& a) { a.Cancel_Guard_Oil(); }, {{3, 31}}},
        {"fleet race", [](AlarmSystem& a) { a.Cancel_Shop_OceanJianDui(); }, {{2, 30}}},
        {"the daily hours", [](AlarmSystem& a) { a.Cancel_12_1230_18(); }, {{1, 1}, {1, 5}, {2, 2}}},
        {"oil full", [](AlarmSystem& a) { a.Cancel_Oil(); }, {{3, 3}}},
        {"electricity full", [](AlarmSystem& a) { a.Cancel_DuoBao(); }, {{3, 32}}},
        {"supply-centre gold full", [](AlarmSystem& a) { a.Cancel_Gold(); }, {{3, 4}}},
        {"camp war Tuesday", [](AlarmSystem& a) { a.Cancel_PacificBattle_2(); }, {{3, 20}}},
        {"camp war Friday", [](AlarmSystem& a) { a.Cancel_PacificBattle_5(); }, {{3, 21}}},
        {"camp war Sunday", [](AlarmSystem& a) { a.Cancel_PacificBattle_7(); }, {{3, 22}}},
        {"cross-server war Wednesday", [](AlarmSystem& a) { a.Cancel_BloodBattle_3(); }, {{3, 23}}},
        {"cross-server war Saturday", [](AlarmSystem& a) { a.Cancel_BloodBattle_6(); }, {{3, 24}}},
        {"QiWuHai Monday", [](AlarmSystem& a) { a.Cancel_QiWuHai_1(); }, {{3, 33}}},
        {"QiWuHai Thursday", [](AlarmSystem& a) { a.Cancel_QiWuHai_4(); }, {{3, 34}}},
        {"come-back", [](AlarmSystem& a) { a.Cancel_SevenDay_Back(); }, {{3, 25}}},
        {"the earlier release's reminder, cancelled", [](AlarmSystem& a) { a.Cancel_2month_6day_12(); }, {{3, 10}}},
        {"the earlier release's reminder, sent", [](AlarmSystem& a) { a.Send_2month_6day_12(); }, {{3, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, since the comparison is with the whole record and must not see
        // the previous row's withdrawals.
        MailWorld w;
        w.clockAt(kTuesdayMidnight);
        SetAlarmSystem::instance().switches.assign(19, true);
        c.cancel(AlarmSystem::instance());
        EXPECT_EQ(cancels(), c.withdrawn);
        EXPECT_TRUE(sends().empty());
    }
}

// Withdrawing everything takes the shop, daily, refill, fleet-race and camp-war
// reminders in their order; electricity, oil-field defence, QiWuHai and the
// come-back reminder stay pending.
TEST(Alarms, CancelAllWithdrawsItsRemindersInOrderAndLeavesTheOthers) {
    MailWorld w;
    w.clockAt(kTuesdayMidnight);
    SetAlarmSystem::instance().CancelAll();
    // The comparison is exact, so adding, dropping or reordering a withdrawal in CancelAll fails
    // here. The cross-server war reminders, 23 and 24, are among the fifteen.
    const std::vector<std::pair<int, int>> expected = {{3, 26}, {1, 1},  {1, 5},  {2, 2},  {3, 3},  {3, 4},  {3, 27}, {3, 28},
                                                       {3, 29}, {2, 30}, {3, 20}, {3, 21}, {3, 22}, {3, 23}, {3, 24}};
    EXPECT_EQ(cancels(), expected);
    EXPECT_TRUE(sends().empty());
}

// The XinGe push service serves two login channels.
TEST(Alarms, OnlyTheXinGeChannelsPushThroughIt) {
    MailWorld w;
    const std::pair<int, bool> cases[] = {{Channels::DRUV_LOCAL_SERVER, true},
                                          {Channels::HUAWEI_SERVER, true},
                                          {Channels::APPSTORE_SERVER, false},
                                          {0, false}};
    for (const auto& [channel, xinge] : cases) {
        // The channel changes within one world, so the answer has to follow the current value and
        // not one remembered from an earlier call.
        StartupGlobals::instance().LOGIN_CHANNEL = channel;
        EXPECT_EQ(SetAlarmSystem::IsXinGeChannel(), xinge) << "channel " << channel;
    }
}

}  // namespace
}  // namespace kh::test
