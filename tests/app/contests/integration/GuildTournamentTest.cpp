// The guild tournament's controller: the opening requests and the panel the
// player record opens, the refresh at each change of the day's code, the
// gate and the red dot, the member choice and the sign-up reply, attacks and
// their refusals (the touches come back), the opponent of a playoff round,
// the recommended target, pushed guild figures, and the road through the
// devserver's rules: sign-up and an attack answered by the battle.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "GuildTournamentTestWorld.h"
#include "ScopedTimeZone.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

using S = GuildBattlePVPSystem;

// The guild's members arrive with their list, and the tournament takes members from level 20.
void gtMembersArrive(GuildTournamentTestWorld& w) {
    // The row is filler except for the 20 in its sixth column, the level limit that the level 20
    // and level 19 members below are placed around.
    w.table("NewGuildBattleBaseData.txt", "1\t1\t1\t1\t1\t20\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\ta\t1\t1\ta\ta\ta\n");
    msg::DseGuildMemberList list;
    // The name is the uid with an m in front, so a row can be traced back to its member.
    auto add = [&](const char* uid, int level, int power) {
        auto* m = list.add_memberlist();
        m->set_uid(uid);
        m->set_name(std::string("m") + uid);
        m->set_level(level);
        m->set_power(power);
    };
    // The members are added out of power order on purpose: the sorted offer must read 30000,
    // 15000, 9000, which differs from the order here.
    add("3000100001", 30, 15000);
    add("4000100002", 20, 30000);  // exactly the level limit
    // This member has the highest power of all, so if the level check let him through he would
    // stand first in the offer and shift every index the tests use.
    add("4000100003", 19, 50000);  // one below
    add("4000100004", 25, 9000);
    w.deliver(list);
}

std::string gtLabel(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
    return l ? l->getString() : "<none>";
}

// A touch at the centre of a screen's shown button; false when there is none.
bool gtTouch(GuildTournamentTestWorld& w, const BasePanel& p, const std::string& name) {
    // The cast of a null pointer is null too, so the one check below covers a missing node and a
    // node of another type.
    auto* b = dynamic_cast<engine::Button*>(p.layout->findPath(name).get());
    if (!b || !b->isVisible()) return false;
    // Half the content size is the button's centre in its own coordinates; the dispatcher is given
    // world coordinates, hence the conversion.
    const engine::Vec2 at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    // Began and ended at the same point make a tap. It goes through the engine's dispatcher
    // instead of calling the button's handler, so the path from touch to handler is tested as
    // well.
    w.engine->touch().touchBegan(at);
    w.engine->touch().touchEnded(at);
    // True says only that the tap was sent, not that the button acted on it, so callers go on to
    // check the requests or panels that should follow.
    return true;
}

// Each entry becomes its uid with + for chosen or - for not chosen, in the list's own order. One
// comparison then checks who is offered, the sorting and the choice together, as in "4000100002+",
// "3000100001-".
std::vector<std::string> gtChosen(S& s) {
    std::vector<std::string> out;
    for (const auto& m : s.memberEntries()) out.push_back(m.data.uid() + (m.isChoose ? "+" : "-"));
    return out;
}

// The list is compared whole, so the order of the requests counts as well as their names. A
// request added to the opening, or moved within it, has to be changed here too.
const std::vector<std::string> kGtOpening = {"DceGuildMemberList",        "DceGuildData",
                                             "DceNewGuildBattleTips",     "DceNewGuildBattleSupportInfo",
                                             "DceNewGuildBattleMatchInfo", "DceNewGuildBattlePlayerInfo",
                                             "DceNewGuildBattleBattleResult", "DceNewGuildBattleGuildRankInfo"};

TEST(GuildTournamentEntry, OpeningAsksForTheStateAndThePlayerRecordOpensTheScreenOnce) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    // This call only sends the requests and sets IsOpen. The screen itself waits for the player
    // record, which uses the flag up.
    w.gt().openMainPanel();
    EXPECT_EQ(w.sent(), kGtOpening);
    EXPECT_TRUE(w.gt().IsOpen);
    // The members field names the player's own uid, which is what isInNumberList looks for. The
    // second record below has no members, and the answer turns false: a new record replaces the
    // old list and does not add to it.
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("uid: \"3000100001\" members: \"3000100001\"");
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
    EXPECT_FALSE(w.gt().IsOpen);
    EXPECT_TRUE(w.gt().isInNumberList());
    // The screen must be closed before the second record, or the check that nothing opens would
    // find the first one still up.
    GuildBattlePVPPanel::close();
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("uid: \"3000100001\"");
    EXPECT_FALSE(GuildBattlePVPPanel::IsPanel()) << "a record without a pending opening opens nothing";
    EXPECT_FALSE(w.gt().isInNumberList());

    w.clearSent();
    // An empty guild id stands for a player without a guild. The opening then stops at a toast,
    // before the first request.
    w.guild("");
    w.gt().openMainPanel();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_bm_wind_9"));
}

