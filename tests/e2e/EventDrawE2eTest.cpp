// The lucky goddess end to end against the devserver's standard world,
// headless, from the home port by real taps: the activity bar's lucky
// goddess entry opens the draw screen with the server's prize pool and the
// bag's goddess tokens; a single draw spends a token and shows the prize the
// world's scripted list gives; nothing is left waiting: no loading frame, no touch lock.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/activities/ActivityBar.h"
#include "app/events/LuckGirlSystem.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "EnglishText.h"
#include "world/StateKit.h"
#include "engine/Label.h"

#include <map>

using namespace kh;
using nlohmann::json;

TEST(EventDrawE2e, TheLuckyGoddessEntryOpensTheDrawAndADrawShowsTheScriptedPrize) {
    // The account's schedule: the lucky goddess alone, so its entry is on the
    // bar's first page; the scripted list gives a gold prize first.
    std::size_t goddessRows = 0;
    test::DevRun run([&goddessRows](json& state) {
        json rows = json::array();
        for (const auto& r : state["switches"]["rows"])
            if (r.value("id", 0) == 16) rows.push_back(r);
        goddessRows = rows.size();
        state["switches"]["rows"] = rows;
        state["events"]["drawScript"] = json::array({{{"type", 3}, {"id", 0}, {"count", 7777}}});
        // Two free goddess tokens and a paid one in the bag.
        state["bag"]["items"].push_back({{"id", 2101}, {"count", 2}});
        state["bag"]["items"].push_back({{"id", 2102}, {"count", 1}});
    });
    ASSERT_EQ(goddessRows, 1u) << "the world lists the lucky goddess";
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    auto& control = run.control;
    ASSERT_TRUE(run.homeSettled()) << w.status();

    // The bar button unfolds the bar; the lucky goddess entry opens its screen.
    ASSERT_TRUE(test::tapBarEntry(w, 16)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return LuckGirlPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = LuckGirlPanel::panel();
    EXPECT_EQ(p->pool, 12000);
    ASSERT_TRUE(w.runUntil([] { return LuckGirlSystem::getNvShenLingCount() == 3; }, 10)) << "the bag's tokens arrived";

    // A single draw: one token spent, the scripted prize shown.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->node("btn_one/btn_red"); })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return LuckGirlResultPanel::isOpen(); }, 10)) << w.status();
    auto result = LuckGirlResultPanel::panel();
    ASSERT_EQ(result->lines.size(), 1u);
    EXPECT_NE(result->lines.front().find("7777"), std::string::npos) << result->lines.front();
    EXPECT_EQ(test::received(control, "DceLuckyGoddnessForCharge").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return LuckGirlSystem::getNvShenLingCount() == 2; }, 10)) << "the bag follows the draw";
    ASSERT_TRUE(w.runUntil([&p] { return p->pool == 12010; }, 10)) << "the pool is asked for again";

    // The result's OK, then the screen's close: nothing is left waiting.
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->node("btn_ok/btn_red"); })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !LuckGirlResultPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !LuckGirlPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The limited warship's free draw from its bar entry: its result reads the
// blueprint the account gained by the blueprint table's name, and the score.
TEST(EventDrawE2e, TheLimitedWarshipsDrawReadsTheBlueprintGainedByItsName) {
    const test::EveryActivityWorld every;
    test::DevRun run(every.serverArgs({"--player-level", "140"}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 13)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return XianshizhanjianPanel::isOpen() && test::settled(); }, 10)) << w.status();
    const auto papers = [&run] {
        std::map<int, long long> held;
        for (const auto& p : run.state()["fleet"]["papers"].value("paperlist", json::array()))
            held[p.value("id", 0)] += p.value("count", 0LL);
        return held;
    };
    const auto before = papers();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*XianshizhanjianPanel::panel(), "btn_one/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return XianshizhanjianShipGet::isOpen() && test::settled(); }, 10)) << w.status();
    std::vector<int> gained;
    for (const auto& [id, n] : papers())
        for (long long k = before.contains(id) ? before.at(id) : 0; k < n; ++k) gained.push_back(id);
    ASSERT_EQ(gained.size(), 1u) << "one blueprint drawn";
    const long long score = run.state()["events"]["limitship"].value("score", 0LL);
    auto result = XianshizhanjianShipGet::panel();
    auto text = [&](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(result->node(path));
        return l ? l->getString() : "<none>";
    };
    EXPECT_EQ(text("txt_item_1"), test::english("Config_paperData_1_" + std::to_string(gained.front())));
    EXPECT_EQ(text("txt_item_2"), test::english("panel_event_draw_score", {score}));
}

// The goddess's point rewards from the draw screen: each reads the points it
// needs and what it brings, ready only once the account has those points; the
// claim takes the one ready, whose prize the account gains, and it then reads
// claimed while the next one still wants its points.
TEST(EventDrawE2e, TheGoddessPointRewardsReadTheirThresholdsAndAClaimBringsThePrize) {
    test::DevRun run([](json& state) { state["events"]["luckgirl"]["points"] = 60; });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 16)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return LuckGirlPanel::isOpen() && test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return LuckGirlPanel::panel()->node("btn_extra/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return LuckgirlRewardPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto rewards = LuckgirlRewardPanel::panel();
    auto lines = [&] {
        std::vector<std::string> out;
        for (int i = 1; i <= 4; ++i) {
            auto* l = dynamic_cast<engine::Label*>(rewards->node("txt_line_" + std::to_string(i)));
            out.push_back(l ? l->getString() : "<none>");
        }
        return out;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"My points: 60", "50 points: Gold x5000  (ready)",
                                                 "100 points: Speed-up (1 h) x2  (40 to go)",
                                                 "150 points: Gems x50  (90 to go)"}));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return rewards->node("btn_one/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return lines()[1] == "50 points: Gold x5000  (claimed)" && test::settled(); }, 10))
        << ::testing::PrintToString(lines());
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold") - devserver::world::playerFigure(before, "gold"), 5000);
    // The next one still wants its points: the claim says so and asks nothing.
    const auto asked = test::received(run.control, "DceGoddessReward").size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return rewards->node("btn_one/btn_red"); }));
    EXPECT_TRUE(test::toasted(test::english("panel_luckgirl_reward_res_1")));
    EXPECT_EQ(test::received(run.control, "DceGoddessReward").size(), asked);
}
