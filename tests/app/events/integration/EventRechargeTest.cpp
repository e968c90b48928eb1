// The recharge-area events: the five-day recharge's day states and its
// open-on-answer road, the festival packs of one page, the centennial navy's
// kept day and preview, the pick-one offer, the armament pages' order and
// switches, the seven-day variant, the lucky-box toast and the daily spend's
// silent fetch, query, claim, listing and red dot.

#include <gtest/gtest.h>

#include "ActivityEntryTaps.h"
#include "EnglishText.h"
#include "EventRechargeWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "app/events/SevenDaySystem.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/ActivityCHDDHPanel.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "engine/Label.h"
#include "app/ports/activities/ActivityCalendar.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/shell/managers/EventManager.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "FleetFake.h"
#include "CampaignFake.h"

namespace kh::test {
namespace {

// A switch model that is on.
struct RechargeOnModel : SwitchModel {
    // The flag is constant and the two setters below do nothing, so switch rows delivered later
    // cannot turn this model off. A test that registers it leaves the row's own dates as the thing
    // that decides.
    bool isOnline() const override { return true; }
    void online(bool) override {}
    void offline(bool) override {}
};

// Seconds in a day. The clocks and switch dates below are built as kStart plus whole days, with a
// few extra seconds where a moment inside the day is wanted.
constexpr long long kDay = 86400;
constexpr long long kStart = 1'700'006'400;  // a midnight (UTC, zone 0)

// Five days, each a login gift and two packs (recharge ids 10d+1 and 10d+2).
void rechargeDays(EventRechargeWorld& w) {
    // Each row starts with the day number, and each pack cell holds the recharge id before the
    // bar. Day 3 therefore gives packs 31 and 32, the values the tests later read back as cashId.
    std::string rows;
    for (int d = 1; d <= 5; ++d)
        rows += std::to_string(d) + "\t100\tlogin\t" + std::to_string(10 * d + 1) + "|200\tpack a\t" +
                std::to_string(10 * d + 2) + "|201\tpack b\t\t\t\t\t\t\t\t\n";
    w.table("RechargeLoginData.txt", rows);
}

// Sets the server's records directly, with today fixed at day 3, and asks for one state per case.
// No clock, switch or screen takes part, so the expected states follow from the table, the records
// and the day number alone.
TEST(EventRechargeAnnual, TheDayStatesFollowTheServersRecordsAndToday) {
    EventRechargeWorld w;
    rechargeDays(w);
    auto& a = ActivityAnnualRechargeSystem::instance();
    using S = ActivityAnnualRechargeSystem;
    // A key of 0 asks for the day's login gift; any other key is a pack's recharge id. Day 5 with
    // key 52 is the second pack of the last day.
    struct Case {
        const char* what;
        const char* reply;
        int day, key, state;
    };
    // The two lists of a record combine: pack 11 in buy_list alone is Claimable, while pack 31 in
    // both buy_list and reward_list is Claimed. Pack 12, missing from a past day's buy_list, is
    // Lapsed even though its neighbour was bought.
    const std::vector<Case> cases = {
        // Day 3 with no records: past login gifts are make-ups, past packs lapsed.
        {"past login gift", "", 1, 0, S::MakeUp},
        {"past pack", "", 2, 21, S::Lapsed},
        {"today's login gift", "", 3, 0, S::Claimable},
        {"today's pack", "", 3, 31, S::ToBuy},
        {"a later day's gift", "", 4, 0, S::Claimable},
        {"a later day's pack", "", 5, 52, S::ToBuy},
        {"a past gift taken", "day_list { day: 1 got_login_reward: true }", 1, 0, S::Claimed},
        {"a past pack bought", "day_list { day: 1 buy_list: 11 }", 1, 11, S::Claimable},
        {"the other past pack lapses", "day_list { day: 1 buy_list: 11 }", 1, 12, S::Lapsed},
        {"bought and claimed is claimed", "day_list { day: 3 buy_list: 31 reward_list: 31 }", 3, 31, S::Claimed},
        {"a record of day 0 is ignored", "day_list { day: 0 got_login_reward: true }", 3, 0, S::Claimable},
        {"a later day's record is ignored", "day_list { day: 4 got_login_reward: true }", 4, 0, S::Claimable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message is built anew for each case, so no day record of an earlier case can be
        // carried into the next one by the parser.
        msg::DseRechargeLoginOp pkg;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.reply, &pkg));
        // The second argument is today's day number. It splits the table into past days 1 and 2,
        // today, and the later days 4 and 5.
        a.RecordRechargeData(pkg, 3);
        EXPECT_EQ(a.stateOf(c.day, c.key), c.state);
    }
    // Back to day 3 without records for the dot and list checks, since the last case left a
    // message with a day 4 record.
    a.RecordRechargeData({}, 3);
    EXPECT_TRUE(a.GetIfShowRedPotByIndex(1)) << "a make-up is a dot";
    // Today's dot comes on with no purchase at all, because the login gift of day 3 is already
    // claimable.
    EXPECT_TRUE(a.GetIfShowRedPotByIndex(3));
    // The day's list puts the login gift first, marked top, and then the packs in the order of
    // their table cells.
    const auto rows = a.getListById(3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].top);
    EXPECT_EQ(rows[1].cashId, 31);
    EXPECT_EQ(rows[2].cashId, 32);
}

