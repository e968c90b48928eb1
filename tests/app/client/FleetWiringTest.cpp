// The fleet and gear as the production module order wires them: the grade
// colours that refit stars and captain ranks are drawn in, the captain
// speciality's ship-type names, and the plain line-up reply reaching the
// stage tower's fleet.

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "app/base/AppEnvironment.h"
#include "app/base/QualitySystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/ports/Campaign.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/protocol/ProtocolMgr.h"
#include "fleet.pb.h"
#include "app/base/AppNeeds.h"

using namespace kh;

namespace {

class FleetWiring : public ::testing::Test {
protected:
    void SetUp() override {
        world.boot();
        ASSERT_TRUE(AppNeeds::bound());
        AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
    }
    test::AppWorld world;
};

std::array<int, 3> grade(int q) { return QualitySystem::rgbOrWhite(q); }

TEST_F(FleetWiring, RefitStarsAndCaptainRanksTakeTheGradeColours) {
    const std::array<int, 3> white{255, 255, 255};
    struct Case {
        int star, quality;
    } stars[] = {{1, 3}, {2, 4}, {5, 5}, {6, 6}};
    for (const auto& c : stars) {
        EXPECT_EQ(RefitSystem::GetCCC3ByStar(c.star), grade(c.quality)) << "star " << c.star;
        EXPECT_NE(grade(c.quality), white);
    }
    const auto& captains = JianZhangSystem::instance();
    struct Rank {
        int rank, quality;
    } ranks[] = {{1, 1}, {4, 4}, {5, 4}, {6, 5}};
    for (const auto& r : ranks) EXPECT_EQ(captains.getJunxianCor(r.rank), grade(r.quality)) << "rank " << r.rank;
}

TEST_F(FleetWiring, TheCaptainSpecialityNamesThePartsShipTypes) {
    const auto [count, text] = JianZhangSystem::instance().getEquipList(5);  // BB and CV
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, *PartsSystem::getShipType(3) + "\xE3\x80\x81" + *PartsSystem::getShipType(1));
    EXPECT_EQ(text->find("GlobalSystem_ShipType_"), std::string::npos);
}

TEST_F(FleetWiring, ThePlainLineUpReplyReplacesTheTowerFleet) {
    msg::DseGetTactic reply;
    reply.mutable_tactic()->add_shiplist()->set_id("s-7");
    reply.mutable_tactic()->add_reserveshiplist()->set_id("s-9");
    ports::Campaign::get().setFightShipData(reply);
    const auto& tower = ZonghengSystem::instance();
    EXPECT_NE(tower.getFightShipDataByServerId("s-7"), nullptr);
    EXPECT_NE(tower.getFightShipDataByServerId("s-9"), nullptr);
    EXPECT_EQ(tower.getFightShipDataByServerId("s-8"), nullptr);
}

}  // namespace
