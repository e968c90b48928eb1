// The anniversary double-reward notice against the devserver's standard
// world, headless: from the home port the activity bar's entry opens the
// notice and clears its red dot for the day; an offer above the commander's
// level only toasts, and the pirates' offer closes the notice and opens the
// combat-mode hub with the pirate lines above it. Nothing waits afterwards:
// no loading frame, no touch lock.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/shell/core/Alerts.h"
#include "app/ports/activities/ActivityButtons.h"
#include "engine/NodeDump.h"

using namespace kh;

TEST(AnnualDoubleNoticeE2e, TheBarOpensTheNoticeWhoseOffersAreGatedAndLeadToTheHub) {
    // Level 22: the pirates' first stage (level 20) is open, the oil-field defence (25) is not.
    test::DevRun run([](nlohmann::json& s) { s["player"]["level"] = 22; });
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    EXPECT_TRUE(ports::ActivityButtons::get().getTipList(ActivityAnnualDoublePanel::kEntry)) << "today's red dot";
    ASSERT_TRUE(run.tapActivityEntry(ActivityAnnualDoublePanel::kEntry)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityAnnualDoublePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_FALSE(ports::ActivityButtons::get().getTipList(ActivityAnnualDoublePanel::kEntry)) << "seen today";

    auto notice = ActivityAnnualDoublePanel::panel();
    // The activity framework gives the event's dates: the date line is not the ended text.
    const auto dates = engine::dumpNodeTree(*notice->layout->findPath("time"));
    EXPECT_NE(dates.find(kh::test::english("panel_activity_zongheng_text_1")), std::string::npos) << dates;
    EXPECT_EQ(dates.find(kh::test::english("panel_yy_activite_money_rank_3")), std::string::npos) << dates;
    const auto toasts = Alerts::instance().toasts().size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return notice->layout->findPath("btn_3/btn").get(); }));
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > toasts; }, 10)) << "the gate's toast";
    EXPECT_TRUE(ActivityAnnualDoublePanel::isOpen()) << "below the gate the notice stays";
    EXPECT_EQ(Alerts::instance().toasts().size(), toasts + 1);
    EXPECT_FALSE(ActiveGamePanel::isOpen());

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return notice->layout->findPath("btn_1/btn").get(); }));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(ActivityAnnualDoublePanel::isOpen());
    // The hub finishes the jump: the pirate lines open above it.
    ASSERT_TRUE(w.runUntil([] { return GuardPiratePanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(GuardPiratePanel::panel()->type, GuardSystem::PIRATE_TYPE) << "the pirate lines, not the transport lines";
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays beneath";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
