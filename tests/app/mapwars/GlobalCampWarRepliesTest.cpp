// The cross-server camp battle through its replies and the devserver's war,
// on the production adder and the shipped tables: entry (refused, assigned
// camp, centre, trustee), the state reply, the kinds of cooldown and the paid
// clear, defeats with and without the war open, the camps of a centre and
// the end of the war.

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/mapwars/GlobalCampBattleSystem.h"

namespace kh::test {
namespace {

// The value is 22:13:20 UTC, 80000 seconds into its day. Cooldowns in these tests are written as
// this number plus some seconds.
constexpr long long kGlobalNow = 1700000000;

// Fixture that feeds the war system server messages written as protobuf text and reads the result
// back from the system's getters. The world's clock stands still unless a test moves it, so a
// cooldown can be compared to the exact second.
class GlobalCampWar : public ::testing::Test {
protected:
    void SetUp() override {
        w.clockAt(kGlobalNow);
        PlayerOptData::instance().setCamp(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests can read deadCD,
        // moveCD and battleCD from the row without checking it again.
        ASSERT_TRUE(row) << "the shipped cross-server settings";
    }
    template <class M>
    void send(const std::string& text) {
        w.deliverText<M>(text);
    }
    bool toasted(const std::string& key) const { return w.toastedKey(key); }
    GlobalCampBattleSystem& war() { return GlobalCampBattleSystem::instance(); }
    // The order matters: the entry's result decides whether the state reply after it is taken at
    // all. The data is delivered even after a refused entry, which is how the tests show that it
    // is ignored.
    void enter(const std::string& entry, const std::string& data) {
        send<msg::DseEnterCenterCampBattle>(entry);
        send<msg::DseCenterCampBattleData>(data);
    }
    // The reply carries the end of a cooldown as a server time, not as a length: cdAhead(20) gives
    // " cd: 1700000020", which getCDTime() reports as 20. The leading space lets it be appended to
    // other fields.
    std::string cdAhead(int s) const { return " cd: " + std::to_string(kGlobalNow + s); }

    // Members are built in the order of declaration, so the world exists before the settings row
    // below is read.
    CampWarWorld w;
    GlobalCampBattleBaseDataLib::Ptr row = GlobalCampBattleBaseDataLib::getData();
};

TEST_F(GlobalCampWar, RefusedEntryLeavesTheWarDeafUntilTheNextEntry) {
    enter("res: -1", "portid: 4 morale: 55");
    EXPECT_TRUE(war().isError);
    EXPECT_FALSE(war().isOpen);
    EXPECT_TRUE(toasted("ui_globalCampBattle_openError"));
    EXPECT_EQ(war().getCurrentPortId(), 0);
    EXPECT_EQ(war().getMorale(), 0);
    enter("res: 0 centerid: 12", "portid: 4 morale: 55");
    EXPECT_FALSE(war().isError);
    EXPECT_TRUE(war().isOpen);
    EXPECT_EQ(war().getCurrentPortId(), 4);
    EXPECT_EQ(war().getMorale(), 55);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

// The cases run on one war without leaving it, so the second also shows that an entry without a
// camp or trustee flag takes back what the first one set. In the third, res: 4 keeps the war
// closed and ignores the camp, yet the centre is taken and isError stays false, unlike with res:
// -1.
TEST_F(GlobalCampWar, EntryTakesTheAssignedCampCentreAndTrustee) {
    struct Case {
        std::string entry;
        bool open, firstEnter, trustee;
        long long centre;
    } cases[] = {
        {"res: 0 camp: 2 centerid: 12 trusee: true", true, true, true, 12},
        {"res: 0 camp: 0 centerid: 12", true, false, false, 12},
        {"res: 4 camp: 3 centerid: 7", false, false, false, 7},
    };
    for (const auto& c : cases) {
        send<msg::DseEnterCenterCampBattle>(c.entry);
        EXPECT_EQ(war().isOpen, c.open) << c.entry;
        EXPECT_EQ(war().isFirstEnter, c.firstEnter) << c.entry;
        EXPECT_EQ(war().getTrusee(), c.trustee) << c.entry;
        EXPECT_EQ(war().getCenterId(), c.centre) << c.entry;
        EXPECT_FALSE(war().isError) << c.entry;
    }
}

TEST_F(GlobalCampWar, AnAbsentCentreIsTheOneOfThePlayersLevelBand) {
    // The shipped level bands of server type 1: levels 1-59 in centres 101 and
    // 102, 60 and above in 103.
    struct Case {
        int level;
        std::string entry;
        long long centre;
    } cases[] = {
        {30, "res: 0 centerid: 0", 101},
        {80, "res: 0", 103},
        {80, "res: 0 centerid: 12", 12},
    };
    PlayerOptData::instance().setChannel(1);
    for (const auto& c : cases) {
        // The level is set before the entry arrives, because the centre is read straight after it.
        // Level 30 falls in the band 1-59 and gets 101, the first of its two centres; at level 80
        // a missing centre gives 103, but a centre named in the reply wins over the band.
        PlayerOptData::instance().setLevel(c.level);
        send<msg::DseEnterCenterCampBattle>(c.entry);
        EXPECT_EQ(war().getCenterId(), c.centre) << c.entry << " at level " << c.level;
    }
}

TEST_F(GlobalCampWar, TheStateReplyTakesTheCampRankAndDefeatsAndNoBosses) {
    enter("res: 0", "portid: 6 camp: 2 rank: 17 deathnum: 3 morale: 70 bufflist { buffid: 4 value: 9 }" + cdAhead(20));
    EXPECT_EQ(war().getCurrentCamp(), 2);
    EXPECT_EQ(war().getTopRank(), 17);
    EXPECT_EQ(war().getDeathnum(), 3);
    EXPECT_EQ(war().getCDTime(), 20);
    // A running cooldown is what takes away the right to act; with none left the player can act
    // again.
    EXPECT_FALSE(war().getCanOpt());
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_DEFEAT) << "the kind a war starts with";
    ASSERT_EQ(war().getBuff().size(), 1u);
    EXPECT_EQ(war().getBuff()[0].buffid(), 4);
    // The list is an optional, so a reply without bosses can be told apart from an empty list.
    EXPECT_FALSE(war().getBossList().has_value());
}

TEST_F(GlobalCampWar, TrusteeModeHoldsNoCooldown) {
    enter("res: 0 trusee: true", "portid: 4" + cdAhead(40));
    // The reply names a cooldown of 40 seconds, but with the trustee on it is dropped and not
    // merely hidden, so the player counts as free to act.
    EXPECT_EQ(war().getCDTime(), 0);
    EXPECT_TRUE(war().getCanOpt());
    // The same defeat message starts the full deadCD in the next test, where no trustee is set.
    send<msg::DseCenterCampBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")");
    EXPECT_EQ(war().getCDTime(), 0);
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_DEFEAT);
    // The battle's own defeat report holds the fleet even so.
    msg::DseBattleStart b;
    // A battle of type 11 with a campbattle block is handed over as this war's own battle, a
    // different path from the message above.
    b.set_type(11);
    b.mutable_campbattle()->set_morale(100);
    handOverBattle(b);
    EXPECT_EQ(war().getCDTime(), row->deadCD);
}

// No entry is sent first, so the war is not open when the defeat arrives. The whole deadCD is left
// because the clock does not move between the message and the check.
TEST_F(GlobalCampWar, ADefeatCountsWithTheWarClosed) {
    send<msg::DseCenterCampBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")");
    EXPECT_FALSE(war().isOpen);
    EXPECT_EQ(war().getCDTime(), row->deadCD);
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_DEFEAT);
    EXPECT_FALSE(war().getCanOpt());
}

