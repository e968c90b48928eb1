// Gold island: the battle chain of an occupation plays its battles in order
// and ends; a failed occupation plays them with no stars; the time text.

#include "PveWorld.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/ports/battle/BATTLE_START.h"

namespace kh::test {
namespace {

TEST(GoldIsland, TheChainPlaysEachBattleOnceThenStops) {
    PveWorld w;
    auto& gold = GoldIslandSystem::instance();
    int started = 0;
    Subscription counter;
    listen<EventDefines::BATTLE_START>(counter, [&started](const EventDefines::BATTLE_START&) { ++started; });
    for (int battles : {1, 2}) {
        started = 0;
        msg::DseGoldIslandOccupy pkg;
        pkg.set_sucess(1);
        for (int i = 0; i < battles; ++i) pkg.add_info();
        gold.setGoldBattleData(pkg);
        int played = 0;
        while (gold.havOtherBattle()) {
            gold.startBattle();
            ++played;
        }
        EXPECT_EQ(played, battles);
        EXPECT_EQ(started, battles);
        gold.startBattle();  // nothing is left
        EXPECT_EQ(started, battles);
        gold.clearAll();
        EXPECT_TRUE(gold.havOtherBattle()) << "a reset chain plays again from its first battle";
    }
    EXPECT_TRUE(GoldIslandSystem::instance().havOtherBattle());
}

TEST(GoldIsland, TheTimeTextNeverGoesNegative) {
    EXPECT_EQ(GoldIslandSystem::getDifTime(-5), "00:00:00");
    EXPECT_EQ(GoldIslandSystem::getDifTime(3725), "01:02:05");
}

TEST(GoldIsland, TheHubCardOpensTheFirstPageOfSeaTwoFromItsLevel) {
    PveWorld w;
    w.level(36);
    GoldIslandSystem::instance().enter();
    EXPECT_TRUE(w.sent().empty());
    w.level(37);
    GoldIslandSystem::instance().setCurSeaIndex(203);
    GoldIslandSystem::instance().setCurIslandIndex(4);
    GoldIslandSystem::instance().enter();
    // The open request goes out behind the cloud cover.
    for (int i = 0; i < 30 && w.sent().empty(); ++i) w.frame(0.1f);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandOpen"});
    // The page shown last is for the return from a battle, not for the card.
    EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().seatype(), 2);
    EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().subtype(), 1);
}

}  // namespace
}  // namespace kh::test