// Follows one open request through two failures to the success that opens the screen, then uses
// that same screen for a refused tab, a claim and a day change. The steps depend on each other:
// every later check needs the screen opened by the third reply.
TEST(EventRechargeAnnual, AFailedInfoShowsItsTextAndTheNextSuccessOpensTheScreen) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_activity_annual_recharge_", "panel_activity_festival_gift_", "panel_plane_desc_err", "panel_yy_activite_yy_show_word_", "panel_activity_czddh_show_txt_"});
    rechargeDays(w);
    // The clock stands at 01:00 two days after the start's own date, while the switch starts 100
    // seconds after midnight. That makes today day 3, well inside the ten-day window.
    w.clockAt(kStart + 2 * kDay + 3600);
    w.switches({{95, kStart + 100, kStart + 10 * kDay, ""}});
    EXPECT_EQ(ActivityAnnualRechargeSystem::instance().GetNowDayIndex(), 3);
    w.clearSent();
    // Tapping the entry only sends the query. The screen waits for a good answer, so it must still
    // be closed after the failure below.
    test::openActivityEntry(95);
    EXPECT_EQ(w.sentCount("DceRechargeLoginOp"), 1);
    // Code 3 has a text of its own, which is shown. The refusal does not use up the wish to open,
    // as the later success proves without a second tap.
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 0 res: 3");
    EXPECT_TRUE(w.toasted(english("panel_activity_annual_recharge_res_3")));
    EXPECT_FALSE(ActivityAnnualRechargePanel::isOpen());
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 0 res: 9");
    // The count is still 1 from the toast of code 3, so code 9 added nothing.
    EXPECT_EQ(w.toasts().size(), 1u) << "an unknown code shows nothing";
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 0 res: 0");
    auto p = ActivityAnnualRechargePanel::panel();
    ASSERT_TRUE(p);
    // The screen starts on today's tab, not on day 1.
    EXPECT_EQ(p->selectedDay, 3);
    // The success that opened the screen has also cleared the open mark.
    EXPECT_FALSE(ActivityAnnualRechargeSystem::instance().ifOpenPanel);
    // The login gift first, a pack on sale after it.
    ASSERT_EQ(p->rows.size(), 3u);
    EXPECT_TRUE(p->rows[0].top);
    // A later tab only tells the player to wait.
    p->selectDay(4);
    // Day 4 lies after today, so the tap ends in a toast and the selection stays on day 3.
    EXPECT_TRUE(w.toasted(english("panel_activity_annual_recharge_please_wait")));
    EXPECT_EQ(p->selectedDay, 3);
    // Today's login gift is claimed at once, without make-up.
    w.clearSent();
    // Rows are pressed by their position counted from 1, so this is rows[0], the login gift.
    p->pressRow(1);
    ASSERT_EQ(w.sentCount("DceRechargeLoginOp"), 1);
    const auto& q = w.last<msg::DceRechargeLoginOp>();
    EXPECT_EQ(q.op_type(), 1);
    EXPECT_EQ(q.day(), 3);
    // A type of 0 in the request means the login gift; for a pack the same field carries its
    // recharge id.
    EXPECT_EQ(q.type(), 0);
    EXPECT_FALSE(q.is_mend());
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 1 res: 0 day_list { day: 3 got_login_reward: true }");
    // The claim's reply carries the new record of day 3. The pointer taken before the claim
    // already sees the new state, so the open screen was refreshed and not replaced.
    EXPECT_EQ(p->rows[0].state, ActivityAnnualRechargeSystem::Claimed) << "updated in place";
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    // A new day while open switches to today and asks again.
    w.clearSent();
    // The clock has not moved here. The event alone sets the switch-to-today mark and sends the
    // new query.
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_TRUE(ActivityAnnualRechargePanel::ifSwitchToToday);
    EXPECT_EQ(w.sentCount("DceRechargeLoginOp"), 1);
}