TEST_F(GlobalCampWar, MovesAndAttacksSetTheKindOfCooldown) {
    struct Case {
        int startCd;  // seconds of cooldown before the reply
        std::string reply;
        int cd, kind;
    } cases[] = {
        {0, "res: 0 actiontype: 0", row->moveCD + 1, GlobalCampBattleSystem::CD_MOVE},
        {0, "res: 0 actiontype: 1", row->battleCD + 1, GlobalCampBattleSystem::CD_ATTACK},
        // An attack while the cooldown is already at the attack's keeps both.
        {row->battleCD, "res: 0 actiontype: 1", row->battleCD, GlobalCampBattleSystem::CD_DEFEAT},
        {0, "res: 2 actiontype: 0", 0, GlobalCampBattleSystem::CD_DEFEAT},
    };
    // The cases share one war, and the ones before leave CD_MOVE or CD_ATTACK behind. The kind
    // therefore has to be put back, or a case that expects it unchanged would compare with the
    // wrong one.
    for (const auto& c : cases) {
        // Each case starts from a defeat's kind and the given cooldown.
        send<msg::DseCenterCampBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")");
        // Leaving and entering again replaces the defeat's deadCD with the case's own start while
        // the kind stays CD_DEFEAT. With startCd 0 the reply's cd equals the present time, so no
        // seconds remain.
        war().returnHome();
        enter("res: 0", "portid: 4" + cdAhead(c.startCd));
        send<msg::DseCenterCampBattleMove>(c.reply);
        EXPECT_EQ(war().getCDTime(), c.cd) << c.reply << " from " << c.startCd;
        EXPECT_EQ(war().getCdType(), c.kind) << c.reply << " from " << c.startCd;
    }
    // Only the last case is refused, with res: 2, so the toast belongs to it.
    EXPECT_TRUE(toasted("ui_campBattle_optError2"));
}

