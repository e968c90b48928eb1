// The world of the championship and the peak challenge. The championship:
// the player's server (7) among 32; the server's own step (0 no contest, 2
// sign-up, 3 group stage, 4 to 6 the knockout) and the round's state are in
// state["championship"], which a test sets through /control/state. The group
// stage pairs server 7 with server 12 in a match of three fighters a side;
// the knockout bracket is played in bracket order (the attacking server wins
// every match but those of server 7, which it wins while attacking and
// defending); the last contest's bracket is complete. Records, replays and
// the hall of fame answer from the same bracket; a cheer is remembered.
//
// The peak challenge: state["peak"] holds the player's team (the player and
// two captains of the world, who are always ready, until the leader removes
// or moves them: "members" in slot order, "leader" once the player joined
// another's team, "invited" the friends invited), the ready mark, the
// matching and lock flags, the solo sign-up, the score, the reward times and
// the records. A match of a ready team is fought at once: a team battle of a
// chain of duels, the commander's line-up among the fleets of its team
// (peakFight), pushed in its three parts and kept as a record; won, it pays
// 30 points, 3 achievement and 500 gold. Reward times cost the gems of the sample
// prices (50, 100, 200, 300, 500; VIP 3, 5 and 8 for the last three), five
// purchases at most.
// Three teams are open to join (601-603); 603 asks for its password ("reef"):
// searched for by its number the list answers 2, a join with another
// password is refused with 5. An accepted invitation mail (a system mail of
// template 5 whose "team" is one of them) seats the player in that team.

#include <algorithm>
#include <iterator>
#include <string>

#include "BattleReport.h"
#include "GearRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "crossserver.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kOwnServer = 7;
constexpr int kGroupRival = 12;

json& zbState(Exchange& ex) { return ex.state()["championship"]; }
int zbInt(Exchange& ex, const char* key, int fallback) {
    const json& s = zbState(ex);
    return s.contains(key) ? static_cast<int>(jsonInt(s[key], fallback)) : fallback;
}

// The military rank of the i-th (from 1) of a list ordered by strength: a
// rank of the rank table, the first the highest, Ensign from the fifth on.
int sampleRankOf(int i) {
    const int n = static_cast<int>(std::size(kRanks));
    return kRanks[std::clamp(n - i, 0, n - 1)].id;
}

void zbPlayers(msg::Group_Region& r, int server, int count) {
    for (int i = 1; i <= count; ++i) {
        auto* p = r.add_player_list();
        p->set_uid(std::to_string(server * 1000 + i));
        p->set_name(worldCommanderName(server * 4 + i));
        p->set_head(i);
        p->set_power(9000 - i * 500);
        p->set_militaryrank(sampleRankOf(i));
        p->set_level(40 - i);
    }
}

void zbFighter(msg::PlayerBattleInfo& f, int server, int i, int hp) {
    f.set_uid(std::to_string(server * 1000 + i));
    f.set_name(worldCommanderName(server * 4 + i));
    f.set_head(i);
    for (int s = 1; s <= 2; ++s) {
        auto* sh = f.add_shiplist();
        sh->set_id(std::to_string(server * 1000 + i) + "-" + std::to_string(s));
        sh->set_shipid(110100 + s);
        sh->set_nowhp(hp);
    }
}

// A match of three fighters a side: the attacker's first captain wins two duels, then loses twice and the third defender wins.
void zbMatch(msg::Group_VS& vs, int attack, int defend, int vsid, int result) {
    vs.set_attack_region(attack);
    vs.set_defend_region(defend);
    vs.set_isdone(true);
    vs.set_result(result);
    vs.set_vsid(vsid);
    auto* info = vs.mutable_battleinfo();
    for (int i = 1; i <= 3; ++i) {
        zbFighter(*info->add_init_attacker_list(), attack, i, 1000);
        zbFighter(*info->add_init_defender_list(), defend, i, 1000);
    }
    const int wins[][3] = {{1, 1, 1}, {1, 1, 2}, {2, 2, 2}, {2, 2, 3}};  // win, attacker, defender
    int hp = 900;
    for (const auto& w : wins) {
        auto* r = info->add_rounds();
        r->set_win(w[0]);
        zbFighter(*r->mutable_attacker(), attack, w[1], w[0] == 1 ? hp : 0);
        zbFighter(*r->mutable_defender(), defend, w[2], w[0] == 2 ? hp : 0);
        hp -= 200;
    }
}

