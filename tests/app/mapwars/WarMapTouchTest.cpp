// The camp-war map under the engine's touch input: small moves add up to a
// tap, five pixels pan the map within its edges, a tap takes the nearest
// qualifying port strictly within 50 points, a centre port never takes one.

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/CampBattleScene.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

constexpr long long kTouchNow = 1700000000;

class WarMapTouch : public ::testing::Test {
protected:
    void SetUp() override {
        w.clockAt(kTouchNow);
        PlayerOptData::instance().setCamp(1);
        // The fleet at port 4, whose neighbours are 1, 5 and the centre port 31.
        w.enterWar("portid: 4 camplist { campid: 1 portlist { portid: 4 } } camplist { campid: 3 portlist { portid: 5 } }");
        scene = CampBattleScene::panel();
        ASSERT_NE(scene, nullptr);
        scene->mapLayer()->stopAllActions();
        w.clearSent();
    }
    engine::Vec2 centreOf(int port) const { return scene->portNodes().at(port).node->convertToWorldSpace({0, 0}); }
    void touch(engine::Vec2 from, engine::Vec2 to) {
        auto& t = w.engine->touch();
        t.touchBegan(from);
        t.touchMoved(to);
        t.touchEnded(to);
    }
    CampWarWorld w;
    CampBattleScene* scene = nullptr;
};

TEST_F(WarMapTouch, TapsTakeNeighbouringPortsWithinTheRadiusOnly) {
    struct Case {
        int port;
        float dx;
        int moves;  // move requests sent
    } cases[] = {
        {5, 0, 1},      // an attack target next door
        {5, 49.5f, 1},  // just inside the radius
        {5, 50, 0},     // exactly 50 away: no port
        {31, 0, 0},     // the centre port never takes a tap
        {6, 0, 0},      // not next to the fleet
    };
    for (const auto& c : cases) {
        w.war().returnHome();
        w.enterWar("portid: 4 camplist { campid: 1 portlist { portid: 4 } } camplist { campid: 3 portlist { portid: 5 } }");
        scene = CampBattleScene::panel();
        scene->mapLayer()->stopAllActions();
        w.clearSent();
        const auto at = centreOf(c.port);
        touch({at.x + c.dx, at.y}, {at.x + c.dx, at.y});
        EXPECT_EQ(w.sentCount("DceCampBattleMove"), c.moves) << c.port << " at " << c.dx;
        if (c.moves) {
            EXPECT_EQ(w.last<msg::DceCampBattleMove>().target(), c.port);
        }
    }
}

TEST_F(WarMapTouch, SmallMovesStillTapAndFivePixelsPan) {
    const auto at = centreOf(5);
    const auto before = scene->mapLayer()->getPosition();
    touch(at, {at.x + 4, at.y + 4});
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 1) << "4 px in both axes is a tap, tested at its end point";
    EXPECT_EQ(scene->mapLayer()->getPosition().x, before.x);
    w.clearSent();
    touch(at, {at.x + 5, at.y});
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 0) << "5 px pans and is no tap";
    EXPECT_FLOAT_EQ(scene->mapLayer()->getPosition().x, before.x + 5);
}

TEST_F(WarMapTouch, DraggingStopsAtTheMapsEdge) {
    const auto b = scene->bounds();
    for (int i = 0; i < 40; ++i) touch({500, 300}, {800, 300});
    EXPECT_FLOAT_EQ(scene->mapLayer()->getPosition().x, b.W / 2 - b.R);
    for (int i = 0; i < 40; ++i) touch({800, 300}, {500, 300});
    EXPECT_FLOAT_EQ(scene->mapLayer()->getPosition().x, b.R - b.W / 2);
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 0) << "a drag is no tap";
}

}  // namespace
}  // namespace kh::test
