// The ocean exploration: the bar entry names the instance and asks for the
// blueprint pieces and the state, whose reply opens the screen once; every
// reply goes to the screen, which keeps its figures, tells what an
// exploration brought and toasts a refused code without changing anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityEntryTaps.h"
#include "HubGiftWorld.h"
#include "app/events/screens/OceanExplorationScreens.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

TEST(EventOceanExploration, TheEntrysStateOpensTheScreenOnceAndEveryReplyRedrawsIt) {
    HubGiftWorld w;
    w.text("panel_oceanic_treasure_counts", "Explored #0#, free #1#");
    w.text("panel_oceanic_treasure_rank", "Place #0#");
    w.text("panel_oceanic_treasure_got", "Got: ");
    w.text("panel_oceanic_treasure_res_3", "Refused");
    w.clearSent();
    test::openActivityEntry(65);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperPieceList", "DceOceanExploration"}));
    EXPECT_EQ(w.last<msg::DceOceanExploration>().cmd(), OceanicTreasurePanel::kInfo);
    EXPECT_EQ(OceanExplorationState::instance().entry, 65);

    w.deliverText<msg::DseOceanExploration>("cmd: 0 res: 3 explorecount: 9");
    EXPECT_FALSE(OceanicTreasurePanel::isOpen());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Refused");
    w.deliverText<msg::DseOceanExploration>("cmd: 0 explorecount: 2 usefreecount: 1 rank: 4");
    auto p = OceanicTreasurePanel::panel();
    ASSERT_TRUE(p) << "a refusal leaves the screen asked for";
    EXPECT_TRUE(w.shows<OceanicTreasurePanel>("Explored 2, free 1"));
    EXPECT_TRUE(w.shows<OceanicTreasurePanel>("Place 4"));

    w.clearSent();
    p->shown().actions[1].tap();
    EXPECT_EQ(w.last<msg::DceOceanExploration>().cmd(), OceanicTreasurePanel::kExplore);
    EXPECT_EQ(w.last<msg::DceOceanExploration>().type(), OceanicTreasurePanel::kTen);
    w.deliverText<msg::DseOceanExploration>(
        "cmd: 1 type: 10 explorecount: 12 usefreecount: 1 rank: 1 droplist { droplist { type: 3 id: 0 count: 1000 } }");
    EXPECT_TRUE(w.shows<OceanicTreasurePanel>("Explored 12, free 1"));
    ASSERT_EQ(p->shown().lines.size(), 3u);
    EXPECT_EQ(p->shown().lines[2].rfind("Got: ", 0), 0u) << p->shown().lines[2];
    w.deliverText<msg::DseOceanExploration>("cmd: 2 explorecount: 12 rank: 1 data { list { rank: 1 name: \"Ann\" score: 12 } }");
    ASSERT_EQ(p->shown().rows.size(), 1u);
    EXPECT_EQ(p->shown().rows[0].name, "1. Ann");

    p->closePanel();
    w.deliverText<msg::DseOceanExploration>("cmd: 0 explorecount: 12");
    EXPECT_FALSE(OceanicTreasurePanel::isOpen()) << "opened once";
}

}  // namespace
}  // namespace kh::test