int zbWinner(int attack, int defend) { return defend == kOwnServer ? defend : attack; }

// The knockout of 32 servers (1 to 32, server 7 among them), `rounds` rounds played.
void zbBracket(msg::GroupFinalData& f, int rounds) {
    std::vector<int> servers;
    for (int s = 1; s <= 32; ++s) servers.push_back(s);
    for (int s : servers) {
        auto* r = f.add_region_list();
        r->set_region(s);
        r->set_power(100000 - s * 1000);
        zbPlayers(*r, s, 3);
    }
    int vsid = 10001;
    for (int round = 1; round <= rounds && servers.size() > 1; ++round) {
        auto* list = f.add_round_list();
        std::vector<int> next;
        for (std::size_t j = 0; j + 1 < servers.size(); j += 2) {
            auto* m = list->add_group_vs();
            m->set_attack_region(servers[j]);
            m->set_defend_region(servers[j + 1]);
            m->set_isdone(true);
            const int w = zbWinner(servers[j], servers[j + 1]);
            m->set_result(w == servers[j] ? 1 : 2);
            m->set_vsid(vsid++);
            next.push_back(w);
        }
        servers = next;
    }
}

void zbState1(const msg::DceGroupArenaData&, Exchange& ex, msg::DseGroupArenaData& out) {
    const int step = zbInt(ex, "step", 0);
    out.set_step(step);
    out.set_version(zbInt(ex, "version", 3));
    if (step == 3) {
        out.set_auditionstate(zbInt(ex, "auditionState", 1));
        if (out.auditionstate() == 2) return;
        auto* a = out.mutable_audition();
        a->set_round(zbInt(ex, "round", 1));
        zbPlayers(*a->add_region_list(), kOwnServer, 3);
        a->mutable_region_list(0)->set_region(kOwnServer);
        a->mutable_region_list(0)->set_power(88000);
        zbPlayers(*a->add_region_list(), kGroupRival, 3);
        a->mutable_region_list(1)->set_region(kGroupRival);
        a->mutable_region_list(1)->set_power(86000);
        zbMatch(*a->mutable_group_vs(), kOwnServer, kGroupRival, 100 + a->round(), 1);
    } else if (step == 0 || (step >= 4 && step <= 6)) {
        zbBracket(*out.mutable_final(), step == 0 ? 5 : step - 3);
        out.set_self_join_final(true);
        if (zbState(ex).contains("encourage_server")) out.set_encourage_server(zbInt(ex, "encourage_server", 0));
    }
}

void addZBRules(Rules& rules) {
    rules.on<msg::DceGroupArenaData>([](const msg::DceGroupArenaData& req, Exchange& ex) {
        msg::DseGroupArenaData out;
        out.set_type(req.type());
        out.set_res(0);
        out.set_region(kOwnServer);
        out.set_centerid(1);
        switch (req.type()) {
        case 1:
            zbState1(req, ex, out);
            return ex.reply(out);
        case 2: {
            // Two replies: the knockout matches first, then the group stage's.
            msg::GroupFinalData f;
            zbBracket(f, 5);
            msg::DseGroupArenaData knockout = out;
            for (const auto& round : f.round_list())
                for (const auto& m : round.group_vs())
                    if (m.attack_region() == kOwnServer || m.defend_region() == kOwnServer)
                        *knockout.mutable_battle_list()->add_group_vs() = m;
            ex.reply(knockout);
            for (int i = 1; i <= 3; ++i) {
                auto* m = out.mutable_battle_list()->add_group_vs();
                m->set_attack_region(kOwnServer);
                m->set_defend_region(kGroupRival + i - 1);
                m->set_isdone(true);
                m->set_result(i == 2 ? 2 : 1);
                m->set_vsid(100 + i);
            }
            return ex.reply(out);
        }
        case 3:
            zbMatch(*out.mutable_audition()->mutable_group_vs(), kOwnServer, kGroupRival, req.vsid(), 1);
            return ex.reply(out);
        case 4: {
            // The champions of the last three contests; with an index, that champion's players.
            const int champions[] = {kOwnServer, 3, 21};
            for (int i = 0; i < 3; ++i) {
                if (req.has_honor_index() && req.honor_index() != i + 1) continue;
                auto* e = out.add_honor_list();
                e->set_region(champions[i]);
                e->set_power(100000 - champions[i] * 1000);
                zbPlayers(*e, champions[i], req.has_honor_index() ? 5 : 1);
            }
            return ex.reply(out);
        }
        default:
            return ex.reply(out);
        }
    });
    rules.on<msg::DceGroupArenaOpt>([](const msg::DceGroupArenaOpt& req, Exchange& ex) {
        msg::DseGroupArenaOpt out;
        out.set_type(req.type());
        out.set_res(0);
        if (req.type() == 2) {
            zbState(ex)["encourage_server"] = req.encourage_server();
            out.set_encourage_server(req.encourage_server());
        }
        ex.reply(out);
    });
}


