// The world of the guild tournament: the season's phase (state, so a test
// can set it: 1 sign-up, 2 to 5 the fighting phases, 6 worship), the
// player's guild (the guild world's joined guild) against one opponent guild
// of five positions (three captains and two guild guards), the members the
// guild signed up, the attacks made (two a day, one more for 300 gems; each
// the line-up against the position's fleet, BattleReport.h, winning the
// stars of its outcome, those beyond the position's adding to the guild's),
// one support bet, worship of the champion and the past champions. Kept
// under state["guildTournament"]. No balance rules.
//
// Result codes: sign-up outside its phase 22, without a guild 11, done 4;
// an attack without a guild 11, outside the fighting phases 20, on no
// position of the opponent 1, with no attacks left 16, on a position whose
// stars changed since it was shown 17; buying an attack
// twice 28, below VIP 10 23, without 300 gems 21; a second support 9, a support 7; worship
// outside its phase 27, twice 25, done 0.

#include <algorithm>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "ModeFleetRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "mapwar.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kTournamentBattle = 17;
constexpr int kDailyAttacks = 2;
constexpr long long kAttackPrice = 300;
constexpr const char* kOpponentGuild = "7102";
constexpr const char* kChampionGuild = "7103";
constexpr const char* kThirdGuild = "7104";
constexpr const char* kFourthGuild = "7105";
constexpr int kBuyVip = 10;
constexpr int kNoSuchPosition = 1;  // an attack on no position of the opponent

json& gtState(Exchange& ex) { return ex.state()["guildTournament"]; }
int gtPhase(Exchange& ex) { return static_cast<int>(jsonInt(gtState(ex).value("phase", json(1)))); }
std::string gtOwnGuild(Exchange& ex) { return ex.state()["guild"].value("joined", ""); }

// The opponent's positions: (uid, name, power, npc index); a short uid is a guild guard.
struct GtPosition {
    const char* uid;
    const char* name;
    int npcidx;
    int level;  // a member's; a guard post's is its row's
};
constexpr GtPosition kOpponent[] = {
    {"4000710201", "Saltmarsh", 0, 18}, {"4000710202", "Gullwing", 0, 24}, {"4000710203", "Brine", 0, 30},
    {"1", "", 1001, 30}, {"2", "", 1002, 30},
};

// The fleet that holds a position: a member's is that of the member's level,
// a guard post's that of its row of NewGuildBattleNPCData.txt (the first two
// digits of its NPC index, ModeFleetRows.h).
msg::TacticInfo gtDefender(const GtPosition& p) {
    if (std::string(p.uid).size() >= 10) return playerSide(p.uid, p.name, p.level);
    const std::string row = std::to_string(p.npcidx).substr(0, 2);
    return npcSide({p.uid, p.name, fleetOfRow(guildGuardRows(), std::stoi(row))});
}

std::string gtPositionKey(const std::string& uid, int npcidx) { return uid.size() < 10 ? "npc" + std::to_string(npcidx) : uid; }

int gtStarsOn(Exchange& ex, const std::string& key) { return static_cast<int>(jsonInt(gtState(ex)["stars"].value(key, json(0)))); }

int gtAttacksMade(Exchange& ex) {
    const auto& a = gtState(ex)["attacks"];
    return a.is_array() ? static_cast<int>(a.size()) : 0;
}

int gtBought(Exchange& ex) { return gtState(ex).value("bought", false) ? 1 : 0; }

msg::NewGuildBattleGuildJoiner gtOpponent(Exchange& ex) {
    msg::NewGuildBattleGuildJoiner g;
    g.set_guildid(kOpponentGuild);
    g.set_name("Coral Reef");
    g.set_level(3);
    g.set_number(5);
    long long power = 0;
    for (const auto& p : kOpponent) power += fleetPower(gtDefender(p));
    g.set_power(static_cast<int>(power));
    g.set_region(2);
    g.set_medal(2);
    int stars = 0;
    for (const auto& p : kOpponent) {
        auto* m = g.add_playerlist();
        m->set_uid(p.uid);
        m->set_name(p.name);
        m->set_power(static_cast<int>(fleetPower(gtDefender(p))));
        m->set_level(p.level);
        m->set_npcidx(p.npcidx);
        const int s = gtStarsOn(ex, gtPositionKey(p.uid, p.npcidx));
        m->mutable_defendinfo()->set_star(s);
        stars += s;
    }
    g.set_star(stars);
    return g;
}

