// The cross-server camp war's map and head-up screen on the production
// adder: the state reply opens them, the assigned camp is shown once per
// entry, taps move in the assigned camp and do nothing in trustee mode, the
// morale colours, the war buff or the count to it, the death state with its
// paid clear, and the operations panel through a death cooldown.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "CampWarTestWorld.h"
#include "FleetFake.h"
#include "ServicesFake.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/ShipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/ServerClock.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/ports/services/Chat.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// This is a Tuesday at 22:13:20 UTC, before the end time of 23:59 that the state replies carry.
// The ranking's countdown test depends on both the weekday and the hour.
constexpr long long kScreensNow = 1700000000;

// Fixture that drives the screens from both ends: server messages go in through the world, presses
// through the engine's touch input. Results are read from nodes found by path under the open
// screen, from the war system and from the requests the world recorded. The screen exists only
// after an entry and a state reply, so ui() can be null before them and after the war is left.
class GlobalCampScreens : public ::testing::Test {
protected:
    void SetUp() override {
        w.clockAt(kScreensNow);
        PlayerOptData::instance().setCamp(1);  // the player's own camp is not the one he fights for
    }
    template <class M>
    void send(const std::string& text) {
        M m;
        // A text that does not parse delivers nothing, but the calling test goes on, because the
        // assertion returns from this helper alone.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        w.deliver(m);
    }
    // Enters the war in camp 2 at port 6, next to camp 2's home port 2 and to port 7 of camp 3.
    void enter(const std::string& entry = "res: 0 camp: 2", const std::string& extra = "") {
        // The entry assigns the camp, and the state reply then opens the screen. Text in extra is
        // appended to that same state reply, so it can add fields such as deathnum.
        send<msg::DseEnterCenterCampBattle>(entry);
        send<msg::DseCenterCampBattleData>("portid: 6 camp: 2 morale: 60 moralelimit: 100 endtime: \"|23|59\" "
                                           "camplist { campid: 2 portlist { portid: 2 } portlist { portid: 6 } } "
                                           "camplist { campid: 3 portlist { portid: 3 } portlist { portid: 7 } }" +
                                           extra);
    }
    GlobalCampBattleSystem& war() { return GlobalCampBattleSystem::instance(); }
    GlobalCampBattleUI* ui() { return GlobalCampBattleUI::getInstance(); }
    // Goes through ui() without a check, so the war screen has to be open.
    engine::Node* node(const std::string& path) { return warui::find(ui()->root(), path); }
    std::string textOf(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(node(path));
        return l ? l->getString() : "<none>";
    }
    bool shown(const std::string& path) { return warui::shown(ui()->root(), path); }
    // A press of a button through the engine's touch input.
    bool press(engine::Node* n) {
        auto* b = dynamic_cast<engine::Button*>(n);
        // Covers a missing node as well, since the cast of a null pointer is null. A result of
        // true says that the touch was sent, not that the button reacted to it.
        if (!b) return false;
        // The middle of the button is converted to world space, so the touch lands on it wherever
        // its parents have been placed.
        const auto at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        auto& t = w.engine->touch();
        t.touchBegan(at);
        t.touchEnded(at);
        return true;
    }
    static bool sceneIs(const std::string& scene, const std::string& screen) {
        // Scene and screen are set separately, and either may be null, so both are checked before
        // their class names are compared.
        auto& s = SceneSystem::instance();
        return s.currentScene && s.currentScene->className() == scene && s.currentUI && s.currentUI->className() == screen;
    }
    // A tap on a port, dragged first to the middle of the screen, clear of the head-up screen's controls.
    void tap(int port) {
        auto* scene = GlobalCampBattleScene::panel();
        auto* map = scene->mapLayer();
        // A scroll still running would move the map between measuring the port and touching it.
        map->stopAllActions();
        const auto size = w.engine->director().getVisibleSize();
        const auto was = scene->portNodes().at(port).node->convertToWorldSpace({0, 0});
        // The map is shifted by the distance from the port to the middle. With a visible width of
        // 1000 and a port at x 700 it moves by 500 - 700 = -200.
        map->setPosition(map->getPosition().x + size.width / 2 - was.x, map->getPosition().y + size.height / 2 - was.y);
        // The port is measured again after the shift, so the touch follows where it really ended
        // up.
        const auto at = scene->portNodes().at(port).node->convertToWorldSpace({0, 0});
        auto& t = w.engine->touch();
        t.touchBegan(at);
        t.touchEnded(at);
    }

