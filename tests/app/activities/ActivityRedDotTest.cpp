// The activity red dots: the tips message, the gem activity's stored dot, the
// limit challenge's per-day mark and the dot rules of the controllers.

#include <gtest/gtest.h>

#include "ContractFakes.h"
#include "ActivityModelTestWorld.h"
#include "app/connection/IODefines.h"
#include "app/ports/PortModules.h"

namespace kh::test {
namespace {

// Each test starts from a fresh world holding the port modules, the contract fakes, a player with
// uid 30001 and a server clock at noon on 4 May 2026. Tests then push tips messages, direct flag
// calls or player changes into the shared dots object and read the result back by activity id. The
// uid and the date matter beyond setup, since the limit challenge's stored mark is keyed by both.
class ActivityRedDotTest : public ::testing::Test {
protected:
    ActivityRedDotTest() {
        ports::addPortModules(*w.modules);
        bindContractFakes(*w.modules);
        w.modules->add<IODefines>().uid = "30001";
        w.at(serverLocal(2026, 5, 4, 12));
        w.playerRecord(3);
    }
    ActivityModelWorld w;
};

TEST_F(ActivityRedDotTest, BeforeAnyTipsOnlyTheMilitaryGoodsDotsAreOn) {
    EXPECT_TRUE(w.dots->getActiveFlag());
    EXPECT_TRUE(w.dots->getTipList(77));
    EXPECT_TRUE(w.dots->getTipList(98));
    EXPECT_FALSE(w.dots->getTipList(12)) << "never touched";
    w.dots->JZZBFlag(false);
    w.dots->RiraruJZZBFlag(false);
    EXPECT_FALSE(w.dots->getActiveFlag());
}

TEST_F(ActivityRedDotTest, TipsFieldsLightTheirActivities) {
    msg::FuncActiveTips tips;
    tips.set_limitcaptain(true);
    tips.set_goldleader(true);
    tips.set_oceanexplore(true);
    tips.set_regist2daypaper(true);
    tips.set_luckycat(true);
    tips.set_rob_gold(true);
    // Both dots are lit by hand first, so the message has something to turn off: 12 belongs to a
    // field left unset here, 500 to no field at all.
    w.dots->setTip(12, true);
    w.dots->setTip(500, true);
    w.dots->setTipList(tips);
    for (int id : {32, 33, 39, 49, 64, 65, 996, 20}) EXPECT_TRUE(w.dots->getTipList(id)) << id;
    EXPECT_FALSE(w.dots->getTipList(12)) << "an unset field turns its dot off";
    EXPECT_TRUE(w.dots->getTipList(500)) << "ids the tips do not cover keep their dot";

    // An emptied message must darken what the previous one lit; dots do not add up from one
    // message to the next.
    tips.Clear();
    w.dots->setTipList(tips);
    for (int id : {32, 33, 39, 49, 64, 65, 996, 20}) EXPECT_FALSE(w.dots->getTipList(id)) << id;
}

TEST_F(ActivityRedDotTest, LocalRulesOverrideTheTips) {
    msg::FuncActiveTips tips;
    // The field stays set throughout, so only the player record decides dot 999: off with record
    // 9, on again with 3.
    tips.set_limitfight(true);
    w.playerRecord(9);  // the limit war has closed
    w.dots->setTipList(tips);
    EXPECT_FALSE(w.dots->getTipList(999));
    w.playerRecord(3);
    w.dots->setTipList(tips);
    EXPECT_TRUE(w.dots->getTipList(999));

    EXPECT_FALSE(w.dots->getTipList(114)) << "no first login of the day yet";
    EventsFake::instance().answer("dayFirstLogin", true);
    w.dots->setTipList(tips);
    EXPECT_TRUE(w.dots->getTipList(114)) << "the navy supply's first login of the day";

    // Either field alone lights dot 117. The row with both unset comes last, so it also shows a
    // lit dot going out.
    const struct {
        bool recharge, military, dot;
    } plane[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : plane) {
        tips.set_planerechargegoods(c.recharge);
        tips.set_planemilitarygoods(c.military);
        w.dots->setTipList(tips);
        EXPECT_EQ(w.dots->getTipList(117), c.dot) << c.recharge << c.military;
    }
}

// Passing true leaves an unlit dot unlit; passing false clears one that setTip lit.
TEST_F(ActivityRedDotTest, ADotIsOnlyTurnedOffById) {
    w.dots->setTipListById(12, true);
    EXPECT_FALSE(w.dots->getTipList(12));
    w.dots->setTip(12, true);
    w.dots->setTipListById(12, false);
    EXPECT_FALSE(w.dots->getTipList(12));
}

// A true flag lights the dot even when today's mark is stored. With a false flag it lights only if
// the second argument is explicitly false and no mark exists; an absent value keeps it off, as
// true does.
TEST_F(ActivityRedDotTest, LimitChallengeDotWaitsForTodaysMark) {
    const struct {
        bool flag;
        std::optional<bool> isXG;
        bool marked, dot;
    } cases[] = {
        {false, false, false, true}, {false, false, true, false}, {false, true, false, false},
        {false, std::nullopt, false, false}, {true, false, true, true},
    };
    // The key joins uid, server-local date and a suffix: 30001, 20260504, JXTZ. A new day
    // therefore reads a different key.
    const std::string key = ActivityRedDots::limitChallengeDayKey("30001", w.clock->getOldServerTime(), kServerZone);
    EXPECT_EQ(key, "3000120260504JXTZ");
    auto& store = platform::KeyValueStore::instance();
    for (const auto& c : cases) {
        store.setStringForKey(key, c.marked ? "1" : "");
        w.dots->JXTZlag(c.flag, c.isXG);
        EXPECT_EQ(w.dots->getTipList(119), c.dot) << c.flag << " " << c.isXG.value_or(-1) << " " << c.marked;
    }
}

TEST(ActivityRedDotGem, LightsOncePerEditionAndSurvivesARestart) {
    TempDir dir;
    const auto file = dir.path() / "store.sqlite";
    const long long start = serverLocal(2026, 5, 1);
    // Builds a new world on the same store file and drops it on return, which stands in for a
    // restart; only what was stored carries over.
    auto run = [&](long long editionStart) {
        ActivityModelWorld w(file);
        w.at(serverLocal(2026, 5, 4));
        w.switches({{7, true, editionStart}});
        return w.dots->ZSFSFlag();
    };
    {
        // The braces end this world before run opens the file again.
        ActivityModelWorld w(file);
        w.at(serverLocal(2026, 5, 4));
        EXPECT_FALSE(w.dots->ZSFSFlag()) << "activity 7 is not open";
        w.switches({{7, true, start}});
        EXPECT_TRUE(w.dots->ZSFSFlag()) << "a first edition";
        w.dots->setZSFSFlag();
        EXPECT_FALSE(w.dots->ZSFSFlag());
    }
    EXPECT_FALSE(run(start)) << "turned off, across a restart";
    // A start 86400 seconds (one day) later counts as another edition, so the earlier turning off
    // no longer applies.
    EXPECT_TRUE(run(start + 86400)) << "a new edition";
    // Reading the dot does not use it up; setZSFSFlag was not called for this edition.
    EXPECT_TRUE(run(start + 86400)) << "still lit after a restart";
}

}  // namespace
}  // namespace kh::test