TEST(GuildTournamentEntry, TheRefreshActsOnceAtEachChangeOfTheDaysCodeWhileTheScreenIsOpen) {
    // In POSIX zone strings the sign is reversed: JST-9 lies nine hours ahead of UTC, and EST5
    // further down five hours behind it.
    ScopedTimeZone tz("JST-9");
    GuildTournamentTestWorld w;
    w.at(gbpvp::at({2027, 3, 4}, 19, 0));  // preliminaries, waiting: "110"
    w.gt().ChangePVPPanel();
    EXPECT_TRUE(w.sent().empty()) << "nothing while the screen is closed";
    GuildBattlePVPPanel::open();
    // The time is the same as in the call made while the screen was closed, yet this one acts. A
    // call with the screen closed must not use up the change.
    w.gt().ChangePVPPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleMatchInfo", "DceNewGuildBattleTips", "DceNewGuildBattlePlayerInfo"}));
    w.clearSent();
    // The code is still "110", so a repeated call is silent. This lets the refresh be called over
    // and over without flooding the server.
    w.gt().ChangePVPPanel();
    EXPECT_TRUE(w.sent().empty());
    w.at(gbpvp::at({2027, 3, 4}, 20, 0));  // the fight window: "210" asks for nothing
    w.gt().ChangePVPPanel();
    EXPECT_TRUE(w.sent().empty());
    // The new code is noted even though it asks for nothing; the next change is measured from
    // "210".
    EXPECT_EQ(w.gt().FereshCode, "210");
    w.at(gbpvp::at({2027, 3, 4}, 21, 0));  // the results: "310"
    w.gt().ChangePVPPanel();
    // The results ask for the same three as the waiting phase, with the day's result added at the
    // end.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleMatchInfo", "DceNewGuildBattleTips",
                                                  "DceNewGuildBattlePlayerInfo", "DceNewGuildBattleBattleResult"}));
    w.clearSent();
    w.at(gbpvp::at({2027, 3, 9}, 20, 0));  // playoffs
    w.gt().ChangePVPPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleTips", "DceNewGuildBattleSupportInfo", "DceNewGuildBattleMatchInfo"}));
    w.clearSent();
    // The clock goes back to February. The code does change, as the check of "2110" shows, so the
    // silence comes from the phase and not from an unchanged code.
    w.at(gbpvp::at({2027, 2, 9}, 20, 0));  // before sign-up: never acts
    w.gt().ChangePVPPanel();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.gt().FereshCode, "2110");
}

TEST(GuildTournamentEntry, TheGateAndTheRedDot) {
    ScopedTimeZone tz("EST5");
    GuildTournamentTestWorld w;
    struct Case {
        int m, d, h;
        int attacks;
        bool supported, worshiped;
        bool dot;
    } cases[] = {
        {3, 2, 12, 2, true, false, false},   // sign-up: never
        {2, 2, 12, 1, false, true, true},    // before sign-up: attacks left light it
        {3, 4, 20, 1, false, true, true},
        {3, 4, 20, 0, false, true, false},
        {3, 9, 20, 0, true, true, true},     // playoffs: a support to place
        {3, 14, 20, 0, true, true, false},   // not in the all-server preliminaries
        {3, 25, 12, 0, false, false, true},  // worship not made yet
        {3, 25, 12, 3, false, true, false},  // worship phase: attacks do not count
    };
    // The fields are written directly, with no server message, and every row sets all three, so no
    // row depends on the one before. Supported reads as a support still to place: the 3/9 row has
    // no attacks left and the dot is lit.
    for (const auto& c : cases) {
        w.at(gbpvp::at({2027, c.m, c.d}, c.h, 0));
        w.gt().attacktimes = c.attacks;
        w.gt().supported = c.supported;
        w.gt().worshiped = c.worshiped;
        EXPECT_EQ(w.gt().getGlobalGuildBattleMoBaiCanUse(), c.dot) << c.m << "/" << c.d;
    }
    // One attack left on 3/4 is the state that lit the dot in the third row, so only the missing
    // guild can put it out here.
    w.gt().attacktimes = 1;
    w.at(gbpvp::at({2027, 3, 4}, 20, 0));
    w.guild("");
    EXPECT_FALSE(w.gt().getGlobalGuildBattleMoBaiCanUse()) << "no guild";
    // Level 17 is one below the limit. The guild is given back on the next line so that the level
    // is the sole reason for the refusal.
    w.level(17);
    w.guild("7001");
    EXPECT_FALSE(w.gt().getGlobalGuildBattleMoBaiCanUse());
    // The gate returns a pair: whether the tournament may be entered, and the text that tells the
    // player why not.
    const auto [open, text] = w.gt().getGlobalGuildBattleCanUse();
    EXPECT_FALSE(open);
    EXPECT_EQ(text, "Opens at level 18");
}