    CampWarWorld w;
    GlobalCampBattleBaseDataLib::Ptr row = GlobalCampBattleBaseDataLib::getData();
};

TEST_F(GlobalCampScreens, TheStateReplyOpensTheMapAndTheAssignedCampShowsOnce) {
    enter();
    EXPECT_TRUE(sceneIs("GlobalCampBattleScene", "GlobalCampBattleUI"));
    ASSERT_NE(GlobalCampBattleScene::panel(), nullptr);
    // The map builds one node for each port of the model.
    EXPECT_EQ(GlobalCampBattleScene::panel()->portNodes().size(), GlobalCampBattlePortOptData::instance().getPortList().size());
    GlobalCampBattleScene::panel()->update();  // the scene's frame
    ASSERT_TRUE(GlobalCampBattleRandomCampPanel::isOpen());
    // Showing the panel uses up the flag. That is why closing it and running another frame does
    // not bring it back until an entry assigns a camp again.
    EXPECT_FALSE(war().isFirstEnter);
    GlobalCampBattleRandomCampPanel::close();
    GlobalCampBattleScene::panel()->update();
    EXPECT_FALSE(GlobalCampBattleRandomCampPanel::isOpen()) << "once per entry";
    EXPECT_EQ(textOf("topRight/currentCamp/txt_camp"), kh::test::english("panel_personinf_txt_camp_2"));
    // A later state reply redraws the open map instead of building another.
    auto* scene = GlobalCampBattleScene::panel();
    send<msg::DseCenterCampBattleData>("portid: 6 camp: 2 morale: 60");
    EXPECT_EQ(GlobalCampBattleScene::panel(), scene);
}

TEST_F(GlobalCampScreens, TheChatButtonOpensTheWarChannelAndTheRulesAreTheWarsOwn) {
    enter();
    ASSERT_NE(ui(), nullptr);
    w.frame();
    // Earlier records are dropped, so the single chat found below comes from this press.
    ServicesFake::instance().places.clear();
    ASSERT_TRUE(press(node("bottomLeft/btn_chat/btn_chat")));
    const auto chats = ServicesFake::instance().places.of<ports::Chat>();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats.front().tab, 5) << "the cross-server war's channel, not the camp chat";
    ASSERT_TRUE(press(node("bottomRight/btn_desc/btn_desc")));
    ASSERT_TRUE(ChristmasTreeDesPanel::isOpen());
    EXPECT_EQ(ChristmasTreeDesPanel::panel()->index, 14);
    auto* rules = dynamic_cast<engine::Label*>(warui::find(ChristmasTreeDesPanel::panel()->layout.get(), "txt_1"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getString(), kh::test::english("panel_ChristmasTreeDesPanel_desc_14"));
    // Guards against both keys giving the same text, in which case the comparison above could not
    // tell the two sets of rules apart.
    EXPECT_NE(rules->getString(), kh::test::english("panel_ChristmasTreeDesPanel_desc_15"));
}

// The commander's portrait opens his own profile, as on the other war screens.
TEST_F(GlobalCampScreens, ThePortraitOpensThePlayersProfile) {
    enter();
    ASSERT_NE(ui(), nullptr);
    w.frame();
    // Calls made while the screen was being built must not count for the press.
    FleetFake::instance().calls.clear();
    ASSERT_TRUE(press(node("topLeft/headImg/btn")));
    EXPECT_TRUE(FleetFake::instance().called("PlayerProfile"));
}

