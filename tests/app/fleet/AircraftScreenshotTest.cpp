// The aircraft formation drawn by the SDL2 backend (offscreen driver) with
// the placeholder art, filled with the hangar and teams of the devserver's
// standard world and the shipped aircraft tables, compared with the
// committed reference. KH_UPDATE_REFERENCE=1 rewrites it.

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "ScreenshotWorld.h"
#include "app/fleet/PlaneSystem.h"
#include "app/models/PlaneOptData.h"
#include "app/fleet/screens/PlaneFormationPanel.h"
#include "fleet.pb.h"

namespace kh::test {
namespace {

// The standard world's first answer to `request`, parsed as its message.
template <class M>
M answer(const std::string& request) {
    const auto a = devserver::standardReplies(request)[0];
    M m;
    EXPECT_EQ(a["message"], M::descriptor()->name());
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(a["text"].get<std::string>(), &m));
    return m;
}

TEST(AircraftScreenshot, TheFormationWithTheStandardWorldsHangarAndTeams) {
    ScreenshotStage stage;
    if (!stage.eng) GTEST_SKIP() << "no SDL2 window: " << stage.error;
    {
        ScreenshotWorld kit(stage.tmp.path() / "w", *stage.scene, {"planeData.txt", "planeTeamTitle.txt"});
        kit.set.add<PlaneSystem>();
        const auto planes = answer<msg::DseAirPlaneList>("DceAirPlaneList");
        const auto teams = answer<msg::DseAirPlaneTeamList>("DceAirPlaneTeamList");
        PlaneOptData::instance().processData(planes.planelist());
        PlaneOptData::instance().processTeamData(teams.teamlist());
        ASSERT_EQ(PlaneOptData::instance().getTeamPlaneList(1).size(), 2u);
        auto p = PlaneFormationPanel::open();
        ASSERT_TRUE(p);
        p->chooseSlot(2);  // the chosen slot's mark shows too
        stage.shoot("plane_formation_panel");
    }
}

}  // namespace
}  // namespace kh::test
