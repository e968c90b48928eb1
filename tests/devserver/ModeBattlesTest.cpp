// The modes' own fights: each mode's battle has the account's line-up on
// the player's side and the opponent's or the stage's fleet of the shipped
// tables on the other, is decided by the two sides' power, so that a weak
// line-up loses what a strong one wins, and what the mode grants on a win
// is the account's, while a loss grants nothing.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "crossserver.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "mapwar.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "world/BattleReport.h"
#include "world/StateKit.h"

namespace {

namespace msg = kh::msg;
namespace world = kh::devserver::world;
using kh::test::Account;
using Replies = std::vector<std::shared_ptr<google::protobuf::Message>>;

// What a battle showed: the ship ids of the player's side, the NPC ships of
// the other side, whether the player won, and its rounds.
struct Seen {
    std::vector<std::string> mine;
    std::vector<int> theirs;
    bool won = false;
    int rounds = 0;
};

std::vector<std::string> idsOf(const msg::TacticInfo& side) {
    std::vector<std::string> out;
    for (const auto& s : side.shiplist()) out.push_back(s.id());
    return out;
}
std::vector<int> shipsOf(const msg::TacticInfo& side) {
    std::vector<int> out;
    for (const auto& s : side.shiplist()) out.push_back(s.shipid());
    return out;
}
Seen seen(const msg::TacticInfo& mine, const msg::TacticInfo& theirs, bool won, const msg::BattleInfo& info) {
    return {idsOf(mine), shipsOf(theirs), won, info.roundlist_size()};
}

template <class M>
const M* find(const Replies& out) {
    for (const auto& m : out)
        if (const auto* r = dynamic_cast<const M*>(m.get())) return r;
    return nullptr;
}

// A battle start's fight: its start and its report.
Seen started(const Replies& out) {
    const auto* s = find<msg::DseBattleStart>(out);
    const auto* i = find<msg::DseBattleInfo>(out);
    if (s == nullptr || i == nullptr) return {};
    return seen(s->atktac(), s->deftac(), s->star() > 0, i->info());
}

msg::DceBattleStart battleStart(int type, const std::string& target) {
    msg::DceBattleStart q;
    q.set_type(type);
    q.set_targetid(target);
    return q;
}

std::vector<int> times(int n, int ship) { return std::vector<int>(static_cast<std::size_t>(n), ship); }

struct Mode {
    const char* what;
    std::function<void(Account&)> setUp;
    std::function<Seen(Account&)> fight;
    std::vector<int> enemy;                    // the NPC ships of the other side
    std::function<long long(Account&)> gain;   // what a win grants, as the account reads it
    long long won;                             // its rise after a won fight
};

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all = {
        {"the weekly tournament: Sternwheel, level 42", nullptr,
         [](Account& a) {
             msg::DceChallengeAction q;
             q.set_enemyuid("50000101");
             const auto out = a.send(q);
             const auto* r = find<msg::DseChallengeAction>(out);
             return r ? seen(r->selftac(), r->enemytac(), r->result() == 0, r->info()) : Seen{};
         },
         times(5, 9002),
         [](Account& a) { return world::stateInt(a.state, "/biwu/data/score"); }, 10},
        {"the rush-hour ladder: Corwin, level 32", nullptr,
         [](Account& a) {
             msg::DceRushHourOp q;
             q.set_op_type(1);
             q.set_uid("40000502");
             const auto out = a.send(q);
             const auto* r = find<msg::DseRushHourOp>(out);
             return r ? seen(r->att_tactic(), r->def_tactic(), r->attack_win(), r->battle_info()) : Seen{};
         },
         times(4, 9002), [](Account& a) { return world::stateInt(a.state, "/rushHour/star"); }, 1},
        {"the global arena: Harbourmaster's island 201, level 28", nullptr,
         [](Account& a) {
             msg::DceRobGoldOp q;
             q.set_op_type(5);
             q.set_page(2);
             q.set_island_id(201);
             const auto out = a.send(q);
             const auto* r = find<msg::DseRobGoldOp>(out);
             return r ? seen(r->att_tactic(), r->def_tactic(), r->attack_win(), r->battle_info()) : Seen{};
         },
         times(3, 9003), [](Account& a) { return world::playerFigure(a.state, "gold"); }, 300},
        {"the resource contest: Gull Reef, level 24", nullptr,
         [](Account& a) {
             msg::DceResourceAttack q;
             q.set_defenduid("90101");
             const auto out = a.send(q);
             const auto* r = find<msg::DseResourceAttack>(out);
             return r ? seen(r->atttac(), r->deftac(), r->res() == 0, r->battleinfo()) : Seen{};
         },
         times(3, 9003),
         [](Account& a) { return a.answer<msg::DseResourceData>(msg::DceResourceData()).resourcenum(); }, 10},
        {"the guild port: the Storm Petrels' transport, captains of levels 28 and 22",
         [](Account& a) { a.state["guild"]["joined"] = "7001"; },
         [](Account& a) {
             msg::DceGuildTransformRobbery q;
             q.set_cmd(1);
             q.set_teamid("t-9");
             const auto out = a.send(q);
             const auto* r = find<msg::DseGuildTransformRobbery>(out);
             if (r == nullptr || r->battleinfo_size() != 2) return Seen{};
             return seen(r->attacker(), r->battleinfo(0).attc(), r->win(), r->battleinfo(0).battle());
         },
         times(3, 9003), [](Account& a) { return world::playerFigure(a.state, "gold"); }, 600},
        {"the guild tournament: Gullwing, level 24",
         [](Account& a) {
             a.state["guild"]["joined"] = "7001";
             a.state["guildTournament"]["phase"] = 2;
         },
         [](Account& a) {
             msg::DceNewGuildBattleAttack q;
             q.set_targetplayer("4000710202");
             return started(a.send(q));
         },
         times(3, 9003),
         [](Account& a) {
             const auto r = a.answer<msg::DseNewGuildBattleGuildRankInfo>(msg::DceNewGuildBattleGuildRankInfo());
             for (const auto& g : r.guildlist())
                 if (g.guildid() == "7102") return static_cast<long long>(g.star());
             return -1LL;
         },
         3},
        {"the anniversary review: edition 1's first tier", nullptr,
         [](Account& a) {
             msg::DceAnniversaryReview q;
             q.set_opt(2);
             q.set_stage(1);
             return started(a.send(q));
         },
         {9001, 9002}, [](Account& a) { return world::stateInt(a.state, "/events/anniversaryReview/items/17"); }, 1},
        {"the second world: stage 101", nullptr,
         [](Account& a) {
             msg::DceSndWorldOpt q;
             q.set_opt(3);
             q.set_stage(101);
             return started(a.send(q));
         },
         {9001}, [](Account& a) { return world::stateInt(a.state, "/events/riraru/stages/101/winnum"); }, 1},
        {"the plot board: point 3's fleet",
         [](Account& a) {
             // Entered, and a roll that brings point 3 within reach.
             msg::DcePlotCopyWarEnter enter;
             enter.set_id(1);
             a.send(enter);
             a.send(msg::DcePlotCopyWarRollStep());
         },
         [](Account& a) {
             msg::DcePlotCopyWarMove q;
             q.set_id(1);
             q.set_pos(3);
             const auto out = a.send(q);
             const auto* r = find<msg::DsePlotCopyWarMove>(out);
             return r ? seen(r->attc(), r->defs().def(), r->stars() > 0, r->defs().battle()) : Seen{};
         },
         {9001, 9002},
         [](Account& a) {
             return world::playerFigure(a.state, "exp") + 100000 * world::playerFigure(a.state, "level");
         },
         300},
        {"a gold island: 20202, its helper of level 44 first", nullptr,
         [](Account& a) {
             msg::DceGoldIslandOccupy q;
             q.set_islandid(20202);
             const auto out = a.send(q);
             const auto* r = find<msg::DseGoldIslandOccupy>(out);
             if (r == nullptr || r->info_size() != 2) return Seen{};
             return seen(r->attacker(), r->info(0).attc(), r->sucess() == 0, r->info(0).battle());
         },
         times(5, 9002),
         [](Account& a) { return world::stateInt(a.state, "/pve/goldIsland/occupied") == 20202 ? 1LL : 0LL; }, 1},
        {"plunder: pirate crew 1", nullptr,
         [](Account& a) {
             auto q = battleStart(8, "1");
             q.set_partpieceid(1010102);
             return started(a.send(q));
         },
         {9001, 9002}, [](Account& a) { return world::stateInt(a.state, "/plunder/parts/1010102"); }, 1},
        {"the stage tower: its line-up against Tidewatch, level 41",
         [](Account& a) {
             msg::DceSetTacticForStageTower q;
             q.add_shipids("s-1003");
             a.send(q);
         },
         [](Account& a) { return started(a.send(battleStart(16, "1"))); }, times(5, 9002),
         [](Account& a) { return world::stateInt(a.state, "/pve/tower/data/finishedstage"); }, 1},
        {"the offshore exercise: stage 3", nullptr,
         [](Account& a) {
             msg::DceAlloyTowerOpt q;
             q.set_cmd(3);
             return started(a.send(q));
         },
         {9003, 9001, 9002}, [](Account& a) { return world::stateInt(a.state, "/pve/alloyTower/curstage"); }, 1},
        {"a friendly spar: Saltmarsh, level 31, for no pay", nullptr,
         [](Account& a) {
             msg::DceFightPlayer q;
             q.set_uid("30102");
             return started(a.send(q));
         },
         times(4, 9002), [](Account& a) { return world::playerFigure(a.state, "gold"); }, 0},
        {"the oil field: stage 5's boss", nullptr, [](Account& a) { return started(a.send(battleStart(9, ""))); },
         {9002}, [](Account& a) { return world::playerFigure(a.state, "gold"); }, 4000},
    };
    return all;
}