// ---- the peak challenge

json& peakState(Exchange& ex) { return ex.state()["peak"]; }

const char* const kPeakMates[][2] = {{"40001", "Tidewatch"}, {"40002", "Harbourmaster"}};

// The team's members in slot order: kept once the team changed, else the
// commander with the two crew mates who are always ready.
json& peakMembers(Exchange& ex) {
    json& p = peakState(ex);
    json& m = p["members"];
    if (!m.is_array()) {
        m = json::array({{{"uid", ex.uid()}, {"name", "Commander"}, {"level", 60}}});
        for (const auto& mate : kPeakMates) m.push_back({{"uid", mate[0]}, {"name", mate[1]}, {"level", 55}});
    }
    return m;
}

// The team's leader: the commander, unless they joined another's team.
std::string peakLeader(Exchange& ex) {
    json& p = peakState(ex);
    return p.contains("leader") && p["leader"].is_string() ? p["leader"].get<std::string>() : ex.uid();
}

// The slot (0-based) of a member, or -1.
int peakSlotOf(Exchange& ex, const std::string& uid) {
    const json& m = peakMembers(ex);
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i].value("uid", std::string{}) == uid) return static_cast<int>(i);
    return -1;
}

// The teams open to join: 601-603 led by 41001-41003; 603 asks for its password.
constexpr int kPeakFirstTeam = 601, kPeakTeams = 3, kPeakLockedTeam = 603;
constexpr const char* kPeakLockedPassword = "reef";
constexpr int kPeakJoinInTeam = 6;
std::string peakTeamLeader(int team) { return std::to_string(41000 + team - kPeakFirstTeam + 1); }

// The player joins the open team `team` as its second member, not ready.
void peakSeatInTeam(Exchange& ex, int team) {
    json& p = peakState(ex);
    p["team"] = true;
    p["ready"] = false;
    p["automatch"] = false;
    p["leader"] = peakTeamLeader(team);
    p["teamid"] = team;
    p["members"] = json::array({{{"uid", peakTeamLeader(team)}, {"name", "Squadron lead"}, {"level", 58}},
                                {{"uid", ex.uid()}, {"name", "Commander"}, {"level", 60}}});
}

// A team invitation is a system mail of this template; its "team" names the
// open team whose leader invites.
constexpr int kPeakInvitationMail = 5;

// The team of the invitation mail `id`, or 0 when there is no such invitation.
int peakInvitationTeam(Exchange& ex, const std::string& id) {
    const json& state = ex.state();
    if (!state.contains("mail") || !state["mail"].contains("system")) return 0;
    for (const auto& m : state["mail"]["system"])
        if (m.value("id", std::string{}) == id && m.value("mailid", 0) == kPeakInvitationMail)
            return static_cast<int>(jsonInt(m.value("team", json(0))));
    return 0;
}

msg::DseTeamOperation peakRecord(Exchange& ex, int op) {
    json& p = peakState(ex);
    msg::DseTeamOperation out;
    out.set_result(0);
    out.set_opetype(op);
    const bool team = p.value("team", false);
    out.set_leader(team ? peakLeader(ex) : "0");
    if (team)
        for (const auto& m : peakMembers(ex)) {
            auto* mem = out.add_memlist();
            const std::string uid = m.value("uid", std::string{});
            mem->set_uid(uid);
            mem->set_name(m.value("name", std::string{}));
            mem->set_level(m.value("level", 0));
            // The commander's mark is theirs to set; the others are always ready.
            mem->set_isready(uid == ex.uid() ? p.value("ready", false) : true);
        }
    out.set_ismatch(p.value("match", false));
    out.set_match_time(p.value("match", false) ? 30 : 0);
    out.set_version(static_cast<int>(jsonInt(p.value("version", json(1)), 1)));
    out.set_battle_score(static_cast<int>(jsonInt(p.value("score", json(0)))));
    out.set_battle_achive(static_cast<int>(jsonInt(p.value("score", json(0)))) / 10);
    out.set_battle_rank(p.value("score", 0) > 0 ? 12 : 0);
    out.set_reward_times(static_cast<int>(jsonInt(p.value("reward_times", json(3)), 3)));
    out.set_isautomatch(p.value("automatch", false));
    out.set_buycount(static_cast<int>(jsonInt(p.value("buycount", json(0)))));
    out.set_isworship(p.value("worship", false));
    out.set_islock(p.value("lock", false));
    out.set_teamid(team ? static_cast<int>(jsonInt(p.value("teamid", json(501)), 501)) : 0);
    if (p.value("results", false))
        for (int i = 1; i <= 3; ++i) {
            auto* r = out.add_rankdata();
            r->set_uid(std::to_string(40000 + i));
            r->set_name(worldCommanderName(i));
            r->set_score(1000 - i * 100);
            r->set_militaryrank(sampleRankOf(i));
        }
    return out;
}