TEST(GuildTournamentEntry, BeforeTheGuildDataArrivesTheDotCountsTheAttacksLeft) {
    ScopedTimeZone tz("EST5");
    GuildTournamentTestWorld w(std::make_unique<engine::HeadlessBackend>(), false, false);
    w.at(gbpvp::at({2027, 3, 4}, 20, 0));
    // Only attacktimes changes between the two checks, so the change of the dot can come from
    // nothing else.
    w.gt().attacktimes = 1;
    EXPECT_TRUE(w.gt().getGlobalGuildBattleMoBaiCanUse());
    w.gt().attacktimes = 0;
    EXPECT_FALSE(w.gt().getGlobalGuildBattleMoBaiCanUse());
}

TEST(GuildTournamentSignUp, TheEligibleMembersAndWhatEachSignUpReplyDoesToTheChoice) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    auto& s = w.gt();
    gtMembersArrive(w);
    // The record names one eligible member and one below the level limit. The first shows up as
    // already chosen; the second is dropped from the offer although the server lists him.
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("members: \"4000100002\" members: \"4000100003\"");
    // By power: 30000, 15000, 9000. The 50000 is left out by level.
    EXPECT_EQ(gtChosen(s), (std::vector<std::string>{"4000100002+", "3000100001-", "4000100004-"}))
        << "strongest first; below the level limit not offered";
    {
        auto panel = GuildBattlePVPMemberPanel::open();
        ASSERT_NE(panel, nullptr);
        // The record signs up two members, but the label must say 1, because it counts the chosen
        // entries of the offer and not the uids of the record.
        EXPECT_EQ(gtLabel(*panel, "txt_count"), english("panel_GuildBattlePVPPanel_choose_count", {1LL}))
            << "a signed-up member below the limit is not counted";
        GuildBattlePVPMemberPanel::close();
    }

    // Undone tells whether a choice not yet sent is taken back by the reply. Codes 4, 5 and 0 keep
    // it; 2, 22 and 15 put the entry back to what the player record says.
    struct Case {
        int result;
        bool undone;
        const char* toast;
    } cases[] = {{4, false, "panel_GuildBattlePVPPanel_bm_wind_1"}, {5, false, "panel_GuildBattlePVPPanel_bm_wind_8"},
                 {2, true, "panel_GuildBattlePVPPanel_bm_wind_3"},  {22, true, "panel_GuildBattlePVPPanel_bm_wind_2"},
                 {15, true, "panel_GuildBattlePVPPanel_bm_wind_7"}, {0, false, nullptr}};
    for (const auto& c : cases) {
        // Entry 1 is 3000100001, who is not in the record's members. It is chosen afresh in every
        // pass, because an undoing reply has cleared it.
        s.memberEntries()[1].isChoose = true;  // a choice not yet sent
        // The panel is opened again each time, since every one of these replies closes it.
        GuildBattlePVPMemberPanel::open();
        w.deliver<msg::DseNewGuildBattleSignup>("result: " + std::to_string(c.result));
        EXPECT_EQ(s.memberEntries()[1].isChoose, !c.undone) << c.result;
        // Code 0 has no text of its own, so it falls to the general message with the number in it.
        EXPECT_EQ(w.lastToast(), c.toast ? w.text(c.toast) : "The server answered with code 0.") << c.result;
        EXPECT_FALSE(GuildBattlePVPMemberPanel::isOpen()) << c.result;
    }

    // Sign type 2 for a plain member shows only the chosen ones.
    w.deliverText<msg::DseGuildData>("id: \"7001\" pos: 2");
    // The last case, code 0, left 3000100001 chosen without sending him. That choice has to go
    // first, or the list of chosen members could show him as well.
    s.ReBackGuildMemberData();
    s.openMemberPanel(2);
    EXPECT_EQ(gtChosen(s), (std::vector<std::string>{"4000100002+"}));
    w.deliverText<msg::DseGuildData>("id: \"7001\" pos: 1");
    // The opening above cut the entries down to the chosen one, so they are built again from the
    // kept player record before the next opening. With pos 1 the same sign type then shows all
    // three.
    s.setGuildMemberData(s.PlayerInfo.get());
    s.openMemberPanel(2);
    EXPECT_EQ(s.memberEntries().size(), 3u);
}