TEST_F(GlobalCampScreens, TapsActInTheAssignedCampAndNotInTrusteeMode) {
    struct Case {
        std::string entry;
        int port;
        int moves;
    } cases[] = {
        {"res: 0 camp: 2", 7, 1},               // camp 3's port: an attack
        {"res: 0 camp: 2", 2, 1},               // the assigned camp's home port: a move
        {"res: 0 camp: 2 trusee: true", 7, 0},  // the server plays: taps do nothing
    };
    for (const auto& c : cases) {
        // Each case starts from a war that has been left, so neither the port nor the trustee flag
        // of the previous case carries over.
        war().returnHome();
        enter(c.entry);
        w.clearSent();
        tap(c.port);
        // A count of exactly one also rules out a tap that is handled twice, by the map and by the
        // port on it.
        EXPECT_EQ(w.sentCount("DceCenterCampBattleMove"), c.moves) << c.entry << " port " << c.port;
        const auto& n = GlobalCampBattleScene::panel()->portNodes().at(c.port);
        ASSERT_TRUE(n.opt.has_value());
        // The port's option is worked out in trustee mode too: port 7 is still marked as an attack
        // there, and only the tap is ignored. Port 2 belongs to camp 2, so it is a move for the
        // assigned camp although the player's own camp is 1.
        EXPECT_EQ(*n.opt, c.port == 7 ? portwar::OPT_ATK : portwar::OPT_MOV) << "the assigned camp decides, not the player's own";
        send<msg::DseCenterCampBattleMove>("res: 1");  // end the wait
    }
}

// The player block holds the head picture, and the military rank's picture
// above the lowest rank, by the rank's id.
TEST_F(GlobalCampScreens, ThePlayerBlockShowsTheHeadAndTheMilitaryRankAboveTheLowest) {
    // Rows are taken by their position in the table and their ids are used below, so the test does
    // not depend on how the ranks are numbered.
    const auto lowest = MilitaryRankDataLib::getDataByindex(1), next = MilitaryRankDataLib::getDataByindex(2);
    ASSERT_TRUE(lowest && next);
    enter();
    EXPECT_NE(node("topLeft/headImg")->getChildByName("face"), nullptr);
    for (const auto& [rank, shownRank] : {std::pair{lowest->id, false}, std::pair{next->id, true}}) {
        PlayerOptData::instance().setMilitaryranktype(rank);
        // Changing the model does not redraw the block by itself in this test; the update brings
        // in the new rank.
        ui()->update();
        EXPECT_EQ(shown("topLeft/military"), shownRank) << rank;
        // The picture must be absent and not just hidden at the lowest rank, so the child is
        // checked as well as the block.
        EXPECT_EQ(node("topLeft/military")->getChildByName("rank") != nullptr, shownRank) << rank;
    }
}

// The four values are the two sides of each border: 41 is green, 40 and 21 are yellow, 20 is red.
// The reply carries no moralelimit, and the colours still follow the bare number.
TEST_F(GlobalCampScreens, MoraleColoursStartAt41And21) {
    struct Case {
        int morale;
        engine::Color3B colour;
    } cases[] = {{41, {0, 244, 69}}, {40, {255, 255, 0}}, {21, {255, 255, 0}}, {20, {255, 0, 0}}};
    for (const auto& c : cases) {
        // Leaving first makes each state reply build the screen anew, so no colour is left over
        // from the case before.
        war().returnHome();
        send<msg::DseEnterCenterCampBattle>("res: 0");
        send<msg::DseCenterCampBattleData>("portid: 6 camp: 2 morale: " + std::to_string(c.morale));
        auto* l = node("topLeft/txt_shiqil_1");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getColor(), c.colour) << c.morale;
    }
}

