// The standard world's fights: a battle start's report has the account's
// line-up on one side and the stage's fleet of the shipped tables on the
// other, its outcome follows the two sides' power (a weak line-up loses),
// and its rounds play out to that outcome as the client replays them.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedTable.h"
#include "StandardAccount.h"
#include "battle.pb.h"
#include "fleet.pb.h"
#include "world.pb.h"
#include "world/BattleReport.h"
#include "world/StateKit.h"

namespace {

namespace msg = kh::msg;
namespace world = kh::devserver::world;
using kh::test::Account;

msg::DceBattleStart stageFight(int type, int stage) {
    msg::DceBattleStart q;
    q.set_type(type);
    q.set_targetid(std::to_string(stage));
    return q;
}

// The NPC ships of a shipped stage row (pos1..pos8), empty positions left out.
std::vector<int> shippedFleet(const std::string& file, int stage) {
    for (const auto& row : kh::test::shippedTable(file))
        if (row[0] == stage) {
            std::vector<int> out;
            const auto first = file == "stageData.txt" ? 16 : 3;  // pos1's column
            for (int i = first; i < first + 8; ++i)
                if (row[static_cast<std::size_t>(i)] > 0) out.push_back(row[static_cast<std::size_t>(i)]);
            return out;
        }
    return {};
}

std::vector<int> shipsOf(const msg::TacticInfo& side) {
    std::vector<int> out;
    for (const auto& s : side.shiplist()) out.push_back(s.shipid());
    return out;
}

// A fight's start and its rounds.
std::pair<msg::DseBattleStart, msg::BattleInfo> fought(Account& a, const msg::DceBattleStart& q) {
    std::pair<msg::DseBattleStart, msg::BattleInfo> out;
    for (const auto& m : a.send(q)) {
        if (const auto* s = dynamic_cast<const msg::DseBattleStart*>(m.get())) out.first = *s;
        if (const auto* i = dynamic_cast<const msg::DseBattleInfo*>(m.get())) out.second = i->info();
    }
    return out;
}

// What a replay sees: every action's ship afloat when it fires, at a ship of
// the other side that is afloat, the target's hit points falling by the
// damage; and the hit points each ship ends with.
std::map<std::string, int> replay(const msg::DseBattleStart& start, const msg::BattleInfo& info) {
    std::map<std::string, int> hp;
    std::map<std::string, bool> left;
    for (const auto* side : {&start.atktac(), &start.deftac()})
        for (const auto& s : side->shiplist()) {
            hp[s.id()] = s.hp();
            left[s.id()] = side == &start.atktac();
        }
    for (const auto& round : info.roundlist())
        for (const auto& a : round.actionlist()) {
            EXPECT_GT(hp[a.actionshipid()], 0) << a.actionshipid() << " fires sunk";
            EXPECT_GT(a.skillid(), 0);
            EXPECT_EQ(a.targetlist_size(), 1);
            if (a.targetlist_size() == 0) continue;
            const auto& t = a.targetlist(0);
            EXPECT_TRUE(hp.count(t.id())) << "no ship " << t.id();
            EXPECT_NE(left[t.id()], left[a.actionshipid()]) << a.actionshipid() << " fires at its own side";
            EXPECT_GT(hp[t.id()], 0) << t.id() << " hit sunk";
            EXPECT_EQ(t.hp(), hp[t.id()] - t.damage());
            EXPECT_EQ(t.hit(), t.damage() > 0);
            hp[t.id()] = t.hp();
        }
    return hp;
}

int afloat(const msg::TacticInfo& side, const std::map<std::string, int>& hp) {
    int n = 0;
    for (const auto& s : side.shiplist()) n += hp.at(s.id()) > 0 ? 1 : 0;
    return n;
}

TEST(BattleRules, TheLineUpFightsTheFleetOfTheStageAsked) {
    Account a;
    for (int stage : {110101, 110103}) {
        SCOPED_TRACE(stage);
        const auto start = a.answer<msg::DseBattleStart>(stageFight(1, stage));
        ASSERT_EQ(start.result(), 0);
        EXPECT_EQ(shipsOf(start.deftac()), shippedFleet("stageData.txt", stage)) << "the stage row's NPC ships";
        EXPECT_EQ(start.deftac().uid(), std::to_string(stage));
        // The standard line-up: Nagato (trained), Kongo and Fubuki, the flagship first.
        std::vector<std::string> ids;
        for (const auto& s : start.atktac().shiplist()) ids.push_back(s.id() + " lv" + std::to_string(s.level()));
        EXPECT_EQ(ids, (std::vector<std::string>{"s-1001 lv11", "s-1002 lv11", "s-1003 lv10"}));
        EXPECT_EQ(start.atktac().captionid(), "s-1001");
        EXPECT_EQ(start.atktac().shiplist(0).maxhp(), 1800 + 120) << "the record's hit points and its training";
        EXPECT_EQ(start.atktac().reserveshiplist_size(), 1);
        EXPECT_EQ(start.atktac().uid(), "30001");
    }
    EXPECT_NE(shippedFleet("stageData.txt", 110101), shippedFleet("stageData.txt", 110103)) << "two stages, two fleets";
    // The elite and world stages fight their own tables' fleets.
    const auto world = a.answer<msg::DseBattleStart>(stageFight(40, 10002));
    EXPECT_EQ(shipsOf(world.deftac()), shippedFleet("stageWorldData.txt", 10002));
}

TEST(BattleRules, TheReportFollowsTheLineUpAndItsCaptain) {
    Account a;
    msg::DceSetTactic tactic;
    tactic.add_shipids("s-1005");
    tactic.add_shipids("s-1003");
    a.send(tactic);
    msg::DceEquipCaptain captain;
    captain.set_pos(3);  // the fleet position of s-1003
    captain.set_captainid(103);  // a captain of level 20
    ASSERT_EQ(a.answer<msg::DseEquipCaptain>(captain).res(), 0);
    const auto start = a.answer<msg::DseBattleStart>(stageFight(1, 110101));
    ASSERT_EQ(start.atktac().shiplist_size(), 2);
    EXPECT_EQ(start.atktac().shiplist(0).id(), "s-1005");
    EXPECT_EQ(start.atktac().shiplist(0).name(), "Mutsu");
    const auto& fubuki = start.atktac().shiplist(1);
    EXPECT_EQ(fubuki.captain_id(), 103);
    EXPECT_EQ(fubuki.attack(), 260 * 120 / 100) << "a captain of level 20 raises the attack by a fifth";
    EXPECT_EQ(start.atktac().reserveshiplist_size(), 0);
    EXPECT_EQ(start.atktac().captionid(), "") << "the flagship is not in the line-up";
}

// The outcome is the two sides' power: the stage 110101's two Pirate Raiders
// are worth 1044; the line-up of Fubuki alone is set to each power below.
TEST(BattleRules, TheOutcomeFollowsTheTwoSidesPower) {
    struct Case {
        long long power;
        int stars;
    };
    for (const auto& c : std::vector<Case>{{1043, 0}, {1044, 1}, {1252, 1}, {1253, 2}, {1565, 2}, {1566, 3}, {5000, 3}}) {
        SCOPED_TRACE(c.power);
        Account a;
        a.lineUpOfPower("s-1003", c.power);
        const long long oil = world::playerFigure(a.state, "oil"), gold = world::playerFigure(a.state, "gold");
        const auto [start, info] = fought(a, stageFight(1, 110101));
        ASSERT_EQ(start.result(), 0);
        EXPECT_EQ(start.atktac().power(), c.power);
        EXPECT_EQ(start.deftac().power(), 1044);
        EXPECT_EQ(start.star(), c.stars);
        const auto hp = replay(start, info);
        EXPECT_EQ(afloat(start.deftac(), hp), c.stars > 0 ? 0 : 2) << "the loser sinks, the winner does not";
        EXPECT_EQ(afloat(start.atktac(), hp), c.stars > 0 ? 1 : 0);
        EXPECT_EQ(world::playerFigure(a.state, "oil"), oil - 6) << "won or lost, the fight takes its oil";
        EXPECT_EQ(world::playerFigure(a.state, "gold"), gold + (c.stars > 0 ? 200 : 0)) << "only a win pays";
        EXPECT_EQ(start.droplist().droplist_size(), c.stars > 0 ? 1 : 0);
    }
}

TEST(BattleRules, ALostFightUsesAFightOfTheDayAndKeepsTheStars) {
    Account a;
    a.lineUpOfPower("s-1004", 600);
    const auto start = a.answer<msg::DseBattleStart>(stageFight(1, 110101));
    EXPECT_EQ(start.result(), 0);
    EXPECT_EQ(start.star(), 0);
    msg::DceStageList list;
    list.set_type(1);
    list.set_campaignid(1);
    const auto stages = a.answer<msg::DseStageList>(list);
    for (const auto& s : stages.stage())
        if (s.stageid() == 110101) {
            EXPECT_EQ(s.todaycount(), 2) << "one fight more";
            EXPECT_EQ(s.star(), 3) << "the stars won before stay";
        }
    // A line-up with no ship is refused, and the refusal takes nothing.
    a.send(msg::DceSetTactic());
    const auto before = a.state;
    EXPECT_EQ(a.answer<msg::DseBattleStart>(stageFight(1, 110101)).result(), 4);
    EXPECT_EQ(a.state, before);
}

// The pirate and transport lines open at their stage's level 20 and allow two
// attempts a day each; the lines' list (type 3) counts them, so the hub's
// "Attempts left" drops with each fight.
TEST(BattleRules, TheLinesCountTheirAttemptsOfTheDay) {
    Account a;
    a.send(msg::DceAllLastID());  // the server day's first request marks the day
    const auto before = a.state;
    EXPECT_EQ(a.answer<msg::DseBattleStart>(stageFight(4, 1)).result(), 1) << "level 12: not open";
    EXPECT_TRUE(a.state == before) << "the refusal changes nothing";
    a.state["player"]["level"] = 30;
    std::vector<int> results;
    for (int line : {1, 1, 1, 4}) results.push_back(a.answer<msg::DseBattleStart>(stageFight(4, line)).result());
    EXPECT_EQ(results, (std::vector<int>{0, 0, 2, 0})) << "two attempts a line";
    msg::DceStageList q;
    q.set_type(3);
    std::vector<std::string> counts;
    const auto lines = a.answer<msg::DseStageList>(q);
    EXPECT_EQ(lines.type(), 3);
    for (const auto& s : lines.stage()) counts.push_back(std::to_string(s.stageid()) + ":" + std::to_string(s.todaycount()));
    EXPECT_EQ(counts, (std::vector<std::string>{"1:2", "4:1"}));
}

// A side of eight ships brings its bench in as its ships sink: the line-up of
// eight and a bench ship, too weak for the stage, loses them all.
TEST(BattleRules, AFullFormationBringsItsBenchInAsItsShipsSink) {
    Account a;
    auto& ships = a.state["fleet"]["ships"]["shiplist"];
    msg::DceSetTactic tactic;
    for (int i = 0; i < 9; ++i) {
        const std::string id = "s-9" + std::to_string(i);
        ships.push_back({{"id", id}, {"shipid", 130100}, {"name", "Picket"}, {"level", 1}, {"maxhp", 100}, {"attack", 1},
                         {"speed", 10}});
        tactic.add_shipids(id);
    }
    a.send(tactic);
    const auto [start, info] = fought(a, stageFight(1, 110101));
    ASSERT_EQ(start.atktac().shiplist_size(), 8);
    ASSERT_EQ(start.atktac().reserveshiplist_size(), 1);
    EXPECT_EQ(start.star(), 0);
    int benched = 0;
    bool benchHit = false;
    for (const auto& round : info.roundlist())
        for (const auto& act : round.actionlist())
            for (const auto& t : act.targetlist()) {
                if (t.reserveshipindex() == 0) ++benched;
                benchHit = benchHit || t.id() == "s-98";
            }
    EXPECT_EQ(benched, 1) << "the first ship to sink is replaced by the one bench ship";
    EXPECT_TRUE(benchHit) << "the bench ship fights on";
}

// A won battle teaches the formations the commander's level has reached of
// those due, once: the list holds them, the last is announced; a lost battle
// and a formation of a level not reached teach nothing.
TEST(BattleRules, AWonBattleTeachesTheFormationsDueOnce) {
    Account a;
    a.state["player"]["level"] = 30;
    a.state["fleet"]["formationsDue"] = nlohmann::json::array({{{"id", 3}, {"level", 20}}, {{"id", 4}, {"level", 40}}});
    const auto learnt = [&a] {
        std::vector<int> ids;
        const auto info = a.answer<msg::DseShipFormationInfo>(msg::DceShipFormationInfo());
        for (const auto& f : info.data()) ids.push_back(f.id());
        return ids;
    };
    const auto notices = [](const std::vector<std::shared_ptr<google::protobuf::Message>>& out) {
        std::vector<int> ids;
        for (const auto& m : out)
            if (const auto* n = dynamic_cast<const msg::DseShipFormationAddNotice*>(m.get())) ids.push_back(n->id());
        return ids;
    };
    a.lineUpOfPower("s-1003", 600);
    EXPECT_EQ(notices(a.send(stageFight(1, 110101))), std::vector<int>{}) << "a lost fight";
    EXPECT_EQ(learnt(), (std::vector<int>{1, 2}));
    a.lineUpOfPower("s-1003", 5000);
    EXPECT_EQ(notices(a.send(stageFight(1, 110101))), std::vector<int>{3});
    EXPECT_EQ(learnt(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(notices(a.send(stageFight(1, 110101))), std::vector<int>{}) << "told once";
    EXPECT_EQ(a.state["fleet"]["formationsDue"].size(), 1u) << "the formation of level 40 still waits";
}

}  // namespace