// Covers the two ways of claiming on a past day: the login gift needs a confirmed make-up, a
// bought pack does not. It ends by moving the clock past the last day of the table.
TEST(EventRechargeAnnual, APastDaysGiftAsksFirstAndTheScreenClosesAfterTheLastDay) {
    EventRechargeWorld w;
    rechargeDays(w);
    w.clockAt(kStart + 2 * kDay + 3600);
    w.switches({{95, kStart + 100, kStart + 10 * kDay, ""}});
    test::openActivityEntry(95);
    // Day 1 gets a record with pack 11 bought, nothing claimed and pack 12 untouched. That gives
    // its three rows three different states.
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 0 res: 0 day_list { day: 1 buy_list: 11 }");
    auto p = ActivityAnnualRechargePanel::panel();
    ASSERT_TRUE(p);
    // A past day can be selected, unlike a later one.
    p->selectDay(1);
    ASSERT_EQ(p->selectedDay, 1);
    // Sorted: the login gift (a make-up), then the bought pack, then the lapsed one.
    ASSERT_EQ(p->rows.size(), 3u);
    EXPECT_EQ(p->rows[0].state, ActivityAnnualRechargeSystem::MakeUp);
    EXPECT_EQ(p->rows[1].cashId, 11);
    EXPECT_EQ(p->rows[2].state, ActivityAnnualRechargeSystem::Lapsed);
    w.clearSent();
    // The make-up row opens a question instead of sending. The request leaves only after OK, which
    // is why the count is checked before and after the dialog.
    p->pressRow(1);
    EXPECT_EQ(w.sentCount("DceRechargeLoginOp"), 0) << "asked first";
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    Alerts::instance().pressOk();
    ASSERT_EQ(w.sentCount("DceRechargeLoginOp"), 1);
    // The make-up mark goes together with the past day's number: is_mend is true and day is 1,
    // although today is day 3.
    EXPECT_TRUE(w.last<msg::DceRechargeLoginOp>().is_mend());
    EXPECT_EQ(w.last<msg::DceRechargeLoginOp>().day(), 1);
    // A bought pack is claimed without the make-up flag.
    w.clearSent();
    p->pressRow(2);
    ASSERT_EQ(w.sentCount("DceRechargeLoginOp"), 1);
    // The type is the pack's recharge id, 11, taken from the second row.
    EXPECT_EQ(w.last<msg::DceRechargeLoginOp>().type(), 11);
    // The field is not even set here, where today's login gift is checked only for the value
    // false.
    EXPECT_FALSE(w.last<msg::DceRechargeLoginOp>().has_is_mend());
    // From day 6 on the screen closes itself.
    w.clockAt(kStart + 5 * kDay + 3600);
    // Five midnights after the start date is day 6, beyond the five table days. The switch itself
    // runs for ten days, so it is the day count that closes the screen.
    ActivityAnnualRechargePanel::refreshPanel(true);
    EXPECT_FALSE(ActivityAnnualRechargePanel::isOpen());
}

// The event's dates read as every event's do: on the device's own calendar,
// not the server's (a device two hours west of the server reads the day
// before at a start just after the server's midnight).
TEST(EventRechargeAnnual, TheEventTimeReadsTheDevicesCalendarAsTheOtherEventsDo) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_tanbao_comment_1", "panel_seven_day_comment_", "panel_reward_txt_comment_oil_2_4"});
    rechargeDays(w);
    w.clockAt(kStart + 2 * kDay + 3600);
    // The server runs at UTC+8 and the device at UTC+6. The two calendars differ for the two hours
    // after the server's midnight, and both ends of the event are placed there.
    ServerClock::instance().setTimeZone(8);
    ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(6 * 3600));
    // 2023-11-15 00:01:40 to 2023-11-25 00:00:00 on the server's wall clock (UTC+8).
    w.switches({{95, kStart - 8 * 3600 + 100, kStart - 8 * 3600 + 10 * kDay, ""}});
    test::openActivityEntry(95);
    w.deliverText<msg::DseRechargeLoginOp>("op_type: 0 res: 0");
    auto p = ActivityAnnualRechargePanel::panel();
    ASSERT_TRUE(p);
    auto des = p->layout->getChildAs<engine::Label>("txt_des");
    ASSERT_TRUE(des);
    // The start is 00:01:40 on 11/15 for the server but 22:01:40 on 11/14 for the device. The end,
    // midnight of 11/25, likewise falls on 11/24 at 22:00, so both printed dates are a day earlier
    // than the server's.
    EXPECT_EQ(des->getString(), "Event time: 11/14 ~ 11/24 (until 23:00)");
    // The exact text above pins the result. This comparison ties it to the shared calendar's date
    // string, so the screen cannot drift to a format of its own unnoticed.
    EXPECT_EQ(des->getString(), english("panel_tanbao_comment_1") +
                                    *ports::ActivityCalendar::get().getActivityDateString(ActivityAnnualRechargeSystem::kId));
}