TEST(GuildTournamentSignUp, TheDevserverKeepsTheChosenMembersDuringSignUpOnly) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    auto& s = w.gt();
    gtMembersArrive(w);
    // No player record has arrived here, so the offer is built by hand and nobody is chosen yet.
    // By power, entry 0 is 4000100002, entry 1 is 3000100001 and entry 2 is 4000100004.
    s.setCanFightMember();
    s.memberEntries()[0].isChoose = true;
    s.memberEntries()[2].isChoose = true;
    s.signUp(true);
    // The request carries the chosen uids only, in the order of the offer; entry 1 between them is
    // skipped.
    const auto& q = w.last<msg::DceNewGuildBattleSignup>();
    EXPECT_TRUE(q.signup());
    EXPECT_EQ(std::vector<std::string>(q.members().begin(), q.members().end()),
              (std::vector<std::string>{"4000100002", "4000100004"}));
    w.answer<msg::DceNewGuildBattleSignup>();
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_bm_wind_1"));
    EXPECT_EQ(w.state["guildTournament"]["signedUp"].size(), 2u);
    // The phase is set in the devserver's own state, because its rules go by that and this test
    // leaves the clock alone. The same request, accepted a moment ago, is now refused with the
    // toast that code 22 gives.
    w.state["guildTournament"]["phase"] = 2;
    w.answer<msg::DceNewGuildBattleSignup>();
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_bm_wind_2"));
}

TEST(GuildTournamentAttack, AnAttackNotesItsTargetAndARefusalGivesTheTouchesBack) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w(std::make_unique<engine::HeadlessBackend>(), true);
    auto& s = w.gt();
    // The attack locks the touches under the default owner, so looking for that owner tells
    // whether the lock is held.
    auto locked = [] { return SceneSystem::instance().lockOwners().contains(SceneSystem::kDefaultOwner); };

    // The arguments are the target's uid, its NPC index and the stars shown to the player. With an
    // index above zero TX_Id holds "1002" and not "2", while the request still carries both.
    s.YXSBattleStar("2", 1002, 1);
    EXPECT_EQ(s.TX_Id, std::optional<std::string>("1002")) << "an NPC position is noted by its index";
    EXPECT_EQ(s.TX_Star, 1);
    const auto& q = w.last<msg::DceNewGuildBattleAttack>();
    EXPECT_EQ(q.targetplayer(), "2");
    EXPECT_EQ(q.targetnpc(), 1002);
    EXPECT_EQ(q.showstar(), 1);
    EXPECT_TRUE(locked()) << "the attack takes the touches";

    // An index of 0 means a real player, so this time the uid itself is noted.
    s.YXSBattleStar("4000710201", 0, 0);
    EXPECT_EQ(s.TX_Id, std::optional<std::string>("4000710201"));
    struct Case {
        int error;
        const char* toast;
    } cases[] = {{16, "panel_GuildBattlePVPPanel_bm_wind_12"}, {20, "panel_GuildBattlePVPPanel_battleover_comment_4"}};
    for (const auto& c : cases) {
        // A new attack in each pass takes the touches again; without it the second refusal would
        // find them already free and prove nothing.
        s.YXSBattleStar("4000710201", 0, 0);
        // Set to 1 by hand so that the return to 0 can be seen.
        s.PanelRecallType = 1;
        w.deliver<msg::DseNewGuildBattleAttack>("error: " + std::to_string(c.error));
        EXPECT_EQ(w.lastToast(), w.text(c.toast));
        EXPECT_EQ(s.PanelRecallType, 0);
        EXPECT_FALSE(locked()) << c.error;
    }
    // The stars changed: confirming attacks the noted target again with three stars shown.
    s.StarChangeUid = "4000710202";
    // The noted uid ends in 02, while the last attack went to the one ending in 01. The request
    // after the confirmation must therefore come from these noted fields.
    s.StarChangeNpcUid = 0;
    // Code 17 asks a question where the other two refusals show a toast, and nothing is sent until
    // the player confirms.
    w.deliver<msg::DseNewGuildBattleAttack>("error: 17");
    EXPECT_EQ(w.question(), w.text("panel_GuildBattlePVPPanel_battleover_comment_3"));
    ASSERT_TRUE(w.confirm());
    EXPECT_EQ(w.last<msg::DceNewGuildBattleAttack>().targetplayer(), "4000710202");
    EXPECT_EQ(w.last<msg::DceNewGuildBattleAttack>().showstar(), 3);
    // The refusals above left this at 0, so the 1 comes from the repeated attack.
    EXPECT_EQ(s.PanelRecallType, 1);
}

