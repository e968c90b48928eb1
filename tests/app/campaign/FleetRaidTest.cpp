// The fleet raid: the entry gate, the replies by type (the one-shot flags
// taken by every reply of their kind, refusals shown by code), a bought
// attack that chains into a sweep, and the raid fleet's slots in storage.

#include "app/ports/HomeEntryLookup.h"
#include "PveWorld.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/models/ShipOptData.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "platform/KeyValueStore.h"
#include "battle.pb.h"

namespace kh::test {
namespace {

class FleetRaid : public ::testing::Test {
protected:
    FleetRaid() { w.table("FleetRaidBaseData.txt", tableRow(7, {{1, "1"}, {2, "45"}, {4, "5"}})); }
    FleetRaidSystem& raid() { return FleetRaidSystem::instance(); }
    static msg::DseFleetRaidOpt reply(int type, int res = 0) {
        msg::DseFleetRaidOpt pkg;
        pkg.set_type(type);
        pkg.set_res(res);
        return pkg;
    }
    PveWorld w;
};

TEST_F(FleetRaid, TheGateNamesTheEntryLevel) {
    w.text("panel_offshore_exercise_level_not_enough", "Level #0# needed");
    w.level(44);
    EXPECT_EQ(raid().FleetRaidCanUse(), std::make_pair(false, std::string("Level 45 needed")));
    FleetRaidSystem::instance().enter();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), "Level 45 needed");
    w.level(45);
    EXPECT_TRUE(raid().FleetRaidCanUse().first);
    FleetRaidSystem::instance().enter();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGetTactic", "DceFleetRaidOpt"}));
    EXPECT_TRUE(raid().ifOpenPanel);
}

TEST_F(FleetRaid, RepliesOpenTheirScreensOnceAndRefusalsShowTheirCode) {
    // A refused data reply opens nothing and leaves the screen for the next.
    raid().RequestFleetRaidData();
    raid().DealData(reply(1, 7));
    EXPECT_EQ(w.toasts().back(), english("panel_fleet_raid_res_7"));
    EXPECT_FALSE(FleetRaidPanel::isOpen());
    auto data = reply(1);
    data.mutable_fleetdata()->set_attacktimes(3);
    data.mutable_fleetdata()->set_sweep_times(2);
    raid().DealData(data);
    EXPECT_TRUE(FleetRaidPanel::isOpen());
    EXPECT_EQ(raid().attacktimes, 3);
    EXPECT_EQ(raid().attacksLeft(), 3);  // five a day, two used
    EXPECT_TRUE(ports::homeEntryDot("pveDot")) << "the attempts light the home port's PvE dot";

    const auto before = w.toasts().size();
    raid().DealData(reply(1, 23));  // outside the texts: only logged
    EXPECT_EQ(w.toasts().size(), before);
}

TEST_F(FleetRaid, ABoughtAttackSweepsAtOnceUnlessNoAttackIsLeft) {
    for (int attacks : {0, 2}) {
        w.clearSent();
        auto bought = reply(5);
        bought.mutable_fleetdata()->set_attacktimes(attacks);
        raid().DealData(bought);
        EXPECT_EQ(w.toasts().back(), english("ui_world_battle_buy_buff_suc"));
        EXPECT_EQ(w.sentCount("DceFleetRaidOpt"), attacks == 0 ? 0 : 1) << attacks;
    }
    EXPECT_EQ(w.last<msg::DceFleetRaidOpt>().type(), 4);
}

TEST_F(FleetRaid, AChallengeKeepsItsFirstKillRewardsAndASaveClosesTheFleetEditor) {
    raid().RequestStageChallenge(8);
    EXPECT_EQ(raid().nowChallengId, 8);
    auto won = reply(3);
    auto* d = won.mutable_firstkilllist()->add_droplist();
    d->set_type(1);
    d->set_id(1004);
    d->set_count(2);
    raid().DealData(won);
    EXPECT_EQ(raid().challengeWinPkg, (std::vector<FleetRaidSystem::Reward>{{1, 1004, 2}}));

    FleetRaidFormationPanel::open();
    auto saved = reply(2);
    for (const char* id : {"s1", "0", "s3"}) saved.mutable_fleetdata()->add_shipids(id);
    raid().DealData(saved);
    EXPECT_EQ(w.toasts().back(), english("panel_fleet_raid_21"));
    EXPECT_FALSE(FleetRaidFormationPanel::isOpen());
    ASSERT_TRUE(raid().formation);
    EXPECT_EQ((*raid().formation)[0].idStr, "s1");
    EXPECT_EQ((*raid().formation)[1].idStr, "");
    EXPECT_EQ((*raid().formation)[2].idStr, "s3");
    // An automatic fleet's save keeps the editor and shows its own text.
    FleetRaidFormationPanel::open();
    raid().ifAutoFormation = true;
    raid().DealData(saved);
    EXPECT_EQ(w.toasts().back(), english("panel_fleet_raid_34"));
    EXPECT_TRUE(FleetRaidFormationPanel::isOpen());
}

TEST_F(FleetRaid, AStoredShipThatLeftTheLineupIsStoredEmpty) {
    auto& store = w.modules->add<platform::KeyValueStore>(w.tmp.path() / "store.json");
    IODefines::instance().uid = "30001";
    store.setStringForKey(FleetRaidSystem::slotKey(1), "gone");
    EXPECT_EQ(FleetRaidSystem::slotKey(1), "FLEET_RAID_30001_SHIP_1_ID");
    raid().InitFleetRaidFormation();
    EXPECT_EQ((*raid().formation)[0].idStr, "gone");
    EXPECT_FALSE((*raid().formation)[0].ifInFormation);
    raid().SetFleetRaidFormation();
    EXPECT_EQ(store.getStringForKey(FleetRaidSystem::slotKey(1)), "");
}

TEST_F(FleetRaid, AFleetOfOneIsTheFlagshipAlone) {
    ShipOptData::instance().setCaptionid("flag");
    raid().soldiermaxnum = 1;
    EXPECT_EQ(raid().AutoFormation(), std::vector<std::string>{"flag"});
}

// A started raid battle is shown on the raid screen's return, won when it
// earned stars; a refused start and another mode's leave the mark alone.
TEST_F(FleetRaid, AStartedRaidBattleIsMarkedForTheRaidScreensReturn) {
    auto start = [this](int type, int result, int star) {
        msg::DseBattleStart pkg;
        pkg.set_type(type);
        pkg.set_result(result);
        pkg.set_star(star);
        w.deliver(pkg);
    };
    start(46, 4, 2);
    start(40, 0, 2);
    EXPECT_FALSE(raid().justFinishBattle);
    start(46, 0, 0);
    EXPECT_TRUE(raid().justFinishBattle);
    EXPECT_FALSE(raid().ifWinBattle);
    start(46, 0, 2);
    EXPECT_TRUE(raid().ifWinBattle);
}

}  // namespace
}  // namespace kh::test