TEST(ModeBattles, EachModeFightsTheLineUpAgainstItsOwnEnemy) {
    for (const auto& m : modes()) {
        for (const bool strong : {false, true}) {
            SCOPED_TRACE(std::string(m.what) + (strong ? ", a strong line-up" : ", a weak line-up"));
            Account a;
            if (m.setUp) m.setUp(a);
            a.lineUpOfPower("s-1003", strong ? 20000 : 100);
            const long long before = m.gain(a);
            const auto s = m.fight(a);
            EXPECT_EQ(s.mine, (std::vector<std::string>{"s-1003"})) << "the line-up's one ship";
            EXPECT_EQ(s.theirs, m.enemy) << "the enemy of the tables";
            EXPECT_EQ(s.won, strong);
            EXPECT_GT(s.rounds, 0) << "a report to replay";
            EXPECT_EQ(m.gain(a), before + (strong ? m.won : 0)) << (strong ? "a win grants" : "a loss grants nothing");
        }
    }
}

// A fight a mode keeps replays as it was fought, also after the line-up changed.
TEST(ModeBattles, AKeptFightReplaysAsItWasFought) {
    Account a;
    a.lineUpOfPower("s-1003", 20000);
    msg::DceRushHourOp fight;
    fight.set_op_type(1);
    fight.set_uid("40000500");
    const auto out = a.send(fight);
    const auto* fought = find<msg::DseRushHourOp>(out);
    ASSERT_NE(fought, nullptr);
    const auto foughtReply = *fought;
    a.lineUpOfPower("s-1001", 100);  // another, weak line-up
    msg::DceRushHourOp replay;
    replay.set_op_type(11);
    replay.set_uid("rh1");
    const auto replayed = a.answer<msg::DseRushHourOp>(replay);
    EXPECT_EQ(replayed.res(), 0);
    EXPECT_EQ(idsOf(replayed.att_tactic()), (std::vector<std::string>{"s-1003"}));
    EXPECT_TRUE(replayed.attack_win());
    EXPECT_EQ(replayed.battle_info().SerializeAsString(), foughtReply.battle_info().SerializeAsString());
    replay.set_uid("rh9");
    EXPECT_EQ(a.answer<msg::DseRushHourOp>(replay).res(), 6) << "no such record";
}