TEST(GuildTournamentAttack, TheDevserverAnswersAnAttackWithTheBattleAndTheNewStars) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    auto& s = w.gt();
    // Server and client judge the day separately: the phase steers the devserver's rules, the
    // clock the client's choice of opponent. Both have to point at the fight window.
    w.state["guildTournament"]["phase"] = 2;
    w.at(gbpvp::at({2027, 3, 4}, 20, 30));
    scenekit::send([](SocketSender& x) { x.DceNewGuildBattleMatchInfo(); });
    w.answer<msg::DceNewGuildBattleMatchInfo>();
    ASSERT_TRUE(s.MatchInfo.has());
    // Guild positions count from 1, so 2 is the second guild of the match reply. The playerlist
    // indexes used below count from 0, as protobuf does.
    ASSERT_EQ(s.GetEnemyGuildINDEX(), 2);
    const auto* enemy = s.guildAt(2);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->playerlist_size(), 5);

    // The 0 says the player saw no stars on this guard post, which matches the server's record, so
    // the attack goes through.
    s.YXSBattleStar("2", 1002, 0);
    w.answer<msg::DceNewGuildBattleAttack>();
    // The battle comes first and the guild figures after it. Once both are in, the defender's slot
    // and the totals of both guilds have changed.
    EXPECT_EQ(w.answered,
              (std::vector<std::string>{"DseBattleStart", "DseBattleInfo", "DseNewGuildBattleGuildInfo", "DseNewGuildBattleGuildInfo"}));
    // The standard line-up beats the guard post, by less than half again its power: two stars.
    EXPECT_EQ(s.guildAt(2)->playerlist(4).defendinfo().star(), 2) << "the pushed figures patch the kept match";
    EXPECT_EQ(s.guildAt(2)->star(), 2);
    EXPECT_EQ(s.guildAt(1)->star(), 2) << "and the stars the player's guild won";
    EXPECT_EQ(w.state["guildTournament"]["attacks"].size(), 1u);
    // The same position shown with its old stars: the server says they changed.
    s.YXSBattleStar("2", 1002, 0);
    w.answer<msg::DceNewGuildBattleAttack>();
    // The request showed 0 stars, but the post now has 2 against it, so the server records no
    // attack. This also means the mistaken attempt costs the player nothing.
    EXPECT_EQ(w.state["guildTournament"]["attacks"].size(), 1u);
    s.YXSBattleStar("4000710201", 0, 0);
    w.answer<msg::DceNewGuildBattleAttack>();
    // The guard post was the first attack and 4000710201 the second, so this third one is over the
    // day's limit.
    s.YXSBattleStar("4000710202", 0, 0);
    w.answer<msg::DceNewGuildBattleAttack>();
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_bm_wind_12")) << "two attacks a day";
}