TEST_F(GlobalCampScreens, TheBuffLineOrTheCountOfDefeats) {
    // Effect type 1 is in hundredths of a percent, so 1550 gives 15.5% and a whole number drops
    // its decimals; type 2 is shown as it is. The sign comes from numType, where 0 means minus.
    struct Amount {
        int numType, effectType, value;
        const char* text;
    } amounts[] = {{1, 1, 1500, "+15%"}, {0, 1, 1500, "-15%"}, {1, 1, 1550, "+15.5%"}, {1, 2, 30, "+30"}};
    for (const auto& a : amounts) EXPECT_EQ(campwar::globalBuffAmount(a.numType, a.effectType, a.value), a.text) << a.value;
    // The buff comes at each multiple of the first number. After 7 defeats with a step of 5 there
    // are 5 - 7 % 5 = 3 to go; after 10 a new round begins and the count is 5, not 0.
    EXPECT_EQ(campwar::defeatsToBuff(5, 7), 3);
    EXPECT_EQ(campwar::defeatsToBuff(5, 10), 5);

    // A buff id the table does not know shows the count instead.
    enter("res: 0", " deathnum: 7 bufflist { buffid: 999 value: 10 }");
    EXPECT_FALSE(shown("topRight/buff/txt_buff"));
    EXPECT_TRUE(shown("topRight/buff/txt_buffTitle2"));
    // The expected number uses the step from the shipped settings, so a change in the table does
    // not break the test.
    EXPECT_EQ(textOf("topRight/buff/txt_buffTitle2"), std::to_string(campwar::defeatsToBuff(row->killTimeBuff, 7)));
}

// Both cases have the same cooldown of the same kind, and only the port differs: 2 is the home
// port of camp 2, 6 is not. The death state therefore needs the defeat's cooldown and the home
// port together.
TEST_F(GlobalCampScreens, TheDeathStateAtAHomePortWithdrawsTheOperationsForTheClear) {
    struct Case {
        int port;
        bool dead;
    } cases[] = {{2, true}, {6, false}};
    for (const auto& c : cases) {
        war().returnHome();
        send<msg::DseEnterCenterCampBattle>("res: 0");
        send<msg::DseCenterCampBattleData>("camp: 2 morale: 60 portid: " + std::to_string(c.port) +
                                           " cd: " + std::to_string(kScreensNow + 30));
        // The state reply does not name a kind, so the test relies on the defeat's kind being in
        // force and checks that before looking at the screen.
        ASSERT_EQ(war().getCdType(), GlobalCampBattleSystem::CD_DEFEAT);
        // The countdown is passed in by hand, so the screen changes state without a second having
        // to go by.
        ui()->updateCDTime(war().getCDTime());
        EXPECT_EQ(ui()->isDead(), c.dead) << c.port;
        // The paid clear and the operations button take turns: one is shown exactly when the other
        // is not.
        EXPECT_EQ(shown("topRight/cd/btn_clear"), c.dead) << c.port;
        EXPECT_EQ(shown("topRight/optBtn"), !c.dead) << c.port;
        // The title follows the kind of cooldown and not the death state, so it is the same at
        // both ports.
        EXPECT_EQ(textOf("topRight/cd/txt_cdTimeTitle"), kh::test::english("ui_campBattle_cdType3"));
    }
}

TEST_F(GlobalCampScreens, ACollapsedPanelStaysCollapsedThroughADeathCooldown) {
    send<msg::DseEnterCenterCampBattle>("res: 0");
    send<msg::DseCenterCampBattleData>("camp: 2 morale: 60 portid: 2");
    // The panel's state is settled by an update first, so that the press below starts from an open
    // panel.
    ui()->update();
    ASSERT_TRUE(shown("topRight/optPanel"));
    ASSERT_TRUE(press(node("topRight/optBtn/btn")));
    EXPECT_FALSE(shown("topRight/optPanel"));
    // The player is at home port 2, so this defeat puts the screen into the death state, which
    // hides the operations.
    send<msg::DseCenterCampBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")");
    ui()->updateCDTime(war().getCDTime());
    EXPECT_TRUE(ui()->isDead());
    // Zero seconds end the death state. The button comes back, but the panel must return to what
    // the player chose and not to open.
    ui()->updateCDTime(0);
    EXPECT_FALSE(ui()->isDead());
    EXPECT_TRUE(shown("topRight/optBtn"));
    EXPECT_FALSE(shown("topRight/optPanel"));
}