void peakChange(json& p) { p["version"] = jsonInt(p.value("version", json(1)), 1) + 1; }

// A team battle: the player's team (its members in slot order, the places
// left filled by the team's reserves) on the left against a team of five on
// the right, fought as a chain of duels: the first fleet of each side
// meets, the winner stays on against the loser's next, until one side has
// no fleet left; the side whose fleet won the last duel wins. The
// commander's fleet is the line-up, every other the fleet of its player's
// level (BattleReport.h). A won battle pays its points, achievement and gold.
constexpr int kPeakOwnTeam = 501, kPeakRivalTeam = 777, kPeakSide = 5;
constexpr int kPeakWinScore = 30, kPeakWinAchive = 3, kPeakWinGold = 500;
constexpr int kPeakReserveLevel = 50;
constexpr int kPeakRivalLevels[kPeakSide] = {45, 48, 50, 52, 55};

struct PeakFighter {
    std::string uid, name;
    int level = 0;
};

std::vector<PeakFighter> peakLeft(Exchange& ex) {
    std::vector<PeakFighter> out;
    for (const auto& m : peakMembers(ex)) {
        if (static_cast<int>(out.size()) == kPeakSide) break;
        out.push_back({m.value("uid", std::string{}), m.value("name", std::string{}), m.value("level", 0)});
    }
    for (int i = static_cast<int>(out.size()); i < kPeakSide; ++i)
        out.push_back({"5000" + std::to_string(i), worldCommanderName(10 + i), kPeakReserveLevel});
    return out;
}

std::vector<PeakFighter> peakRight() {
    std::vector<PeakFighter> out;
    for (int i = 0; i < kPeakSide; ++i)
        out.push_back({"6000" + std::to_string(i + kPeakSide), worldCommanderName(16 + i), kPeakRivalLevels[i]});
    return out;
}

msg::TacticInfo peakFleet(Exchange& ex, const PeakFighter& f) {
    if (f.uid == ex.uid()) return lineUpSide(ex);
    return playerSide(f.uid, f.name, f.level);
}

// A team battle fought, kept as the next record: its id, the members of
// both sides, the chain's duels (their fleets; the rounds follow from them
// again), the units (left index, right index from 5, whether the left fleet
// won) and whether the player's team won.
nlohmann::json peakFight(Exchange& ex) {
    const auto left = peakLeft(ex), right = peakRight();
    json rec = {{"members", json::array()}, {"duels", json::array()}, {"units", json::array()}};
    for (int i = 0; i < 2 * kPeakSide; ++i) {
        const auto& f = i < kPeakSide ? left[static_cast<std::size_t>(i)] : right[static_cast<std::size_t>(i - kPeakSide)];
        rec["members"].push_back({{"uid", f.uid}, {"name", f.name}, {"teamid", i < kPeakSide ? kPeakOwnTeam : kPeakRivalTeam},
                                  {"camp", i < kPeakSide ? 1 : 2}, {"isleader", i == 0 || i == kPeakSide},
                                  {"power", fleetPower(peakFleet(ex, f))}});
    }
    int l = 0, r = 0;
    bool leftWon = false;
    while (l < kPeakSide && r < kPeakSide) {
        const auto d = duel(peakFleet(ex, left[static_cast<std::size_t>(l)]), peakFleet(ex, right[static_cast<std::size_t>(r)]));
        rec["duels"].push_back(keepDuel(d));
        rec["units"].push_back({{"attcker", l}, {"defender", kPeakSide + r}, {"iswin", d.outcome.won}});
        leftWon = d.outcome.won;
        (leftWon ? r : l) += 1;
    }
    json& p = peakState(ex);
    const long long n = jsonInt(p.value("battles", json(0))) + 1;
    rec["id"] = "t" + std::to_string(n);
    rec["won"] = leftWon;
    p["battles"] = n;
    p["records"].push_back(rec);
    return rec;
}