TEST(GuildTournamentMatch, TheOpponentOfAPlayoffRoundTheRecommendationAndPushedFigures) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    auto& s = w.gt();
    // The guilds take positions 1 for 7001, 2 for 8001 and 3 for 8002. The player's guild is 7001,
    // so an answer of 1 points at itself and means there is no opponent.
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" } guildlist { guildid: \"8001\" playerlist { uid: \"4000800101\" } "
        "playerlist { uid: \"1\" npcidx: 1201 } playerlist { uid: \"4000800103\" attackinfo { star: 1 } } } "
        "guildlist { guildid: \"8002\" } "
        "guild32 { guild1: 8002 guild2: 9000 } guild32 { guild1: 8001 guild2: 7001 } "
        "guild16 { guild1: 7001 guild2: 0 } guild2 { guild1: 8002 guild2: 7001 win: -1 }");
    struct Case {
        int m, d;
        int enemy;
    } cases[] = {{3, 9, 2},   // round 1: the pairing names the player's guild second
                 {3, 10, 1},  // round 2: a bye, no opponent
                 {3, 12, 1},  // round 4: no pairing of the guild
                 {3, 13, 3},  // round 5: the final
                 {3, 14, 2}}; // all-server preliminaries: position 2
    // The day picks the round, and the round picks the pairing list. On 3/9 the second guild32
    // pair has 7001 against 8001, giving 2; on 3/10 the guild16 pair has 0 as its other side,
    // giving 1; on 3/13 the guild2 pair names 8002, giving 3.
    for (const auto& c : cases) {
        w.at(gbpvp::at({2027, c.m, c.d}, 20, 30));
        EXPECT_EQ(s.GetEnemyGuildINDEX(), c.enemy) << c.m << "/" << c.d;
    }
    // The 3 differs from the answer on either day below, so both a kept value and a changed one
    // can be told apart.
    s.FightPanelType = 3;
    w.at(gbpvp::at({2027, 3, 10}, 20, 30));
    s.SetEnemyGuildBattlePVPSystemFightPanelType();
    EXPECT_EQ(s.FightPanelType, 3) << "no opponent leaves the map where it was";
    w.at(gbpvp::at({2027, 3, 9}, 20, 30));
    s.SetEnemyGuildBattlePVPSystemFightPanelType();
    EXPECT_EQ(s.FightPanelType, 2);

    // Positions count from 1. An entry with an NPC index is found by that index, whatever its uid:
    // "0" with 1201 still gives slot 2.
    struct Rec {
        const char* reply;
        int pos;
    } recs[] = {{"recommendlist { uid: \"0\" npcidx: 1201 }", 2},
                {"recommendlist { uid: \"4000800103\" }", 3},
                {"recommendlist { uid: \"4000999999\" }", 21},
                {"", 21}};
    // Every reply overwrites the last position. The third row names a uid outside the match and
    // turns the 3 into 21, which is no slot of this guild, and the empty reply gives 21 as well.
    for (const auto& r : recs) {
        w.deliver<msg::DseNewGuildBattleRecommend>(r.reply);
        EXPECT_EQ(s.TJPos, std::optional<int>(r.pos)) << r.reply;
    }

    // A pushed record patches the kept match by position; what it adds beyond is not taken.
    w.deliver<msg::DseNewGuildBattleGuildInfo>(
        "guildinfo { guildid: \"8001\" star: 7 power: 5 playerlist { buytimes: 1 defendinfo { star: 2 } } "
        "playerlist { } playerlist { attackinfo { star: 3 } attackinfo { star: 2 } } playerlist { uid: \"x\" } }");
    const auto* g = s.GetMatchInfoById("8001");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->star(), 7);
    // The fourth pushed entry, "x", has no slot in the kept match and is dropped, so the size
    // stays 3.
    EXPECT_EQ(g->playerlist_size(), 3);
    // The first pushed entry has no uid at all and still lands in slot 0: the place in the list
    // decides, not the uid.
    EXPECT_EQ(g->playerlist(0).buytimes(), 1);
    EXPECT_EQ(g->playerlist(0).defendinfo().star(), 2);
    // Two attacks were pushed for a slot that keeps one. The first, with 3 stars, replaces the
    // kept 1, and the second is not added.
    EXPECT_EQ(g->playerlist(2).attackinfo_size(), 1);
    EXPECT_EQ(g->playerlist(2).attackinfo(0).star(), 3);
    // Figures for a guild that is not in the match are ignored; the next line checks that they did
    // not land on 8001.
    w.deliver<msg::DseNewGuildBattleGuildInfo>("guildinfo { guildid: \"9999\" star: 9 }");
    EXPECT_EQ(s.GetMatchInfoById("8001")->star(), 7);
    // A new match reply replaces the copy, not the other way round.
    w.deliver<msg::DseNewGuildBattleMatchInfo>("guildlist { guildid: \"7001\" }");
    EXPECT_EQ(s.GetMatchInfoById("8001"), nullptr);
    // The new reply has neither a final nor any players, so there is nobody left to worship.
    EXPECT_TRUE(s.GetMoBaiNemberData().empty());
}

