// Hero paean and seize the beach end to end against the devserver's standard
// world, headless, from the home port by real taps: the bar entry opens the
// event's screen from the server's state, ten actions raise the score, the
// ranking button shows the ranking; the screen closes and nothing is left
// waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/events/screens/ScoredEventScreens.h"

using namespace kh;

namespace {

template <class Panel>
void runScoredEvent(int entry) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::openSwitches(control, {entry});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(test::pressBarEntry(w, entry));
    ASSERT_TRUE(w.runUntil([] { return Panel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = Panel::panel();
    const int before = Panel::shownState()->score;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(2); }));
    ASSERT_TRUE(w.runUntil([before] { return Panel::shownState()->score > before; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(3); }));
    ASSERT_TRUE(w.runUntil([] { return Panel::shownState()->rankingShown; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !Panel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

}  // namespace

TEST(EventScoredE2e, HeroPaeanOpensFromTheBarAndTenFlowersRaiseTheScore) { runScoredEvent<ActivityYXZGPanel>(71); }

TEST(EventScoredE2e, SeizeTheBeachOpensFromTheBarAndTenAttacksRaiseTheScore) { runScoredEvent<ActivityQTDLPanel>(68); }
