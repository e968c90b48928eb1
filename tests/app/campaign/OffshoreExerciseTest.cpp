// The offshore exercise: the last stage refused on the client, the runs left,
// a silent refresh that opens nothing, a bought run that starts at once, and
// the refusal texts.

#include "PveWorld.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"

#include <algorithm>
#include "app/campaign/screens/ActiveGamePanel.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

class OffshoreExercise : public ::testing::Test {
protected:
    OffshoreExercise() {
        std::string stages;
        for (int i = 1; i <= 3; ++i) stages += tableRow(12, {{1, std::to_string(i)}, {12, "-1"}});
        w.table("OffshoredrillData.txt", stages);
    }
    OffshoreExerciseSystem& drill() { return OffshoreExerciseSystem::instance(); }
    static msg::DseAlloyTowerOpt reply(int cmd, int res = 0) {
        msg::DseAlloyTowerOpt pkg;
        pkg.set_cmd(cmd);
        pkg.set_res(res);
        return pkg;
    }
    PveWorld w;
};

TEST_F(OffshoreExercise, TheLastStageIsRefusedBeforeAnyRequest) {
    drill().curstage = 3;
    drill().ReqeustEnterBattle();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_offshore_exercise_end"));
    drill().curstage = 2;
    drill().ReqeustEnterBattle();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceAlloyTowerOpt"});
    EXPECT_EQ(drill().nowFightingStage, 3);
    EXPECT_EQ(w.last<msg::DceAlloyTowerOpt>().cmd(), 3);
}

TEST_F(OffshoreExercise, RunsLeftNeverGoBelowZero) {
    // No VIP row: no daily allowance, one run bought.
    w.files["config/vip.txt"] = "h\nh\n";
    drill().buyresetcount = 1;
    struct Case {
        int used, left;
    };
    for (const auto& c : {Case{0, 1}, Case{3, 0}, Case{4, 0}}) {
        drill().resetcount = c.used;
        EXPECT_EQ(drill().runsLeft(), c.left) << c.used;
    }
}

// The arena's entry asks for the exercise's counts first, silently: their
// reply opens nothing.
TEST_F(OffshoreExercise, TheArenaEntryRefreshesTheCountsSilentlyFirst) {
    SocketSender::instance().enterArena();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAlloyTowerOpt", "DceEnterArena"}));
    EXPECT_EQ(w.last<msg::DceAlloyTowerOpt>().cmd(), 0);
    auto data = reply(0);
    data.set_curstage(2);
    drill().DealData(data);
    EXPECT_EQ(drill().curstage, 2);
    EXPECT_FALSE(OffshoreExercisePanel::isOpen());
}

// The home port's combat button refreshes the hub's counts silently; tapped
// twice before the replies come, both replies stay silent. The card's own
// data request, answered after them, opens the screen.
TEST_F(OffshoreExercise, SilentRefreshesOpenNothingAndTheCardsDataRequestOpensTheScreen) {
    drill().RequestSilentData();
    drill().RequestSilentData();
    auto data = reply(0);
    data.set_curstage(1);
    drill().DealData(data);
    EXPECT_FALSE(OffshoreExercisePanel::isOpen());
    EXPECT_EQ(drill().curstage, 1);
    drill().DealData(data);
    EXPECT_FALSE(OffshoreExercisePanel::isOpen()) << "the second silent refresh opened the screen";
    drill().RequsetData();
    drill().DealData(data);
    EXPECT_TRUE(OffshoreExercisePanel::isOpen());
    OffshoreExercisePanel::close();
    // A refused silent refresh answers its request too: the next one opens.
    drill().RequestSilentData();
    drill().RequsetData();
    drill().DealData(reply(0, 4));
    EXPECT_EQ(w.toasts().back(), english("panel_offshore_exercise_result_4"));
    EXPECT_FALSE(OffshoreExercisePanel::isOpen());
    drill().DealData(data);
    EXPECT_TRUE(OffshoreExercisePanel::isOpen());
}

TEST_F(OffshoreExercise, ABoughtRunStartsAtOnceAndARefusedOneStartsNothing) {
    drill().DealData(reply(2));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceAlloyTowerOpt"});
    EXPECT_EQ(w.last<msg::DceAlloyTowerOpt>().cmd(), 1);
    w.clearSent();
    drill().DealData(reply(2, 3));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_offshore_exercise_result_3"));
    // The exercise has no card on the hub: a reply while the hub is open
    // adds none and leaves its cards as they are.
    ActiveGamePanel::isPVE = true;
    auto hub = ActiveGamePanel::open();
    ASSERT_TRUE(hub);
    auto* row = hub->layout->getChildByName("cards");
    ASSERT_NE(row, nullptr);
    const auto cards = row->getChildren().size();
    const auto before = w.toasts().size();
    drill().DealData(reply(2, 6));
    EXPECT_EQ(w.toasts().size(), before);
    EXPECT_EQ(row->getChildByName("offshore"), nullptr);
    EXPECT_EQ(row->getChildren().size(), cards);
}

TEST_F(OffshoreExercise, AStartShowsTheExercisePageAndAResetReturnsToTheDescription) {
    drill().DealData(reply(0));
    ASSERT_TRUE(OffshoreExercisePanel::isOpen());
    EXPECT_FALSE(OffshoreExercisePanel::panel()->exercisePage);
    drill().DealData(reply(1));
    EXPECT_TRUE(OffshoreExercisePanel::panel()->exercisePage);
    drill().DealData(reply(5));
    EXPECT_FALSE(OffshoreExercisePanel::panel()->exercisePage);
}

}  // namespace
}  // namespace kh::test