TEST_F(GlobalCampWar, ThePaidClearEndsTheCooldownOnlyWhenTheServerAgrees) {
    struct Case {
        std::string reply;
        std::string toast;
        bool cleared;
    } cases[] = {
        {"res: 0", "", true},
        {"res: 3", "panel_oil_txt_windword_2", false},
        {"res: 2", "ui_globalCampBattle_clearCDError2", false},
    };
    for (const auto& c : cases) {
        enter("res: 0", "portid: 4");
        // Each round needs a cooldown that is really running, otherwise a refused clear would also
        // end with zero seconds left.
        send<msg::DseCenterCampBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")");
        // The reply is delivered without a request, so the waiting frame is raised by hand. An
        // agreed and a refused answer must both take it down.
        LoadingFrame::instance().LoadingFrame_Show();
        send<msg::DseClearCenterCampBattleCD>(c.reply);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.reply;
        // Comparing two booleans checks both directions: zero seconds after an agreed clear, and
        // some seconds left after a refused one.
        EXPECT_EQ(war().getCDTime() == 0, c.cleared) << c.reply;
        EXPECT_EQ(war().getCdType() == GlobalCampBattleSystem::CD_NONE, c.cleared) << c.reply;
        if (!c.toast.empty()) {
            EXPECT_TRUE(toasted(c.toast)) << c.reply;
        }
    }
}

TEST_F(GlobalCampWar, ClearingWithoutACooldownSendsNothing) {
    enter("res: 0", "portid: 4");
    // Forgetting what was sent so far makes the count below cover clearCD() alone.
    w.clearSent();
    war().clearCD();
    EXPECT_EQ(w.sentCount("DceClearCenterCampBattleCD"), 0);
    EXPECT_TRUE(toasted("ui_globalCampBattle_clearCDError"));
}

TEST_F(GlobalCampWar, TheCampsOfACentreSortLikeTheRankingAndAnEmptyListGivesThree) {
    // Port ownership comes from this state reply, the resources from the ranking reply that
    // follows. Camp 2 leads with 9; camps 1 and 3 tie at 5, and port 31 puts camp 3 ahead.
    enter("res: 0", "portid: 4 camplist { campid: 3 portlist { portid: 31 } }");
    send<msg::DseCenterCampBattleCampRank>(
        "camplist { campid: 1 resource: 5 } camplist { campid: 2 resource: 9 } camplist { campid: 3 resource: 5 }");
    auto list = war().generalOtherCampRankList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].campid(), 2);
    EXPECT_EQ(list[1].campid(), 3) << "a tie goes to the holder of the citadel on the player's map";
    // An empty reply replaces the earlier resources instead of leaving them, and still yields
    // three camps, each with zero.
    send<msg::DseCenterCampBattleCampRank>("");
    list = war().generalOtherCampRankList();
    ASSERT_EQ(list.size(), 3u);
    for (const auto& c : list) EXPECT_EQ(c.resource(), 0);
}

