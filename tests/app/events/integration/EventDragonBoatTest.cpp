// The dragon-boat race: the bar entry asks for the state, whose reply opens
// the race screen with the boats and the tasks; a reply keeps what it
// carries and leaves the rest; a cheer sends its boat and shows the distance
// added; a task is claimed once its count is reached; a refusal toasts its
// code and changes nothing.

#include <gtest/gtest.h>

#include "ActivityEntryTaps.h"
#include "EnglishText.h"
#include "HubGiftWorld.h"
#include "SwitchList.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

class DragonBoatWorld : public HubGiftWorld {
public:
    DragonBoatWorld() {
        // id describe type number giftid
        loadShippedEnglish();
        table("dragonBoatMissionReward.txt", "1\tCheer twice\t1\t2\t5001\n2\tCheer five times\t1\t5\t5002\n");
    }
};

constexpr const char* kState =
    "opcode: 1 res: 0 nday: 2 zongzinum: 3 totalscore: 40 todayscore: 10 rank: 4 "
    "boatdatas { boatid: 1 totalkilometre: \"120\" } boatdatas { boatid: 2 } "
    "taskdatas { type: 1 times: 2 } taskreward: 0";

TEST(EventDragonBoat, TheStateOpensTheRaceWithItsBoatsAndTasks) {
    DragonBoatWorld w;
    w.clearSent();
    test::openActivityEntry(ActivityLZDSPanel::kId);
    ASSERT_EQ(w.sentCount("DceDragonboatRace"), 1);
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().opcode(), 1);
    EXPECT_FALSE(w.last<msg::DceDragonboatRace>().has_boatid());
    w.deliverText<msg::DseDragonboatRace>(kState);
    auto p = ActivityLZDSPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(w.shows<ActivityLZDSPanel>(english("panel_ActivityLZDS_zongzi", {3LL})));
    const auto& rows = p->shown().rows;
    ASSERT_EQ(rows.size(), 4u) << "two boats, two tasks";
    EXPECT_EQ(rows[0].state, english("panel_ActivityLZDS_km", {std::string("120")}));
    EXPECT_EQ(rows[1].state, english("panel_ActivityLZDS_km", {std::string("0")})) << "an absent distance reads as none";
    EXPECT_FALSE(rows[2].action.empty()) << "two cheers of two: ready";
    EXPECT_TRUE(rows[3].action.empty()) << "two of five";
    w.clearSent();
    rows[2].tap();
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().opcode(), 5);
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().taskrewardid(), 1);

    // The claim's reply marks the row; what it does not carry stays.
    w.deliverText<msg::DseDragonboatRace>("opcode: 5 res: 0 taskreward: 1 droplist { droplist { type: 3 id: 0 count: 100 } }");
    EXPECT_TRUE(p->shown().rows[2].action.empty());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_ActivityLZDS_got", {english("panel_bag_ten_resource_3") + " x100"}))
        << "the gold is named";
    EXPECT_EQ(p->shown().rows[0].state, english("panel_ActivityLZDS_km", {std::string("120")}));
    EXPECT_TRUE(w.shows<ActivityLZDSPanel>(english("panel_ActivityLZDS_zongzi", {3LL})));
}

TEST(EventDragonBoat, ACheerSendsItsBoatAndARefusalChangesNothing) {
    DragonBoatWorld w;
    w.deliverText<msg::DseDragonboatRace>(kState);
    auto p = ActivityLZDSPanel::panel();
    ASSERT_TRUE(p);
    p->shown().rows[0].tap();
    auto race = ActivityLZDSRacePanel::panel();
    ASSERT_TRUE(race) << "a boat's button opens its cheering screen";
    w.clearSent();
    race->shown().actions[0].tap();
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().opcode(), 2);
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().boatid(), 1);
    w.deliverText<msg::DseDragonboatRace>(
        "opcode: 2 res: 0 boatid: 1 addkilometre: 10 zongzinum: 2 boatdatas { boatid: 1 totalkilometre: \"130\" }");
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>(english("panel_ActivityLZDS_km", {std::string("130")})));
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>(english("panel_ActivityLZDS_add", {10LL})));
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>(english("panel_ActivityLZDS_zongzi", {2LL})));
    w.deliverText<msg::DseDragonboatRace>("opcode: 2 res: 1 zongzinum: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_ActivityLZDS_res_1"));
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>(english("panel_ActivityLZDS_zongzi", {2LL}))) << "a refused cheer keeps the state";
}

// The race's line of time left counts down to its switch's end; an always-on
// race (its end at 2^31, years away) has no such line, neither thousands of
// hours nor a lone "Permanent" under its figures.
TEST(EventDragonBoat, TheTimeLeftCountsDownToTheSwitchsEndAndAnAlwaysOnRaceHasNone) {
    constexpr long long kNow = 1798502400;
    const struct {
        long long end;
        std::string line;  // empty: no line of time
    } cases[] = {
        {kNow + 90061, english("panel_ActivityLZDS_left_time", {1LL, 1LL, 1LL, 1LL})},
        {2147483647LL, ""},
    };
    const auto timeLines = [](const GuildEventView& v) {
        std::vector<std::string> out;
        for (const auto& l : v.lines)
            if (l.rfind(english("panel_ActivityLZDS_left"), 0) == 0 || l == english("panel_activity_time_permanent"))
                out.push_back(l);
        return out;
    };
    for (const auto& c : cases) {
        DragonBoatWorld w;
        w.clockAt(kNow);
        msg::DseFuncSwich list;
        addSwitchRow(list, ActivityLZDSPanel::kId, 0, c.end);
        w.deliver(list);
        test::openActivityEntry(ActivityLZDSPanel::kId);
        w.deliverText<msg::DseDragonboatRace>(kState);
        ASSERT_TRUE(ActivityLZDSPanel::panel());
        const std::vector<std::string> want = c.line.empty() ? std::vector<std::string>{} : std::vector{c.line};
        EXPECT_EQ(timeLines(ActivityLZDSPanel::panel()->shown()), want);
        ActivityLZDSPanel::panel()->shown().rows[0].tap();
        ASSERT_TRUE(ActivityLZDSRacePanel::panel());
        EXPECT_EQ(timeLines(ActivityLZDSRacePanel::panel()->shown()), want) << "the cheering screen";
    }
}

}  // namespace
}  // namespace kh::test
