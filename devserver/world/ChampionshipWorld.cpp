// The world of the championship and the peak challenge. The championship:
// the player's server (7) among 32; the server's own step (0 no contest, 2
// sign-up, 3 group stage, 4 to 6 the knockout) and the round's state are in
// state["championship"], which a test sets through /control/state. The group
// stage pairs server 7 with server 12 in a match of three fighters a side;
// the knockout bracket is played in bracket order (the attacking server wins
// every match but those of server 7, which it wins while attacking and
// defending); the last contest's bracket is complete. Records, replays and
// the hall of fame answer from the same bracket; a cheer is remembered.

#include <string>

#include "WorldParts.h"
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

void zbPlayers(msg::Group_Region& r, int server, int count) {
    for (int i = 1; i <= count; ++i) {
        auto* p = r.add_player_list();
        p->set_uid(std::to_string(server * 1000 + i));
        p->set_name("Captain " + std::to_string(server) + "-" + std::to_string(i));
        p->set_head(i);
        p->set_power(9000 - i * 500);
        p->set_militaryrank(i);
        p->set_level(40 - i);
    }
}

void zbFighter(msg::PlayerBattleInfo& f, int server, int i, int hp) {
    f.set_uid(std::to_string(server * 1000 + i));
    f.set_name("Captain " + std::to_string(server) + "-" + std::to_string(i));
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

}  // namespace

void addChampionshipWorld(nlohmann::json& world) {
    world["state"]["championship"] = {{"step", 0}, {"version", 3}};
}

void addChampionshipRules(Rules& rules) { addZBRules(rules); }

}  // namespace kh::devserver::world