TEST_F(GlobalCampWar, AtTheEndTimeTheStepAsksForTheSummaryAndNotForState) {
    // 23:59 server time is now.
    ServerClock::instance().setServerTime(kGlobalNow - (kGlobalNow % 86400) + 23 * 3600 + 59 * 60);
    // The end time is built from the clock's own wall reading, so hour and minute match whatever
    // offset that reading applies.
    const auto wall = ServerClock::instance().serverWallClock();
    const std::string end = "|" + std::to_string(wall.hour) + "|" + std::to_string(wall.minute);
    enter("res: 0", "portid: 4 endtime: \"" + end + "\"");
    w.clearSent();
    // The clock is not advanced in the loop, so each step falls in the end minute and asks for the
    // summary again. The state request that SYNTIME steps would otherwise bring is left out.
    for (int i = 0; i < GlobalCampBattleSystem::SYNTIME; ++i) war().update();
    EXPECT_EQ(w.sentCount("DceCenterCampBattleResult"), GlobalCampBattleSystem::SYNTIME);
    EXPECT_EQ(w.sentCount("DceCenterCampBattleData"), 0);
    // The waiting frame stays up until the summary arrives, and that reply also closes the war.
    EXPECT_NE(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    send<msg::DseCenterCampBattleResult>("attacknum: 2 rank: 1");
    EXPECT_FALSE(war().isOpen);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

TEST_F(GlobalCampWar, TheDevserversWarAssignsACampAndRemembersMovesAndClears) {
    // The cash is there for the two paid clears below.
    devserver::world::addToPlayer(w.state, "cash", 1000);
    w.answer("DceEnterCenterCampBattle", "", kGlobalNow);
    EXPECT_TRUE(war().isOpen);
    EXPECT_TRUE(war().isFirstEnter);
    EXPECT_EQ(war().getCurrentCamp(), 2);
    EXPECT_EQ(war().getCurrentPortId(), 2) << "the assigned camp's home port";
    // Port 6 is the assigned camp's: a move; port 31 is neutral: a move; 4 is camp 1's: an attack.
    w.answer("DceCenterCampBattleMove", "target: 6", kGlobalNow);
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_MOVE);
    EXPECT_EQ(war().getCurrentPortId(), 6);
    // The clears fall between the moves, so the move at +2 and the attack at +4 do not meet the
    // cooldown of the step before.
    w.answer("DceClearCenterCampBattleCD", "", kGlobalNow + 1);
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_NONE);
    w.answer("DceCenterCampBattleMove", "target: 31", kGlobalNow + 2);
    w.answer("DceClearCenterCampBattleCD", "", kGlobalNow + 3);
    w.answer("DceCenterCampBattleMove", "target: 4", kGlobalNow + 4);
    EXPECT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_ATTACK);
    EXPECT_EQ(war().getCurrentPortId(), 4);
    // The attack also changes the port model: port 4 passes from camp 1 to the assigned camp 2.
    EXPECT_EQ(GlobalCampBattlePortOptData::instance().port(4)->camp, 2);
    // A second entry keeps the camp and assigns none.
    w.answer("DceEnterCenterCampBattle", "", kGlobalNow + 5);
    // The flag was still true from the first entry, so the second reply has to reset it.
    EXPECT_FALSE(war().isFirstEnter);
    EXPECT_EQ(war().getCurrentCamp(), 2);
    // A move without a neighbour is refused and changes nothing.
    w.answer("DceCenterCampBattleMove", "target: 3", kGlobalNow + 100);
    EXPECT_EQ(war().getCurrentPortId(), 4);
    EXPECT_TRUE(toasted("ui_campBattle_optError1"));
}

}  // namespace
}  // namespace kh::test
