// The weekly tournament end to end against the devserver's standard world,
// headless: from the home port's versus button through the combat-mode hub's
// tournament card to its screen, a challenge of a player on offer, whose
// result reads the two sides and the score the account gained; and the
// worship dialog, which reads the champion and the worships left. Every step
// is pressed through the engine's touch input.

#include <gtest/gtest.h>

#include "../app/campaign/integration/HubCardInView.h"
#include "world/BattleReport.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/base/ScreenRows.h"
#include "app/home/BaseUI.h"
#include "engine/Label.h"

using namespace kh;

namespace {

// A player on offer whom the standard line-up beats, first in the list.
constexpr const char* kWeakUid = "50000109";

struct WeeklyRun : test::DevRun {
    WeeklyRun()
        : test::DevRun([](nlohmann::json& s) {
              s["player"]["level"] = 50;
              // The fights are on and the commander is signed up.
              s["biwu"]["data"]["state"] = 2;
              s["biwu"]["data"]["sign"] = true;
              const nlohmann::json weak = {{"uid", kWeakUid}, {"name", "Gunwale"}, {"level", 10}, {"region", 2}, {"score", 40}};
              s["biwu"]["players"].insert(s["biwu"]["players"].begin(), weak);
          }) {}
    // From the home port through the hub's tournament card to its screen.
    void openTournament() {
        ASSERT_TRUE(homeSettled()) << world.status();
        ASSERT_TRUE(test::press(BaseUIState::instance().screen->find("bottomRight", "btn_ship/btn")));
        ASSERT_TRUE(world.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << world.status();
        auto* card = test::hubCardInView("biwu", [this] { world.advance(1.0 / 30); });
        ASSERT_TRUE(test::touchNode(card));
        ASSERT_TRUE(world.runUntil([] { return GuardBiwuPanel::isOpen() && test::settled(); }, 10)) << world.status();
    }
    static std::string label(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
        return l ? l->getString() : "<none>";
    }
};

}  // namespace

// A won challenge: the result reads the player's side with the score and the
// points the account gained, and the opponent the player challenged.
TEST(WeeklyTournamentE2e, AChallengesResultReadsBothSidesAndTheScoreGained) {
    WeeklyRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_NO_FATAL_FAILURE(run.openTournament());
    const auto before = run.state();
    auto panel = GuardBiwuPanel::panel();
    // The rows read the players on offer, without the layout's sample points.
    const auto& offered = before["biwu"]["players"];
    for (int i = 1; i <= 3; ++i) {
        auto text = [&](const char* path) {
            auto* l = dynamic_cast<engine::Label*>(screen::rowNode(panel->rowList(), i, path));
            return l ? l->getString() : "<none>";
        };
        const auto& p = offered[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(text("name_panel/name"), p.value("name", std::string())) << i;
        EXPECT_EQ(text("name_panel/level"), test::english("banshuduiying_dengji") + ":" + std::to_string(p.value("level", 0)) +
                                                 "  Score " + std::to_string(p.value("score", 0)))
            << i;
        EXPECT_EQ(text("txt_rongyu"), "") << i;
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(panel->rowList(), 1, "btn_fight/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return GuradBiwuOverPanel::isOpen() && test::settled(); }, 10)) << w.status();
    const auto after = run.state();
    const long long score = after["biwu"]["data"].value("score", 0LL);
    const long long gained = score - before["biwu"]["data"].value("score", 0LL);
    EXPECT_GT(gained, 0) << "the challenge was won";
    const auto foe = devserver::world::playerSide(kWeakUid, "Gunwale", 10);
    auto over = GuradBiwuOverPanel::panel();
    const std::vector<std::string> shown = {
        WeeklyRun::label(*over, "main_panel/over_text"), WeeklyRun::label(*over, "main_panel/mine_info_1"),
        WeeklyRun::label(*over, "main_panel/mine_info_2"), WeeklyRun::label(*over, "main_panel/emeny_info_1"),
        WeeklyRun::label(*over, "main_panel/emeny_info_2")};
    const std::string own = after["player"].value("name", std::string());
    EXPECT_EQ(shown, (std::vector<std::string>{"Victory", own + "  Lv.50",
                                               "Score " + std::to_string(score) + " (+" + std::to_string(gained) + ")",
                                               "Gunwale  Lv.10", "Power " + std::to_string(foe.power())}));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*over, "main_panel/btn_2/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuradBiwuOverPanel::isOpen() && GuardBiwuPanel::isOpen() && test::settled(); }, 10));
}

// The worship dialog names the champion of the band and the worships left,
// which the worship spends.
TEST(WeeklyTournamentE2e, TheWorshipDialogReadsTheChampionAndTheWorshipsLeft) {
    WeeklyRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openTournament());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuardBiwuPanel::panel(), "btn_worship/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuardBiwuMobaiPanel::isOpen() && test::settled(); }, 10)) << w.status();
    const auto state = run.state();
    const auto& champion = state["biwu"]["champions"][0];
    auto dialog = GuardBiwuMobaiPanel::panel();
    auto lines = [&] {
        std::vector<std::string> out;
        for (const char* n : {"comment_1", "comment_2", "name_2", "lv_2", "num_2"}) out.push_back(WeeklyRun::label(*dialog, n));
        return out;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{test::english("panel_guard_biwu_mobai_comment_1"),
                                                 test::english("panel_guard_biwu_mobai_comment_2"),
                                                 champion.value("name", std::string()),
                                                 std::to_string(champion.value("level", 0)), "1"}));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*dialog, "100Bt/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::settled() && !BiwuSystem::instance().getBiwuMainData()->worship(); }, 10));
    EXPECT_FALSE(run.state()["biwu"]["data"].value("worship", true)) << "the worship was spent";
    EXPECT_EQ(lines()[4], "0");
    EXPECT_EQ(lines()[1], test::english("panel_guard_biwu_mobai_show_text_1"));
}