// The player's guild with its signed-up members as its positions.
msg::NewGuildBattleGuildJoiner gtOwn(Exchange& ex) {
    msg::NewGuildBattleGuildJoiner g;
    const std::string id = gtOwnGuild(ex);
    g.set_guildid(id);
    json members = json::array();
    for (const auto& entry : ex.state()["guild"]["directory"])
        if (entry.value("id", "") == id) {
            g.set_name(entry.value("name", ""));
            g.set_level(static_cast<int>(jsonInt(entry.value("level", json(1)))));
            members = entry.value("members", json::array());
        }
    g.set_medal(1);
    g.set_region(1);
    int stars = 0;
    for (const auto& a : gtState(ex)["attacks"]) stars += static_cast<int>(jsonInt(a.value("star", json(0))));
    g.set_star(stars);
    for (const auto& uid : gtState(ex)["signedUp"]) {
        auto* m = g.add_playerlist();
        m->set_uid(uid.get<std::string>());
        // The member's name and level from the guild's roster.
        for (const auto& member : members)
            if (member.value("uid", "") == m->uid()) {
                m->set_name(member.value("name", ""));
                m->set_level(static_cast<int>(jsonInt(member.value("level", json(1)))));
            }
        if (uid.get<std::string>() == ex.uid()) {
            if (m->name().empty()) m->set_name(playerRecord(ex.state()).name());
            m->set_buytimes(gtBought(ex));
            for (const auto& a : gtState(ex)["attacks"]) m->add_attackinfo()->set_star(static_cast<int>(jsonInt(a.value("star", json(0)))));
        }
    }
    g.set_number(g.playerlist_size());
    return g;
}

// An attack as the battle list and its replay show it: the stars it won and
// those it added to the position, and the fight as it was fought.
msg::NewGuildBattleGuildBattleInfo gtBattleRecord(Exchange& ex, const json& a, int idx) {
    msg::NewGuildBattleGuildBattleInfo b;
    b.set_atkguild(std::stoll("0" + gtOwnGuild(ex)));
    b.set_atkname(playerRecord(ex.state()).name());
    b.set_defguild(std::stoll(kOpponentGuild));
    b.set_defname(a.value("name", ""));
    b.set_star(static_cast<int>(jsonInt(a.value("star", json(0)))));
    b.set_addstar(static_cast<int>(jsonInt(a.value("addstar", a.value("star", json(0))))));
    b.set_idx(idx);
    b.set_npcidx(static_cast<int>(jsonInt(a.value("npcidx", json(0)))));
    const auto fight = keptDuel(a.value("fight", json::object()));
    b.set_win(fight.outcome.won ? 1 : 0);
    *b.mutable_attacker() = fight.attacker;
    *b.mutable_defender() = fight.defender;
    *b.mutable_info() = fight.rounds;
    return b;
}


void gtSignup(const msg::DceNewGuildBattleSignup& q, Exchange& ex) {
    msg::DseNewGuildBattleSignup r;
    if (gtOwnGuild(ex).empty()) r.set_result(11);
    else if (gtPhase(ex) != 1) r.set_result(22);
    else {
        auto& list = gtState(ex)["signedUp"];
        list = json::array();
        if (q.signup())
            for (const auto& m : q.members()) list.push_back(m);
        r.set_result(4);
    }
    ex.reply(r);
}

