// The war cards' auto-fight states come with the server's red-dot tips: every
// arrival sets the four anew (the camp battle, the cross-server camp battle,
// the guild war, the guild war's preparation), a field left out clearing its
// state.
#include <gtest/gtest.h>

#include <array>

#include "PveWorld.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(WarCardMarks, EveryRedDotTipsArrivalSetsTheFourAutoFightStatesAnew) {
    PveWorld w;
    msg::DseActiveTips tips;
    tips.set_campbattleauto(true);
    tips.set_guildbattleprepare(true);
    w.deliver(tips);
    EXPECT_EQ(ActiveGamePanel::autoFlags, (std::array{true, false, false, true}));
    tips.Clear();
    tips.set_centercampbattleauto(true);
    tips.set_guildbattleauto(true);
    w.deliver(tips);
    EXPECT_EQ(ActiveGamePanel::autoFlags, (std::array{false, true, true, false}));
    w.deliver(msg::DseActiveTips{});
    EXPECT_EQ(ActiveGamePanel::autoFlags, (std::array{false, false, false, false})) << "a push without fields clears them";
}

}  // namespace
}  // namespace kh::test