// The main screen's ranking button opens the ranking on its reply only; the
// honours open on the champions' reply, the latest season first.
TEST(GuildTournamentHonours, TheRankingAndTheHonoursOpenFromTheMainScreen) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    // The guild signs the player up, and the player wins two stars on a guard post.
    gtMembersArrive(w);
    w.gt().setCanFightMember();
    // Every entry is assigned, not only the player's, so a choice already set on another member is
    // cleared.
    for (auto& m : w.gt().memberEntries()) m.isChoose = m.data.uid() == "3000100001";
    w.gt().signUp(true);
    w.answer<msg::DceNewGuildBattleSignup>();
    // The phase may move on only after the sign-up has been answered, since phase 2 refuses
    // sign-ups.
    w.state["guildTournament"]["phase"] = 2;
    w.at(gbpvp::at({2027, 3, 4}, 20, 30));
    w.gt().YXSBattleStar("2", 1002, 0);
    w.answer<msg::DceNewGuildBattleAttack>();
    ASSERT_EQ(w.state["guildTournament"]["attacks"].size(), 1u);
    w.gt().openMainPanel();
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("uid: \"3000100001\"");
    auto main = GuildBattlePVPPanel::panel();
    ASSERT_TRUE(main);
    auto touch = [&w, &main](const char* name) { return gtTouch(w, *main, name); };
    // The opening itself asks for this ranking, as kGtOpening shows. Its reply therefore comes
    // without a touch on the ranking button and must not bring the panel up.
    w.deliver<msg::DseNewGuildBattleGuildRankInfo>("guildlist { guildid: \"7001\" name: \"Iron Tide\" star: 9 }");
    EXPECT_FALSE(GuildBattlePVPRankPanel::isOpen()) << "a ranking nobody asked for opens nothing";

    // The members' ranking is asked first and kept for the ranking the guilds' reply opens.
    w.clearSent();
    ASSERT_TRUE(touch("btn_rank"));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattlePlayerRankInfo", "DceNewGuildBattleGuildRankInfo"}));
    w.answer<msg::DceNewGuildBattlePlayerRankInfo>();
    EXPECT_FALSE(GuildBattlePVPRankPanel::isOpen()) << "the members' ranking opens nothing";
    w.deliver<msg::DseNewGuildBattleGuildRankInfo>(
        "guildlist { guildid: \"7001\" name: \"Iron Tide\" star: 9 point: 40 } guildlist { guildid: \"7002\" name: \"Northern Star\" }");
    ASSERT_TRUE(GuildBattlePVPRankPanel::isOpen());
    auto rank = GuildBattlePVPRankPanel::panel();
    ASSERT_NE(rank->rowList(), nullptr);
    // The list is read after a frame has run, both here and after each change of view.
    w.frame();
    EXPECT_EQ(rank->rowList()->getDisplayItems().size(), 2u);
    // Its button shows the members, and the guilds again.
    w.clearSent();
    // The same button switches both ways, so the second touch below brings back the two guild
    // rows.
    ASSERT_TRUE(gtTouch(w, *rank, "btn_players/btn_red"));
    w.frame();
    EXPECT_TRUE(w.sent().empty()) << "the members are kept already";
    auto rows = [&] {
        std::vector<std::string> out;
        for (const auto& d : rank->rowList()->getDisplayItems())
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) {
                auto text = [&](const char* name) {
                    auto l = row->node().getChildAs<engine::Label>(name);
                    return l ? l->getString() : std::string("<none>");
                };
                out.push_back(text("txt_rank") + " " + text("txt_name") + ": " + text("txt_star"));
            }
        return out;
    };
    // The server ranks both guilds' members by the points their attacks won:
    // the player's two stars on a guard post are twenty points.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Commander  (Iron Tide): Points: 20", "2 Saltmarsh  (Coral Reef): Points: 0",
                                                "3 Gullwing  (Coral Reef): Points: 0", "4 Brine  (Coral Reef): Points: 0"}));
    ASSERT_TRUE(gtTouch(w, *rank, "btn_players/btn_red"));
    w.frame();
    EXPECT_EQ(rank->rowList()->getDisplayItems().size(), 2u);
    GuildBattlePVPRankPanel::close();

    w.clearSent();
    ASSERT_TRUE(touch("btn_honour"));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceNewGuildBattleChampionList"});
    w.deliver<msg::DseNewGuildBattleChampionList>("championlist { name: \"First\" } championlist { name: \"Second\" }");
    ASSERT_TRUE(GuildBattlePVPRongyaoPanel::isOpen());
    ASSERT_EQ(w.gt().ChampionList.size(), 2u);
    // The reply lists First before Second, and the kept list starts with Second, so the server's
    // order is turned round on arrival.
    EXPECT_EQ(w.gt().ChampionList[0].first.name(), "Second");
}