void gtAttack(const msg::DceNewGuildBattleAttack& q, Exchange& ex) {
    msg::DseNewGuildBattleAttack refused;
    const int phase = gtPhase(ex);
    const std::string key = gtPositionKey(q.targetplayer(), q.targetnpc());
    bool listed = false;
    for (const auto& p : kOpponent) listed = listed || gtPositionKey(p.uid, p.npcidx) == key;
    if (gtOwnGuild(ex).empty()) refused.set_error(11);
    else if (phase < 2 || phase > 5) refused.set_error(20);
    else if (!listed) refused.set_error(kNoSuchPosition);
    else if (gtAttacksMade(ex) >= kDailyAttacks + gtBought(ex)) refused.set_error(16);
    else if (gtStarsOn(ex, key) != q.showstar()) refused.set_error(17);
    if (refused.has_error()) {
        ex.reply(refused);
        return;
    }
    const GtPosition* target = nullptr;
    for (const auto& p : kOpponent)
        if (gtPositionKey(p.uid, p.npcidx) == key) target = &p;
    // The server fights the battle (the line-up against the position's
    // fleet); the client plays it. Its stars beyond those the position shows
    // join the guild's.
    const auto fight = duel(lineUpSide(ex), gtDefender(*target));
    const int before = gtStarsOn(ex, key), stars = fight.outcome.stars;
    gtState(ex)["stars"][key] = std::max(before, stars);
    gtState(ex)["attacks"].push_back({{"uid", q.targetplayer()}, {"npcidx", q.targetnpc()}, {"name", target->name},
                                      {"star", stars}, {"addstar", std::max(0, stars - before)}, {"fight", keepDuel(fight)}});
    msg::DseBattleStart start;
    start.set_type(kTournamentBattle);
    start.set_result(0);
    start.set_star(stars);
    start.set_targetid(q.targetplayer());
    *start.mutable_atktac() = fight.attacker;
    *start.mutable_deftac() = fight.defender;
    ex.reply(start);
    msg::DseBattleInfo info;
    *info.mutable_info() = fight.rounds;
    ex.reply(info);
    countBattle(ex, start);
    // Both guilds' new figures: the stars lost and the stars won.
    msg::DseNewGuildBattleGuildInfo push;
    *push.mutable_guildinfo() = gtOpponent(ex);
    ex.reply(push);
    *push.mutable_guildinfo() = gtOwn(ex);
    ex.reply(push);
}

void gtMatch(Exchange& ex) {
    msg::DseNewGuildBattleMatchInfo r;
    if (!gtOwnGuild(ex).empty()) {
        *r.add_guildlist() = gtOwn(ex);
        *r.add_guildlist() = gtOpponent(ex);
        // One bracket pairing a round, the player's guild against the opponent.
        using Add = msg::NewGuildBattleMatchInfo* (msg::DseNewGuildBattleMatchInfo::*)();
        for (Add add : {&msg::DseNewGuildBattleMatchInfo::add_guild32, &msg::DseNewGuildBattleMatchInfo::add_guild16,
                          &msg::DseNewGuildBattleMatchInfo::add_guild8, &msg::DseNewGuildBattleMatchInfo::add_guild4,
                          &msg::DseNewGuildBattleMatchInfo::add_guild2}) {
            auto* p = (r.*add)();
            p->set_guild1(std::stoll(gtOwnGuild(ex)));
            p->set_guild2(std::stoll(kOpponentGuild));
        }
        // Two more guilds meet in the earlier rounds, and one of the 32 has a bye.
        for (Add add : {&msg::DseNewGuildBattleMatchInfo::add_guild32, &msg::DseNewGuildBattleMatchInfo::add_guild16,
                          &msg::DseNewGuildBattleMatchInfo::add_guild8}) {
            auto* p = (r.*add)();
            p->set_guild1(std::stoll(kChampionGuild));
            p->set_guild2(std::stoll(kThirdGuild));
            p->set_guild1star(12);
            p->set_guild2star(9);
        }
        auto* bye = r.add_guild32();
        bye->set_guild1(std::stoll(kFourthGuild));
        bye->set_guild2(0);
        for (const auto& [id, name] : {std::pair{kChampionGuild, "Golden Fleet"}, std::pair{kThirdGuild, "Iron Tide"},
                                       std::pair{kFourthGuild, "Storm Wake"}}) {
            auto* g = r.add_guildlist();
            g->set_guildid(id);
            g->set_name(name);
            g->set_region(3);
        }
    }
    ex.reply(r);
}

void gtPlayerInfo(Exchange& ex) {
    msg::DseNewGuildBattlePlayerInfo r;
    r.set_uid(ex.uid());
    r.set_times(gtAttacksMade(ex));
    r.set_buytimes(gtBought(ex));
    bool signedUp = false;
    for (const auto& m : gtState(ex)["signedUp"]) {
        r.add_members(m.get<std::string>());
        signedUp = signedUp || m.get<std::string>() == ex.uid();
    }
    r.set_signup(signedUp);
    r.set_guildsignup(r.members_size() > 0);
    r.set_promoteall(false);
    ex.reply(r);
}

void gtTips(Exchange& ex) {
    msg::DseNewGuildBattleTips r;
    const int phase = gtPhase(ex);
    const bool fighting = phase >= 2 && phase <= 5;
    const bool member = !gtOwnGuild(ex).empty();
    r.set_attacktimes(fighting && member ? kDailyAttacks + gtBought(ex) - gtAttacksMade(ex) : 0);
    r.set_supported(gtState(ex).value("supported", "").empty() && (phase == 3 || phase == 5));
    r.set_worshiped(gtState(ex).value("worshiped", false));
    ex.reply(r);
}

}  // namespace