// The points phase lists the player among its players: a fight naming the
// player is refused as one against no rival on offer, and changes nothing.
TEST(ModeBattles, TheLadderRefusesAFightAgainstThePlayer) {
    Account a;
    a.lineUpOfPower("s-1003", 20000);
    auto own = a.state["rushHour"]["opponents"][0];
    own["uid"] = "30001";
    own["name"] = "Commander";
    a.state["rushHour"]["opponents"].push_back(own);
    const auto before = a.state["rushHour"];
    msg::DceRushHourOp fight;
    fight.set_op_type(1);
    fight.set_uid("30001");
    EXPECT_EQ(a.answer<msg::DseRushHourOp>(fight).res(), 6);
    EXPECT_EQ(a.state["rushHour"], before);
}

// Two players' fleets of the tables both count their ships from e1: the
// report names every ship once, each action's ship is on the side it acts
// for, and the battle scene finds each ship by its id.
TEST(ModeBattles, AReportOfTwoPlayersFleetsNamesEachShipOnce) {
    Account a;
    msg::DceGlobalArenaBattle q;
    q.set_uidone("40001");     // Tidewatch, level 32: four ships
    q.set_uidsecond("40002");  // Harbourmaster, level 28: three ships
    q.set_round(1);
    const auto r = a.answer<msg::DseGlobalArenaBattle>(q);
    ASSERT_EQ(r.res(), 0);
    const auto atk = idsOf(r.atktac()), def = idsOf(r.deftac());
    ASSERT_EQ(atk.size(), 4u);
    ASSERT_EQ(def.size(), 3u);
    for (const auto& id : def) EXPECT_EQ(std::count(atk.begin(), atk.end(), id), 0) << id;
    EXPECT_EQ(std::count(def.begin(), def.end(), r.deftac().captionid()), 1) << "the captain is one of its ships";
    ASSERT_GT(r.info().roundlist_size(), 0);
    for (const auto& round : r.info().roundlist())
        for (const auto& act : round.actionlist())
            EXPECT_EQ(std::count(atk.begin(), atk.end(), act.actionshipid()) + std::count(def.begin(), def.end(), act.actionshipid()), 1)
                << act.actionshipid();
}

