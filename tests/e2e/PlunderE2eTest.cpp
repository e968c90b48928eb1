// Plunder end to end against the devserver's standard world, headless: from
// the home port's PvP button to the combat-mode hub, its plunder card to the
// piece list, a missing piece's targets, one fight replayed in the battle
// scene and back on the piece list with the piece won, then ten fights in a
// row and their result; the one-key plunder from the target list, its
// options and its report; the one-key compose of every complete set;
// nothing left waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutRowList.h"

using namespace kh;

namespace {

using test::press;

// The plunder opens at level 20: the world's commander is of that level.
constexpr int kPlunderLevel = 20;

struct PlunderRun : test::DevRun {
    PlunderRun() : DevRun({"--quiet", "--player-level", std::to_string(kPlunderLevel)}) {}
    explicit PlunderRun(const std::function<void(nlohmann::json& state)>& seed)
        : DevRun([seed](nlohmann::json& s) {
              s["player"]["level"] = kPlunderLevel;
              seed(s);
          }) {}
    long long held(const char* piece) {
        auto s = state();
        return s["plunder"]["parts"].value(piece, 0LL);
    }
    // From the home port's PvP button through the hub's plunder card to the piece list.
    void toThePieceList() {
        auto& w = world;
        ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

        auto* home = BaseUIState::instance().screen;
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(press(home->find("bottomRight", "btn_ship/btn")));
        ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
        ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/plunder/btn_card")));
        ASSERT_TRUE(w.runUntil([] { return PlunderPanel::isOpen(); }, 10)) << w.status();
    }
    // Then to the targets of the second part set's missing piece.
    void toTheMissingPiecesTargets() {
        auto& w = world;
        toThePieceList();
        if (::testing::Test::HasFatalFailure()) return;

        // The piece list comes with its reply: the second part set lacks its piece.
        auto pieces = PlunderPanel::panel();
        int missing = -1;
        w.runUntil([&] {
            for (std::size_t i = 0; i < pieces->rows().size(); ++i)
                if (pieces->rows()[i].firstMissing == 1010102) missing = static_cast<int>(i);
            return missing >= 0;
        }, 10);
        ASSERT_GE(missing, 0) << "the second part set lacks its piece";
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::listRowNode(pieces->rowList(), missing, "btn_plunder/btn"); }));
        ASSERT_TRUE(w.runUntil([] { return PlunderFightPanel::isOpen(); }, 10)) << w.status();
        // Its targets come with theirs.
        ASSERT_TRUE(w.runUntil([] { return test::listRowNode(PlunderFightPanel::panel()->rowList(), 0, "btn_fight/btn") != nullptr; }, 10))
            << w.status();
    }
};

}  // namespace

TEST(PlunderE2e, TheHubsPlunderCardFightsForAMissingPieceAndTenFightsInARow) {
    PlunderRun run;
    auto& w = run.world;
    run.toTheMissingPiecesTargets();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::listRowNode(PlunderFightPanel::panel()->rowList(), 0, "btn_fight/btn"); }));

    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && PlunderPanel::isOpen(); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(run.held("1010102"), 1) << "the won fight brought the piece";

    // Ten in a row against the same piece's targets.
    auto pieces = PlunderPanel::panel();
    int missing = -1;
    w.runUntil([&] {
        for (std::size_t i = 0; i < pieces->rows().size(); ++i)
            if (pieces->rows()[i].setId == 10102) missing = static_cast<int>(i);
        return missing >= 0;
    }, 10);
    ASSERT_GE(missing, 0);
    PlunderSystem::instance().GetRobberyList(1010102);
    ASSERT_TRUE(w.runUntil([] { return PlunderFightPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::listRowNode(PlunderFightPanel::panel()->rowList(), 1, "btn_ten/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return PlunderOpenTen::isOpen(); }, 15)) << w.status();
    EXPECT_EQ(PlunderOpenTen::panel()->fights(), 10);
    ASSERT_TRUE(press(PlunderOpenTen::panel()->layout->findPath("btn_ok/btn").get()));
    ASSERT_TRUE(w.runUntil([] { return !PlunderOpenTen::isOpen(); }, 5));
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(run.held("1010102"), 11);
}

TEST(PlunderE2e, TheOneKeyPlunderFromATargetListRunsOnTheServerAndReportsTheRun) {
    PlunderRun run;
    auto& w = run.world;
    run.toTheMissingPiecesTargets();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    const long long electric = run.state()["player"].value("electric", 0LL);
    ASSERT_GT(electric, 0);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*PlunderFightPanel::panel(), "btn_auto/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return AlertAutoPlunderPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*AlertAutoPlunderPanel::panel(), "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return AlertAutoPlunderResultPanel::isOpen(); }, 10)) << w.status();
    const auto& report = AlertAutoPlunderResultPanel::panel()->shown();
    const long long fights = std::min<long long>(5, electric);
    EXPECT_EQ(report.robtime(), fights);
    EXPECT_EQ(report.getnum(), fights);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_EQ(run.held("1010102"), fights);
    EXPECT_EQ(run.state()["player"].value("electric", 0LL), electric - fights);

    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*AlertAutoPlunderResultPanel::panel(), "btn_red/btn_red");
    }));
    ASSERT_TRUE(w.runUntil([] { return !AlertAutoPlunderResultPanel::isOpen(); }, 5));
    // The pieces came again: the piece list shows the won piece held.
    ASSERT_TRUE(w.runUntil([] {
        for (const auto& r : PlunderPanel::panel()->rows())
            if (r.setId == 10102) return r.held >= 1;
        return false;
    }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// With the second part set's pieces held twice and the first medal's pieces
// once, the piece list's one-key compose makes two parts and a medal: the
// player reads so, and the server took the pieces and holds the part and
// the medal made.
TEST(PlunderE2e, TheOneKeyComposeMakesEveryCompleteSetAndTakesItsPieces) {
    PlunderRun run([](nlohmann::json& s) {
        s["plunder"]["parts"]["1010102"] = 2;
        s["plunder"]["souls"]["102"] = 1;
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    run.toThePieceList();
    if (HasFatalFailure()) return;
    const auto before = run.state();
    const auto parts = before["fleet"]["parts"]["parts"]["list"].size();
    const auto medals = before["medal"]["store"]["soul"]["list"].size();

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*PlunderPanel::panel(), "btn_compose_all/btn"); }));
    const std::string done = test::english("panel_plunder_compose_all_done", {2LL, 1LL});
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(done) && bool(test::settled()); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(after["plunder"]["parts"], (nlohmann::json{{"1010101", 1}, {"1010102", 0}}));
    EXPECT_EQ(after["plunder"]["souls"], (nlohmann::json{{"101", 0}, {"102", 0}}));
    EXPECT_EQ(after["fleet"]["parts"]["parts"]["list"].size(), parts + 2);
    EXPECT_EQ(after["medal"]["store"]["soul"]["list"].size(), medals + 1);
}

// Nothing complete (the standard world's sets each lack a piece): the
// server's refusal reads as its text, and nothing changed.
TEST(PlunderE2e, TheOneKeyComposeWithNothingCompleteChangesNothing) {
    PlunderRun run;
    auto& w = run.world;
    run.toThePieceList();
    if (HasFatalFailure()) return;
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*PlunderPanel::panel(), "btn_compose_all/btn"); }));
    const std::string refused = test::english("panel_ActivitySZNHGBuyPanel_error_wind_4");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused) && bool(test::settled()); }, 10)) << w.status();
    EXPECT_EQ(run.state()["plunder"], before["plunder"]);
    EXPECT_EQ(run.state()["fleet"]["parts"], before["fleet"]["parts"]);
}