// The command toggle folds the war's own five command buttons, the rewards
// among them, and unfolds them again.
TEST_F(GlobalCampScreens, TheCommandToggleFoldsAndUnfoldsTheFiveCommands) {
    enter();
    const char* commands[] = {"btn_desc", "btn_zhanbao", "btn_jiangli", "btn_paihangbang", "btn_return"};
    // The commands start unfolded, so the first press folds them and the second brings them back.
    // All five are checked after each press.
    for (bool open : {false, true}) {
        ASSERT_TRUE(press(node("bottomRightBtn/btn")));
        for (const char* c : commands) EXPECT_EQ(shown(std::string("bottomRight/") + c), open) << c << (open ? " unfolded" : " folded");
    }
}

TEST_F(GlobalCampScreens, TrusteeIgnoresTheOperationsAndAClearWithoutCooldownSendsNothing) {
    enter("res: 0 trusee: true");
    ui()->update();
    // The panel's state is recorded and not assumed, because the point is that the presses leave
    // it as it was.
    const bool open = shown("topRight/optPanel");
    w.clearSent();
    // The results of these presses are not checked, since what counts is that the panel and the
    // sent requests do not change.
    press(node("topRight/optBtn/btn"));
    press(node("topRight/optPanel/btn_detect/btn"));
    EXPECT_EQ(shown("topRight/optPanel"), open);
    EXPECT_EQ(w.sentCount("DceCenterCampBattleBuy"), 0);
    // With the trustee off again, the missing cooldown is the only thing left that can hold back
    // the clear.
    war().setTrusee(false);
    war().clearCD();
    EXPECT_EQ(w.sentCount("DceClearCenterCampBattleCD"), 0);
}

// Return leaves the war for good: the models are emptied, no
// resynchronisation is asked for, the war's end asks for no summary, and a
// state reply already on its way opens nothing; the next entry takes the
// player back onto the map.
TEST_F(GlobalCampScreens, ReturnLeavesTheWarUntilTheNextEntry) {
    enter();
    ASSERT_TRUE(press(node("bottomRight/btn_return/btn_return")));
    // Leaving must reset the system, empty the port model and close the screen; the checks below
    // rest on all three.
    EXPECT_FALSE(war().inited);
    EXPECT_TRUE(GlobalCampBattlePortOptData::instance().getPortList().empty());
    EXPECT_EQ(GlobalCampBattleUI::getInstance(), nullptr);
    w.clearSent();
    // On the open map this many steps would ask for the state three times, as the count at the end
    // of this test shows for one round.
    for (int i = 0; i < 3 * GlobalCampBattleSystem::SYNTIME; ++i) war().update();
    EXPECT_EQ(w.sentCount("DceCenterCampBattleData"), 0) << "the war left is not resynchronised";
    // The war's end (23:59 on the server's wall clock) passes at the home port.
    auto& clock = ServerClock::instance();
    const auto wall = clock.serverWallClock();
    const long long ofDay = wall.hour * 3600LL + wall.minute * 60 + wall.second;
    // Moves the clock to five seconds before 23:59. From 22:13:20 that is 86335 - 80000 = 6335
    // seconds ahead; adding a day before the remainder keeps the result from going negative when
    // that moment has already passed.
    clock.setServerTime(clock.getOldServerTime() + (23 * 3600 + 59 * 60 - 5 - ofDay + 86400) % 86400);
    for (int i = 0; i < 10; ++i) {
        // The clock is advanced before each step, so the steps see the end time pass and do not
        // jump over it.
        clock.addServerTime();
        war().update();
    }
    // Confirms that the clock stayed within the hour of the war's end and did not run past
    // midnight, or the missing request would prove nothing.
    ASSERT_EQ(clock.serverWallClock().hour, 23);
    EXPECT_EQ(w.sentCount("DceCenterCampBattleResult"), 0) << "the war left asks for its end summary";
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // The time is put back before the late reply, so that the checks on the reopened war do not
    // run at its end.
    clock.setServerTime(kScreensNow);
    send<msg::DseCenterCampBattleData>("portid: 6 camp: 2 morale: 60 moralelimit: 100 endtime: \"|23|59\"");
    w.frame();
    EXPECT_EQ(GlobalCampBattleUI::getInstance(), nullptr) << "the late answer reopened the war";
    // A state reply after a refused entry opens the ranking, but one that follows a deliberate
    // return must not do that either.
    EXPECT_FALSE(GlobalCampBattleRankListPanel::isOpen());
    enter();
    ASSERT_NE(GlobalCampBattleUI::getInstance(), nullptr);
    w.clearSent();
    for (int i = 0; i < GlobalCampBattleSystem::SYNTIME; ++i) war().update();
    EXPECT_EQ(w.sentCount("DceCenterCampBattleData"), 1) << "back on the map the war is resynchronised again";
}