// After the season the main screen's attack button becomes the worship of the
// champions: the worship screen asks for the player's state, shows the champion
// of the final with its players (no guards), and its button worships once.
TEST(GuildTournamentHonours, InTheWorshipPhaseTheMainScreenLeadsToTheWorshipOfTheChampions) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    // The client's clock alone would turn the button into the worship, but the devserver needs its
    // own phase as well to accept the request made below.
    w.at(gbpvp::at({2027, 3, 25}, 12, 0));
    w.state["guildTournament"]["phase"] = 6;  // the server's worship phase
    w.gt().openMainPanel();
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("uid: \"3000100001\"");
    w.deliver<msg::DseNewGuildBattleTips>("worshiped: false");
    // The final names 8001 as guild1 and has win 1, which makes Golden Fleet the champion. That
    // guild has one player and one guard, so the list must come out with a single row.
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"8001\" name: \"Golden Fleet\" playerlist { uid: \"4000100009\" name: \"Rook\" power: 7000 }"
        " playerlist { uid: \"3\" name: \"guard\" } } guildlist { guildid: \"8002\" name: \"Grey Gulls\" }"
        " guild2 { guild1: 8001 guild2: 8002 win: 1 }");
    auto main = GuildBattlePVPPanel::panel();
    ASSERT_TRUE(main);
    EXPECT_EQ(gtLabel(*main, "btn_fight_name"), "Worship");
    EXPECT_TRUE(main->layout->findPath("red_point")->isVisible()) << "the worship is still to be made";

    auto touch = [&w](const BasePanel& p, const char* name) { return gtTouch(w, p, name); };
    w.clearSent();
    ASSERT_TRUE(touch(*main, "btn_fight"));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceNewGuildBattleWorshipInfo"});
    // The screen is up before the server has answered, and the champion's name is already there
    // because it comes from the match reply delivered above.
    auto panel = GuildBattlePVPMoBaiPanel::panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(gtLabel(*panel, "txt_champion"), "Champion: Golden Fleet");
    w.answer<msg::DceNewGuildBattleWorshipInfo>();
    w.frame();
    ASSERT_NE(panel->rowList(), nullptr);
    EXPECT_EQ(panel->rowList()->getDisplayItems().size(), 1u) << "the guard's slot is not worshipped";
    EXPECT_EQ(gtLabel(*panel, "txt_state"), "");

    w.clearSent();
    ASSERT_TRUE(touch(*panel, "btn_worship"));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceNewGuildBattleWorship"});
    EXPECT_EQ(w.last<msg::DceNewGuildBattleWorship>().type(), GuildBattlePVPMoBaiPanel::kWorshipKind);
    // A single reply does three things: it shows the toast, closes the worship screen and puts out
    // the red dot on the main screen, which stays open underneath.
    w.answer<msg::DceNewGuildBattleWorship>();
    EXPECT_EQ(w.lastToast(), "Worship done.");
    EXPECT_FALSE(GuildBattlePVPMoBaiPanel::isOpen());
    EXPECT_FALSE(main->layout->findPath("red_point")->isVisible());

    // Back on the worship screen the server's state says it is made.
    ASSERT_TRUE(touch(*main, "btn_fight"));
    w.answer<msg::DceNewGuildBattleWorshipInfo>();
    // The pointer still holds the screen that was closed, so it has to be fetched again before
    // anything is read from it.
    panel = GuildBattlePVPMoBaiPanel::panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(gtLabel(*panel, "txt_state"), "You have worshipped the champions.");
    EXPECT_FALSE(panel->layout->findPath("btn_worship")->isVisible());
}

// A refused worship only says why; the worship screen and the red dot stay.
TEST(GuildTournamentHonours, ARefusedWorshipSaysWhyAndKeepsTheWorshipToMake) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    w.at(gbpvp::at({2027, 3, 25}, 12, 0));
    w.deliver<msg::DseNewGuildBattleTips>("worshiped: false");
    // One opening serves all four codes, because none of these replies may close the screen. A
    // code that did would fail its own row.
    GuildBattlePVPMoBaiPanel::openAndAsk();
    const struct {
        int code;
        const char* toast;
    } cases[] = {
        {25, "You have already worshipped today."},
        {26, "Not enough gold to worship."},
        {27, "Worship is not open now."},
        {99, "The server answered with code 99."},
    };
    // Code 99 has no text of its own and gets the general message with its number.
    for (const auto& c : cases) {
        w.deliver<msg::DseNewGuildBattleWorship>("result: " + std::to_string(c.code));
        EXPECT_EQ(w.lastToast(), c.toast) << c.code;
        EXPECT_TRUE(GuildBattlePVPMoBaiPanel::isOpen()) << c.code;
        // The dot stays lit because the tips said the worship is not made and a refusal must not
        // mark it as done.
        EXPECT_TRUE(w.gt().getGlobalGuildBattleMoBaiCanUse()) << c.code;
    }
}

}  // namespace
}  // namespace kh::test