// Uses a pack table with two pages, told apart by the last column, and a switch whose parameter
// names page 2. Packs 501 and 502 are on that page, 601 is on page 1.
TEST(EventRechargeFestival, OnlyThePagesPacksTakeStatesAndAClaimShowsItsGift) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_activity_annual_recharge_", "panel_activity_festival_gift_", "panel_plane_desc_err", "panel_yy_activite_yy_show_word_", "panel_activity_czddh_show_txt_"});
    w.table("HolidayPack.txt", "1\t501\tA\t100\t1\t6\t3\ti\t2\n2\t502\tB\t101\t2\t6\t3\ti\t2\n3\t601\tC\t102\t1\t6\t3\ti\t1\n");
    // The parameter 2 selects the page, so it must be in place before the reply is recorded.
    w.switches({{81, 0, 2'000'000'000, "2"}});
    auto& f = ActivityFestivalGiftSystem::instance();
    test::openActivityEntry(81);
    w.deliverText<msg::DseHolidayPackOp>("op_type: 0 res: 0 buy_list: [501, 601] reward_list: [502]");
    EXPECT_EQ(f.stateOf(501), ActivityFestivalGiftSystem::Bought);
    EXPECT_EQ(f.stateOf(502), ActivityFestivalGiftSystem::Claimed);
    // The server did list 601 as bought, but a pack that is not on the page has no state at all,
    // which differs from having an unbought one.
    EXPECT_FALSE(f.stateOf(601)) << "another page's pack";
    EXPECT_TRUE(ActivityFestivalGiftPanel::isOpen());
    // Pack 501 now stands in both lists and the reward list wins, so it goes from Bought to
    // Claimed.
    w.deliverText<msg::DseHolidayPackOp>("op_type: 1 res: 0 type: 501 buy_list: [501] reward_list: [501, 502]");
    EXPECT_EQ(f.stateOf(501), ActivityFestivalGiftSystem::Claimed);
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    w.deliverText<msg::DseHolidayPackOp>("op_type: 1 res: 4");
    EXPECT_TRUE(w.toasted(english("panel_activity_festival_gift_result_4")));
}

// Sends the three event types in turn to one stored copy. Each later reply leaves some fields out,
// which shows what is kept, what is emptied and what the claim changes.
TEST(EventRechargeNavy, AZeroDayKeepsTheStoredDayAndAClaimMarksItTaken) {
    EventRechargeWorld w;
    auto& n = ActivityCentennialNavySystem::instance();
    test::openActivityEntry(82);
    // The days and flags lists run in parallel and are paired by position.
    w.deliverText<msg::DseCentennialNavy>("eventtype: 1 res: 0 day: 3 flag: 1 days: [1, 2, 3] flags: [2, 2, 1]");
    ASSERT_TRUE(n.copyPkg);
    // The preview is keyed by day, not by index: day 2 has flag 2, whereas the element at index 2
    // of the flags would be 1.
    EXPECT_EQ(n.copyPkg->preData.at(2), 2);
    EXPECT_TRUE(ActivityCentennialNavy::isOpen());
    w.deliverText<msg::DseCentennialNavy>("eventtype: 2 res: 0 day: 0");
    EXPECT_EQ(n.copyPkg->day, 3) << "day 0 keeps the stored day";
    // The preview does not follow the rule for the day: missing lists replace the old ones, while
    // a day of 0 is ignored.
    EXPECT_TRUE(n.copyPkg->preData.empty()) << "no days empties the preview";
    EXPECT_TRUE(ActivityCentennialNavyReward::isOpen());
    w.deliverText<msg::DseCentennialNavy>("eventtype: 3 res: 0");
    // The first reply stored flag 1. The claim's reply brings no flag, so the 2 is set by the
    // handling of the claim itself.
    EXPECT_EQ(n.copyPkg->flag, 2);
    w.deliverText<msg::DseCentennialNavy>("eventtype: 3 res: 6");
    EXPECT_TRUE(w.toasts().empty()) << "a code above 5 shows nothing";
}

TEST(EventRechargePick, TheFreeFlagThePickAndTheNewDayWindow) {
    EventRechargeWorld w;
    // With this model in place the switch counts as on throughout, which leaves the date window as
    // the only difference between the last two cases.
    ModelManager::instance().registerModel(80, std::make_shared<RechargeOnModel>());
    auto& p = ActivityNXWSSystem::instance();
    // Only 0 means that the free turn is left. The flag is not a count, so 1 and 2 give the same
    // answer.
    for (auto [flag, free] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}}) {
        msg::DseYouMe m;
        m.set_type(2);
        m.set_freeflag(flag);
        p.record(m);
        EXPECT_EQ(p.IfFree, free) << flag;
    }
    test::openActivityEntry(80);
    // The ids and the drops are paired by position: the second item takes id 8 from the ids list,
    // and the third takes count 7 from its drop.
    w.deliverText<msg::DseYouMe>(
        "type: 1 res: 0 ids: [7, 8, 9] droplist { droplist { type: 3 id: 0 count: 5 } droplist { type: 4 id: 0 count: 6 } "
        "droplist { type: 14 id: 0 count: 7 } } ifset: 0 freeflag: 0");
    EXPECT_TRUE(ActivityNXWSPanel::isOpen());
    EXPECT_EQ(p.ItemsTable[1].id, 8);
    EXPECT_EQ(p.ItemsTable[2].count, 7);
    // The reply that follows holds no id, so the chosen 9 has to be remembered from the request.
    // Without the request first there would be nothing to confirm.
    p.RequestChoose(9);
    w.deliverText<msg::DseYouMe>("type: 3 res: 0");
    EXPECT_EQ(p.ChosenId, 9);
    // The new day asks again only inside the switch's window.
    struct Window {
        long long now;
        int sent;
    };
    // The switch runs for ten days from kStart. One day in, the new day sends one query; twenty
    // days in, it sends none.
    for (const auto& c : std::vector<Window>{{kStart + kDay, 1}, {kStart + 20 * kDay, 0}}) {
        w.clockAt(c.now);
        w.switches({{80, kStart, kStart + 10 * kDay, ""}});
        // Cleared just before the event, so the count holds only what the new day itself sends.
        w.clearSent();
        dispatchGameEvent(ports::ServerDayBegan{});
        EXPECT_EQ(w.sentCount("DceYouMe"), c.sent) << c.now;
    }
}

