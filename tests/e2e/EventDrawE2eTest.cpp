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
