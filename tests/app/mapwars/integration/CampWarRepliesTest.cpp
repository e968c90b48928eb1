// The camp battle through its replies, on the production adder and the
// shipped tables (moveCD 15, battleCD 30, deadCD 60, scouting 300 s for 20
// gems, repairs 50 + 25 a purchase, three charges, morale cost 20): entry
// and the state reply, cooldowns, battle notices, purchases, trustee mode,
// the end of the war and the one-second step.

#include "app/battle/BattleResultSystem.h"
#include <gtest/gtest.h>

#include "app/ports/services/WarBroadcast.h"
#include "app/shell/managers/EventManager.h"

#include "EnglishText.h"
#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "engine/Label.h"
#include "engine/Pressable.h"
#include "TouchPress.h"

namespace kh::test {
namespace {

// The moment is 80,000 s into its UTC day, which is 22:13:20. Cooldown ends are written as offsets
// from it, and the end countdown test works out its own time of day from it.
constexpr long long kNow = 1700000000;

// The tests here feed replies written as text straight to the client and read the war's state, its
// screens and its sent requests. No server rules run, so a reply may hold any mix of values a case
// needs.
class CampWarReplies : public ::testing::Test {
protected:
    void SetUp() override {
        w.clockAt(kNow);
        // The player belongs to camp 1, whose home is port 1; the entries below mostly place the
        // player there, with port 4 as the next step.
        PlayerOptData::instance().setCamp(1);
    }
    template <class M>
    void send(const std::string& text) {
        w.deliverText<M>(text);
    }
    bool toasted(const std::string& key) const { return w.toastedKey(key); }
    CampWarWorld w;
};

// The radio hands each war its reports: the report screens read them newest
// first, each as its kind and the line the broadcast reads.
TEST_F(CampWarReplies, TheRadiosReportsReachTheirWarsReportScreens) {
    using War = ports::WarBroadcast::War;
    // The two camp reports are 5 s apart, so newest first has a definite meaning: the report of
    // kind 13 must come above the one of kind 11, though it arrived later.
    dispatchGameEvent(ports::WarBroadcast{War::Camp, 11, {"3", "Ada"}, "Ada attacks Port 3"});
    w.clockAt(kNow + 5);
    dispatchGameEvent(ports::WarBroadcast{War::Camp, 13, {"Bo"}, "Bo took Port 4"});
    dispatchGameEvent(ports::WarBroadcast{War::GlobalCamp, 12, {"9"}, "Cy holds Port 9"});
    ASSERT_TRUE(CampBattleReportListPanel::open());
    auto* r = CampBattleReportListPanel::panel()->layout.get();
    auto row = [r](const char* name) { return r->getChildAs<engine::Label>(name)->getString(); };
    // The text key ends in the broadcast's kind, and the row is that kind's text, a space and the
    // line as broadcast.
    EXPECT_EQ(row("row_1"), english("panel_campBattle_report_13") + " Bo took Port 4");
    EXPECT_EQ(row("row_2"), english("panel_campBattle_report_11") + " Ada attacks Port 3");
    // The third broadcast was for the cross-server war, so an empty third row shows that it didn't
    // slip into the camp war's list.
    EXPECT_EQ(row("row_3"), "");
    CampBattleReportListPanel::close();
    ASSERT_TRUE(GlobalCampBattleReportListPanel::open());
    auto* g = GlobalCampBattleReportListPanel::panel()->layout.get();
    // This screen writes its reports into one label, each line ended by a newline, where the camp
    // war's screen has a label for each row.
    EXPECT_EQ(g->getChildAs<engine::Label>("txt_1")->getString(),
              english("panel_campBattle_report_12") + " Cy holds Port 9\n");
}

// The report screen's tabs (All, Attacks, Defences, Others) each show their
// reports, and the tab shown stands out switched off: with no reports of a
// kind its tab reads the same empty line as another's, and only the tabs
// tell the player which selection is on view.
TEST_F(CampWarReplies, TheReportTabsShowTheirReportsAndWhichTabIsOnView) {
    dispatchGameEvent(ports::WarBroadcast{ports::WarBroadcast::War::Camp, 11, {"3", "Ada"}, "Ada attacks Port 3"});
    ASSERT_TRUE(CampBattleReportListPanel::open());
    auto* r = CampBattleReportListPanel::panel()->layout.get();
    auto tab = [r](int t) { return r->findPath("btn_tab" + std::to_string(t) + "/btn").get(); };
    // Collects the numbers of all tabs that are switched off. Comparing the whole string proves
    // that exactly one is: two would give something like "01", and none an empty string.
    auto shown = [&] {
        std::string out;
        for (int t = 0; t < 4; ++t)
            if (!dynamic_cast<engine::Pressable*>(tab(t))->isEnabled()) out += std::to_string(t);
        return out;
    };
    auto line = [r](const char* name) { return r->getChildAs<engine::Label>(name)->getString(); };
    struct Case {
        int tab;
        std::string row1, empty;
    };
    // The single report is of kind 11, an attack, so it belongs under tabs 1 and 0 while 2 and 3
    // show the empty line. The order matters: the screen opens on tab 0, and the tab on view takes
    // no press, so tab 0 comes last and no tab is pressed twice running.
    const Case cases[] = {
        {2, "", english("panel_campBattle_report_none")},
        {1, english("panel_campBattle_report_11") + " Ada attacks Port 3", ""},
        {3, "", english("panel_campBattle_report_none")},
        {0, english("panel_campBattle_report_11") + " Ada attacks Port 3", ""},
    };
    EXPECT_EQ(shown(), "0") << "the report screen opens on All";
    for (const auto& c : cases) {
        ASSERT_TRUE(pressButton(tab(c.tab))) << "tab " << c.tab;
        EXPECT_EQ(shown(), std::to_string(c.tab)) << "after tab " << c.tab;
        EXPECT_EQ(line("row_1"), c.row1) << "tab " << c.tab;
        EXPECT_EQ(line("txt_empty"), c.empty) << "tab " << c.tab;
    }
    // The tab on view takes no touch.
    EXPECT_FALSE(pressButton(tab(0)));
}

TEST_F(CampWarReplies, EntryOpensTheMapAndTakesTheCooldownOnce) {
    // The reply's cd is the moment the cooldown ends, not a length: kNow + 25 read at kNow leaves
    // 25 s.
    w.enterWar("portid: 4 morale: 80 cd: " + std::to_string(kNow + 25) + " camplist { campid: 1 portlist { portid: 4 } }");
    ASSERT_TRUE(SceneSystem::instance().currentScene);
    EXPECT_EQ(SceneSystem::instance().currentScene->className(), "CampBattleScene");
    EXPECT_NE(CampBattleUI::getInstance(), nullptr);
    EXPECT_EQ(w.war().getCdTime(), 25);
    EXPECT_FALSE(w.war().getCanOpt());
    EXPECT_EQ(CampBattleScene::panel()->portNodes().size(), 9u);
    // A later state reply leaves the running cooldown alone.
    send<msg::DseCampBattleData>("portid: 4 cd: " + std::to_string(kNow + 90));
    // Had the second reply been taken, 90 s would be left. The server's cooldown counts at entry;
    // after that the client runs its own.
    EXPECT_EQ(w.war().getCdTime(), 25);
}

TEST_F(CampWarReplies, EmptyCampListGivesThreeEmptyCampsAndNeutralPorts) {
    // Camp 2 is given port 4 first, so that the reply without a camp list has something to take
    // away.
    w.enterWar("portid: 1 camplist { campid: 2 resource: 9 portlist { portid: 4 } }");
    EXPECT_EQ(CampBattlePortOptData::instance().port(4)->camp, 2);
    send<msg::DseCampBattleData>("portid: 1");
    // The list is filled up with three camps even when the reply names none, so readers of the
    // list find an entry with no resources and no ports.
    const auto& camps = w.war().getServerCampList();
    ASSERT_EQ(camps.size(), 3u);
    for (const auto& [id, c] : camps) {
        EXPECT_EQ(c.resource(), 0);
        EXPECT_EQ(c.portlist_size(), 0);
    }
    // Port 4 falls back to 0, no camp, as no list names it any more. Port 2 is camp 2's home and
    // keeps its owner without being listed.
    EXPECT_EQ(CampBattlePortOptData::instance().port(4)->camp, 0);
    EXPECT_EQ(CampBattlePortOptData::instance().port(2)->camp, 2) << "home ports stay";
}

TEST_F(CampWarReplies, StateReplyNobodyWaitsForKeepsOnlyThePoints) {
    // No entry was asked for, so needOpen is not set and this reply must not open the map. The 77
    // points are kept, while morale 50 and port 5 are dropped.
    send<msg::DseCampBattleData>("morale: 50 campbattlescore: 77 portid: 5");
    EXPECT_EQ(w.war().getCampbattlescore(), 77);
    EXPECT_EQ(w.war().getMorale(), 0);
    EXPECT_EQ(w.war().getCurrentPortId(), 0);
    EXPECT_FALSE(SceneSystem::instance().currentScene && SceneSystem::instance().currentScene->className() == "CampBattleScene");
}

TEST_F(CampWarReplies, EntryRefusedOpensTheRankingAndTakesBothFlags) {
    // needOpen lets the next state reply act, and ifOpenRank chooses the tab the ranking opens on:
    // 2 when it is set, 1 when it isn't.
    w.war().needOpen = true;
    w.war().ifOpenRank = true;
    LoadingFrame::instance().LoadingFrame_Show();
    // The refusal comes first and the state reply after it, as the ranking opens on the second
    // one. That reply must take both flags, or a later reply would act on them again.
    send<msg::DseEnterCampBattle>("res: 1");
    send<msg::DseCampBattleData>("starttime: \"|20|0\" endtime: \"|21|0\"");
    auto rank = CampBattleRankListPanel::panel();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->tab, 2);
    EXPECT_FALSE(w.war().needOpen);
    EXPECT_FALSE(w.war().ifOpenRank);
    // The ranking asks for its merit list; its answer ends the last wait.
    EXPECT_EQ(w.sentCount("DceRankList"), 1);
    // The loading frame shown at the start has to be gone once this list arrives, which makes the
    // merit list the last step of the chain.
    send<msg::DseRankList>("type: 7 data { list { name: \"Ace\" rank: 1 score: 900 } }");
    EXPECT_EQ(rank->players.size(), 1u);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

// The ranking flag is the request's: a state reply that opens the map takes
// it too, so a later ranking opens on its first tab.
TEST_F(CampWarReplies, RankingFlagDoesNotOutliveTheMapReply) {
    // The flag is set before an entry that succeeds. If the map's reply left it standing, the
    // refused entry further down would open the ranking on tab 2 instead of tab 1.
    w.war().ifOpenRank = true;
    w.enterWar();
    EXPECT_FALSE(w.war().ifOpenRank);
    // Leaves the war so that the next replies meet the state of a new entry; needOpen is then set
    // by hand, as an entry request would.
    w.war().returnHome();
    w.war().needOpen = true;
    send<msg::DseEnterCampBattle>("res: 1");
    send<msg::DseCampBattleData>("");
    ASSERT_TRUE(CampBattleRankListPanel::isOpen());
    EXPECT_EQ(CampBattleRankListPanel::panel()->tab, 1);
}

TEST_F(CampWarReplies, MoveAndAttackRepliesSetTheCooldown) {
    struct Case {
        int before;  // seconds left when the reply comes
        int action;
        int after;
    } cases[] = {{0, 0, 16}, {40, 1, 40}, {10, 1, 31}, {0, 1, 31}};
    for (const auto& c : cases) {
        w.war().returnHome();  // the next entry takes the cooldown from the server again
        w.enterWar("portid: 1 cd: " + std::to_string(kNow + c.before));
        // res is left unset and reads as 0, which is the success the cooldown depends on.
        msg::DseCampBattleMove m;
        m.set_actiontype(c.action);
        w.deliver(m);
        EXPECT_EQ(w.war().getCdTime(), c.after) << c.before << " " << c.action;
        EXPECT_FALSE(w.war().getCanOpt());
    }
}

TEST_F(CampWarReplies, MoveErrorEndsTheWaitAndKeepsTheCooldown) {
    w.enterWar("portid: 1");
    // The wait is started by hand, as sending a move would, so the test can see the refusal end
    // it.
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    send<msg::DseCampBattleMove>("res: 3 actiontype: 0");
    EXPECT_EQ(w.war().getCdTime(), 0);
    EXPECT_TRUE(w.war().getCanOpt());
    EXPECT_TRUE(toasted("ui_campBattle_optError3"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

TEST_F(CampWarReplies, TheTickCountsTheCooldownDownAndRefusesEarlyMoves) {
    // Two seconds of cooldown need two updates: the first leaves 1, the second frees the player to
    // act.
    w.enterWar("portid: 1 cd: " + std::to_string(kNow + 2) + " camplist { campid: 1 portlist { portid: 1 } }");
    const CampPort* port4 = CampBattlePortOptData::instance().port(4);
    w.war().moveAndAtkPort(port4, CampBattleSystem::OPT_MOV);
    EXPECT_TRUE(toasted("ui_campBattle_opt_movError"));
    // The early move is refused on the client with a toast and no request goes out.
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 0);
    w.war().update();
    EXPECT_EQ(w.war().getCdTime(), 1);
    w.war().update();
    EXPECT_TRUE(w.war().getCanOpt());
    w.war().moveAndAtkPort(port4, CampBattleSystem::OPT_MOV);
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 1);
    EXPECT_EQ(w.last<msg::DceCampBattleMove>().target(), 4);
    // The move that is sent starts a wait without an image, which the reply, done or refused, has
    // to end.
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage);
}

TEST_F(CampWarReplies, TrusteeModeSendsNoMoves) {
    w.enterWar("portid: 1");
    // The flag is set directly rather than by a reply. With no cooldown running, trustee mode is
    // what keeps the move from being sent.
    ModelFlags::instance().CampBattleSystem.isAutoBattle = true;
    w.war().moveAndAtkPort(CampBattlePortOptData::instance().port(4), CampBattleSystem::OPT_MOV);
    EXPECT_EQ(w.sentCount("DceCampBattleMove"), 0);
    // issucess 0 is a success and setorcancel says which way: false here takes the mode off.
    send<msg::DseCampBattleSetTrustee>("issucess: 0 setorcancel: false");
    EXPECT_FALSE(CampBattleSystem::isAutoBattle());
    EXPECT_TRUE(toasted("ui_campBattle_campLite_cancelAI_success"));
    // A failed request to switch the mode on must leave it off; the number in issucess picks the
    // text of the refusal.
    send<msg::DseCampBattleSetTrustee>("issucess: 2 setorcancel: true");
    EXPECT_FALSE(CampBattleSystem::isAutoBattle());
    EXPECT_TRUE(toasted("ui_campBattle_campLite_setAI_fail2"));
}

TEST_F(CampWarReplies, BattleNoticesUpdateMoraleOrStartTheDefeat) {
    w.enterWar("portid: 1 morale: 90 bloodtimes: 2");
    // The second parameter tells the outcome and the third is the new morale, so a win takes it
    // from 90 to 75 and adds one quick message naming the first parameter.
    send<msg::DseCampBattleMsg>("id: 1 param: \"Raider\" param: \"won\" param: \"75\" param: \"0\" param: \"0\"");
    EXPECT_EQ(w.war().getMorale(), 75);
    const auto& lines = CampBattleUI::getInstance()->quickMsgs().lines();
    ASSERT_EQ(lines.size(), 1u);
    auto* line = dynamic_cast<engine::Label*>(lines.back().get());
    ASSERT_TRUE(line);
    EXPECT_NE(line->getString().find("Raider"), std::string::npos) << line->getString();
    send<msg::DseCampBattleMsg>("id: 2 param: \"x\" param: \"y\" param: \"0\"");
    EXPECT_EQ(w.war().getCdTime(), 0) << "other kinds are ignored";
    // The third parameter is 0 here as well, so reading the morale before checking the outcome
    // would wipe out the 75. The defeat starts the 60 s cooldown and leaves no repair charges of
    // the two the player entered with.
    send<msg::DseCampBattleMsg>("id: 1 param: \"1\" param: \"lost\" param: \"0\" param: \"12\" param: \"1\"");
    EXPECT_EQ(w.war().getMorale(), 75) << "a defeat leaves the morale";
    EXPECT_EQ(w.war().getCdTime(), 60);
    EXPECT_EQ(w.war().getBloodTimes(), 0);
    EXPECT_TRUE(toasted("ui_campbattle_bloodTimeFail"));
    EXPECT_TRUE(CampBattleDeadMsgPanel::isOpen());
}

TEST_F(CampWarReplies, PurchasesAreCheckedBeforeTheyAreSent) {
    // With two repairs bought the next costs 50 + 2 x 25 = 100 gems. Morale 20 is exactly its
    // cost, so the gems and the morale can each be the reason for a refusal.
    w.enterWar("portid: 1 morale: 20 bloodbuytimes: 2");
    // At 99 gems both conditions fail, and the gem text is shown. At 100 the gems suffice and the
    // morale text follows.
    PlayerOptData::instance().setCash(99);
    w.war().buyBlood();  // 2 x 25 + 50 = 100 gems
    EXPECT_TRUE(toasted("ui_campBattle_buyError3"));
    PlayerOptData::instance().setCash(100);
    w.war().buyBlood();
    EXPECT_TRUE(toasted("ui_campBattle_buyError4")) << "morale equal to the cost refuses";
    EXPECT_EQ(w.sentCount("DceCampBattleBuy"), 0);
    // Scouting is bought from the same 100 gems and goes out in spite of the low morale. The count
    // of 1 also confirms that neither refused repair was sent.
    w.war().buyDetect();
    EXPECT_EQ(w.sentCount("DceCampBattleBuy"), 1);
    EXPECT_EQ(w.last<msg::DceCampBattleBuy>().type(), 1);
    send<msg::DseCampBattleBuy>("type: 1 res: 0");
    // The 300 s begin with the reply, not with the request. While they run a further purchase is
    // refused.
    EXPECT_EQ(w.war().getDetectTime(), 300);
    w.war().buyDetect();
    EXPECT_TRUE(toasted("ui_campbattle_detectTimeUse"));
    // Type 2 is the repair. A refusal from the server shows the same text as the client's own
    // check and adds no charges.
    send<msg::DseCampBattleBuy>("type: 2 res: 3");
    EXPECT_TRUE(toasted("ui_campBattle_buyError3"));
    EXPECT_EQ(w.war().getBloodTimes(), 0);
}

TEST_F(CampWarReplies, TheEndCountdownAsksForTheSummaryUntilItComes) {
    // 23:59 server time is 1 s away; the step sends the end request on every tick at 0.
    ServerClock::instance().setServerTime(kNow - (kNow % 86400) + 23 * 3600 + 58 * 60 + 59);
    w.enterWar("portid: 1 endtime: \"|23|59\"");
    w.clearSent();
    // The test moves the clock itself between the steps: 23:58:59 sends nothing, 23:59:00 sends
    // the first request and 23:59:01 the second, as no summary has come yet.
    w.war().update();  // 1 s left
    EXPECT_EQ(w.sentCount("DceCampBattleResult"), 0);
    ServerClock::instance().addServerTime();
    w.war().update();
    ServerClock::instance().addServerTime();
    w.war().update();
    EXPECT_EQ(w.sentCount("DceCampBattleResult"), 2);
    // The summary closes the war, and that is what stops the requests: the update below finds the
    // end time passed and still sends none.
    send<msg::DseCampBattleResult>("attacknum: 3 rank: 2");
    EXPECT_FALSE(w.war().isOpen);
    EXPECT_TRUE(CampBattleEndPanel::isOpen());
    w.clearSent();
    w.war().update();
    EXPECT_EQ(w.sentCount("DceCampBattleResult"), 0);
}

TEST_F(CampWarReplies, AWarWithoutAnEndTimeAsksForNoSummary) {
    // The reply has no endtime. It must not read as a countdown that has reached 0, or each of the
    // three updates would ask for the summary.
    w.enterWar("portid: 1");
    w.clearSent();
    for (int i = 0; i < 3; ++i) w.war().update();
    EXPECT_EQ(w.sentCount("DceCampBattleResult"), 0);
}

TEST_F(CampWarReplies, ResynchronisesEveryTenTicksWhileInTheWar) {
    w.enterWar();
    // Entering may have sent data requests of its own; clearing them makes the tenth update's
    // request the first one counted.
    w.clearSent();
    for (int i = 0; i < 9; ++i) w.war().update();
    EXPECT_EQ(w.sentCount("DceCampBattleData"), 0);
    w.war().update();
    EXPECT_EQ(w.sentCount("DceCampBattleData"), 1);
}

TEST_F(CampWarReplies, ReturningHomeEmptiesThePortsAndClearsTheFlags) {
    w.enterWar("portid: 1");
    // Going home is the full reset the next entry relies on: the ports, inited, needOpen and the
    // live screen all go together.
    w.war().returnHome();
    EXPECT_TRUE(CampBattlePortOptData::instance().getPortList().empty());
    EXPECT_FALSE(w.war().inited);
    EXPECT_FALSE(w.war().needOpen) << "closing the war screen ends the wait for state replies";
    EXPECT_EQ(CampBattleUI::getInstance(), nullptr);
}

TEST_F(CampWarReplies, BattleReportOfADefeatStartsTheDeadCooldown) {
    w.enterWar("portid: 1 morale: 10");
    // The defeat arrives here as a battle report instead of a notice. Both ways give the 60 s
    // cooldown, but this one opens CampBattleOverPanel where the notice opens
    // CampBattleDeadMsgPanel.
    msg::DseBattleStart b;
    b.set_type(10);
    b.mutable_campbattle()->set_morale(10);
    handOverBattle(b);
    EXPECT_EQ(w.war().getCdTime(), 60);
    EXPECT_TRUE(CampBattleOverPanel::isOpen());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The devserver's small war answered through the client's replies.
class CampWarWorldRules : public ::testing::Test {
protected:
    // needOpen is set by hand because answer() hands the request to the devserver directly,
    // without the client's sender that would arm the flag; unarmed, the state reply would not open
    // the war.
    void SetUp() override {
        w.clockAt(1700000000);
        PlayerOptData::instance().setCamp(1);
        w.war().needOpen = true;
        // The battle's replies of the client's families count the fleet a fight starts with.
        w.modules->add<BattleResultSystem>();
    }
    CampWarWorld w;
};

TEST_F(CampWarWorldRules, OutsideTheScheduleTheEntryOpensTheRanking) {
    // With no days in the schedule no moment is inside it, so the entry is refused whatever the
    // clock says.
    w.state["campWar"]["schedule"]["days"] = nlohmann::json::array();
    w.answer("DceEnterCampBattle", "", 1700000000);
    EXPECT_FALSE(w.war().isOpen);
    EXPECT_TRUE(CampBattleRankListPanel::isOpen());
}

TEST_F(CampWarWorldRules, AMoveThenAnAttackTakeTheEnemyPort) {
    w.answer("DceEnterCampBattle", "", 1700000000);
    ASSERT_TRUE(w.war().isOpen);
    EXPECT_EQ(w.war().getCurrentPortId(), 1);
    // Port 5 can be reached from port 4 but not from port 1. The refusal leaves the player at port
    // 1 and starts no cooldown that would hold up the next move.
    w.answer("DceCampBattleMove", "target: 5", 1700000000);
    const auto refused = kh::test::english("ui_campBattle_optError1");
    EXPECT_NE(std::find(w.toasts().begin(), w.toasts().end(), refused), w.toasts().end()) << "port 5 is not next to port 1";
    EXPECT_EQ(w.war().getCurrentPortId(), 1);
    w.answer("DceCampBattleMove", "target: 4", 1700000000);
    EXPECT_EQ(w.war().getCurrentPortId(), 4);
    EXPECT_EQ(w.war().getCdTime(), 16);
    // The time given is 20 s after the move, past its 16 s cooldown. The same request that moves
    // the player attacks here, since port 5 is the enemy's.
    w.answer("DceCampBattleMove", "target: 5", 1700000020);
    EXPECT_EQ(w.war().getCurrentPortId(), 5);
    EXPECT_EQ(CampBattlePortOptData::instance().port(5)->camp, 1);
    EXPECT_EQ(w.war().getMorale(), 90);
    // The devserver's own count is checked too: of the three requests, the last alone was an
    // attack.
    EXPECT_EQ(w.state["campWar"]["attacks"], 1);
}

TEST_F(CampWarWorldRules, PurchasesSpendTheCommandersGems) {
    w.answer("DceEnterCampBattle", "", 1700000000);
    w.answer("DceCampBattleBuy", "type: 2", 1700000000);
    // The first repair costs the base price of 50. A second would cost 75, so 880 - 50 = 830 gems
    // left shows that the refusal came before the charge.
    w.answer("DceCampBattleBuy", "type: 2", 1700000000);
    EXPECT_EQ(w.state["campWar"]["bloodbuytimes"], 1) << "a second repair waits for the charges to run out";
    EXPECT_EQ(devserver::world::playerFigure(w.state, "cash"), 880 - 50);
    // Asks for the state again, so that the charges and the use count read below are those the
    // devserver keeps: three charges from one repair.
    w.answer("DceCampBattleData", "", 1700000000);
    EXPECT_EQ(w.war().getBloodTimes(), 3);
    EXPECT_EQ(w.war().getBloodUseTimes(), 1);
}

}  // namespace
}  // namespace kh::test
