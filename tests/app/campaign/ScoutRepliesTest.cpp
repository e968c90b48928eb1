// Scouting another player's fleet (from a ranking or a chat card): the
// scouted record arms the other-player view of the fleet screens, which open
// on it, and the wait the request raised ends.

#include "FleetFake.h"
#include "PveWorld.h"
#include "app/campaign/GuardSystem.h"
#include "app/models/ShipOptData.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(ScoutReplies, TheScoutedFleetOpensTheFleetScreensOnTheOtherPlayer) {
    PveWorld w;
    GuardSystem::instance().scoutPlayer("12345678", 30);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceScoutSoldier"});
    EXPECT_TRUE(w.framed());
    w.deliverText<msg::DseScoutSoldier>("captionid: 'c-7'");
    EXPECT_TRUE(ShipOptData::instance().showsOtherPlayer());
    EXPECT_EQ(FleetFake::instance().places.names(), std::vector<std::string>{"FleetScreen"});
    EXPECT_FALSE(w.framed());
    // A record nobody asked for opens nothing.
    FleetFake::instance().places.clear();
    w.deliverText<msg::DseScoutSoldier>("captionid: 'c-8'");
    EXPECT_TRUE(FleetFake::instance().places.names().empty());
}

}  // namespace
}  // namespace kh::test