// Whether a kept battle paid its achievement points and gold (a win with a
// reward time left; a record kept before reward times were spent, any win).
bool peakPaid(const json& rec) { return rec.value("paid", rec.value("won", false)); }

msg::TeamBattleDataUnit peakDuelOf(const json& kept) {
    const auto d = keptDuel(kept);
    msg::TeamBattleDataUnit u;
    *u.mutable_attacker() = d.attacker;
    *u.mutable_defender() = d.defender;
    *u.mutable_battle() = d.rounds;
    u.set_iswin(d.outcome.won);
    return u;
}

// The battle's three pushes: its start (the ten fighters, the result and the
// reward times the account has left), the duels before the last, and the last.
std::vector<msg::DseTeamBattleData> peakBattle(const json& rec, long long rewardTimes) {
    const bool won = rec.value("won", false), paid = peakPaid(rec);
    msg::DseTeamBattleData head;
    head.set_state(1);
    head.set_battleid(rec.value("id", std::string{}));
    head.set_score(won ? kPeakWinScore : 0);
    head.set_achive(paid ? kPeakWinAchive : 0);
    head.set_gold(paid ? kPeakWinGold : 0);
    head.set_rewardtimes(static_cast<int>(rewardTimes));
    head.set_winteam(won ? kPeakOwnTeam : kPeakRivalTeam);
    for (const auto& m : rec["members"]) {
        auto* t = head.add_tacticlist();
        t->set_uid(m.value("uid", std::string{}));
        t->set_teamid(m.value("teamid", 0));
        t->set_camp(m.value("camp", 0));
        t->set_name(m.value("name", std::string{}));
        t->set_isleader(m.value("isleader", false));
        t->set_power(static_cast<int>(jsonInt(m.value("power", json(0)))));
    }
    msg::DseTeamBattleData more, last;
    more.set_state(2);
    last.set_state(3);
    const auto& duels = rec["duels"];
    for (std::size_t i = 0; i < duels.size(); ++i) *(i + 1 < duels.size() ? more : last).add_battles() = peakDuelOf(duels[i]);
    return {head, more, last};
}

msg::TeamBattleRecord peakRecordOf(const json& rec) {
    const bool won = rec.value("won", false), paid = peakPaid(rec);
    msg::TeamBattleRecord r;
    r.set_teamid(kPeakOwnTeam);
    r.set_battlescore(won ? kPeakWinScore : 0);
    r.set_battleachive(paid ? kPeakWinAchive : 0);
    r.set_glod(paid ? kPeakWinGold : 0);
    r.set_rds_battle_id(rec.value("id", std::string{}));
    for (const auto& m : rec["members"]) {
        auto* mem = r.add_memlist();
        mem->set_teamid(m.value("teamid", 0));
        mem->set_name(m.value("name", std::string{}));
        mem->set_uid(m.value("uid", std::string{}));
        mem->set_camp(m.value("camp", 0));
        mem->set_isleader(m.value("isleader", false));
        mem->set_power(static_cast<int>(jsonInt(m.value("power", json(0)))));
    }
    for (const auto& u : rec["units"]) {
        auto* unit = r.add_units();
        unit->set_attcker(u.value("attcker", 0));
        unit->set_defender(u.value("defender", 0));
        unit->set_iswin(u.value("iswin", false));
    }
    return r;
}

// The kept record of the id asked for, or none.
const json* peakRecordById(Exchange& ex, const std::string& id) {
    const json& records = peakState(ex)["records"];
    if (!records.is_array()) return nullptr;
    for (const auto& rec : records)
        if (rec.value("id", std::string{}) == id) return &rec;
    return nullptr;
}

