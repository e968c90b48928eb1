// The island guild battle through its replies, on the production adders and
// the shipped tables (reqLevel 30, moveCD 10, battleCD 30, deadCD 60): the
// state reply and its routing, cooldowns, the rankings, the holder memory
// across wars, and a move answered by the devserver's world.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "CampWarTestWorld.h"
#include "ActivitiesFake.h"
#include "FleetFake.h"
#include "ServicesFake.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/services/Chat.h"
#include "app/models/GuildOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/base/CanUseSystem.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/AlertFrame.h"
#include "engine/Label.h"
#include "platform/ModuleSet.h"

namespace kh::test {
namespace {

constexpr long long kGuildNow = 1700000000;  // a Tuesday, 22:13 UTC

class GuildWarReplies : public ::testing::Test {
protected:
    void SetUp() override {
        w.clockAt(kGuildNow);
        w.clearSent();
    }
    template <class M>
    void send(const std::string& text) {
        w.deliverText<M>(text);
    }
    bool toasted(const std::string& key) const { return w.toastedKey(key); }
    GuildBattleSystem& war() { return GuildBattleSystem::instance(); }

    GuildBattlePortOptData& islands() { return GuildBattlePortOptData::instance(); }
    // A member of guild 7001 (of level 30 unless told) enters the running war
    // as the screens do: the entry request, then the state request, each
    // answered by the devserver's rules.
    void enterBySender(int level = 30) {
        w.level(level);
        w.state["guild"]["joined"] = "7001";
        msg::DseGuildData guild;
        guild.set_id("7001");
        GuildOptData::instance().processData(guild);
        scenekit::send([](SocketSender& s) { s.enterGuildCampBattle(); });
        w.answer("DceGuildBattleEnter", "", kGuildNow);
        scenekit::send([](SocketSender& s) { s.getGuildBattleData(); });
        w.answer("DceGuildBattleData", "", kGuildNow);
        w.frame();
    }
    bool pressOnScreen(const std::string& path) {
        auto* ui = GuildBattleUI::getInstance();
        return ui && w.press(warui::find(ui->root(), path));
    }
    std::string screenText(const std::string& path) {
        auto* ui = GuildBattleUI::getInstance();
        auto* l = ui ? dynamic_cast<engine::Label*>(warui::find(ui->root(), path)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    // The press on `path` asks first; the confirmation asks the server to
    // end auto battle, and its answer ends it.
    void endsAutoBattleAfterAsking(const std::string& path) {
        w.clearSent();
        ASSERT_TRUE(pressOnScreen(path));
        auto& alerts = Alerts::instance();
        ASSERT_TRUE(alerts.dialogOpen());
        EXPECT_EQ(alerts.openRequest()->text, "Stop trustee mode and command the fleet yourself?");
        EXPECT_EQ(w.sentCount("DceGuildBattleAuto"), 0) << "nothing before the confirmation";
        alerts.pressOk();
        ASSERT_EQ(w.sentCount("DceGuildBattleAuto"), 1);
        EXPECT_EQ(w.last<msg::DceGuildBattleAuto>().aim(), 0);
        w.deliverText<msg::DseGuildBattleAuto>("res: 0 req: 0");
    }
    bool toastedText(const std::string& text) const {
        const auto t = w.toastsSinceClear();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
};

TEST_F(GuildWarReplies, QualificationNeedsSignUpAndPlaceTwentyOrBetter) {
    struct Case {
        const char* data;
        bool qualified;
    };
    for (const Case& c : {Case{"isSign: true battlesignrank: 20", true}, Case{"isSign: true battlesignrank: 21", false},
                          Case{"isSign: false battlesignrank: 1", false}, Case{"isSign: true battlesignrank: 1", true}}) {
        send<msg::DseGuildBattleData>(c.data);
        EXPECT_EQ(war().getIsQualifications(), c.qualified) << c.data;
    }
}

TEST_F(GuildWarReplies, ServerCooldownIsTakenOnceUnlessTrusteeModeIsOn) {
    for (bool trustee : {false, true}) {
        war().inited = false;
        war().isAutoBattle = trustee;
        send<msg::DseGuildBattleData>("cd: " + std::to_string(kGuildNow + 25));
        EXPECT_EQ(war().getCdTime(), 25);
        EXPECT_FALSE(war().getCanOpt());
        send<msg::DseGuildBattleData>("cd: " + std::to_string(kGuildNow + 90));
        EXPECT_EQ(war().getCdTime(), trustee ? 90 : 25) << "trustee " << trustee;
    }
}

TEST_F(GuildWarReplies, MoveReplyStartsTheCooldownOfItsKind) {
    struct Case {
        int actiontype, startCd, cd, cdType;
    };
    for (const Case& c : {Case{0, 0, 11, 1}, Case{1, 0, 11, 1}, Case{2, 0, 31, 1}, Case{2, 40, 40, 1}, Case{7, 5, 5, 0}}) {
        war().inited = false;
        send<msg::DseGuildBattleData>(c.startCd ? "cd: " + std::to_string(kGuildNow + c.startCd) : std::string("cd: 0"));
        send<msg::DseGuildBattleMove>("res: 0 actiontype: " + std::to_string(c.actiontype));
        EXPECT_EQ(war().getCdTime(), c.cd) << c.actiontype;
        EXPECT_EQ(war().getCdType(), c.cdType) << c.actiontype;
    }
    send<msg::DseGuildBattleMove>("res: 3");
    EXPECT_TRUE(toasted("ui_campBattle_optError3"));
}

TEST_F(GuildWarReplies, DefeatNoticeStartsTheDefeatCooldownWithoutTheMap) {
    send<msg::DseGuildBattleMsg>(R"(id: 1 param: "Iron Tide" param: "lost" param: "0" param: "3")");
    EXPECT_EQ(war().getCdTime(), 60);
    EXPECT_EQ(war().getCdType(), 2);
    EXPECT_FALSE(war().getCanOpt());
    send<msg::DseClearGuildBattleCD>("res: 1");
    EXPECT_TRUE(toasted("panel_guildBattle_clearCDError1"));
    EXPECT_EQ(war().getCdTime(), 60);
    send<msg::DseClearGuildBattleCD>("res: 0");
    EXPECT_EQ(war().getCdTime(), 0);
    EXPECT_EQ(war().getCdType(), 0);
    EXPECT_TRUE(war().getCanOpt());
}

// A battle the fleet came out of with morale left is the war screen's news:
// with the screen closed it changes nothing, the morale stays what the last
// state reply said.
TEST_F(GuildWarReplies, ABattleNoticeWithMoraleLeftChangesNothingWithoutTheMap) {
    send<msg::DseGuildBattleData>("morale: 70");
    ASSERT_EQ(war().getMorale(), 70);
    send<msg::DseGuildBattleMsg>(R"(id: 1 param: "Iron Tide" param: "won" param: "50" param: "0")");
    EXPECT_EQ(war().getMorale(), 70);
    EXPECT_TRUE(war().getCanOpt()) << "no cooldown of a defeat";
}

TEST_F(GuildWarReplies, SilentRefreshOpensNothingAndTakesItsFlag) {
    ModelFlags::instance().guildWar.justGetData = true;
    war().needOpen = true;
    war().isOpen = true;
    send<msg::DseGuildBattleData>("morale: 70 islandid: 3");
    EXPECT_FALSE(ModelFlags::instance().guildWar.justGetData);
    EXPECT_EQ(war().getMorale(), 70);
    EXPECT_EQ(war().getCurrentPortId(), 3);
    EXPECT_TRUE(war().needPosition);
    EXPECT_FALSE(SceneSystem::instance().currentScene && SceneSystem::instance().currentScene->className() == "GuildBattleScene");
}

TEST_F(GuildWarReplies, OutsideTheFightTheStateReplyAsksForTheRankingOfThePhase) {
    // Tuesday 22:13: the day's fight (20:00 - 21:00) is over and Saturday's is
    // more than a day away, so the week is closed.
    war().needOpen = true;
    war().isOpenContributeRank = true;
    send<msg::DseGuildBattleEnter>("res: 1");
    send<msg::DseGuildBattleData>(
        R"(starttime: "|20|0" endtime: "|21|0" openday: "|2|6" signtimes: 86400 preparetimes: 3600)");
    EXPECT_EQ(war().getStepAndTime().step, 4);
    EXPECT_FALSE(war().needOpen);
    EXPECT_EQ(w.sentCount("DceGuildBattleRankList"), 1);
    EXPECT_EQ(w.sentCount("DceRankList"), 1);
    // A later reply with the flags gone asks for nothing.
    w.clearSent();
    send<msg::DseGuildBattleData>("morale: 5");
    EXPECT_TRUE(w.sent().empty());
}

TEST_F(GuildWarReplies, OutsideTheWarEachPhaseAsksForItsOwnRanking) {
    // Tuesday 22:13 on the server's clock.
    struct Case {
        const char* times;
        int step;
        const char* qualification;
        int signUpLists, rankLists;
        bool refused;
    };
    for (const Case& c : {
             Case{R"(starttime: "|23|59" endtime: "|23|59")", 1, "isSign: false", 1, 0, false},
             Case{R"(starttime: "|22|30" endtime: "|23|30")", 2, "isSign: false", 1, 0, false},
             Case{R"(starttime: "|22|0" endtime: "|23|0")", 3, "isSign: true battlesignrank: 3", 1, 0, false},
             Case{R"(starttime: "|22|0" endtime: "|23|0")", 3, "isSign: true battlesignrank: 21", 0, 0, true},
             Case{R"(starttime: "|20|0" endtime: "|21|0")", 4, "isSign: true battlesignrank: 3", 0, 1, false},
         }) {
        w.clearSent();
        const std::string refusal = kh::test::english("panel_guildBattle_contribute_1_2");
        const auto refusals = [&] { return std::count(w.toasts().begin(), w.toasts().end(), refusal); };
        const auto before = refusals();
        war().needOpen = true;
        war().isOpenContributeRank = true;
        send<msg::DseGuildBattleEnter>("res: 1");
        send<msg::DseGuildBattleData>(std::string(c.times) + " " + c.qualification +
                                      R"( openday: "|2|6" signtimes: 86400 preparetimes: 3600)");
        EXPECT_EQ(war().getStepAndTime().step, c.step) << c.times;
        EXPECT_EQ(w.sentCount("DceGuildBattleSignUpList"), c.signUpLists) << c.times << " " << c.qualification;
        EXPECT_EQ(w.sentCount("DceGuildBattleRankList"), c.rankLists) << c.times;
        EXPECT_EQ(refusals() - before, c.refused ? 1 : 0) << c.qualification;
    }
}

// The staff building's guild dot calls the guild's leader and deputy to sign
// up while the sign-up runs, until the guild has signed up.
TEST_F(GuildWarReplies, TheGuildDotCallsTheLeadersToSignUpWhileTheSignUpRuns) {
    PlayerOptData::instance().setHaveGuild(true);
    struct Case {
        const char* data;
        int pos;
        bool dot;
    };
    const Case cases[] = {
        {R"(starttime: "|23|59" endtime: "|23|59" isSign: false)", 0, true},   // the leader, in the sign-up
        {R"(starttime: "|23|59" endtime: "|23|59" isSign: false)", 1, true},   // the deputy
        {R"(starttime: "|23|59" endtime: "|23|59" isSign: false)", 2, false},  // a member
        {R"(starttime: "|23|59" endtime: "|23|59" isSign: true)", 0, false},   // signed up already
        {R"(starttime: "|22|30" endtime: "|23|30" isSign: false)", 0, false},  // the preparation
        {R"(starttime: "|20|0" endtime: "|21|0" isSign: false)", 0, false},    // the week is closed
    };
    for (const Case& c : cases) {
        msg::DseGuildData guild;
        guild.set_id("7001");
        guild.set_pos(c.pos);
        GuildOptData::instance().processData(guild);
        send<msg::DseGuildBattleData>(std::string(c.data) + R"( openday: "|2|6" signtimes: 86400 preparetimes: 3600)");
        EXPECT_EQ(CanUseSystem::instance().getGuildbattleFlag(), c.dot) << c.data << " pos " << c.pos;
    }
    PlayerOptData::instance().setHaveGuild(false);
    EXPECT_FALSE(CanUseSystem::instance().getGuildbattleFlag()) << "without a guild";
}

TEST_F(GuildWarReplies, BelowTheLevelTheMapStaysShutAndTheAskStands) {
    w.level(29);
    war().needOpen = true;
    war().clientAskData = true;
    send<msg::DseGuildBattleEnter>("res: 0");
    send<msg::DseGuildBattleData>("islandid: 1");
    std::string expected = kh::test::english("panel_guildBattle_contribute_28");
    expected.replace(expected.find("#0#"), 3, "30");
    EXPECT_NE(std::find(w.toasts().begin(), w.toasts().end(), expected), w.toasts().end()) << expected;
    EXPECT_TRUE(war().clientAskData);
}

// An entry refused below the war's level opens no war screen: the war's step
// asks for nothing more, so the refusal is not said again every five seconds
// and the war's end asks for no result over the home port.
TEST_F(GuildWarReplies, AnEntryRefusedBelowTheLevelAsksForNothingMore) {
    enterBySender(25);
    std::string refusal = kh::test::english("panel_guildBattle_contribute_28");
    refusal.replace(refusal.find("#0#"), 3, "30");
    ASSERT_EQ(std::count(w.toasts().begin(), w.toasts().end(), refusal), 1) << refusal;
    ASSERT_EQ(GuildBattleUI::getInstance(), nullptr);

    w.clearSent();
    for (int i = 0; i < 6 * GuildBattleSystem::SYNTIME; ++i) {
        ServerClock::instance().addServerTime();
        war().update();
    }
    EXPECT_EQ(w.sentCount("DceGuildBattleData"), 0) << "a refused entry is resynchronised";
    // The devserver's fighting ends at 23:59 server time: the end passes.
    ServerClock::instance().setServerTime(kGuildNow - (kGuildNow % 86400) + 23 * 3600 + 59 * 60 + 30);
    for (int i = 0; i < 3; ++i) {
        ServerClock::instance().addServerTime();
        war().update();
    }
    EXPECT_EQ(w.sentCount("DceGuildBattleResult"), 0) << "the end of a war never entered is asked for";
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

TEST_F(GuildWarReplies, VacantRankingRowsShowAsNobody) {
    send<msg::DseGuildBattleRankList>(
        R"(rank: 2 points: 40 guildlist { index: 1 name: "Sea Dogs" points: 90 level: 4 } guildlist { index: 9 points: 7 level: 3 })");
    ASSERT_EQ(war().getGuildRankList().size(), 2u);
    const auto& vacant = war().getGuildRankList()[1];
    EXPECT_EQ(vacant.name(), kh::test::english("panel_guild_isNil"));
    EXPECT_EQ(vacant.points(), 0);
    EXPECT_EQ(vacant.index(), 2);
    EXPECT_EQ(vacant.level(), 0);
    EXPECT_EQ(war().getGuildRankList()[0].name(), "Sea Dogs");
    EXPECT_EQ(war().getGuildRank(), 2);
    EXPECT_EQ(war().getGuildScore(), 40);
}

TEST_F(GuildWarReplies, IslandEightIsRefusedWithoutAsking) {
    EXPECT_FALSE(war().checkCanOpt(GuildBattlePortOptData::kUnheldIsland));
    EXPECT_TRUE(toasted("panel_guildBattle_contribute_27"));
    EXPECT_TRUE(w.sent().empty());
}

// Who held the islands is remembered past the war's end: the next war's
// first update marks an island another guild holds by then.
TEST_F(GuildWarReplies, TheNextWarMarksTheIslandsThatChangedHands) {
    send<msg::DseGuildBattleData>(R"(islandlist { } islandlist { guildlist { guildid: "5" } })");
    ASSERT_FALSE(islands().island(2)->isChange);
    send<msg::DseGuildBattleResult>(R"(guildname: "Sea Dogs" guildrank: 1)");
    EXPECT_FALSE(war().isOpen);
    send<msg::DseGuildBattleData>(R"(islandlist { } islandlist { guildlist { guildid: "6" } })");
    EXPECT_TRUE(islands().island(2)->isChange);
}

TEST_F(GuildWarReplies, DevserverMoveAndAttackReachTheController) {
    w.state["guild"]["joined"] = "7001";
    war().needOpen = true;
    w.answer("DceGuildBattleData", "", kGuildNow);
    ASSERT_EQ(war().getCurrentPortId(), 1);
    // Island 2 is empty: an attack, won, and the state push puts the fleet there.
    w.answer("DceGuildBattleMove", "target: 2", kGuildNow);
    EXPECT_EQ(war().getCurrentPortId(), 2);
    EXPECT_EQ(war().getMorale(), 90);
    EXPECT_EQ(war().getCdType(), 1);
    EXPECT_EQ(war().getCdTime(), 31);
    ASSERT_NE(islands().island(2)->holder(), nullptr);
    EXPECT_EQ(islands().island(2)->holder()->guildid(), "7001");
    // Back onto the own island 1 is a move; island 8 is refused by the server too.
    w.answer("DceGuildBattleMove", "target: 1", kGuildNow + 40);
    EXPECT_EQ(war().getCurrentPortId(), 1);
    EXPECT_EQ(w.state["guildWar"]["islandid"], 1);
}

// Each won attack pushes the war's broadcasts: the battle won and the island
// taken, and the defeat of the guild that held it; an empty island has no
// guild to be defeated.
TEST_F(GuildWarReplies, DevserverAttacksPushTheWarsBroadcasts) {
    w.state["guild"]["joined"] = "7001";
    w.answer("DceGuildBattleData", "", kGuildNow);
    struct Case {
        int target;
        std::vector<std::string> sent;  // the broadcasts, as "id: params"
    };
    const Case cases[] = {
        {2, {"51: 2 Commander Island garrison 10 50", "48: Commander 2 Iron Tide"}},
        {4, {"51: 4 Commander Island garrison 10 50", "48: Commander 4 Iron Tide"}},
        {6, {"51: 6 Commander Storm Petrels 10 50", "48: Commander 6 Iron Tide", "52: Storm Petrels Commander 6 10"}},
    };
    long long now = kGuildNow;
    for (const auto& c : cases) {
        now += 40;
        const auto call = callWorldRule(w.state, "3000000001", "DceGuildBattleMove", "target: " + std::to_string(c.target), now);
        std::vector<std::string> sent;
        for (const auto& m : call.replies()) {
            const auto* b = dynamic_cast<const msg::DseBroadcast*>(m.get());
            if (!b) continue;
            EXPECT_EQ(b->type(), 2) << c.target;
            std::string line = std::to_string(b->id()) + ":";
            for (const auto& p : b->param()) line += " " + p;
            sent.push_back(line);
        }
        EXPECT_EQ(sent, c.sent) << "island " << c.target;
    }
}

// The fight running: entry, then the state reply, opens the island map; a tap
// on a neighbouring island asks to go there, one on an island too far away
// or on the centre island asks nothing.
TEST_F(GuildWarReplies, EntryOpensTheIslandMapAndTapsAskForMoves) {
    w.level(30);
    w.state["guild"]["joined"] = "7001";
    msg::DseGuildData guild;
    guild.set_id("7001");
    GuildOptData::instance().processData(guild);
    war().needOpen = true;
    war().clientAskData = true;
    w.answer("DceGuildBattleEnter", "", kGuildNow);
    ASSERT_TRUE(war().isOpen);
    w.answer("DceGuildBattleData", "", kGuildNow);
    w.frame();
    ASSERT_TRUE(SceneSystem::instance().currentScene);
    EXPECT_EQ(SceneSystem::instance().currentScene->className(), "GuildBattleScene");
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    auto* map = GuildBattleScene::panel();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->islandNodes().size(), 9u);
    EXPECT_FALSE(war().clientAskData);
    EXPECT_FALSE(war().getOwnIsland().empty()) << "island 1 is the guild's";
    auto tapIsland = [&](int id) {
        w.clearSent();
        const auto at = map->islandNodes().at(id).node->convertToWorldSpace({0, 0});
        map->touchBegan(at);
        map->touchEnded(at);
        return w.sentCount("DceGuildBattleMove");
    };
    EXPECT_EQ(tapIsland(9), 0) << "not a neighbour";
    EXPECT_EQ(tapIsland(2), 1);
}

TEST_F(GuildWarReplies, AtTheEndOfTheFightTheResultIsAskedEverySecondUntilItComes) {
    w.enterGuildWar(kGuildNow);
    ASSERT_TRUE(war().isOpen);
    // The devserver's fighting ends at 23:59 server time; one second before it nothing is asked.
    ServerClock::instance().setServerTime(kGuildNow - (kGuildNow % 86400) + 23 * 3600 + 58 * 60 + 59);
    w.clearSent();
    war().update();
    EXPECT_EQ(w.sentCount("DceGuildBattleResult"), 0);
    for (int tick = 1; tick <= 3; ++tick) {
        ServerClock::instance().addServerTime();
        war().update();
        EXPECT_EQ(w.sentCount("DceGuildBattleResult"), tick) << "an unanswered ask is asked again";
    }
    EXPECT_EQ(w.sentCount("DceGuildBattleData"), 0) << "no resynchronisation on an ending tick";
    w.answer("DceGuildBattleResult", "", kGuildNow);
    EXPECT_FALSE(war().isOpen);
    w.clearSent();
    ServerClock::instance().addServerTime();
    war().update();
    EXPECT_EQ(w.sentCount("DceGuildBattleResult"), 0) << "the result ends the asking";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The way out of the guild war: once the player has gone home, no
// resynchronisation is asked for, and the reply to one already on its way
// opens nothing - neither over the home port nor over the camp war he went
// on to.
TEST_F(GuildWarReplies, HomeLeavesTheWarForGood) {
    enterBySender();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    auto sceneName = [] {
        auto& s = SceneSystem::instance();
        return s.currentScene ? s.currentScene->className() : std::string("<none>");
    };
    // A resynchronisation goes out; the player taps Home before its answer comes.
    w.clearSent();
    for (int i = 0; i < GuildBattleSystem::SYNTIME; ++i) war().update();
    ASSERT_EQ(w.sentCount("DceGuildBattleData"), 1);
    ASSERT_TRUE(w.press(warui::find(GuildBattleUI::getInstance()->root(), "bottomRight/btn_return/btn")));
    ASSERT_EQ(GuildBattleUI::getInstance(), nullptr);
    const std::string home = sceneName();
    ASSERT_NE(home, "GuildBattleScene");
    w.answer("DceGuildBattleData", "", kGuildNow);
    w.frame();
    EXPECT_EQ(sceneName(), home) << "the late answer reopened the war";
    EXPECT_EQ(GuildBattleUI::getInstance(), nullptr);
    w.clearSent();
    for (int i = 0; i < 3 * GuildBattleSystem::SYNTIME; ++i) war().update();
    EXPECT_EQ(w.sentCount("DceGuildBattleData"), 0) << "the war left is not resynchronised";

    // On to the camp war: a guild-war answer must not take its map away.
    scenekit::send([](SocketSender& s) { s.enterCampBattle(); });
    w.deliverText<msg::DseEnterCampBattle>("res: 0");
    w.deliverText<msg::DseCampBattleData>(R"(portid: 1 morale: 100 moralelimit: 100 endtime: "|23|59")");
    w.frame();
    ASSERT_EQ(sceneName(), "CampBattleScene");
    scenekit::send([](SocketSender& s) { s.getGuildBattleData(); });
    w.answer("DceGuildBattleData", "", kGuildNow);
    w.frame();
    EXPECT_EQ(sceneName(), "CampBattleScene");
}

// Trustee mode on the war screen: below VIP 3 the switch is refused at once
// (no loading frame, nothing sent); at VIP 3 it is asked for; switching it
// off asks the player first. "Clear" without a cooldown says so.
TEST_F(GuildWarReplies, TrusteeNeedsVipThreeAndItsEndIsConfirmed) {
    enterBySender();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    PlayerOptData::instance().setViplevel(2);
    w.clearSent();
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_auto/btn"));
    EXPECT_TRUE(toastedText("Reach VIP 3 to use this.")) << ::testing::PrintToString(w.toastsSinceClear());
    EXPECT_EQ(w.sentCount("DceGuildBattleAuto"), 0);
    EXPECT_FALSE(w.framed()) << "a refused switch must not lock the screen";

    PlayerOptData::instance().setViplevel(3);
    w.clearSent();
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_auto/btn"));
    ASSERT_EQ(w.sentCount("DceGuildBattleAuto"), 1);
    EXPECT_EQ(w.last<msg::DceGuildBattleAuto>().aim(), 1);
    w.deliverText<msg::DseGuildBattleAuto>("res: 0 req: 1");
    ASSERT_TRUE(war().isAutoBattle);

    ASSERT_NO_FATAL_FAILURE(endsAutoBattleAfterAsking("bottomRight/btn_auto/btn"));
    auto& alerts = Alerts::instance();

    ASSERT_EQ(war().getCdTime(), 0);
    w.clearSent();
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_clear/btn"));
    EXPECT_TRUE(toastedText("The cooldown could not be cleared."));
    EXPECT_FALSE(alerts.dialogOpen());
    EXPECT_EQ(w.sentCount("DceClearGuildBattleCD"), 0);
}

// The end of a defeat's cooldown tells the server (the clear of type 1);
// a move's cooldown ends without a word. The head-up screen names the
// cooldown's kind and shows the guild's standing.
TEST_F(GuildWarReplies, ADefeatCooldownsEndSendsTheAutomaticClear) {
    struct Case {
        const char* why;
        bool defeat;
        int clears;
        const char* title;
        const char* left;  // after the first second
    } cases[] = {{"defeat", true, 1, "Refitting", "59 s"}, {"move", false, 0, "Cooldown", "10 s"}};
    for (const auto& c : cases) {
        enterBySender();
        ASSERT_NE(GuildBattleUI::getInstance(), nullptr) << c.why;
        if (c.defeat)
            w.deliverText<msg::DseGuildBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4")");
        else
            w.deliverText<msg::DseGuildBattleMove>("res: 0 actiontype: 0");
        war().update();
        auto* ui = GuildBattleUI::getInstance();
        EXPECT_TRUE(warui::shown(ui->root(), "topRight/cd")) << c.why;
        EXPECT_EQ(screenText("topRight/cd/txt_cdTimeTitle"), c.title) << c.why;
        EXPECT_EQ(screenText("topRight/cd/txt_cdTime"), c.left) << c.why;
        w.clearSent();
        for (int i = 0; i < 120 && war().getCdTime() > 0; ++i) war().update();
        ASSERT_EQ(war().getCdTime(), 0) << c.why;
        EXPECT_FALSE(warui::shown(ui->root(), "topRight/cd")) << c.why << ": the block goes with the cooldown";
        EXPECT_EQ(w.sentCount("DceClearGuildBattleCD"), c.clears) << c.why;
        if (c.clears) {
            EXPECT_EQ(w.last<msg::DceClearGuildBattleCD>().type(), 1);
        }
        war().returnHome();
    }
    enterBySender();
    w.deliverText<msg::DseGuildBattleData>(R"(islandid: 1 rank: 3 points: 120 endtime: "|23|59")");
    EXPECT_EQ(screenText("topRight/batteInfo/rank"), "Guild rank: 3");
    EXPECT_EQ(screenText("topRight/batteInfo/score"), "Guild points: 120");
}

// The paid clear of a running cooldown asks first, naming its price, and
// its dialog's own OK button sends the clear of type 2.
TEST_F(GuildWarReplies, ThePaidClearIsConfirmedOnItsDialogsButton) {
    enterBySender();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    w.deliverText<msg::DseGuildBattleMove>("res: 0 actiontype: 0");
    ASSERT_GT(war().getCdTime(), 0);
    w.clearSent();
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_clear/btn"));
    w.frame();
    auto dialog = AlertFrame::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(w.sentCount("DceClearGuildBattleCD"), 0) << "nothing before the confirmation";
    ASSERT_TRUE(w.press(warui::find(dialog->layout.get(), "btn_ok/btn_red"))) << "the dialog offers its OK";
    ASSERT_EQ(w.sentCount("DceClearGuildBattleCD"), 1);
    EXPECT_EQ(w.last<msg::DceClearGuildBattleCD>().type(), 2);
}

// The island plates: the own guild's islands name it with its players
// standing of all, in green under its flag; another guild's name stands
// alone, white, or red where the player can attack it; the centre island
// and an empty island carry no plate. A repair lights the player's marker.
TEST_F(GuildWarReplies, IslandPlatesNameTheirHoldersAsTheyStandToThePlayer) {
    enterBySender();
    auto* map = GuildBattleScene::panel();
    ASSERT_NE(map, nullptr);
    w.deliverText<msg::DseGuildBattleData>(
        R"(islandid: 1 endtime: "|23|59" )"
        R"(islandlist { islandid: 1 guildlist { guildid: "7001" guildname: "Keel" medal: 2 playernum: 5 deadnum: 2 } } )"
        R"(islandlist { islandid: 2 guildlist { guildid: "9002" guildname: "Raiders" medal: 1 playernum: 4 } } )"
        R"(islandlist { islandid: 3 } islandlist { islandid: 4 } islandlist { islandid: 5 } )"
        R"(islandlist { islandid: 6 guildlist { guildid: "9002" guildname: "Raiders" medal: 1 playernum: 4 } } )"
        R"(islandlist { islandid: 7 } )"
        R"(islandlist { islandid: 8 guildlist { guildid: "9002" guildname: "Raiders" medal: 1 playernum: 4 } } )"
        R"(islandlist { islandid: 9 })");
    struct Case {
        int island;
        const char* name;  // nullptr: no plate
        engine::Color3B colour;
        bool flag;
    } cases[] = {{1, "Keel(3/5)", {92, 237, 47}, true},
                 {2, "Raiders", {244, 43, 11}, false},
                 {6, "Raiders", {255, 255, 255}, false},
                 {3, nullptr, {}, false},
                 {8, nullptr, {}, false}};
    for (const auto& c : cases) {
        const auto& n = map->islandNodes().at(c.island);
        if (!c.name) {
            EXPECT_EQ(n.colorNode, nullptr) << c.island;
            continue;
        }
        ASSERT_NE(n.colorNode, nullptr) << c.island;
        auto* name = dynamic_cast<engine::Label*>(warui::find(n.colorNode.get(), "guildname"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), c.name) << c.island;
        EXPECT_EQ(name->getColor(), c.colour) << c.island;
        EXPECT_EQ(warui::shown(n.colorNode.get(), "flag"), c.flag) << c.island;
    }
    EXPECT_NE(map->islandNodes().at(3).optTypeIcon, nullptr) << "an empty neighbour is open to attack";
    EXPECT_EQ(map->islandNodes().at(6).optTypeIcon, nullptr) << "not a neighbour";
    ASSERT_NE(map->islandNodes().at(1).myPoint, nullptr);
    EXPECT_EQ(map->islandNodes().at(1).headEffect, nullptr);
    w.deliverText<msg::DseGuildBattleBuy>("res: 0");
    EXPECT_NE(map->islandNodes().at(1).headEffect, nullptr) << "the repair shows over the player's head";
    // The guild's standing on the head-up screen lists the islands it holds.
    war().update();
    ASSERT_FALSE(war().getOwnIsland().empty());
    EXPECT_EQ(screenText("topRight/batteInfo/island"), "Islands held: " + war().getOwnIsland());
}

// A repair bought gives its charges at once; how many were bought the
// next state reply tells.
TEST_F(GuildWarReplies, ARepairsCountComesWithTheNextStateReply) {
    enterBySender();
    const int bought = war().getBloodUseTimes();
    w.deliverText<msg::DseGuildBattleBuy>("res: 0");
    EXPECT_GT(war().getBloodTimes(), 0);
    EXPECT_EQ(war().getBloodUseTimes(), bought);
    w.deliverText<msg::DseGuildBattleData>(R"(islandid: 1 bloodbuytimes: 4 bloodtimes: 3 endtime: "|23|59")");
    EXPECT_EQ(war().getBloodUseTimes(), 4);
}

// The repair button tells the charges left while there are any, else the
// price of the next repair in gems, which each repair bought raises.
TEST_F(GuildWarReplies, TheRepairButtonShowsItsChargesOrItsPrice) {
    enterBySender();
    struct Case {
        const char* state;
        const char* shown;  // the label on view
        bool gem;           // the gem and the price show (else the charges)
    } cases[] = {{"bloodbuytimes: 1 bloodtimes: 2", "Repairs 2/3", false},
                 {"bloodbuytimes: 0 bloodtimes: 0", "20", true},
                 {"bloodbuytimes: 2 bloodtimes: 0", "40", true}};
    const std::string button = "topRight/optPanel/btn_blood";
    for (const auto& c : cases) {
        w.deliverText<msg::DseGuildBattleData>(std::string("islandid: 1 endtime: \"|23|59\" ") + c.state);
        war().update();
        auto* ui = GuildBattleUI::getInstance();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(screenText(button + (c.gem ? "/txt_name" : "/txt_desc")), c.shown) << c.state;
        EXPECT_EQ(warui::shown(ui->root(), button + "/zuan"), c.gem) << c.state;
        EXPECT_EQ(warui::shown(ui->root(), button + "/txt_name"), c.gem) << c.state;
        EXPECT_EQ(warui::shown(ui->root(), button + "/txt_desc"), !c.gem) << c.state;
    }
}

// The player block: morale over its limit, green from 70, yellow from 30,
// red below; merit, name, level and power; the portrait opens the player's
// own profile, the chat button the guild's channel.
TEST_F(GuildWarReplies, ThePlayerBlockShowsTheCommanderAndHisWar) {
    enterBySender();
    PlayerOptData::instance().setName("Ada Keel");
    PlayerOptData::instance().setPower(4321);
    struct Case {
        int morale;
        engine::Color3B colour;
    } cases[] = {{70, {0, 244, 69}}, {69, {255, 255, 0}}, {30, {255, 255, 0}}, {29, {255, 0, 0}}};
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    for (const auto& c : cases) {
        w.deliverText<msg::DseGuildBattleData>("islandid: 1 moralelimit: 100 score: 250 endtime: \"|23|59\" morale: " +
                                               std::to_string(c.morale));
        ui->update();
        EXPECT_EQ(screenText("topLeft/txt_shiqil_1"), std::to_string(c.morale));
        auto* morale = warui::find(ui->root(), "topLeft/txt_shiqil_1");
        ASSERT_NE(morale, nullptr);
        EXPECT_EQ(morale->getColor(), c.colour) << c.morale;
    }
    EXPECT_EQ(screenText("topLeft/txt_shiqiTitle"), "Morale");
    EXPECT_EQ(screenText("topLeft/txt_shiqil"), "/100");
    EXPECT_EQ(screenText("topLeft/txt_zhangongTitle"), "Merit");
    EXPECT_EQ(screenText("topLeft/txt_jungong"), "250");
    EXPECT_EQ(screenText("topLeft/txt_userName"), "Ada Keel");
    EXPECT_EQ(screenText("topLeft/txt_user_lvl"), "30");
    EXPECT_EQ(screenText("topLeft/txt_fighting_capacity"), "Power 4321");
    FleetFake::instance().calls.clear();
    ASSERT_TRUE(pressOnScreen("topLeft/headImg/btn"));
    EXPECT_TRUE(FleetFake::instance().called("PlayerProfile"));
    EXPECT_EQ(screenText("bottomLeft/btn_chat/txt_name"), "Chat");
    ServicesFake::instance().places.clear();
    ASSERT_TRUE(pressOnScreen("bottomLeft/btn_chat/btn_chat"));
    const auto chats = ServicesFake::instance().places.of<ports::Chat>();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats.front().tab, 1) << "the guild's channel";
}

// The time left until the war's end shows its minutes and seconds, red in
// the last five minutes (the clock stands at 22:13:20).
TEST_F(GuildWarReplies, TheWarsEndShowsItsMinutesAndSecondsRedInTheLastFive) {
    enterBySender();
    struct Case {
        const char* end;
        const char* shown;
        engine::Color3B colour;
    } cases[] = {{"|23|59", "45:40", {255, 255, 255}},
                 {"|22|18", "04:40", {255, 39, 41}},
                 {"|22|19", "05:40", {255, 255, 255}},
                 {"|22|0", "00:00", {255, 39, 41}}};
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(screenText("topRight/leftTimePanel/txt_leftTitle"), "Ends in");
    for (const auto& c : cases) {
        w.deliverText<msg::DseGuildBattleData>(std::string("islandid: 1 endtime: \"") + c.end + "\"");
        ui->update();
        EXPECT_EQ(screenText("topRight/leftTimePanel/txt_leftTime"), c.shown) << c.end;
        auto* time = warui::find(ui->root(), "topRight/leftTimePanel/txt_leftTime");
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->getColor(), c.colour) << c.end;
    }
}

// The operations toggle folds the repair away and back; a defeat's cooldown
// withdraws toggle and panel, and its end brings the toggle back with the
// panel as the player left it.
TEST_F(GuildWarReplies, TheOperationsFoldAwayAndADefeatWithdrawsThem) {
    enterBySender();
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    auto shown = [ui](const char* path) { return warui::shown(ui->root(), path); };
    ASSERT_TRUE(shown("topRight/optBtn"));
    ASSERT_TRUE(shown("topRight/optPanel"));
    EXPECT_FALSE(shown("topRight/optBtn/img")) << "the expanded look";
    EXPECT_EQ(screenText("topRight/optPanel/txt_blood"), "Repair");
    PlayerOptData::instance().setCash(1000);
    w.clearSent();
    ASSERT_TRUE(pressOnScreen("topRight/optPanel/btn_blood/btn"));
    EXPECT_EQ(w.sentCount("DceGuildBattleBuy"), 1);
    w.deliverText<msg::DseGuildBattleBuy>("res: 0");
    ASSERT_FALSE(w.framed());

    ASSERT_TRUE(pressOnScreen("topRight/optBtn/btn"));
    EXPECT_FALSE(shown("topRight/optPanel"));
    EXPECT_TRUE(shown("topRight/optBtn/img"));
    EXPECT_FALSE(shown("topRight/optBtn/img_2"));

    w.deliverText<msg::DseGuildBattleMsg>(R"(id: 1 param: "Raider" param: "lost" param: "0" param: "4")");
    war().update();
    ASSERT_TRUE(ui->isDead());
    // The defeat's notice lies over the screen until its OK.
    ASSERT_TRUE(GuildBattleDeadMsgPanel::isOpen());
    ASSERT_TRUE(w.press(warui::find(GuildBattleDeadMsgPanel::panel()->layout.get(), "btn_ok/btn_red")));
    ASSERT_FALSE(GuildBattleDeadMsgPanel::isOpen());
    EXPECT_FALSE(shown("topRight/optBtn")) << "withdrawn during the defeat's cooldown";
    EXPECT_FALSE(shown("topRight/optPanel"));
    ui->update();
    EXPECT_FALSE(shown("topRight/optBtn")) << "the refresh does not bring them back";
    for (int i = 0; i < 120 && war().getCdTime() > 0; ++i) war().update();
    ASSERT_EQ(war().getCdTime(), 0);
    EXPECT_TRUE(shown("topRight/optBtn"));
    EXPECT_FALSE(shown("topRight/optPanel")) << "still folded as the player left it";
    ASSERT_TRUE(pressOnScreen("topRight/optBtn/btn"));
    EXPECT_TRUE(shown("topRight/optPanel"));

    // The command toggle folds the whole command group.
    ASSERT_TRUE(pressOnScreen("bottomRightBtn/btn"));
    EXPECT_FALSE(shown("bottomRight"));
    ASSERT_TRUE(pressOnScreen("bottomRightBtn/btn"));
    EXPECT_TRUE(shown("bottomRight"));
}

// Built in auto battle, the screen shows the banner; its button asks first,
// then asks the server to end auto battle, and the ended auto battle takes
// the banner away. Built without it, no banner.
TEST_F(GuildWarReplies, TheAutoBattleBannerEndsAutoBattleAfterAsking) {
    enterBySender();
    auto shown = [] { return warui::shown(GuildBattleUI::getInstance()->root(), "middle"); };
    EXPECT_FALSE(shown());
    war().returnHome();
    w.state["guildWar"]["auto"] = true;
    enterBySender();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    ASSERT_TRUE(war().isAutoBattle);
    ASSERT_TRUE(shown());
    // One dot more each second, none after four.
    const std::string aiing = kh::test::english("ui_campBattle_campLite_AIing");
    EXPECT_EQ(screenText("middle/txt"), aiing + ".");
    for (const char* dots : {"..", "...", "....", "", "."}) {
        GuildBattleUI::getInstance()->update();
        EXPECT_EQ(screenText("middle/txt"), aiing + dots);
    }
    ASSERT_NO_FATAL_FAILURE(endsAutoBattleAfterAsking("middle/btn/btn_red"));
    GuildBattleUI::getInstance()->update();
    EXPECT_FALSE(shown());
}

// The reports command lists the war's broadcasts kept as reports, newest
// first, by tab: all, the attacks (51), the defences (52), the others.
TEST_F(GuildWarReplies, TheReportsListTheWarsBroadcastsByTab) {
    enterBySender();
    // One a second, the oldest first.
    war().addReportList({48, {}, 0, "Keel holds three islands."});
    w.clockAt(kGuildNow + 1);
    war().addReportList({52, {}, 0, "Raiders took island 2."});
    w.clockAt(kGuildNow + 2);
    war().addReportList({51, {}, 0, "Ada took island 3."});
    EXPECT_EQ(screenText("bottomRight/btn_zhanbao/txt_name"), "Reports");
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_zhanbao/btn"));
    ASSERT_TRUE(GuildBattleReportListPanel::isOpen());
    auto* r = GuildBattleReportListPanel::panel()->layout.get();
    auto row = [r](int i) {
        auto* l = dynamic_cast<engine::Label*>(warui::find(r, "row_" + std::to_string(i)));
        return l ? l->getString() : std::string("<none>");
    };
    struct Case {
        int tab;
        std::vector<std::string> rows;
    } cases[] = {{0, {"Attack: Ada took island 3.", "Defence: Raiders took island 2.", "War news: Keel holds three islands."}},
                 {1, {"Attack: Ada took island 3."}},
                 {2, {"Defence: Raiders took island 2."}},
                 {3, {"War news: Keel holds three islands."}}};
    for (const auto& c : cases) {
        if (c.tab != 0) {
            ASSERT_TRUE(w.press(warui::find(r, "btn_tab" + std::to_string(c.tab) + "/btn"))) << c.tab;
        }
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(row(static_cast<int>(i) + 1), c.rows[i]) << c.tab;
        EXPECT_EQ(row(static_cast<int>(c.rows.size()) + 1), "") << c.tab;
    }
    ASSERT_TRUE(w.press(warui::find(r, "btn_close/btn_close")));
    EXPECT_FALSE(GuildBattleReportListPanel::isOpen());
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_zhanbao/btn")) << "the war screen takes touches again";
    EXPECT_TRUE(GuildBattleReportListPanel::isOpen());
}

// The rewards command lists the reward table's places with their gold and
// prestige, the best places first.
TEST_F(GuildWarReplies, TheRewardsListThePlacesOfTheRewardTable) {
    enterBySender();
    EXPECT_EQ(screenText("bottomRight/btn_jiangli/txt_name"), "Rewards");
    ASSERT_TRUE(pressOnScreen("bottomRight/btn_jiangli/btn"));
    ASSERT_TRUE(GuildBattleRewardListPanel::isOpen());
    auto* r = GuildBattleRewardListPanel::panel()->layout.get();
    auto text = [r](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(warui::find(r, path));
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(text("txt_title"), "Rewards");
    EXPECT_EQ(text("txt_1"), "Rank 1: 5000 gold, 500 prestige\nRank 2-3: 3000 gold, 300 prestige\n"
                             "Rank 4-10: 1000 gold, 100 prestige\n");
    ASSERT_TRUE(w.press(warui::find(r, "btn_close/btn_close")));
    EXPECT_FALSE(GuildBattleRewardListPanel::isOpen());
}

// The guild war screen's ranking command asks for the war's guild ranking and
// the personal ranking (type 10), whose reply opens the ranking; its
// formation command opens the fleet at its formation.
TEST(GuildWarScreen, TheRankingAndFormationCommands) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    w.clockAt(kGuildNow);
    w.enterGuildWar(kGuildNow);
    w.frame();
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    auto label = [ui](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(warui::find(ui->root(), path));
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(label("bottomRight/btn_paihangbang/txt_name"), "Ranking");
    EXPECT_EQ(label("bottomRight/btn_marine/txt_name"), "Line-up");
    EXPECT_EQ(label("bottomRight/btn_return/txt_name"), "Return");
    w.clearSent();
    ASSERT_TRUE(w.press(warui::find(ui->root(), "bottomRight/btn_paihangbang/btn")));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildBattleRankList", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 10);
    EXPECT_FALSE(GuildBattleRankPanel::isOpen());
    // The personal ranking's reply reaches the war through the ranking's reply family.
    msg::DseRankList personal;
    personal.set_type(10);
    GuildBattleSystem::instance().processPersonData(personal);
    EXPECT_TRUE(GuildBattleRankPanel::isOpen());
    GuildBattleRankPanel::close();

    ASSERT_TRUE(w.press(warui::find(GuildBattleUI::getInstance()->root(), "bottomRight/btn_marine/btn")));
    EXPECT_EQ(FleetFake::instance().places.of<ports::LineUp>(), (std::vector<ports::LineUp>{{.formation = true}}));
}

// Inside the fight of a war day (Tuesday 20:10, the settings' 20:00 to 21:00)
// the start flag - the home port's guild-war button - rises for a guild member
// of the war's level only while the guild war's switch is on.
TEST(GuildWarStart, TheStartFlagRisesInTheFightOnlyWhileTheGuildWarsSwitchIsOn) {
    constexpr long long kTuesdayFight = kGuildNow - (2 * 3600 + 3 * 60 + 20);
    for (const bool on : {false, true}) {
        auto options = guildWarOptions();
        options.features = [features = options.features, on](ModuleSet& set) {
            features(set);
            // The guild war's switch as the activities hold it from the server's switch list.
            ActivitiesFake::instance().answer("getGuildBattleIsOpenFlag", on);
        };
        CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), options};
        w.clockAt(kTuesdayFight);
        w.level(30);
        PlayerOptData::instance().setHaveGuild(true);
        auto& war = GuildBattleSystem::instance();
        war.checkNeedUpdate();
        war.update();
        EXPECT_EQ(war.isStart, on) << "switch " << on;
    }
}

// The devserver stands a player ready once, and only a guild member of the
// level whose guild signed up and holds an island; each refusal reads as
// its reason and leaves the account as it was.
TEST_F(GuildWarReplies, StandingReadyIsRefusedForEachMissingConditionAndTakenOnce) {
    struct Case {
        const char* why;
        std::function<void(nlohmann::json&)> change;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"ready", [](nlohmann::json&) {}, "You stand ready to defend your islands."},
        {"outside a guild", [](nlohmann::json& s) { s["guild"]["joined"] = ""; }, "Only guild members can stand ready."},
        {"not signed up", [](nlohmann::json& s) { s["guildWar"]["signed"] = false; },
         "The guild has not signed up for the war."},
        {"no island", [](nlohmann::json& s) { s["guildWar"]["holders"].erase("1"); }, "Your guild holds no island to defend."},
        {"already ready", [](nlohmann::json& s) { s["guildWar"]["prepared"] = true; }, "You already stand ready."},
    };
    for (const auto& c : cases) {
        w.state = devserver::standardWorld()["state"];
        w.state["guild"]["joined"] = "7001";
        w.state["player"]["level"] = 30;
        w.answer("DceGuildBattleData", "", kGuildNow);
        c.change(w.state);
        const auto before = w.state["guildWar"];
        w.clearCalls();
        w.answer("DceGuildBattlePrepare", "", kGuildNow);
        EXPECT_TRUE(toastedText(c.text)) << c.why << ": " << ::testing::PrintToString(w.toastsSinceClear());
        if (std::string(c.why) == "ready")
            EXPECT_EQ(w.state["guildWar"]["prepared"], true);
        else
            EXPECT_EQ(w.state["guildWar"], before) << c.why;
    }
}

}  // namespace
}  // namespace kh::test