// Drives the two armament pages side by side: the order of their lists, the can-use flag, the
// shared prize display, and the switches that hold back requests.
TEST(EventRechargeArmament, TheListsAreOrderedAndADisabledSwitchSendsNothing) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_activity_annual_recharge_", "panel_activity_festival_gift_", "panel_plane_desc_err", "panel_yy_activite_yy_show_word_", "panel_activity_czddh_show_txt_"});
    w.table("ArmamentDailyRecharge.txt", "1\t10\t100\t1\t99\n2\t20\t100\t1\t99\n3\t30\t100\t1\t99\n");
    w.table("ArmamentExchange.txt", "1\t1\t100\t5\t0\t1\t5\ti\tA\n2\t1\t100\t5\t0\t1\t1\ti\tB\n3\t1\t100\t5\t0\t1\t3\ti\tC\n");
    auto& mrcz = ActivityMRCZSystem::instance();
    auto& jxdh = ActivityJXDHSystem::instance();
    w.deliverText<msg::DseArmamentDailyRecharge>(
        "op_type: 0 res: 0 task_liat { task_id: 1 status: 0 } task_liat { task_id: 2 status: 2 } task_liat { task_id: 3 status: 1 }");
    // Status 1 comes first, then 0, then 2, regardless of the order of the ids. Tasks 1, 2 and 3
    // with statuses 0, 2 and 1 therefore end as 3, 1, 2.
    ASSERT_EQ(mrcz.tasks.size(), 3u);
    EXPECT_EQ(mrcz.tasks[0].id, 3);
    EXPECT_EQ(mrcz.tasks[1].id, 1);
    EXPECT_EQ(mrcz.tasks[2].id, 2);
    // The flag is updated by the reply itself: on with this list, off again once an empty list
    // arrives.
    EXPECT_TRUE(CanUseSystem::instance().getArmamentDailyRechargeFlag());
    w.deliverText<msg::DseArmamentDailyRecharge>("op_type: 0 res: 0");
    EXPECT_TRUE(mrcz.tasks.empty());
    EXPECT_FALSE(CanUseSystem::instance().getArmamentDailyRechargeFlag());
    w.deliverText<msg::DseArmamentDailyRecharge>("op_type: 1 res: 2");
    EXPECT_TRUE(w.toasted(english("panel_plane_desc_err")));

    // A claim and an exchange show their prizes in the reward display under their switch.
    // The reward display as the player sees it: its switch and its items (type, item, count).
    auto shown = [] {
        // A closed display gives id 0 and no items, so a missing window fails the comparison below
        // instead of being read through a null pointer.
        std::pair<int, std::vector<std::array<int, 3>>> out{0, {}};
        if (auto p = ActivityShowPanel::panel()) {
            out.first = p->activityId;
            for (const auto& i : p->items) out.second.push_back({i.type, i.item, i.count});
        }
        return out;
    };
    w.deliverText<msg::DseArmamentDailyRecharge>(
        "op_type: 1 res: 0 taskPrizes { droplist { type: 1 id: 1001 count: 2 } droplist { type: 3 id: 0 count: 500 } }");
    // Switch id and items are compared together. Both pages use the same display, and 124 or 125
    // tells which one filled it last.
    EXPECT_EQ(shown(), (std::pair<int, std::vector<std::array<int, 3>>>{124, {{1, 1001, 2}, {3, 0, 500}}}));
    w.deliverText<msg::DseArmamentExchange>("op_type: 1 res: 0 exchangePrizes { droplist { type: 1 id: 1002 count: 1 } }");
    EXPECT_EQ(shown(), (std::pair<int, std::vector<std::array<int, 3>>>{125, {{1, 1002, 1}}}));

    w.deliverText<msg::DseArmamentExchange>(
        "op_type: 0 res: 0 exchange_list { exchange_id: 1 valid_num: 4 } exchange_list { exchange_id: 2 } "
        "exchange_list { exchange_id: 3 } exchange_list { exchange_id: 99 } got_armament_ticket: 6");
    // Four exchanges arrive but 99 has no table row, so three remain.
    ASSERT_EQ(jxdh.exchange_list.size(), 3u);
    // The order follows the table's seventh column: 1 for id 2, 3 for id 3 and 5 for id 1.
    EXPECT_EQ(jxdh.exchange_list[0].baseData->id, 2);
    EXPECT_EQ(jxdh.exchange_list[2].baseData->id, 1);
    // The stored position counts from 1 and is given after sorting, so the exchange sent first
    // ends up as number 3.
    EXPECT_EQ(jxdh.exchange_list[2]._index, 3);
    // This is the valid_num of 4 from the reply, which stayed with its exchange through the sort.
    EXPECT_EQ(jxdh.exchange_list[2].currIndex, 4);
    EXPECT_EQ(jxdh.todayGot, 6);
    w.deliverText<msg::DseArmamentExchange>("op_type: 2 res: 0 armament_ticket: 3 got_armament_ticket: 9");
    EXPECT_EQ(jxdh.todayGot, 9);
    EXPECT_FALSE(w.toasts().empty());

    // Both passes make the same three calls, and only the enable mark of the two rows differs.
    for (bool enabled : {false, true}) {
        w.switches({{124, 0, 2'000'000'000, "", enabled}, {125, 0, 2'000'000'000, "0|1001|0|50", enabled}});
        w.clearSent();
        mrcz.requestInfo();
        jxdh.requestInfo();
        jxdh.requestGetItem(1);
        EXPECT_EQ(w.sentCount("DceArmamentDailyRecharge"), enabled ? 1 : 0);
        // Two requests share this message: the query for the list and the exchange of item 1.
        EXPECT_EQ(w.sentCount("DceArmamentExchange"), enabled ? 2 : 0);
    }
    // Both values come from the parameter 0|1001|0|50 set in the loop: the second field is the
    // item, the fourth the daily maximum.
    EXPECT_EQ(ActivityJXDHSystem::getItemId(), 1001);
    EXPECT_EQ(ActivityJXDHSystem::dailyChargeItemMax(), 50);
}

