// The captain screen's arm-request-open road with the real screen: the
// command centre opens it at once and arms the controller, the captain-data
// reply after the burst opens it once more, later data replies and a burst
// that timed out open nothing.

#include "GearFleetWorld.h"
#include "app/fleet/GearBurst.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/screens/JianzhangPanel.h"

namespace kh::test {
namespace {

TEST(CaptainScreenOpening, TheScreenOpensOnceOnTheDataReplyAfterItsBurst) {
    GearFleetWorld w;
    auto& captains = JianZhangSystem::instance();
    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseCaptainData", "juniorcaptain: 3"));
    EXPECT_FALSE(JianzhangPanel::isOpen()) << "a captain-data reply without the arming only keeps the data";
    ASSERT_TRUE(captains.pkgData.has_value());
    EXPECT_EQ(captains.pkgData->juniorcaptain(), 3);

    captains.OpenPanelSocket();
    EXPECT_TRUE(JianzhangPanel::isOpen()) << "the screen opens at once";
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipList", "DceSoldierList", "DceCaptainList",
                                                  "DceCaptainPieceList", "DceCaptainData"}));
    JianzhangPanel::close();
    ASSERT_TRUE(w.deliverText("DseCaptainData", "seniorcaptain: 8"));
    EXPECT_TRUE(JianzhangPanel::isOpen()) << "the data reply after the burst opens the screen";
    JianzhangPanel::close();
    ASSERT_TRUE(w.deliverText("DseCaptainData", "seniorcaptain: 9"));
    EXPECT_FALSE(JianzhangPanel::isOpen()) << "only the first data reply after the burst opens it";
    EXPECT_EQ(captains.pkgData->seniorcaptain(), 9);

    captains.OpenPanelfirstSendSocket();
    EXPECT_FALSE(JianzhangPanel::isOpen()) << "the first-send road waits for the reply";
    ASSERT_TRUE(w.deliverText("DseCaptainData", ""));
    EXPECT_TRUE(JianzhangPanel::isOpen());
}

TEST(CaptainScreenOpening, AMissingDataReplyGivesTheOpeningUp) {
    GearFleetWorld w;
    auto& captains = JianZhangSystem::instance();
    captains.OpenPanelfirstSendSocket();
    EXPECT_TRUE(captains.Open);
    w.timers.tick(static_cast<int>(GearBurst::kSeconds) + 1);
    EXPECT_FALSE(captains.Open);
    EXPECT_TRUE(w.logged("opening reply did not come"));
    ASSERT_TRUE(w.deliverText("DseCaptainData", "juniorcaptain: 1"));
    EXPECT_FALSE(JianzhangPanel::isOpen()) << "a later, unrelated reply opens nothing";
}

}  // namespace
}  // namespace kh::test
