/*
 * Checks how feature switches are decided from server rows and passed on to registered models. A
 * test registers a model, builds an old-style list or a new-style message, and hands it to the
 * manager, which weighs each row's flag, time window, weekday and channel lists against the fake
 * environment. The verdict reaches the model through online or offline, while a record of the
 * chosen row stays available by id. Calling the update without a message runs again over what was
 * received before.
 */
#include "SwitchEnvironmentFake.h"
#include "app/shell/managers/ModelManager.h"

#include <gtest/gtest.h>

#include "ScopedTimeZone.h"

using namespace kh;

namespace {

// Both calls store the value they are given and write to one list, so calls shows the verdicts in
// order but not which of the two methods brought them.
struct FlagModel : SwitchModel {
    bool on = false;
    std::vector<bool> calls;
    bool isOnline() const override { return on; }
    void online(bool v) override { on = v; calls.push_back(v); }
    void offline(bool v) override { on = v; calls.push_back(v); }
};

// Clock at 1000 (converted equals raw here): 1970-01-01 00:16:40, a Thursday
// (weekday 4) in the device calendar, which the fixture pins to UTC. The
// weekday comes from the model manager's own calendar reading.
struct Switches : ::testing::Test {
    // Declared first, so the zone is in force before the manager is built and until after it is
    // destroyed.
    test::ScopedTimeZone utc{"UTC"};
    ModuleSet set;
    ModelManager& mm = set.add<ModelManager>();
    test::SwitchEnvironmentFake& env = test::SwitchEnvironmentFake::bindIn(set);
    long long clock = 1000;
    Switches() {
        // Reads the member at each call, so a test can move the time by assigning clock.
        env.now = [this] { return clock; };
        // The three values differ so that a mix-up shows. This one is compared with a row's plat,
        // the region with its nid, and the player channel with its channel.
        env.channel = [] { return std::string("7"); };
        env.regionIs = [] { return std::string("3"); };
        env.playerChannelIs = [] { return std::string("11"); };
    }
    std::shared_ptr<FlagModel> model(int id) {
        auto m = std::make_shared<FlagModel>();
        mm.registerModel(id, m);
        return m;
    }
    // The defaults describe an open row: enabled, a window of 0 to 2000 around the clock's 1000,
    // and -1 in each list, which lets everyone through.
    struct RowSpec {
        int id = 1;
        bool enable = true;
        int start = 0, end = 2000;
        std::string day = "-1", channel = "-1", nid = "-1", plat = "-1", para = "";
    };
    // The message holds parallel repeated fields, row i being the i-th element of each. Every row
    // must therefore add to all of them, or later rows would read values that belong to others.
    static msg::DseFuncSwich oldList(std::initializer_list<RowSpec> rows) {
        msg::DseFuncSwich l;
        for (const auto& r : rows) {
            l.add_index(r.id);
            l.add_enable(r.enable);
            l.add_start_time(r.start);
            l.add_end_time(r.end);
            l.add_day(r.day);
            l.add_channel(r.channel);
            l.add_nid(r.nid);
            l.add_plat(r.plat);
            l.add_para(r.para);
        }
        return l;
    }
    // Registers a new model that starts off, so a true result can come only from this update.
    bool verdict(const RowSpec& r) {
        auto m = model(r.id);
        auto l = oldList({r});
        mm.updateOnline(&l);
        return m->on;
    }
};

}  // namespace

TEST_F(Switches, RowRule) {
    struct Case {
        const char* what;
        RowSpec row;
        bool on;
    };
    // Day accepts "-1.0" because it is read as a number, whereas plat is compared as text: neither
    // "-1.0" nor "07" passes. Both ends of the window count as inside, so with the clock at 1000
    // the windows 0 to 1000 and 1000 to 5000 are open, and 0 to 999 and 1001 to 5000 are closed.
    const Case cases[] = {
        {"all open", {}, true},
        {"disabled", {.enable = false}, false},
        {"Thursday is held", {.day = "3|4|5"}, true},
        {"weekend days do not hold Thursday", {.day = "0|6"}, false},
        {"weekday digit 7 never matches", {.day = "7"}, false},
        {"day reads as -1", {.day = "-1.0"}, true},
        {"plat needs the exact -1", {.plat = "-1.0"}, false},
        {"plat holds the login channel", {.plat = "5|7"}, true},
        {"matching is textual", {.plat = "07"}, false},
        {"empty channel holds nothing", {.channel = ""}, false},
        {"region", {.nid = "3"}, true},
        {"player channel", {.channel = "2|11"}, true},
        {"end equal to the clock is inside", {.start = 0, .end = 1000}, true},
        {"start equal to the clock is inside", {.start = 1000, .end = 5000}, true},
        {"past the end", {.start = 0, .end = 999}, false},
        {"not started", {.start = 1001, .end = 5000}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verdict(c.row), c.on) << c.what;
    }
}

TEST_F(Switches, WeekdayIsTheDeviceCalendarsOfTheConvertedClock) {
    // Saturday 2026-12-26 12:00 UTC; in Tokyo (UTC+9) that is Saturday 21:00,
    // in Honolulu (UTC-10) Saturday 02:00; an hour before midnight UTC in Tokyo
    // is already Sunday.
    struct Case { const char* tz; long long clock; const char* day; bool on; };
    const long long noon = 1798286400;
    const Case cases[] = {
        {"UTC", noon, "6", true},          {"UTC", noon, "0|5", false},
        {"Asia/Tokyo", noon, "6", true},   {"Pacific/Honolulu", noon, "6", true},
        {"Asia/Tokyo", noon + 11 * 3600, "0", true}, {"Asia/Tokyo", noon + 11 * 3600, "6", false},
    };
    // Each case takes the next id, which gives it a model and a record of its own.
    int id = 40;
    for (const auto& c : cases) {
        // Has to be in place before the verdict, because the weekday is read in the zone in force
        // during the update.
        test::ScopedTimeZone zone(c.tz);
        clock = c.clock;
        // The window reaches 100 seconds to either side of the clock, which leaves the weekday as
        // the only thing that can close the row.
        const int start = static_cast<int>(c.clock - 100), end = static_cast<int>(c.clock + 100);
        EXPECT_EQ(verdict({.id = id++, .start = start, .end = end, .day = c.day}), c.on) << c.tz << " " << c.day;
    }
}