void addPeakRules(Rules& rules) {
    rules.on<msg::DceTeamOperation>([](const msg::DceTeamOperation& req, Exchange& ex) {
        json& p = peakState(ex);
        const int op = req.opetype();
        const bool team = p.value("team", false);
        auto refuse = [&](int code) {
            msg::DseTeamOperation out;
            out.set_opetype(op);
            out.set_result(code);
            ex.reply(out);
        };
        const bool leads = team && peakLeader(ex) == ex.uid();
        switch (op) {
        case 1:
        case 11:
            if (team) return refuse(op == 11 ? 2 : 1);
            p["team"] = true;
            p["ready"] = false;
            p["automatch"] = false;
            // A new team: the commander leads it with the two crew mates.
            p.erase("members");
            p.erase("leader");
            p.erase("invited");
            p["teamid"] = 501;
            break;
        case 2: {
            // A join's codes name the team asked for (1 gone, 2 full, 3, 4 locked, 5 its
            // password); one that finds the player in a team is none of them.
            if (team) return refuse(kPeakJoinInTeam);
            int joined = 0;
            for (int t = kPeakFirstTeam; t < kPeakFirstTeam + kPeakTeams; ++t)
                if (peakTeamLeader(t) == req.memid() && (req.teamid() == 0 || req.teamid() == t)) joined = t;
            if (joined == 0) return refuse(1);
            if (joined == kPeakLockedTeam && req.password() != kPeakLockedPassword) return refuse(5);
            peakSeatInTeam(ex, joined);
            break;
        }
        case 3: {
            // The leader removes another member of the team.
            const int slot = peakSlotOf(ex, req.memid());
            if (!leads || slot < 0 || req.memid() == ex.uid()) return refuse(1);
            peakMembers(ex).erase(static_cast<std::size_t>(slot));
            break;
        }
        case 10: {
            // The leader moves a member to another slot (1 to the team's size).
            json& m = peakMembers(ex);
            const int slot = peakSlotOf(ex, req.memid());
            if (!leads || slot < 0) return refuse(1);
            if (req.newpos() < 1 || req.newpos() > static_cast<int>(m.size())) return refuse(2);
            json moved = m[static_cast<std::size_t>(slot)];
            m.erase(static_cast<std::size_t>(slot));
            m.insert(m.begin() + (req.newpos() - 1), moved);
            break;
        }
        case 4:
            if (!team) return refuse(1);
            p["team"] = false;
            p["match"] = false;
            p["lock"] = false;
            p.erase("members");
            p.erase("leader");
            p.erase("invited");
            break;
        case 6: {
            // A friend of the commander, not invited yet, into a team with room.
            if (!team) return refuse(1);
            const auto& friends = ex.state()["social"]["friends"];
            const bool isFriend = friends.is_array() && std::any_of(friends.begin(), friends.end(), [&](const json& f) {
                return f.contains("info") && f["info"].value("uid", std::string{}) == req.memid();
            });
            json& invited = p["invited"];
            if (!invited.is_array()) invited = json::array();
            const bool again = std::find(invited.begin(), invited.end(), json(req.memid())) != invited.end();
            if (!isFriend || again || peakMembers(ex).size() >= 5) return refuse(3);
            invited.push_back(req.memid());
            break;
        }
        case 5:
        case 12:
            if (!team) return refuse(1);
            p["ready"] = op == 5;
            break;
        case 8: {
            if (!team) return refuse(1);
            if (!p.value("ready", false)) return refuse(2);
            // Matched at once and fought: the battle follows the reply; a win
            // pays its points, achievement and gold.
            auto rec = peakFight(ex);
            // A win counts its score; its achievement points and gold come
            // with one of the reward times left, which it spends.
            const long long times = jsonInt(p.value("reward_times", json(3)), 3);
            const bool paid = rec.value("won", false) && times > 0;
            if (rec.value("won", false)) {
                p["score"] = jsonInt(p.value("score", json(0))) + kPeakWinScore;
                countPlay(ex, Play::BattleWon);
            }
            if (paid) {
                p["achive"] = jsonInt(p.value("achive", json(0))) + kPeakWinAchive;
                addToPlayer(ex.state(), "gold", kPeakWinGold);
                p["reward_times"] = times - 1;
            }
            rec["paid"] = paid;
            p["records"].back()["paid"] = paid;
            p["ready"] = false;
            // The reply finds the team matching; the battle ends the match.
            p["match"] = true;
            ex.reply(peakRecord(ex, op));
            p["match"] = false;
            if (paid) pushPlayer(ex);
            double at = 0.2;
            for (const auto& part : peakBattle(rec, jsonInt(p.value("reward_times", json(3)), 3))) {
                ex.later(at, part);
                at += 0.1;
            }
            return;
        }
        case 9:
            p["match"] = false;
            break;
        default:
            break;
        }
        if (op != 7) peakChange(p);
        ex.reply(peakRecord(ex, op));
        // The state fetch brings the player's achievement points too.
        if (op == 7) {
            msg::DseUserTeamData points;
            points.set_battleachive(static_cast<int>(jsonInt(p.value("achive", json(0)))));
            ex.reply(points);
        }
    });
    rules.on<msg::DceTeamData>([](const msg::DceTeamData&, Exchange& ex) {
        const auto r = peakRecord(ex, 7);
        msg::DseTeamData out;
        out.set_leader(r.leader());
        *out.mutable_memlist() = r.memlist();
        out.set_version(r.version());
        out.set_ismatch(r.ismatch());
        out.set_match_time(r.match_time());
        out.set_islock(r.islock());
        ex.reply(out);
    });
    rules.on<msg::DceTeamDataList>([](const msg::DceTeamDataList& req, Exchange& ex) {
        msg::DseTeamDataList out;
        out.set_res(0);
        for (int i = 1; i <= kPeakTeams; ++i) {
            const int team = kPeakFirstTeam + i - 1;
            if (req.teamid() != 0 && req.teamid() != team) continue;
            auto* t = out.add_teamlist();
            t->set_leader(peakTeamLeader(team));
            t->set_name(worldCommanderName(i) + "'s squadron");
            t->set_level(50 + i);
            t->set_memnum(i);
            t->set_teamid(team);
            // The team searched for by its number asks for its password.
            if (req.teamid() == kPeakLockedTeam) out.set_res(2);
        }
        if (req.teamid() != 0 && out.teamlist_size() == 0) out.set_res(1);
        ex.reply(out);
    });
    // Accepting an invitation mail seats the player in the inviter's team:
    // 4 no such invitation, 1 its team is not open, 5 the player has a team.
    rules.on<msg::DceTeamMailRespond>([](const msg::DceTeamMailRespond& req, Exchange& ex) {
        msg::DseTeamMailRespond out;
        const int team = peakInvitationTeam(ex, req.mailid());
        if (team == 0) out.set_result(4);
        else if (team < kPeakFirstTeam || team >= kPeakFirstTeam + kPeakTeams) out.set_result(1);
        else if (peakState(ex).value("team", false)) out.set_result(5);
        else {
            out.set_result(0);
            peakSeatInTeam(ex, team);
        }
        ex.reply(out);
    });
    rules.on<msg::DceTeamAutoMatch>([](const msg::DceTeamAutoMatch&, Exchange& ex) {
        json& p = peakState(ex);
        msg::DseTeamAutoMatch out;
        out.set_result(p.value("team", false) ? 2 : 0);
        if (out.result() == 0) p["automatch"] = true;
        ex.reply(out);
    });
    rules.on<msg::DceTeamLock>([](const msg::DceTeamLock& req, Exchange& ex) {
        json& p = peakState(ex);
        msg::DseTeamLock out;
        out.set_result(p.value("team", false) ? 0 : 1);
        if (out.result() == 0) p["lock"] = req.lock();
        ex.reply(out);
    });
    rules.on<msg::DceTeamBattleRecord>([](const msg::DceTeamBattleRecord& req, Exchange& ex) {
        msg::DseTeamBattleRecord out;
        out.set_type(req.type());
        out.set_res(0);
        const json& records = peakState(ex)["records"];
        if (req.type() == 0) {
            // The newest first; the newest is new.
            if (records.is_array())
                for (auto it = records.rbegin(); it != records.rend(); ++it) {
                    *out.add_records() = peakRecordOf(*it);
                    out.mutable_records(out.records_size() - 1)->set_isnew(it == records.rbegin());
                }
            return ex.reply(out);
        }
        // One record's duels, as they were fought; 1 for a record not kept.
        out.set_id(req.id());
        const json* rec = peakRecordById(ex, req.id());
        if (rec == nullptr) {
            out.set_res(1);
            return ex.reply(out);
        }
        for (const auto& d : (*rec)["duels"]) *out.add_battles() = peakDuelOf(d);
        ex.reply(out);
    });
    rules.on<msg::DceTeamBattleRank>([](const msg::DceTeamBattleRank&, Exchange& ex) {
        msg::DseTeamBattleRank out;
        const int score = static_cast<int>(jsonInt(peakState(ex).value("score", json(0))));
        out.set_myrank(score > 0 ? 12 : 0);
        out.set_myscore(score);
        for (int i = 1; i <= 5; ++i) {
            auto* r = out.add_rankdata();
            r->set_uid(std::to_string(40000 + i));
            r->set_name(worldCommanderName(i));
            r->set_level(70 - i);
            r->set_power(90000 - i * 5000);
            r->set_score(1000 - i * 100);
            r->set_militaryrank(sampleRankOf(i));
        }
        ex.reply(out);
    });
    rules.on<msg::DceTeamRankWorship>([](const msg::DceTeamRankWorship& req, Exchange& ex) {
        // Once a day: kind 1 for the sample's 100000 gold, kind 2 for its 200 gems.
        json& p = peakState(ex);
        msg::DseTeamRankWorship out;
        const bool great = req.type() == 2;
        const char* figure = great ? "cash" : "gold";
        const long long cost = great ? 200 : 100000;
        if (p.value("worship", false)) out.set_result(1);
        else if (playerFigure(ex.state(), figure) < cost) out.set_result(3);
        else {
            if (great) spendGems(ex, cost);
            else addToPlayer(ex.state(), figure, -cost);
            p["worship"] = true;
            out.set_result(0);
        }
        ex.reply(out);
        if (out.result() == 0) pushPlayer(ex);
    });
    rules.on<msg::DceTeamBuyRewardCount>([](const msg::DceTeamBuyRewardCount&, Exchange& ex) {
        // The n-th purchase of the shipped sample prices: gems and the VIP it needs.
        static constexpr int kCosts[] = {50, 100, 200, 300, 500}, kVip[] = {0, 0, 3, 5, 8};
        json& p = peakState(ex);
        msg::DseTeamBuyRewardCount out;
        const long long bought = jsonInt(p.value("buycount", json(0)));
        const long long times = jsonInt(p.value("reward_times", json(3)), 3);
        if (bought >= static_cast<long long>(std::size(kCosts))) out.set_result(4);
        else if (playerFigure(ex.state(), "viplevel") < kVip[bought]) out.set_result(3);
        else if (playerFigure(ex.state(), "cash") < kCosts[bought]) out.set_result(2);
        else {
            spendGems(ex, kCosts[bought]);
            p["reward_times"] = times + 1;
            p["buycount"] = bought + 1;
            out.set_result(0);
            out.set_rewardcount(static_cast<int>(times + 1));
            out.set_buycount(static_cast<int>(bought + 1));
        }
        ex.reply(out);
        // The gems spent, in the commander's record.
        if (out.result() == 0) pushPlayer(ex);
    });
    rules.on<msg::DceTeamBubble>([](const msg::DceTeamBubble&, Exchange& ex) {
        msg::DseTeamBubble out;
        out.set_uid(ex.uid());
        ex.reply(out);
    });
}

}  // namespace

