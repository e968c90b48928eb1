// The open flags as the switch registry drives them through the models, their
// gates and the open-on-reply requests.

#include <gtest/gtest.h>

#include "app/ports/Home.h"
#include "ActivityModelTestWorld.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "common.pb.h"

namespace kh::test {
namespace {

// Each test starts at noon server time with a player on registration day 20. The redraw count
// covers the whole life of the world, so tests compare running totals, not the calls of one step.
class ActivityFlagsTest : public ::testing::Test {
protected:
    ActivityFlagsTest() {
        w.at(serverLocal(2026, 5, 4, 12));
        w.playerRecord(20);
    }
    ActivityModelWorld w;
    // The redraws of the shop's dot the flags asked the home port for.
    int shopDotRefreshes() const { return w.home->count("StateChanged(\"shopActivities\")"); }
};

TEST_F(ActivityFlagsTest, EveryRegisteredIdHasItsOwnModelAndFlag) {
    EXPECT_EQ(activityModelRows().size(), 104u);
    EXPECT_EQ(w.registry->getModelList().size(), 104u);
    for (int id : {17, 22, 28, 42, 124, 125, 995, 999}) EXPECT_FALSE(w.registry->getModelByID(id)) << id;

    // Switching each id on alone opens that flag and no other.
    for (const auto& row : activityModelRows()) {
        // Flags with another rule depend on more than their switch row, so they can be neither
        // opened alone nor expected to stay closed here.
        if (flagRuleOf(row.id) != FlagRule::Plain) continue;
        w.switches({{row.id}});
        for (const auto& other : activityModelRows()) {
            if (flagRuleOf(other.id) != FlagRule::Plain) continue;
            ASSERT_EQ(w.flags->isOpen(other.id), other.id == row.id) << row.id << " opened " << other.id;
        }
        // Switched off again because a later list keeps the ids it does not name; otherwise this
        // flag would still be open in the next round and fail the comparison.
        w.switches({{row.id, false}});
    }
}

TEST_F(ActivityFlagsTest, SwitchListsDecideAndKeepWhatTheyDoNotName) {
    // Id 28 has no model of its own, so its row must leave the stored flag of each registered id
    // closed.
    w.switches({{28}});
    for (const auto& row : activityModelRows()) ASSERT_FALSE(w.flags->storedFlag(row.id)) << row.id;

    w.switches({{12, true}, {12, false}});
    EXPECT_FALSE(w.flags->isOpen(12)) << "the last row decides";
    w.switches({{12, false}, {12, true}});
    EXPECT_TRUE(w.flags->isOpen(12));
    w.switches({{14}});
    EXPECT_TRUE(w.flags->isOpen(12)) << "a later list without the row keeps it";
}

// Of the three ids only 37 and 35 belong to the shop, hence two refreshes for the first list.
// Switching 37 off is a change too and brings the total to three.
TEST_F(ActivityFlagsTest, ShopActivitiesRefreshTheShopDotOnlyWhenTheirFlagChanges) {
    w.switches({{37}, {35}, {12}});
    EXPECT_EQ(shopDotRefreshes(), 2);
    w.switches({{37}, {35}, {12}});
    EXPECT_EQ(shopDotRefreshes(), 2) << "no change, no call";
    w.switches({{37, false}});
    EXPECT_EQ(shopDotRefreshes(), 3);
}

// Parameter "1" opens from registration day 16 at level 1 already, while "2" also needs level 50.
// Day 15 is too early even at level 60, and an empty parameter stays closed whatever the age and
// level.
TEST_F(ActivityFlagsTest, DailyChallengeIsGatedByRegistrationAgeLevelAndParameter) {
    const struct {
        int regDays, level;
        const char* para;
        bool open;
    } cases[] = {
        {15, 60, "1", false}, {16, 49, "2", false}, {16, 50, "2", true},
        {16, 1, "1", true},   {30, 60, "", false},
    };
    for (const auto& c : cases) {
        w.playerRecord(c.regDays, 0, 0, c.level);
        w.switches({{63, true, 0, 2147483647, c.para}});
        EXPECT_EQ(w.flags->isOpen(63), c.open) << c.regDays << "/" << c.level << "/" << c.para;
        EXPECT_TRUE(w.flags->storedFlag(63)) << "the gate never changes the stored flag";
    }
}

TEST_F(ActivityFlagsTest, CountdownsWithoutARecordAreZero) {
    EXPECT_TRUE(w.flags->getExcessTimeById(12).isZero());
    // The start is 0, yet exactly 12 days show: the countdown is the end minus the current server
    // time.
    w.switches({{12, true, 0, static_cast<long long>(w.clock->getOldServerTime()) + 12 * 86400}});
    EXPECT_EQ(w.flags->countdownOf(12), (Countdown{12, 0, 0, 0})) << "the start plays no part";
}

// Setting the flag arms one opening. The first open call after the data has arrived uses it up, so
// the repeated call must not run the callback again.
TEST_F(ActivityFlagsTest, OpenRequestsAreTakenByTheFirstReply) {
    int opened = 0;
    std::optional<int> openedType;
    w.flags->openSuperDHPanel = [&](std::optional<int> type) {
        ++opened;
        openedType = type;
    };
    msg::DseSuperExchangeInfo info;
    info.set_point(120);
    auto* a = info.add_items();
    a->set_id(5);
    a->set_num(2);
    auto* b = info.add_items();
    b->set_id(9);
    b->set_num(0);

    w.flags->setYYActivitySuperDHFlag(true);
    w.flags->setCapDHSuperData(info);
    w.flags->openYYActivitySuperDHPanel(1);
    w.flags->openYYActivitySuperDHPanel(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedType, 1);
    ASSERT_TRUE(w.flags->getDHSuperData());
    EXPECT_EQ(w.flags->getDHSuperData()->spyscore, 120);
    // Ids and times are parallel lists in the order of the items, so the item with a count of 0
    // must keep its place.
    EXPECT_EQ(w.flags->getDHSuperData()->spyexchange_ids, (std::vector<int>{5, 9}));
    EXPECT_EQ(w.flags->getDHSuperData()->spyexchange_times, (std::vector<int>{2, 0}));

    int rankOpened = 0;
    w.flags->openMoneyRankPanel = [&] { ++rankOpened; };
    w.flags->setYYActivityMoneyRankFlag(true);
    // The flag is armed once before the loop, so two replies with an open call each may open the
    // panel only once.
    for (int i = 0; i < 2; ++i) {
        msg::RankPlayerList list;
        w.flags->setTHRankData(list);
        w.flags->openYYActivityMoneyRankPanel();
    }
    EXPECT_EQ(rankOpened, 1) << "the second reply only replaces the data";
}

// The dates as sent, broken down on the device's calendar: a device two
// hours west of UTC reads an event of the server's zone (8) ten hours earlier.
TEST_F(ActivityFlagsTest, TheDateRangeReadsTheDevicesCalendar) {
    auto& texts = w.modules->add<Config_LocaleText>();
    texts.data.set("panel_seven_day_comment_1", std::string("/"));
    texts.data.set("panel_seven_day_comment_2", std::string(""));
    texts.data.set("panel_reward_txt_comment_oil_2_4", std::string(" until #0#:00"));
    w.clock->setDeviceOffset(ServerClock::fixedOffset(-2 * 3600));
    SwitchRecord r;
    r.serverStart = serverLocal(2026, 5, 4, 12);
    r.serverEnd = serverLocal(2026, 5, 11, 9, 59, 59);
    // On the device the end is 10 May 23:59:59. The hour shown is the one after the hour reached,
    // so 23 reads as 24:00 on the same date, not as 0:00 on 11 May.
    EXPECT_EQ(getActivityDateString(r), "5/4 ~ 5/10 until 24:00");
    r.serverStart = serverLocal(2026, 5, 4, 8);
    r.serverEnd = serverLocal(2026, 6, 1, 19, 30);
    // The start falls back across midnight to 22:00 on 3 May; the end becomes 09:30, whose hour is
    // again raised by one to 10:00.
    EXPECT_EQ(getActivityDateString(r), "5/3 ~ 6/1 until 10:00");
}

}  // namespace
}  // namespace kh::test
