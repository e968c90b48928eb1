// The guild port's transport screens: their decisions as a table, and the
// screens on the production wiring (the guild's and the map wars' adders)
// against the devserver's transport rules, pressed through the engine's
// touch input: the transport screen, the ship choice, the waiting teams, a
// transport's detail and its robbery, the records and the pop-up report.

#include <gtest/gtest.h>

#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "BattleFake.h"
#include "../CampWarTestWorld.h"
#include "app/services/GuildTransportSystem.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/ports/battle/FightKind.h"
#include "app/services/ServicesModules.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// Reads a transport from its protobuf text form. EXPECT is used because ASSERT needs a void
// function: a text that doesn't parse marks the test failed and the message is returned all the
// same, so later checks may fail with it.
msg::GuildTransformationInfo transport(const std::string& text) {
    msg::GuildTransformationInfo t;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &t)) << text;
    return t;
}

TEST(GuildPortRules, RobberiesTeamsAreasAndArrivals) {
    const std::string me = "3000000001";
    struct Rob {
        const char* team;
        std::optional<std::string> guild;
        bool can;
    };
    // A row gives the team, the player's guild and the answer. In the third row the guilds differ,
    // so the refusal can come from the leader's uid alone; in the fourth the player has no guild,
    // and being the follower is still enough to be refused. The last row shows that having no
    // guild is in itself no reason to refuse.
    for (const auto& c : std::vector<Rob>{
             {"leaderuid: '9' guilduid: '7101'", std::string("7001"), true},
             {"leaderuid: '9' guilduid: '7001'", std::string("7001"), false},  // the own guild's
             {"leaderuid: '3000000001' guilduid: '7101'", std::string("7001"), false},
             {"leaderuid: '9' followeruid: '3000000001' guilduid: '7101'", std::nullopt, false},
             {"leaderuid: '9' guilduid: '7101'", std::nullopt, true},
         })
        EXPECT_EQ(guildport::canRob(transport(c.team), me, c.guild), c.can) << c.team;

    using A = guildport::TeamAction;
    struct Team {
        const char* team;
        bool inTeam, hasShip;
        A action;
    };
    // Join needs a free follower's place, a player outside a team and a ship in hand; dropping one
    // of the three gives None. The last row's leader may leave though hasShip is false.
    for (const auto& c : std::vector<Team>{
             {"leaderuid: '9'", false, true, A::Join},
             {"leaderuid: '9'", false, false, A::None},  // a ship first
             {"leaderuid: '9'", true, true, A::None},    // one team at a time
             {"leaderuid: '9' followeruid: '8'", false, true, A::None},
             {"leaderuid: '3000000001'", true, false, A::Leave},
         })
        EXPECT_EQ(guildport::teamAction(transport(c.team), me, c.inTeam, c.hasShip), c.action) << c.team;

    struct Area {
        std::vector<int> lines;
        int areas;
    };
    for (const auto& c : std::vector<Area>{{{}, 1}, {{1, 3}, 1}, {{4}, 2}, {{2, 5, 7}, 3}}) {
        msg::DseGuildTransformation s;
        for (int l : c.lines) s.add_transformlist()->set_lineid(l);
        EXPECT_EQ(guildport::areaCount(s), c.areas) << c.lines.size();
    }
    // Start plus duration less now: 1000 + 600 - 1100 leaves 500, while at 2000 the sum is -400
    // and is held at 0.
    const auto t = transport("starttime: 1000");
    EXPECT_EQ(guildport::secondsLeft(t, 1100, 600), 500);
    EXPECT_EQ(guildport::secondsLeft(t, 2000, 600), 0) << "an arrived transport never counts below 0";
}

// The guild war's world with the guild's modules added after its own. The old features function is
// copied into base before the member is overwritten, and the lambda holds that copy by value:
// calling o.features inside it would call itself, and a reference to base would dangle once this
// function returns.
FeatureWorldOptions portOptions() {
    auto o = guildWarOptions();
    auto base = o.features;
    o.features = [base](ModuleSet& set) {
        base(set);
        addGuildModules(set);
    };
    return o;
}