void addChampionshipWorld(nlohmann::json& world) {
    world["state"]["championship"] = {{"step", 0}, {"version", 3}};
    world["state"]["peak"] = {{"team", false}, {"reward_times", 3}, {"version", 1}, {"achive", 300}};
    // The points the contests' exchanges spend: the tournament's prestige.
    world["state"]["player"]["prestige"] = 300;
}

// The team battle's data is pushed after a match; asked for, it answers the
// last part (state 3) of a battle with no bouts. A line-up asked for by its
// battle (the number of a kept record) is the commander's fleet as it
// fought there; 1 for a battle not kept.
void addTeamBattleQueries(Rules& rules) {
    rules.on<msg::DceTeamBattleData>([](const msg::DceTeamBattleData&, Exchange& ex) {
        json& p = peakState(ex);
        msg::DseTeamBattleData out;
        out.set_state(3);
        out.set_score(p.value("score", 0));
        out.set_rewardtimes(p.value("rewardtimes", 0));
        out.set_winteam(0);
        out.set_isdouble(false);
        ex.reply(out);
    });
    rules.on<msg::DceTeamTacticInfo>([](const msg::DceTeamTacticInfo& req, Exchange& ex) {
        msg::DseTeamTacticInfo out;
        out.set_battleid(req.battleid());
        const json* rec = peakRecordById(ex, "t" + std::to_string(req.battleid()));
        out.set_result(1);
        if (rec != nullptr)
            for (const auto& d : (*rec)["duels"]) {
                const auto fight = keptDuel(d);
                if (fight.attacker.uid() != ex.uid()) continue;
                out.set_result(0);
                *out.mutable_info() = fight.attacker;
                break;
            }
        ex.reply(out);
    });
}

void addChampionshipRules(Rules& rules) {
    addZBRules(rules);
    addPeakRules(rules);
    addTeamBattleQueries(rules);
}

}  // namespace kh::devserver::world
