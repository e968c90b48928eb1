// What the home port's own modules bind when the home feature is registered:
// the supply centre's two rows of the main tick (its gold button is the
// campaign's record), the
// folding of the activity bars when a panel opens and the real-name offer.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "TickRowRun.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/home/SupplySystem.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/kit/BasePanel.h"

namespace kh::test {
namespace {

// Drives the supply centre's tick rows, the gold button, the activity bars and the identity check
// through a test world, then reads back sent messages, flags and open panels. The supply tests set
// the player's model first, run a row by name or a whole main tick, and look at the result. The
// screen tests share a fixture that must build the base screen before anything on it is touched.
// Player data and the supply system are singletons, so each case sets the values it depends on.
constexpr long long kMidnight = 1709251200;  // 2024-03-01 00:00 in zone 0

// Counts the recovery requests among the messages sent so far; each match adds one, so the caller
// clears the list first to count a single run.
std::size_t recoveries(SceneWorld& w) {
    std::size_t n = 0;
    for (const auto& s : w.sink->sent) n += s == "DceCenterRecovery";
    return n;
}

TEST(SupplyCentre, TheRecoveryIsAskedWhenItIsDue) {
    struct Case {
        const char* what;
        long long sinceRecovery;
        int collections, hour;
        bool eveningDone, asks;
    };
    // The two-hour wait is inclusive: 7200 seconds asks, 7199 does not. Six held collections block
    // that path, but an evening update not yet done asks regardless of the count and of the wait.
    const Case cases[] = {
        {"two hours since the last recovery", 7200, 3, 15, true, true},
        {"a second short of two hours", 7199, 3, 15, true, false},
        {"six collections held", 9000, 6, 15, true, false},
        {"the evening update is due, even with six held", 9000, 6, 22, false, true},
        {"the evening update is done", 100, 2, 23, true, false},
        {"one second before the evening", 100, 2, 21, false, false},
    };
    for (const auto& c : cases) {
        SceneWorld w;
        auto& p = PlayerOptData::instance();
        p.setTimeZone(0);
        // Hour 21 is moved on to 21:59:59, the last second before the evening begins at 22:00; the
        // other hours stay on the full hour, such as 15 giving midnight plus 54000 seconds.
        const long long now = kMidnight + c.hour * 3600LL + (c.hour == 21 ? 3599 : 0);
        p.setServerTime(now);
        // Counted back from the clock the model now holds, so the server time has to be set before
        // this.
        p.setLastcenterrecoverytime(static_cast<int>(p.getOldServerTime() - c.sinceRecovery));
        p.setCentergoldcount(c.collections);
        p.setCentergoldupdate(c.eveningDone);
        w.sink->sent.clear();
        ASSERT_TRUE(runTickRow("SupplySystem.Autosupply"));
        EXPECT_EQ(recoveries(w), c.asks ? 1u : 0u) << c.what;
    }
}

TEST(SupplyCentre, TheCollectButtonCoolsDownAndTheSupplyDotFollows) {
    struct Case {
        const char* what;
        bool limited;
        int seconds, collections;
        bool limitedAfter;
        int secondsAfter;
        bool dot;
    };
    // The row adds one second per run: 10 becomes 11, while 179 reaches 180, which lifts the limit
    // and sets the count back to 0. The dot stays down while the limit holds and needs a held
    // collection.
    const Case cases[] = {
        {"the limit counts on", true, 10, 2, true, 11, false},
        {"the last second lifts the limit and raises the dot", true, 179, 2, false, 0, true},
        {"no limit: the dot is up", false, 0, 2, false, 0, true},
        {"no collection held: the dot ends off", false, 0, 0, false, 0, false},
    };
    for (const auto& c : cases) {
        SceneWorld w;
        w.setPlayer(30);
        PlayerOptData::instance().setCentergoldcount(c.collections);
        auto& supply = SupplySystem::instance();
        supply.setBtnLimit(c.limited);
        supply.setSconds(c.seconds);
        // Starts the dot lowered, so a raised one afterwards is the row's doing.
        w.flags().setSupplyUseFlag(false);
        ASSERT_TRUE(runTickRow("SupplySystem.BtnLimitRefresh"));
        EXPECT_EQ(supply.getBtnLimit(), c.limitedAfter) << c.what;
        EXPECT_EQ(supply.getSconds(), c.secondsAfter) << c.what;
        EXPECT_EQ(w.flags().getSupplyUseFlag(), c.dot) << c.what;
    }
}

// Both rows run from the main tick in the production registration.
TEST(SupplyCentre, TheMainTickRunsBothRows) {
    SceneWorld w;
    w.setPlayer(30);
    auto& supply = SupplySystem::instance();
    supply.setBtnLimit(true);
    MainSystem::instance().tick();
    // One tick takes the count from 0 to 1; a row registered twice would give 2.
    EXPECT_EQ(supply.getSconds(), 1);
}

class HomePortScreen : public ::testing::Test {
protected:
    void SetUp() override { w.setBuildings(); }
    // Returns void because the ASSERT macros need it. Calling it again sets a new level and
    // fetches the screen anew.
    void build(int level) {
        w.setPlayer(level);
        w.scenes().initBaseScene();
        w.frame();
        ui = BaseUI::getInstance();
        ASSERT_NE(ui, nullptr);
    }
    SceneWorld w;
    // Not owned; valid only after build().
    BaseUI* ui = nullptr;
};

// The supply centre is the campaign's screen, opened through its record.
TEST_F(HomePortScreen, TheGoldButtonOpensTheSupplyCentreFromLevelNine) {
    w.addFeatureEntries();
    // Level 8 goes first: the click at level 9 leaves the panel open, and nothing in the loop
    // closes it.
    for (const int level : {8, 9}) {
        build(level);
        w.clearCalls();
        SceneWorld::click(ui->find("topLeft", "gold_btn"));
        EXPECT_EQ(OilSupplyPanel::isOpen(), level >= 9) << level;
        EXPECT_EQ(w.toasts().size(), level >= 9 ? 0u : 1u) << level;
    }
}

TEST_F(HomePortScreen, APanelFoldsTheBarsExceptTheOneThatOpenedIt) {
    struct Case {
        const char* what;
        bool fromLimited, fromCross;
        bool limitedAfter, crossAfter;
    };
    const Case cases[] = {
        {"a panel of its own", false, false, false, false},
        {"opened from the limited bar", true, false, true, false},
        {"opened from the cross-server bar", false, true, false, true},
    };
    for (const auto& c : cases) {
        build(30);
        auto& s = w.ui();
        // Unfolded again for each case, since the previous one folded at least one bar.
        s.limitUnfolded = s.kfUnfolded = true;
        s.yy.isOpenPanel = c.fromLimited;
        s.kf.isOpenPanel = c.fromCross;
        auto panel = SmrzPanel::open();
        ASSERT_TRUE(panel) << c.what;
        EXPECT_EQ(s.limitUnfolded, c.limitedAfter) << c.what;
        EXPECT_EQ(s.kfUnfolded, c.crossAfter) << c.what;
        // Closing the only panel empties the stack, which also keeps this case's marks out of the
        // next.
        panel->closePanel();
        // The empty stack forgets which bar opened the panel.
        EXPECT_FALSE(s.yy.isOpenPanel) << c.what;
        EXPECT_FALSE(s.kf.isOpenPanel) << c.what;
    }
}

TEST_F(HomePortScreen, AnIdentityCheckTheServerAsksForIsOfferedOnce) {
    build(30);
    msg::DseIdentity identity;
    // A reply that needs no check comes first, showing that the refresh alone opens nothing.
    identity.set_needidentity(false);
    // The screen's once-a-second refresh offers it.
    SmrzPanel::processData(identity);
    ui->update();
    EXPECT_FALSE(SmrzPanel::isOpen());
    identity.set_needidentity(true);
    SmrzPanel::processData(identity);
    ui->update();
    ASSERT_TRUE(SmrzPanel::isOpen());
    // Opening the panel uses up the offer, so later refreshes find nothing to show.
    EXPECT_FALSE(SmrzPanel::needShowPanel());
    // Its OK takes it away, touched as the player touches it.
    auto* ok = SmrzPanel::panel()->layout->getChild("btn_ok").get();
    ASSERT_NE(ok, nullptr);
    const engine::Rect r = ok->getCascadeBoundingBox();
    w.tap({r.getMidX(), r.getMidY()});
    w.frame();
    EXPECT_FALSE(SmrzPanel::isOpen()) << "OK closes the identity check";
    // Two more refreshes, as a pending offer would reopen the panel on either.
    ui->update();
    ui->update();
    EXPECT_FALSE(SmrzPanel::isOpen()) << "closed, it is not offered again";
}

}  // namespace
}  // namespace kh::test