// Checks the choice of variant first and then the bar entry and the screen, all on the holiday
// parameter that the last case leaves in place.
TEST(EventRechargeSevenDay, TheHolidayMarkerChoosesTheVariant) {
    EventRechargeWorld w;
    struct Case {
        const char* para;
        bool holiday;
        const char* title;
    };
    // The marker is the first field alone. A theme name in the second field does not make a
    // holiday, as 0|xmas shows.
    for (const auto& c : std::vector<Case>{{"0|xmas", false, "panel_yy_activite_title_3_3"},
                                           {"", false, "panel_yy_activite_title_3_3"},
                                           {"1|xmas", true, "panel_yy_activite_title_3_5"}}) {
        SCOPED_TRACE(c.para);
        w.switches({{10, 0, 2'000'000'000, c.para}});
        EXPECT_EQ(SevenDaySystem::isHoliday(), c.holiday);
        EXPECT_EQ(SevenDaySystem::instance().getTitleStr(), c.title);
    }
    // The picture's name begins with the second field of the parameter, here xmas.
    EXPECT_EQ(SevenDaySystem::instance().getUIPushButtonPRESSEDIMG(), "xmas-day7-butte-prees.png");
    // The bar's entry shows the variant's title text, not its key.
    w.text("panel_yy_activite_title_3_5", "Holiday exchange");
    // The face is read after the text is set, so that the name can be compared with readable
    // words.
    const auto face = test::activityEntryFace(10);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->name, "Holiday exchange");
    EXPECT_EQ(face->normal, "xmas-day7-butte-prees.png");
    // The bar's entry asks for the rows; the rows open the screen; not asked again while open.
    w.clearSent();
    test::openActivityEntry(10);
    EXPECT_EQ(w.sentCount("DceSevenDaysExchangeData"), 1);
    w.deliverText<msg::DseSevenDaysExchangeData>("recvlist { id: 1 recvcommon: 0 } recvlist { id: 2 recvcommon: 1 }");
    EXPECT_EQ(SevenDaySystem::instance().rows.size(), 2u);
    EXPECT_TRUE(SevenDayPanel::isOpen());
    w.clearSent();
    test::openActivityEntry(10);
    // The screen is already open, so a second tap sends no query.
    EXPECT_EQ(w.sentCount("DceSevenDaysExchangeData"), 0);
}

// The reply holds only a multiplier. The item and its count per exchange are handed over
// beforehand, and the toast joins the two.
TEST(EventRechargeLuckBox, TheToastMultipliesTheHandedCountByTheReply) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_activity_annual_recharge_", "panel_activity_festival_gift_", "panel_plane_desc_err", "panel_yy_activite_yy_show_word_", "panel_activity_czddh_show_txt_"});
    w.text("panel_DHtrade_wind_3", "Got #0#");
    auto& b = BaoxiangDHSystem::instance();
    w.clearSent();
    b.DceLuckBoxPointExchange(1001);
    EXPECT_EQ(w.last<msg::DceLuckBoxPointExchange>().exchangenum(), 1) << "one exchange is asked for, never none";
    // Five pieces per exchange times the reply's num of 2 gives the 10 at the end of the toast.
    // This call has to come before the reply.
    b.setWindWordData(1001, 5);
    w.deliverText<msg::DseLuckBoxPointExchange>("sucess: 0 num: 2");
    // Exactly one toast means that sending the request and handing over the count showed nothing.
    ASSERT_EQ(w.toasts().size(), 1u);
    EXPECT_TRUE(w.toasts()[0].ends_with(" X 10")) << w.toasts()[0];
    w.deliverText<msg::DseLuckBoxPointExchange>("sucess: 2");
    EXPECT_TRUE(w.toasted(english("panel_yy_activite_yy_show_word_2")));
}

// The same reply type serves three situations: a background fetch, a query made by tapping the
// entry, and a claim. Each case sets up one of them and checks the state, both windows and the
// toast.
TEST(EventRechargeDailySpend, TheSilentFetchQueryAndClaim) {
    struct Case {
        const char* what;
        // The first mark presets the silent fetch, the second taps the entry before the reply
        // comes. With neither, the reply arrives unasked.
        bool silent, asked;
        const char* reply;
        int consume;  // the state afterwards
        bool opens, claimWindow;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"the silent fetch", true, false, "type: 0 consume: 300 err: 0", 300, false, false, ""},
        {"a silent failure keeps the state", true, false, "type: 0 consume: 300 err: 2", 0, false, false, ""},
        {"the asked query", false, true, "type: 0 consume: 120 err: 0", 120, true, false, ""},
        {"an unasked query", false, false, "type: 0 consume: 120 err: 0", 120, false, false, ""},
        {"a query refused", false, true, "type: 0 consume: 120 err: 1", 0, false, false, "panel_ac_ttxf_wind_1"},
        {"the claim", false, false, "type: 1 consume: 120 status: true err: 0", 120, false, true, ""},
        {"a claim refused", false, false, "type: 1 err: 4", 0, false, false, "panel_ac_ttxf_wind_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new world, so consume starts at 0 again. The refused cases rely on
        // this: their 0 means that the reply's amount was not taken.
        EventRechargeWorld w;
        loadShippedTexts({"panel_ac_ttxf_wind_"});
        auto& t = TTXFActivitySystem::instance();
        // The mark must be set before the reply is delivered, since it decides whether an error
        // stays quiet. Error 2 under this mark gives no toast, while error 1 on an asked query
        // does.
        t.firstlogin = c.silent;
        if (c.asked) test::openActivityEntry(61);
        w.deliverText<msg::DseDailyConsume>(c.reply);
        EXPECT_EQ(t.consume, c.consume);
        // Only the asked query opens the screen. An unasked success stores the amount of 120 and
        // leaves the screen closed.
        EXPECT_EQ(ActivityTTXFPanel::isOpen(), c.opens);
        EXPECT_EQ(ActivityTTXFGetPanel::isOpen(), c.claimWindow);
        if (*c.toast)
            EXPECT_TRUE(w.toasted(english(c.toast))) << ::testing::PrintToString(w.toasts());
        else
            EXPECT_TRUE(w.toasts().empty());
        // A refused query keeps the open request: the next success opens the screen.
        if (c.asked && !c.opens) {
            // No second tap is made here, so the screen can open only through the request left
            // over from the refused query.
            w.deliverText<msg::DseDailyConsume>("type: 0 consume: 1 err: 0");
            EXPECT_TRUE(ActivityTTXFPanel::isOpen());
        }
    }
}

// The switch parameter carries both rules: the third field is the server age from which the event
// is listed, the first the spending that lights the dot.
TEST(EventRechargeDailySpend, TheListingDayAndTheRedDot) {
    EventRechargeWorld w;
    struct Case {
        long long age;  // whole days since the server opened
        const char* para;
        bool listed;
    };
    // The limit is inclusive: with 3 in the third field, an age of 3 days is listed and 2 is not.
    // With 0 the event is listed on the opening day.
    for (const auto& c : std::vector<Case>{{3, "100|1|3", true}, {2, "100|1|3", false}, {0, "100|1|0", true}}) {
        w.clockAt(kStart, c.age);
        w.switches({{61, 0, 2'000'000'000, c.para}});
        EXPECT_EQ(TTXFActivitySystem::CanUse(), c.listed) << c.age;
    }
    auto& t = TTXFActivitySystem::instance();
    w.switches({{61, 0, 2'000'000'000, "100|1|0"}});
    // The state is set by hand here, so the dot depends only on these two fields and on the 100 in
    // the parameter.
    t.consume = 100;
    t.status = false;
    EXPECT_TRUE(t.dotDue()) << "exactly the threshold";
    t.status = true;
    EXPECT_FALSE(t.dotDue()) << "taken today";
    t.consume = 99;
    t.status = false;
    // One short of the threshold is not enough, even with nothing taken yet.
    EXPECT_FALSE(t.dotDue());
    // The login burst's and the day change's silent fetch.
    w.clearSent();
    t.firstlogin = false;
    t.JustForData();
    // The call sets the mark and sends a plain query of type 0. The reply to it is then handled as
    // the silent fetch of the test before.
    EXPECT_TRUE(t.firstlogin);
    EXPECT_EQ(w.sentCount("DceDailyConsume"), 1);
    EXPECT_EQ(w.last<msg::DceDailyConsume>().type(), 0);
}

// The recharge-points exchange: ids 1 to 6 (5 missing, 2 disabled), with
// levels, limits and orders that sort, gate and sell out.
void czddhTable(EventRechargeWorld& w) {
    // id enable itemType itemId count name saleValue reqLevel countLimit order
    w.table("rechargeExchange.txt",
            "1\t1\t1\t1001\t5\tA\t10\t1\t1\t3\n"
            "2\t0\t1\t1002\t1\tB\t10\t1\t-1\t1\n"
            "3\t1\t1\t1003\t1\tC\t10\t1\t-1\t1\n"
            "4\t1\t1\t1004\t1\tD\t10\t90\t5\t0\n"
            "6\t1\t1\t1006\t1\tF\t10\t1\t0\t0\n");
}

TEST(EventRechargePointsExchange, TheEntriesTheirOrderAndTheirGates) {
    EventRechargeWorld w;
    czddhTable(w);
    // The argument is the player's level. At 20, entry 4 with its required level of 90 is locked.
    // The missing id 5 ends the reading, so id 6 is never reached although it is enabled.
    const auto entries = ActivityCHDDHPanel::listed(20);
    ASSERT_EQ(entries.size(), 3u) << "to the first gap, enabled ones only";
    // Entry 3 has order 1 and entry 1 has order 3. Entry 4 has the lowest order, 0, but being
    // locked puts it behind both.
    EXPECT_EQ(entries[0].row->id, 3) << "allowed ones first, by order";
    EXPECT_EQ(entries[1].row->id, 1);
    EXPECT_EQ(entries[2].row->id, 4) << "locked ones after, by the level needed";
    // For a locked entry this field holds the level that is needed, so it is more than a yes or
    // no.
    EXPECT_EQ(entries[2].canBuy, 90);
    // A count limit of -1 in the table means unlimited and turns into this fixed maximum.
    EXPECT_EQ(entries[0].most(), ActivityCHDDHPanel::kNoLimitMost);
    struct Step {
        int q, most;
        // The new count, and whether the press came when the count was already at the maximum.
        std::pair<int, bool> one, ten;
    };
    // Plus ten goes from 1 to 10, not 11, but from 5 to 15. From 45 it stops at 50 without the
    // mark, because there was still room; only a press at 50 itself returns true.
    for (const auto& c : std::vector<Step>{{1, 50, {2, false}, {10, false}},
                                           {5, 50, {6, false}, {15, false}},
                                           {50, 50, {50, true}, {50, true}},
                                           {45, 50, {46, false}, {50, false}}}) {
        EXPECT_EQ(ActivityCHDDHPanel::plusOne(c.q, c.most), c.one) << c.q;
        EXPECT_EQ(ActivityCHDDHPanel::plusTen(c.q, c.most), c.ten) << c.q;
    }
}

TEST(EventRechargePointsExchange, OneExchangeGoesAtOnceTheOthersAskTheCount) {
    EventRechargeWorld w;
    loadShippedTexts({"panel_activity_annual_recharge_", "panel_activity_festival_gift_", "panel_plane_desc_err", "panel_yy_activite_yy_show_word_", "panel_activity_czddh_show_txt_"});
    czddhTable(w);
    // The level has to be set before the screen lists its entries, because the sorting into
    // allowed and locked depends on it.
    PlayerOptData::instance().setLevel(20);
    test::openActivityEntry(53);
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 15 exchangeunitinfo { id: 3 times: 2 }");
    auto p = ActivityCHDDHPanel::panel();
    ASSERT_TRUE(p);
    // Entry ids and positions differ: entries[0] is id 3 and entries[1] is id 1. The server's
    // count is matched by id.
    EXPECT_EQ(p->entries[0].serverNum, 2);
    // A later data reply, unasked, redraws the open screen with the times it keeps.
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 15 exchangeunitinfo { id: 3 times: 4 }");
    EXPECT_EQ(ActivityCHDDHPanel::panel(), p) << "the same screen";
    EXPECT_EQ(p->entries[0].serverNum, 4);
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 15 exchangeunitinfo { id: 3 times: 2 }");
    // Entry 1 allows one exchange: sent at once.
    w.clearSent();
    // Position 2, counted from 1, is the entry with id 1 and a limit of one. There is no count to
    // choose, so no dialog is needed.
    p->press(2);
    ASSERT_EQ(w.sentCount("DceRechargeExchange"), 1);
    EXPECT_EQ(w.last<msg::DceRechargeExchange>().id(), 1);
    EXPECT_EQ(w.last<msg::DceRechargeExchange>().exchangenum(), 1);
    // Entry 3 has no limit: the count dialog, up to 999.
    w.clearSent();
    p->press(1);
    EXPECT_EQ(w.sentCount("DceRechargeExchange"), 0);
    // The upper bound comes from the missing limit and not from the points: 15 points at a price
    // of 10 would pay for a single exchange.
    EXPECT_TRUE(w.campaign->called("openCountAsk(999)")) << ::testing::PrintToString(w.campaign->calls);
    // Sold out after the server's count: nothing is sent.
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 15 exchangeunitinfo { id: 1 times: 1 }");
    // One exchange done against a limit of one leaves nothing. The entry keeps its place in the
    // list, so the same position can be pressed again.
    EXPECT_TRUE(p->entries[1].soldOut());
    w.clearSent();
    p->press(2);
    EXPECT_EQ(w.sentCount("DceRechargeExchange"), 0);
    // Points short: the toast, nothing sent.
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 5");
    // The price is 10 and only 5 points are left. The press is refused with a toast and sends
    // nothing.
    p->press(1);
    EXPECT_TRUE(w.toasted(english("panel_activity_czddh_show_txt_5")));
    EXPECT_EQ(w.sentCount("DceRechargeExchange"), 0);
}

}  // namespace
}  // namespace kh::test