TEST_F(GlobalCampScreens, TheDefeatNoticeNeedsTheScreenAndTheResultAndSummaryAlwaysOpen) {
    const std::string defeat = R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4" param: "0")";
    // Sent before any entry. The defeat still counts in the war system, but there is no screen to
    // show a notice on.
    send<msg::DseCenterCampBattleMsg>(defeat);
    EXPECT_FALSE(GlobalCampBattleDeadMsgPanel::isOpen()) << "no notice with the war screen closed";
    enter();
    send<msg::DseCenterCampBattleMsg>(defeat);
    EXPECT_TRUE(GlobalCampBattleDeadMsgPanel::isOpen());
    msg::DseBattleStart b;
    b.set_type(11);
    b.mutable_campbattle()->set_morale(10);
    handOverBattle(b);
    // The battle's result has its own panel, apart from the notice of the defeat message above.
    EXPECT_TRUE(GlobalCampBattleOverPanel::isOpen());
    send<msg::DseCenterCampBattleResult>("attacknum: 3 rank: 2");
    auto first = GlobalCampBattleEndPanel::panel();
    ASSERT_NE(first, nullptr);
    // The first summary has already closed the war, so the second one shows that the panel does
    // not depend on an open war.
    EXPECT_FALSE(war().isOpen);
    send<msg::DseCenterCampBattleResult>("attacknum: 4 rank: 1");
    ASSERT_NE(GlobalCampBattleEndPanel::panel(), nullptr);
    EXPECT_NE(GlobalCampBattleEndPanel::panel(), first) << "a second summary replaces the first";
}

TEST_F(GlobalCampScreens, AStateReplyOutsideTheWarShowsTheRanking) {
    struct Case {
        bool ifOpenRank;
        int tab;
    } cases[] = {{false, 1}, {true, 2}};
    for (const auto& c : cases) {
        // A panel left from the previous case would satisfy the check for null, so it is closed
        // first.
        GlobalCampBattleRankListPanel::close();
        war().ifOpenRank = c.ifOpenRank;
        // With res: 1 the player is not in the war, and the state reply that follows leads to the
        // ranking and not to the map.
        send<msg::DseEnterCenterCampBattle>("res: 1");
        send<msg::DseCenterCampBattleData>("portid: 6 camp: 2");
        auto p = GlobalCampBattleRankListPanel::panel();
        ASSERT_NE(p, nullptr) << c.tab;
        EXPECT_EQ(p->tab, c.tab);
        // The flag is cleared on use; if it stayed set, the next reply outside the war would open
        // tab 2 again.
        EXPECT_FALSE(war().ifOpenRank) << "the flag belongs to one reply";
        EXPECT_EQ(GlobalCampBattleUI::getInstance(), nullptr);
    }
}