void addGuildTournamentWorld(json& world) {
    world["state"]["guildTournament"] = {{"phase", 1},           {"signedUp", json::array()}, {"attacks", json::array()},
                                         {"stars", json::object()}, {"bought", false},         {"supported", ""},
                                         {"worshiped", false}};
    // The champions of the past seasons, the first season first, each with its members.
    world["state"]["guildTournament"]["champions"] = json::array(
        {{{"guildid", kThirdGuild},
          {"name", "Iron Tide"},
          {"commander", "Commodore Vell"},
          {"region", 2},
          {"members", json::array({{{"uid", "4000710401"}, {"name", "Commodore Vell"}, {"level", 52}},
                                   {{"uid", "4000710402"}, {"name", "Harrow"}, {"level", 47}}})}},
         {{"guildid", kChampionGuild},
          {"name", "Golden Fleet"},
          {"commander", "Admiral Rook"},
          {"region", 1},
          {"members", json::array({{{"uid", "4000710301"}, {"name", "Admiral Rook"}, {"level", 55}}})}}});
}

void addGuildTournamentRules(Rules& rules) {
    rules.on<msg::DceNewGuildBattleSignup>(gtSignup);
    rules.on<msg::DceNewGuildBattleAttack>(gtAttack);
    rules.on<msg::DceNewGuildBattleMatchInfo>([](const msg::DceNewGuildBattleMatchInfo&, Exchange& ex) { gtMatch(ex); });
    rules.on<msg::DceNewGuildBattlePlayerInfo>([](const msg::DceNewGuildBattlePlayerInfo&, Exchange& ex) { gtPlayerInfo(ex); });
    rules.on<msg::DceNewGuildBattleTips>([](const msg::DceNewGuildBattleTips&, Exchange& ex) { gtTips(ex); });
    // The client never asks for one guild's entry; the server pushes it when it changes.
    rules.on<msg::DceNewGuildBattleGuildInfo>([](const msg::DceNewGuildBattleGuildInfo&, Exchange& ex) {
        msg::DseNewGuildBattleGuildInfo r;
        *r.mutable_guildinfo() = gtOwn(ex);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleBattleResult>([](const msg::DceNewGuildBattleBattleResult&, Exchange& ex) {
        msg::DseNewGuildBattleBattleResult r;
        int stars = 0;
        for (const auto& a : gtState(ex)["attacks"]) stars += static_cast<int>(jsonInt(a.value("star", json(0))));
        r.set_star(stars);
        r.set_point(stars * 10);
        r.set_rank(stars > 0 ? 1 : 2);
        r.set_victory(stars > 0 ? 1 : 0);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleGuildRankInfo>([](const msg::DceNewGuildBattleGuildRankInfo&, Exchange& ex) {
        msg::DseNewGuildBattleGuildRankInfo r;
        if (!gtOwnGuild(ex).empty()) *r.add_guildlist() = gtOwn(ex);
        *r.add_guildlist() = gtOpponent(ex);
        *r.add_guildlistall() = gtOpponent(ex);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattlePlayerRankInfo>([](const msg::DceNewGuildBattlePlayerRankInfo&, Exchange& ex) {
        // Every member on the tournament's rosters, the player's guild first on a tie,
        // each with the points the member's attacks won (ten a star) and the guild's name.
        msg::DseNewGuildBattlePlayerRankInfo r;
        std::vector<msg::NewGuildBattleGuildJoiner> guilds;
        if (!gtOwnGuild(ex).empty()) guilds.push_back(gtOwn(ex));
        guilds.push_back(gtOpponent(ex));
        std::vector<msg::NewGuildBattleGuildMember> ranked;
        for (const auto& g : guilds)
            for (const auto& p : g.playerlist()) {
                if (p.uid().size() < 10) continue;  // a guard post is no member
                auto m = p;
                int stars = 0;
                for (const auto& a : p.attackinfo()) stars += a.star();
                m.clear_attackinfo();
                m.clear_defendinfo();
                m.set_score(stars * 10);
                m.set_guildname(g.name());
                ranked.push_back(std::move(m));
            }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.score() > b.score(); });
        for (auto& m : ranked) *r.add_playerlist() = std::move(m);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleRecommend>([](const msg::DceNewGuildBattleRecommend&, Exchange& ex) {
        msg::DseNewGuildBattleRecommend r;
        const auto opponent = gtOpponent(ex);
        for (const auto& m : opponent.playerlist())
            if (m.defendinfo().star() < 3) {
                *r.add_recommendlist() = m;
                break;
            }
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleBattleList>([](const msg::DceNewGuildBattleBattleList&, Exchange& ex) {
        msg::DseNewGuildBattleBattleList r;
        int i = 0;
        for (const auto& a : gtState(ex)["attacks"]) *r.add_attacklist() = gtBattleRecord(ex, a, ++i);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleBattleInfo>([](const msg::DceNewGuildBattleBattleInfo& q, Exchange& ex) {
        msg::DseNewGuildBattleBattleInfo r;
        const auto& attacks = gtState(ex)["attacks"];
        // A battle that is not recorded comes back without an attacker.
        if (q.attack() && q.index() >= 1 && q.index() <= static_cast<int>(attacks.size()))
            *r.mutable_battleinfo() = gtBattleRecord(ex, attacks[static_cast<std::size_t>(q.index() - 1)], q.index());
        else
            r.mutable_battleinfo()->mutable_attacker()->set_uid("");
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleBuyAttack>([](const msg::DceNewGuildBattleBuyAttack&, Exchange& ex) {
        msg::DseNewGuildBattleBuyAttack r;
        if (gtBought(ex)) r.set_result(28);
        else if (playerFigure(ex.state(), "viplevel") < kBuyVip) r.set_result(23);
        else if (playerFigure(ex.state(), "cash") < kAttackPrice) r.set_result(21);
        else {
            spendGems(ex, kAttackPrice);
            gtState(ex)["bought"] = true;
            r.set_result(0);
            pushPlayer(ex);
        }
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleSupport>([](const msg::DceNewGuildBattleSupport& q, Exchange& ex) {
        msg::DseNewGuildBattleSupport r;
        if (!gtState(ex).value("supported", "").empty()) r.set_result(9);
        else {
            gtState(ex)["supported"] = q.guildid();
            r.set_result(7);
        }
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleSupportInfo>([](const msg::DceNewGuildBattleSupportInfo&, Exchange& ex) {
        msg::DseNewGuildBattleSupportInfo r;
        const std::string g = gtState(ex).value("supported", "");
        r.set_guild(g.empty() ? "0" : g);
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleWorship>([](const msg::DceNewGuildBattleWorship&, Exchange& ex) {
        msg::DseNewGuildBattleWorship r;
        if (gtPhase(ex) != 6) r.set_result(27);
        else if (gtState(ex).value("worshiped", false)) r.set_result(25);
        else {
            gtState(ex)["worshiped"] = true;
            r.set_result(0);
        }
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleWorshipInfo>([](const msg::DceNewGuildBattleWorshipInfo&, Exchange& ex) {
        msg::DseNewGuildBattleWorshipInfo r;
        r.set_worship(gtState(ex).value("worshiped", false));
        ex.reply(r);
    });
    rules.on<msg::DceNewGuildBattleChampionList>([](const msg::DceNewGuildBattleChampionList&, Exchange& ex) {
        msg::DseNewGuildBattleChampionList r;
        for (const auto& c : gtState(ex)["champions"]) {
            auto* g = r.add_championlist();
            g->set_guildid(c.value("guildid", ""));
            g->set_name(c.value("name", ""));
            g->set_commander(c.value("commander", ""));
            g->set_region(c.value("region", 0));
        }
        ex.reply(r);
    });
    // The season is the place of its champion in the list (from 1); a season
    // the list lacks has no members.
    rules.on<msg::DceNewGuildBattleChampionMember>([](const msg::DceNewGuildBattleChampionMember& q, Exchange& ex) {
        msg::DseNewGuildBattleChampionMember r;
        r.set_season(q.season());
        const auto& champions = gtState(ex)["champions"];
        if (champions.is_array() && q.season() >= 1 && q.season() <= static_cast<int>(champions.size()))
            for (const auto& m : champions[static_cast<std::size_t>(q.season() - 1)]["members"]) {
                auto* p = r.add_memberlist();
                p->set_uid(m.value("uid", ""));
                p->set_name(m.value("name", ""));
                p->set_level(m.value("level", 0));
                p->set_guildname(champions[static_cast<std::size_t>(q.season() - 1)].value("name", ""));
            }
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