// A defence report replays its attacker's fleet against the line-up, the
// player on the defending side.
TEST(ModeBattles, ADefenceReportReplaysItsAttackerAgainstTheLineUp) {
    for (const bool strong : {false, true}) {
        SCOPED_TRACE(strong ? "a strong line-up" : "a weak line-up");
        Account a;
        a.lineUpOfPower("s-1003", strong ? 20000 : 100);
        msg::DceBattleReview q;
        q.set_id("m2");  // Red Corsair, level 18
        const auto r = a.answer<msg::DseBattleReview>(q);
        ASSERT_EQ(r.res(), 0);
        EXPECT_EQ(idsOf(r.deftac()), (std::vector<std::string>{"s-1003"}));
        EXPECT_EQ(shipsOf(r.atktac()), times(2, 9001));
        EXPECT_EQ(r.atktac().name(), "Red Corsair");
        EXPECT_EQ(r.attackerwin(), !strong);
        EXPECT_GT(r.info().roundlist_size(), 0);
    }
    Account a;
    msg::DceBattleReview q;
    q.set_id("m9");
    EXPECT_EQ(a.answer<msg::DseBattleReview>(q).res(), 1) << "no such report";
}

// The commander's power is the line-up's, and the record pushed after a
// change of the line-up carries the new one.
TEST(ModeBattles, TheCommandersPowerIsTheLineUpsAndFollowsItsChanges) {
    Account a;
    EXPECT_EQ(world::playerRecord(a.state).power(), 3745) << "Nagato 1496, Kongo 1288, Fubuki 961";
    msg::DceSetTactic q;
    q.add_shipids("s-1003");
    long long pushed = -1;
    for (const auto& m : a.send(q))
        if (const auto* r = dynamic_cast<const msg::DseUserData*>(m.get())) pushed = r->power();
    EXPECT_EQ(pushed, 961) << "Fubuki alone";
    EXPECT_EQ(world::playerRecord(a.state).power(), 961);
    // A request that changes no ship of the line-up pushes no record.
    bool again = false;
    for (const auto& m : a.send(q)) again = again || dynamic_cast<const msg::DseUserData*>(m.get()) != nullptr;
    EXPECT_FALSE(again);
}