// Holds one world per test and the helpers that read or press a node by panel type and path.
// GoogleTest builds the fixture anew for each TEST_F, so the ships, teams and robbery counts in
// w.state don't carry from one test to the next.
class GuildPortScreens : public ::testing::Test {
protected:
    // The clock is set to the same second that answerTransport gives the server rule, so both
    // sides count a transport's time from one now.
    GuildPortScreens() : w(std::make_unique<engine::HeadlessBackend>(), portOptions()) {
        w.clockAt(1'700'000'000);
        w.state["guild"]["joined"] = "7001";  // the transport is for guild members
    }

    // Answers the transport request last sent, as the devserver does.
    void answerTransport() {
        // The request is printed back to text because answer takes its request as text. It is the
        // last one sent, so call this once after a press that sends a DceGuildTransformation; the
        // frame then runs before the screen is read.
        std::string text;
        google::protobuf::TextFormat::PrintToString(w.last<msg::DceGuildTransformation>(), &text);
        w.answer("DceGuildTransformation", text, 1'700'000'000);
        w.frame();
    }
    // Finds a node by its path in the open panel of type P, or gives nullptr when that panel is
    // closed. Look a node up afresh after an answer, since a redraw can remove a row of the list.
    template <class P>
    engine::Node* node(const std::string& path) {
        auto p = P::panel();
        if (!p) return nullptr;
        // The waiting teams' rows are added below "list" when drawn.
        if (path.rfind("list/", 0) == 0) {
            auto* list = p->layout->getNode("list");
            const auto slash = path.find('/', 5);
            // For "list/team_1/btn/txt_name" the second slash is at 11, so the row's name is the 6
            // characters from 5, team_1, and the rest, btn/txt_name, is looked up inside the row.
            // For "list/team_2" there is no second slash: substr cuts the huge count at the end of
            // the string, and the row itself is returned.
            auto* row = list ? dynamic_cast<LayoutNode*>(list->getChildByName(path.substr(5, slash - 5))) : nullptr;
            if (!row || slash == std::string::npos) return row;
            return warui::find(row, path.substr(slash + 1));
        }
        return warui::find(p->layout.get(), path);
    }
    template <class P>
    std::string textOf(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(node<P>(path));
        return l ? l->getString() : "<none>";
    }
    // A node that does not exist also counts as not shown, so an EXPECT_FALSE on it doesn't prove
    // that the path is right.
    template <class P>
    bool shown(const std::string& path) {
        auto* n = node<P>(path);
        return n && n->isVisible();
    }
    template <class P>
    bool press(const std::string& path) {
        return w.press(node<P>(path));
    }
    void openPort() {
        GuildTransportSystem::instance().openPort();
        answerTransport();
        ASSERT_TRUE(GuildNewPortPanel::isOpen());
    }
    CampWarWorld w;
};

TEST_F(GuildPortScreens, ATransportIsFormedFromAShipAndAWaitingTeam) {
    openPort();
    EXPECT_EQ(textOf<GuildNewPortPanel>("line_2/txt_team"), "Corsair and Gull (Storm Petrels)");
    EXPECT_EQ(textOf<GuildNewPortPanel>("line_1/txt_team"), "No transport on this line.");
    EXPECT_FALSE(shown<GuildNewPortPanel>("line_1/btn"));
    EXPECT_EQ(textOf<GuildNewPortPanel>("txt_own"), "Take a ship to start a transport.");

    // The ship has to come first: without one a waiting team offers no Join.
    ASSERT_TRUE(press<GuildNewPortPanel>("btn_accept/btn"));
    ASSERT_TRUE(GuildNewPortJieShouPanel::isOpen());
    ASSERT_TRUE(press<GuildNewPortJieShouPanel>("ship_1/btn/btn_red"));
    EXPECT_EQ(w.last<msg::DceGuildTransformation>().cmd(), guildport::kAcceptShip);
    answerTransport();
    EXPECT_FALSE(GuildNewPortJieShouPanel::isOpen()) << "an accepted ship closes the choice";
    EXPECT_EQ(w.toasts().back(), "The transport ship is accepted.");
    EXPECT_FALSE(shown<GuildNewPortPanel>("btn_accept")) << "one ship at a time";

    ASSERT_TRUE(press<GuildNewPortPanel>("btn_team/btn"));
    answerTransport();
    ASSERT_TRUE(GuildNewPortZuDuiPanel::isOpen());
    EXPECT_EQ(textOf<GuildNewPortZuDuiPanel>("list/team_1/txt_name"), "Harbourmaster");
    EXPECT_EQ(textOf<GuildNewPortZuDuiPanel>("list/team_1/btn/txt_name"), "Join");
    ASSERT_TRUE(press<GuildNewPortZuDuiPanel>("list/team_1/btn/btn_red"));
    EXPECT_EQ(w.last<msg::DceGuildTransformation>().param1(), "t-1");
    answerTransport();
    EXPECT_FALSE(GuildNewPortZuDuiPanel::isOpen()) << "a team that sets sail closes the list";
    EXPECT_EQ(w.toasts().back(), "The transport has set sail.");
    EXPECT_EQ(textOf<GuildNewPortPanel>("txt_own"), "Your transport is under way.");
    EXPECT_EQ(textOf<GuildNewPortPanel>("line_1/btn/txt_name"), "View") << "the own transport is not robbed";
}

TEST_F(GuildPortScreens, ATeamIsFormedAndLeft) {
    openPort();
    ASSERT_TRUE(press<GuildNewPortPanel>("btn_accept/btn"));
    ASSERT_TRUE(press<GuildNewPortJieShouPanel>("ship_2/btn/btn_red"));
    answerTransport();
    ASSERT_TRUE(press<GuildNewPortPanel>("btn_team/btn"));
    answerTransport();
    ASSERT_TRUE(shown<GuildNewPortZuDuiPanel>("btn_form"));
    EXPECT_FALSE(shown<GuildNewPortZuDuiPanel>("btn_sail"));
    ASSERT_TRUE(press<GuildNewPortZuDuiPanel>("btn_form/btn"));
    answerTransport();
    EXPECT_EQ(w.toasts().back(), "Your team is formed.");
    EXPECT_EQ(textOf<GuildNewPortZuDuiPanel>("list/team_2/btn/txt_name"), "Leave");
    EXPECT_FALSE(shown<GuildNewPortZuDuiPanel>("list/team_1/btn")) << "one team at a time";
    EXPECT_TRUE(shown<GuildNewPortZuDuiPanel>("btn_sail"));
    ASSERT_TRUE(press<GuildNewPortZuDuiPanel>("list/team_2/btn/btn_red"));
    EXPECT_EQ(w.last<msg::DceGuildTransformation>().cmd(), guildport::kLeaveTeam);
    answerTransport();
    // Join being offered again shows that leaving the team keeps the ship, since teamAction gives
    // None without one.
    EXPECT_EQ(textOf<GuildNewPortZuDuiPanel>("list/team_1/btn/txt_name"), "Join");
    // The row is gone and not merely hidden. The line before has read a label from the same panel,
    // so the nullptr cannot come from a closed one.
    EXPECT_EQ(node<GuildNewPortZuDuiPanel>("list/team_2"), nullptr);
}

TEST_F(GuildPortScreens, ARobberyIsFoughtOnceAndKeptAmongTheRecords) {
    openPort();
    ASSERT_TRUE(press<GuildNewPortPanel>("line_2/btn/btn"));
    ASSERT_TRUE(GuildNewPortIntroductionPanel::isOpen());
    EXPECT_EQ(textOf<GuildNewPortIntroductionPanel>("txt_leader"), "Corsair (Lv.28)");
    ASSERT_TRUE(press<GuildNewPortIntroductionPanel>("btn_rob/btn_red"));
    EXPECT_EQ(w.last<msg::DceGuildTransformRobbery>().teamid(), "t-9");
    // The robbery is fought: one battle against each ship of the team, played from the first.
    BattleFake::instance().places.clear();
    w.answer("DceGuildTransformRobbery", "cmd: 1 teamid: 't-9'");
    EXPECT_EQ(BattleFake::instance().fights(ports::FightKind::GuildTransport), 1) << "the first battle starts at once";
    EXPECT_TRUE(GuildTransportSystem::instance().havOtherBattle()) << "the follower's battle waits for the first to end";
    // Two battles belong to one robbery, so the day's count goes up by one.
    EXPECT_EQ(w.state["guildPort"]["robberycount"], 1);

    // The same transport is not robbed twice: the refusal closes the detail
    // (left open here, as this world has no battle scene to close it).
    ASSERT_TRUE(GuildNewPortIntroductionPanel::isOpen());
    ASSERT_TRUE(press<GuildNewPortIntroductionPanel>("btn_rob/btn_red"));
    w.answer("DceGuildTransformRobbery", "cmd: 1 teamid: 't-9'");
    EXPECT_FALSE(GuildNewPortIntroductionPanel::isOpen());
    EXPECT_EQ(w.toasts().back(), "That transport cannot be robbed now.");

    // The records: the player's robbery first, then the older one, each shown again by its mail id.
    ASSERT_TRUE(press<GuildNewPortPanel>("btn_record/btn"));
    answerTransport();
    ASSERT_TRUE(GuildNewPortZhanBaoPanel::isOpen());
    EXPECT_EQ(textOf<GuildNewPortZhanBaoPanel>("record_2/txt_desc"), "Corsair robbed Tidewatch of Iron Tide: 1200 gold");
    EXPECT_NE(textOf<GuildNewPortZhanBaoPanel>("record_1/txt_desc").find("robbed Corsair of Storm Petrels"), std::string::npos)
        << textOf<GuildNewPortZhanBaoPanel>("record_1/txt_desc");
    ASSERT_TRUE(press<GuildNewPortZhanBaoPanel>("record_2/btn/btn_red"));
    EXPECT_EQ(w.last<msg::DceGuildTransformRobbery>().param2(), "m-1");
    // Cleared so that the first robbery's battle is not counted again with the replay.
    BattleFake::instance().places.clear();
    w.answer("DceGuildTransformRobbery", "cmd: 2 param2: 'm-1'");
    EXPECT_EQ(BattleFake::instance().fights(ports::FightKind::GuildTransport), 1) << "the record's robbery plays again";
}

TEST(GuildPortRobbery, TheRoomsRobberyAnswers) {
    // The robber's fleet against each ship of the transport, the gold at stake, and the refusals.
    struct Case {
        const char* request;
        int res, battles;
        bool win;
        const char* why;
    };
    const Case cases[] = {
        {"cmd: 1 teamid: 't-9'", 0, 2, true, "the leader's ship and the follower's"},
        {"cmd: 1 teamid: 't-1'", 3, 0, false, "a team still waiting does not sail"},
        {"cmd: 1 teamid: 't-x'", 3, 0, false, "no such team"},
        {"cmd: 2 param2: 'm-1'", 0, 1, false, "the record names one ship, which held off its robber"},
        {"cmd: 2 param2: 'm-9'", 3, 0, false, "no such record"},
        {"cmd: 5 teamid: 't-9'", 1, 0, false, "no such operation"},
    };
    for (const auto& c : cases) {
        // A fresh copy of the state for each case: the rule writes its counts into it, and a
        // robbery from an earlier row could otherwise change the answer of a later one.
        auto state = devserver::standardWorld()["state"];
        state["guild"]["joined"] = "7001";
        const auto call = callWorldRule(state, "3000000001", "DceGuildTransformRobbery", c.request, 1'700'000'000);
        const msg::DseGuildTransformRobbery* r = nullptr;
        // Keeps the first reply of the robbery's type and passes over other messages. r points
        // into call, which has to stay alive for as long as r is read.
        for (const auto& m : call.replies()) r = r ? r : dynamic_cast<const msg::DseGuildTransformRobbery*>(m.get());
        ASSERT_NE(r, nullptr) << c.why;
        EXPECT_EQ(r->res(), c.res) << c.why;
        ASSERT_EQ(r->battleinfo_size(), c.battles) << c.why;
        if (c.battles == 0) continue;
        EXPECT_EQ(r->win(), c.win) << c.why;
        EXPECT_FALSE(r->attacker().shiplist().empty()) << c.why;
        for (const auto& b : r->battleinfo()) {
            EXPECT_FALSE(b.battle().roundlist().empty()) << c.why;
            EXPECT_FALSE(b.attc().uid().empty()) << c.why;
        }
    }
    // A robbery's gold: 1200 for the leader's ship, 800 for the follower's.
    auto state = devserver::standardWorld()["state"];
    state["guild"]["joined"] = "7001";
    const auto call = callWorldRule(state, "3000000001", "DceGuildTransformRobbery", "cmd: 1 teamid: 't-9'", 1'700'000'000);
    const auto* r = dynamic_cast<const msg::DseGuildTransformRobbery*>(call.replies().front().get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->battleinfo_size(), 2);
    EXPECT_EQ(r->battleinfo(0).gold(), 1200);
    EXPECT_EQ(r->battleinfo(1).gold(), 800);
    EXPECT_EQ(r->battleinfo(1).attc().name(), "Gull");
    // The robberies of the day are counted: a fourth one is refused with 4.
    auto limited = devserver::standardWorld()["state"];
    limited["guild"]["joined"] = "7001";
    // The transport request runs first and the count and the day are written after it, so nothing
    // that request puts into guildPort can replace them.
    callWorldRule(limited, "3000000001", "DceGuildTransformation", "cmd: 0", 1'700'000'000);
    limited["guildPort"]["robberycount"] = 3;
    // The day is the whole number of 86400-second days: 1'700'000'000 / 86400 is 19675. It has to
    // match the day of the request for the three robberies to count.
    limited["guildPort"]["robberyday"] = 1'700'000'000 / 86400;
    const auto fourth = callWorldRule(limited, "3000000001", "DceGuildTransformRobbery", "cmd: 1 teamid: 't-9'", 1'700'000'000);
    const auto* refused = dynamic_cast<const msg::DseGuildTransformRobbery*>(fourth.replies().front().get());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->res(), 4);
    EXPECT_EQ(refused->battleinfo_size(), 0);
    // The next day counts from nothing again.
    const auto nextDay = callWorldRule(limited, "3000000001", "DceGuildTransformRobbery", "cmd: 1 teamid: 't-9'", 1'700'000'000 + 86400);
    const auto* allowed = dynamic_cast<const msg::DseGuildTransformRobbery*>(nextDay.replies().front().get());
    ASSERT_NE(allowed, nullptr);
    EXPECT_EQ(allowed->res(), 0);
    // One day later the day number is 19676, so the stored 3 is dropped before this robbery is
    // counted; carried over, it would have led to another refusal.
    EXPECT_EQ(limited["guildPort"]["robberycount"], 1);
}

TEST(GuildPortPopUp, ThePopUpReportOpensOnlyOverTheTransportScreen) {
    // The report comes with cmd 0, the number the plain transport request uses too, so popmsg and
    // not the command marks it.
    const std::string pop = "cmd: 0 popmsg: true popmsgrecord { name1: 'A' level1: 3 name2: 'B' level2: 4 guildname: 'G' "
                            "robname: 'R' roblevel: 5 gold: 60 }";
    for (bool open : {false, true}) {
        CampWarWorld x(std::make_unique<engine::HeadlessBackend>(), portOptions());
        x.state["guild"]["joined"] = "7001";
        if (open) {
            GuildTransportSystem::instance().openPort();
            x.answer("DceGuildTransformation", "cmd: 0");
        }
        msg::DseGuildTransformation m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(pop, &m));
        // Delivered as it stands, with no request behind it: what decides is whether the port's
        // screen is open.
        x.deliver(m);
        EXPECT_EQ(AlertGuildPortPop::isOpen(), open);
        if (!open) continue;
        auto p = AlertGuildPortPop::panel();
        auto* l = dynamic_cast<engine::Label*>(warui::find(p->layout.get(), "txt_desc"));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getString(), "A (Lv.3) and B (Lv.4) of G were robbed by R (Lv.5): 60 gold lost.");
    }
}

}  // namespace
}  // namespace kh::test