TEST_F(Switches, VerdictsAreAppliedOnlyOnChangeAndTheLaterRowStands) {
    auto m = model(4);
    auto l = oldList({{.id = 4}, {.id = 4, .enable = false, .para = "second"}});
    mm.updateOnline(&l);
    // First row turned it on, second off; the record is the first row's.
    EXPECT_EQ(m->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m->on);
    ASSERT_TRUE(mm.getModelDataByID(4));
    EXPECT_EQ(mm.getModelDataByID(4)->para, "");
    m->calls.clear();
    mm.updateOnline();  // same state again: no calls
    // The pass goes over both rows again: the model is off, so the first row turns it on and the
    // second turns it off, which makes two changes and two calls.
    EXPECT_EQ(m->calls, (std::vector<bool>{true, false}));
}

TEST_F(Switches, NewMessageSlotsAndPrecedence) {
    auto m = model(9);
    msg::DseFuncSwitchNew n;
    // Adds one complete entry per call, unlike the old list's parallel fields. The group is the
    // switch's id, and region takes the place of nid.
    auto add = [&](int group, int start, int end, const char* para, bool enable = true) {
        auto* d = n.add_funcswitchnew();
        d->set_group(group);
        d->set_enable(enable);
        d->set_start_time(start);
        d->set_end_time(end);
        d->set_day("-1");
        d->set_channel("-1");
        d->set_region("-1");
        d->set_plat("-1");
        d->set_para(para);
    };
    // With the clock at 1000 this window has not begun, while 0 to 1500 and 500 to 1200 both hold
    // it; the later of those two supplies the record.
    add(9, 2000, 3000, "future");
    add(9, 0, 1500, "now-a");
    add(9, 500, 1200, "now-b");
    // No model is registered for 12, and its record is kept all the same.
    add(12, 5000, 6000, "only-future");
    // The old list says 9 is off; the new message's verdict is applied last and stands.
    auto l = oldList({{.id = 9, .enable = false}});
    mm.updateOnline(&l);
    mm.NewupdateOnline(&n);
    EXPECT_TRUE(m->on);
    EXPECT_EQ(mm.getModelDataByID(9)->para, "now-b");        // the later row holding the clock
    EXPECT_EQ(mm.getModelDataByID(12)->para, "only-future");  // no row holds it: the first row
    EXPECT_FALSE(mm.getModelDataByID(77));

    // A full pass with the old list and the new message: the new one's verdict wins.
    m->on = false;
    mm.updateOnline();
    EXPECT_TRUE(m->on);
}

TEST_F(Switches, RecordsCarryConvertedAndRawTimes) {
    // An hour's shift turns the window 100 to 2000 into 3700 to 5600, and the clock set below,
    // 4600, lies inside the converted window but outside the raw one.
    env.shift = [](long long t) { return t + 3600; };
    env.now = [] { return 3600LL + 1000; };
    auto l = oldList({{.id = 3, .start = 100, .end = 2000, .day = "0|6", .plat = "7", .para = "a|b"}});
    mm.updateOnline(&l);
    auto r = mm.getModelDataByID(3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->startTime, 3700);
    EXPECT_EQ(r->endTime, 5600);
    EXPECT_EQ(r->serverStart, 100);
    EXPECT_EQ(r->serverEnd, 2000);
    // The row's days leave out Thursday, so this is the row's own flag and not the verdict.
    EXPECT_TRUE(r->enabled);
    EXPECT_EQ(r->plat, "7");
    EXPECT_EQ(r->day, "0|6");
}

TEST_F(Switches, OpeningTimeRulesOfSwitches25And26) {
    env.opening = [] { return std::optional<long long>(500); };
    // Switch 25 is refused when its start lies before the opening time: 400 is before 500, 600 is
    // not. Without an opening time the rule does not apply.
    EXPECT_FALSE(verdict({.id = 25, .start = 400, .end = 2000}));
    EXPECT_TRUE(verdict({.id = 25, .start = 600, .end = 2000}));
    env.opening = [] { return std::nullopt; };
    EXPECT_TRUE(verdict({.id = 25, .start = 400, .end = 2000}));
    EXPECT_TRUE(verdict({.id = 26, .start = 400, .end = 2000}));  // opening time still 0
    env.serverStart = [] { return 450LL; };
    // Switch 26 is measured against serverStart instead, and a start equal to it passes: 400 is
    // before 450, 450 is not.
    EXPECT_FALSE(verdict({.id = 26, .start = 400, .end = 2000}));
    EXPECT_TRUE(verdict({.id = 26, .start = 450, .end = 2000}));
}

TEST(ModelManagerLists, IndexOfTable) {
    // Positions count from 1, and -1 means not found. Whole pieces are compared, so "1" is not
    // found in "10" but in the second piece, and an empty piece can be searched for too.
    EXPECT_EQ(ModelManager::indexOftable("1|2|3", 2), 2);
    EXPECT_EQ(ModelManager::indexOftable("1||3", ""), 2);
    EXPECT_EQ(ModelManager::indexOftable("", "1"), -1);
    EXPECT_EQ(ModelManager::indexOftable("10|1", "1"), 2);
}