// The global arena's ranking shows each rival at its fleet's power and the
// commander at the line-up's, one scale for both.
TEST(ModeBattles, TheGlobalArenasRankingShowsPowersOnTheLineUpsScale) {
    Account a;
    msg::DceRobGoldOp q;
    q.set_op_type(0);
    const auto r = a.answer<msg::DseRobGoldOp>(q);
    std::map<std::string, int> power;
    for (const auto& p : r.rank_list()) power[p.uid()] = p.power();
    EXPECT_EQ(power, (std::map<std::string, int>{{"40001", 5208}, {"40002", 2400}, {"30001", 3745}}))
        << "Tidewatch's four Pirate Flagships, Harbourmaster's three Smuggler Escorts, the standard line-up";
}

// The commander's own row of the global arena's ranking names the commander
// at the level it has reached, whatever level the arena's start recorded.
TEST(ModeBattles, TheGlobalArenasOwnRowIsTheCommanderAsItStands) {
    Account a;
    a.state["player"]["level"] = 140;
    a.state["player"]["name"] = "Halvard";
    msg::DceRobGoldOp q;
    q.set_op_type(0);
    const auto r = a.answer<msg::DseRobGoldOp>(q);
    int own = 0;
    for (const auto& p : r.rank_list())
        if (p.uid() == "30001") {
            ++own;
            EXPECT_EQ(p.level(), 140);
            EXPECT_EQ(p.name(), "Halvard");
        } else {
            EXPECT_NE(p.level(), 140) << p.uid() << " is a rival, at its own level";
        }
    EXPECT_EQ(own, 1);
}

}  // namespace

