// The rush-hour ladder end to end against the devserver's standard world,
// headless: from the home port's cross-server list to the ladder, a fight
// against the first opponent, its result and its replay in the battle
// scene, and back on the ladder with the star won; nothing left waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutRowList.h"

using namespace kh;

namespace {

using test::press;

struct RushHourRun : test::DevRun {};

bool rushResultOpen() { return RushHourOverPanel::isOpen() || RushHourJFSOverPanel::isOpen(); }

engine::Node* rushResultButton(const std::string& path) {
    if (auto p = RushHourOverPanel::panel()) return p->layout->findPath(path).get();
    if (auto p = RushHourJFSOverPanel::panel()) return p->layout->findPath(path).get();
    return nullptr;
}

}  // namespace

TEST(RushHourE2e, TheCrossServerListOpensTheLadderAndAFightIsReplayedAndBackOnTheLadder) {
    RushHourRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    test::playerAtLevel(run.control, 50);
    PlayerOptData::instance().setLevel(50);

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(w.runUntil([home] { return home->find("topLeft", "btn_kf_active")->isVisible(); }, 5)) << w.status();
    ASSERT_TRUE(press(home->find("topLeft", "btn_kf_active/btn")));
    auto& bar = BaseUIState::instance();
    ASSERT_TRUE(w.runUntil([&bar] { return bar.kfUnfolded && !bar.kfButtons.empty(); }, 5)) << w.status();
    std::size_t at = bar.kfOpenList.size();
    for (std::size_t i = 0; i < bar.kfOpenList.size(); ++i)
        if (bar.kfOpenList[i] == kfactivity::KFA_order_index_JFSK) at = i;
    ASSERT_LT(at, bar.kfButtons.size()) << "the ladder is listed";
    ASSERT_TRUE(press(bar.kfButtons[at]->getChildByName("btn")));
    ASSERT_TRUE(w.runUntil([] { return RushHourPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "the list opens the ladder alone";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    w.advance(1.2);  // the fight spacing's first ticks
    // The opponents' rows come with the state reply, which a slow run may not have drawn yet.
    ASSERT_TRUE(w.runUntil([] {
        auto p = RushHourPanel::panel();
        return p && test::listRowNode(p->rowList(), 0, "btn_fight/btn") != nullptr;
    }, 10)) << w.status();
    w.advance(0.5);
    // The ladder's tick may ask for the state again (a wait over the screen,
    // then the rows drawn anew): the row's button is taken once that is over.
    ASSERT_TRUE(w.runUntil([] {
        auto p = RushHourPanel::panel();
        return p && test::settled() && test::listRowNode(p->rowList(), 0, "btn_fight/btn") != nullptr;
    }, 10)) << test::settled();
    ASSERT_TRUE(press(test::listRowNode(RushHourPanel::panel()->rowList(), 0, "btn_fight/btn"))) << test::settled();
    ASSERT_TRUE(w.runUntil(rushResultOpen, 10)) << w.status();
    EXPECT_EQ(run.state()["rushHour"].value("star", 0), 1) << "the won fight brought a star";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    w.advance(0.3);
    ASSERT_TRUE(press(rushResultButton("btn_replay/btn")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && RushHourPanel::isOpen(); }, 30)) << w.status();
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "the ladder came from the list, not the hub";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(RushHourSystem::instance().star, 1);
}
