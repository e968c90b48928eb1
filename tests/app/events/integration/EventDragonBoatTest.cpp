// The dragon-boat race: the bar entry asks for the state, whose reply opens
// the race screen with the boats and the tasks; a reply keeps what it
// carries and leaves the rest; a cheer sends its boat and shows the distance
// added; a task is claimed once its count is reached; a refusal toasts its
// code and changes nothing.

#include <gtest/gtest.h>

#include "ActivityEntryTaps.h"
#include "HubGiftWorld.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "app/ports/Events.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

class DragonBoatWorld : public HubGiftWorld {
public:
    DragonBoatWorld() {
        // id describe type number giftid
        table("dragonBoatMissionReward.txt", "1\tCheer twice\t1\t2\t5001\n2\tCheer five times\t1\t5\t5002\n");
        text("panel_ActivityLZDS_zongzi", "Dumplings: #0#");
        text("panel_ActivityLZDS_km", "#0# km");
        text("panel_ActivityLZDS_add", "+#0# km");
        text("panel_ActivityLZDS_res_1", "No dumplings");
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
    EXPECT_TRUE(w.shows<ActivityLZDSPanel>("Dumplings: 3"));
    const auto& rows = p->shown().rows;
    ASSERT_EQ(rows.size(), 4u) << "two boats, two tasks";
    EXPECT_EQ(rows[0].state, "120 km");
    EXPECT_EQ(rows[1].state, "0 km") << "an absent distance reads as none";
    EXPECT_FALSE(rows[2].action.empty()) << "two cheers of two: ready";
    EXPECT_TRUE(rows[3].action.empty()) << "two of five";
    w.clearSent();
    rows[2].tap();
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().opcode(), 5);
    EXPECT_EQ(w.last<msg::DceDragonboatRace>().taskrewardid(), 1);

    // The claim's reply marks the row; what it does not carry stays.
    w.deliverText<msg::DseDragonboatRace>("opcode: 5 res: 0 taskreward: 1 droplist { droplist { type: 3 id: 0 count: 100 } }");
    EXPECT_TRUE(p->shown().rows[2].action.empty());
    EXPECT_EQ(p->shown().rows[0].state, "120 km");
    EXPECT_TRUE(w.shows<ActivityLZDSPanel>("Dumplings: 3"));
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
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>("130 km"));
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>("+10 km"));
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>("Dumplings: 2"));
    w.deliverText<msg::DseDragonboatRace>("opcode: 2 res: 1 zongzinum: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "No dumplings");
    EXPECT_TRUE(w.shows<ActivityLZDSRacePanel>("Dumplings: 2")) << "a refused cheer keeps the state";
}

}  // namespace
}  // namespace kh::test
