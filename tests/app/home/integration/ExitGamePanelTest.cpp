// The quit dialog of the back key: its clock to the server's day end, its
// per-second refresh and its cancel.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "TickRowRun.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/ports/Home.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

TEST(ExitGamePanel, TheClockCountsToMidnightOfTheServersZone) {
    struct Case {
        long long now;
        int zone;
        long long left;
    };
    const std::vector<Case> cases = {
        {0, 0, 86400},              // midnight itself: a whole day
        {86399, 0, 1},              // one second before midnight
        {3600, 8, 54000},           // 09:00 eight hours east
        {0, -5, 18000},             // 19:00 of the day before, five hours west
        {1700000000, 0, 86400 - 1700000000 % 86400},
    };
    for (const auto& c : cases) EXPECT_EQ(ExitGamePanel::secondsToDayEnd(c.now, c.zone), c.left) << c.now << " " << c.zone;
}

TEST(ExitGamePanel, TheBackKeysDialogOpensThroughItsPortAndItsTickRowChangesNothingWhileClosed) {
    SceneWorld w;
    w.setPlayer(30);
    auto& port = ports::home().ExitGamePanel;
    ASSERT_TRUE(port.new_.bound());
    ASSERT_TRUE(runTickRow("ExitGamePanel.refreshTime"));
    EXPECT_FALSE(ExitGamePanel::isOpen()) << "a closed dialog stays closed";
    port.new_();
    auto p = ExitGamePanel::panel();
    ASSERT_NE(p, nullptr);
    auto time = p->layout->findPath("item_1/text_time");
    auto* label = dynamic_cast<engine::Label*>(time.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString().size(), 8u) << label->getString();  // hh:mm:ss
    EXPECT_FALSE(p->layout->findPath("item_2")->isVisible()) << "one clock only";
    ASSERT_TRUE(runTickRow("ExitGamePanel.refreshTime"));
    SceneWorld::click(p->layout->findPath("btn_cancel/btn_blue").get());
    w.frame();
    EXPECT_FALSE(ExitGamePanel::isOpen());
}

}  // namespace
}  // namespace kh::test