// The ranking asks for the camps of the player's centre and shows them as
// the server ranks them; outside the war it counts down to the next one.
TEST_F(GlobalCampScreens, TheRankingShowsTheCentresCampsAndCountsDownToTheWar) {
    send<msg::DseEnterCenterCampBattle>("res: 1 centerid: 12");
    // The ranking sends its request as soon as the state reply opens it, so earlier requests have
    // to be forgotten before that reply.
    w.clearSent();
    send<msg::DseCenterCampBattleData>(R"(portid: 6 camp: 2 starttime: "|23|30" endtime: "|23|59")");
    auto p = GlobalCampBattleRankListPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.sentCount("DceCenterCampBattleCampRank"), 1);
    // The centre comes from the entry, although that entry did not let the player in.
    EXPECT_EQ(w.last<msg::DceCenterCampBattleCampRank>().centerid(), 12);
    // The camps arrive in the order 1, 3, 2 with 100, 900 and 400, so the rows must be sorted by
    // resource: camp 3 comes first and camp 2 second.
    send<msg::DseCenterCampBattleCampRank>("camplist { campid: 1 resource: 100 } camplist { campid: 3 resource: 900 } "
                                           "camplist { campid: 2 resource: 400 }");
    // Inside this test the name hides the fixture's settings row.
    auto row = [&](const char* name) {
        auto* l = dynamic_cast<engine::Label*>(warui::find(p->layout.get(), name));
        return l ? l->getString() : std::string("<none>");
    };
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the line and leaves the rest open.
    EXPECT_EQ(row("row_1").rfind("1. Green Fleet", 0), 0u) << row("row_1");
    EXPECT_EQ(row("row_2").rfind("2. Red Fleet", 0), 0u) << row("row_2");
    // The war runs from 23:30 to 23:59. On Wednesday at 22:13:20 it is still to come; 5200 seconds
    // later it is 23:40:00, inside that span.
    struct Case {
        long long now;
        const char* expected;
    } cases[] = {{kScreensNow, "No camp war today."},                            // a Tuesday
                 {kScreensNow + 86400, "The camp war starts in "},               // Wednesday 22:13
                 {kScreensNow + 86400 + 5200, "The camp war is running."}};      // Wednesday 23:40
    for (const auto& c : cases) {
        w.clockAt(c.now);
        // The war's own step refreshes the open ranking's line, so it is called after each change
        // of the clock.
        war().update();
        EXPECT_EQ(row("txt_time").rfind(c.expected, 0), 0u) << row("txt_time");
    }
}

TEST_F(GlobalCampScreens, TheRankingsTrusteeSwitchTurnsTheModeOverOnTheServersWord) {
    ASSERT_NE(GlobalCampBattleRankListPanel::open(1), nullptr);
    auto* r = GlobalCampBattleRankListPanel::panel()->layout.get();
    // Holds a plain pointer to the layout, so it can be used only while this ranking stays open.
    auto label = [r] {
        auto* l = dynamic_cast<engine::Label*>(warui::find(r, "btn_tg/txt_name"));
        return l ? l->getString() : "<none>";
    };
    ASSERT_TRUE(warui::shown(r, "btn_tg"));
    // The label names what a press will do and not the present state: it reads "Trustee on" while
    // the mode is off.
    EXPECT_EQ(label(), "Trustee on");
    // The first round turns the mode on and the second turns it off, so the second starts from
    // what the first one left.
    for (bool on : {true, false}) {
        w.clearSent();
        ASSERT_TRUE(press(warui::find(r, "btn_tg/btn")));
        ASSERT_EQ(w.sentCount("DceCenterCampBattleSetTrustee"), 1);
        EXPECT_EQ(w.last<msg::DceCenterCampBattleSetTrustee>().isopen(), on);
        // A nonzero issucess is a refusal, so setorcancel is ignored and the label stays as it was
        // before the press.
        send<msg::DseCenterCampBattleSetTrustee>("issucess: 1 setorcancel: true");
        EXPECT_EQ(label(), on ? "Trustee on" : "Trustee off") << "a refusal changes nothing";
        send<msg::DseCenterCampBattleSetTrustee>(std::string("issucess: 0 setorcancel: ") + (on ? "true" : "false"));
        // The mode changes only with this reply, and the label turns over with it.
        EXPECT_EQ(war().getTrusee(), on);
        EXPECT_EQ(label(), on ? "Trustee off" : "Trustee on");
    }
    ASSERT_NE(CampBattleRankListPanel::open(1), nullptr);
    EXPECT_FALSE(warui::shown(CampBattleRankListPanel::panel()->layout.get(), "btn_tg")) << "the camp war's ranking has none";
}

}  // namespace
}  // namespace kh::test