// An elite stage's and a line's won fight drops the item of its row
// (stageModeData.txt's dropItem: a one-hour speed-up for elite 100001 and
// pirate line 1, an oil barrel for transport line 4) with the row's pay; a
// lost fight drops nothing. The commander is of level 20, where the lines open.
TEST(ModeBattles, AnEliteStageOrALineWonDropsTheItemOfItsRow) {
    struct Case {
        const char* what;
        int type;
        const char* target;
        bool strong;
        kh::test::Holdings gained;
    };
    const std::vector<Case> cases = {
        {"elite 100001, won", 2, "100001", true, {{"gold", 1}, {"item 1004", 1}, {"oil", -10}}},
        {"elite 100001, lost", 2, "100001", false, {{"oil", -10}}},
        {"pirate line 1, won", 4, "1", true, {{"gold", 6000}, {"item 1004", 1}, {"oil", -8}}},
        {"transport line 4, won", 4, "4", true, {{"gold", 6000}, {"item 1003", 1}, {"oil", -8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        a.lineUpOfPower("s-1003", c.strong ? 20000 : 100);
        a.state["player"]["level"] = 20;  // the lines open at 20
        a.state["player"]["exp"] = 0;
        const auto before = a.state;
        const auto out = a.send(battleStart(c.type, c.target));
        ASSERT_EQ(find<msg::DseBattleStart>(out)->result(), 0);
        EXPECT_EQ(kh::test::changeOf(before, a.state), c.gained);
        const auto& drops = find<msg::DseBattleStart>(out)->droplist();
        EXPECT_EQ(drops.droplist_size(), c.strong ? 1 : 0) << "the start shows the drop it gives";
    }
}

namespace {

// The armada (bigSeven.txt) is in port on Mondays, Wednesdays, Fridays and
// weekends from 20:00 to the day's end; a day gives three attempts, the first free,
// the second for 10 gems, the third for 20 (bigSevenPrice.txt). A challenge
// strikes it for ten times the line-up's power, and pays 5,000 gold and a
// hundredth of the damage (up to 2,000,000 of it); a refusal changes nothing.
TEST(ModeBattles, TheArmadaIsFoughtOnItsDaysWithinItsAttemptsForTheGoldOfItsDamage) {
    // The standard account's time, Tuesday 00:00 (its exchanges run in UTC), and the evenings around it.
    constexpr long long kMondayEvening = kh::test::kNow - 3 * 3600 - 50 * 60, kMondayAfternoon = kMondayEvening - 4 * 3600;
    constexpr long long kTuesdayEvening = kMondayEvening + 86400;
    struct Case {
        const char* what;
        long long now;
        int attemptsBefore;  // fought that day already
        long long gems;      // held
        int result;
        long long paidGems;
    };
    const std::vector<Case> cases = {
        {"Monday evening, the first attempt: free", kMondayEvening, 0, 880, 0, 0},
        {"the second attempt: 10 gems", kMondayEvening, 1, 880, 0, 10},
        {"the third attempt: 20 gems", kMondayEvening, 2, 880, 0, 20},
        {"a fourth attempt", kMondayEvening, 3, 880, 2, 0},
        {"the second attempt with 5 gems", kMondayEvening, 1, 5, 3, 0},
        {"Monday before 20:00", kMondayAfternoon, 0, 880, 1, 0},
        {"a Tuesday evening", kTuesdayEvening, 0, 880, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        a.now = c.now;
        a.state["player"]["cash"] = c.gems;
        for (int i = 0; i < c.attemptsBefore; ++i) {
            a.state["player"]["cash"] = 880;
            ASSERT_EQ(find<msg::DseBattleStart>(a.send(battleStart(14, "0")))->result(), 0);
        }
        a.state["player"]["cash"] = c.gems;
        const auto before = a.state;
        const long long power = world::lineUpPower(a.state);
        const auto out = a.send(battleStart(14, "0"));
        const auto* start = find<msg::DseBattleStart>(out);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->type(), 14);
        EXPECT_EQ(start->result(), c.result);
        const auto change = kh::test::changeOf(before, a.state);
        if (c.result != 0) {
            EXPECT_EQ(change, kh::test::Holdings{});
            EXPECT_EQ(a.state["pve"]["armada"], before["pve"]["armada"]);
            continue;
        }
        const long long damage = 10 * power, gold = 5000 + std::min(damage, 2000000LL) / 100;
        EXPECT_EQ(start->dmg(), std::to_string(damage));
        EXPECT_EQ(start->gold(), gold) << "the result screen's gold";
        kh::test::Holdings paid = {{"gold", gold}};
        if (c.paidGems > 0) paid["gems"] = -c.paidGems;
        EXPECT_EQ(change, paid);
        EXPECT_NE(find<msg::DseBattleInfo>(out), nullptr) << "a report to replay";
        // The armada's screen afterwards: one attempt fewer, the next one's price.
        const auto data = a.answer<msg::DseArmadaData>(msg::DceArmadaData());
        EXPECT_EQ(data.canchallengetimes(), 3 - c.attemptsBefore - 1);
        EXPECT_EQ(data.canfreetimes(), 0);
        EXPECT_EQ(data.totalgold(), std::to_string(86000 + gold * (c.attemptsBefore + 1))) << "the totals grow";
    }
}

}  // namespace
