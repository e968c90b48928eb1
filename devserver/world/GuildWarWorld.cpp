// The standard world's part for the island guild battle: a small war on the
// shipped island map (islands 1 to 9, the unheld centre island 8). The
// player's guild holds island 1, where the player's fleet starts; the
// "Storm Petrels" guild holds islands 6 and 9, the rest are empty. A move onto an
// island of the own guild moves there; a move onto an empty or enemy island
// is an attack that the player wins (its battle, type 13, then the fight's
// message with the morale left), and the island passes to the own guild.
// The fight runs every day but Friday, the whole day, unless a test sets
// another schedule in state["guildWar"]["schedule"]; state pushes follow each
// action, and the costs are those the shipped guild battle settings name
// (GuildBattleBaseData.txt): repairs 20 gems plus 10 a purchase for three
// charges, refused at 5 morale or less, a won attack 10 morale, clearing a
// cooldown 10 gems, a move's cooldown 10 seconds. An attack that takes the
// fleet's last morale beats the fleet: the fight is lost (the island stays
// with its holder, nothing is scored), its message carries morale 0 and the
// fleet refits for the defeat's 60 seconds (a cooldown of kind 2).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "mapwar.pb.h"

namespace kh::devserver::world {

// From CampWarWorld.cpp: an attack's battle as the war maps take it.
msg::DseBattleStart warAttackBattle(int type, Exchange& ex, int own, int target, const std::string& foeUid,
                                    const std::string& foeName, int foeCamp, int morale);

namespace {

using nlohmann::json;

constexpr const char* kGuildWarArea = "guildWar";
constexpr int kIslandMoveCD = 10, kIslandBattleCD = 30, kIslandDeadCD = 60;
constexpr int kIslandBloodTimes = 3, kIslandBloodCost = 20, kIslandBloodCostPlus = 10, kIslandBloodCostMorale = 5;
constexpr int kIslandAttackMorale = 10, kIslandClearCost = 10;
constexpr const char* kRivalGuild = "7101";

// The islands and their neighbours (the shipped island map).
const std::map<int, std::vector<int>>& islandMap() {
    static const std::map<int, std::vector<int>> m = {{1, {2, 3}},          {2, {1, 4, 8}}, {3, {1, 5, 8}},
                                                      {4, {2, 6, 8}},       {5, {3, 7, 8}}, {6, {4, 9}},
                                                      {7, {5, 9, 8}},       {8, {2, 3, 4, 5, 7}}, {9, {6, 7}}};
    return m;
}

json startingGuildWar() {
    return {{"schedule", {{"openday", "|0|1|2|3|4|6"}, {"starttime", "|0|0"}, {"endtime", "|23|59"}}},
            {"zone", 8},
            {"morale", 100},
            {"moralelimit", 100},
            {"score", 0},
            {"points", 0},
            {"cd", 0},
            {"bloodtimes", 0},
            {"bloodbuytimes", 0},
            {"islandid", 1},
            {"signed", true},
            {"prepared", false},
            {"auto", false},
            // island id -> holder: "own" for the player's guild, a guild id, or absent
            {"holders", {{"1", "own"}, {"6", kRivalGuild}, {"9", kRivalGuild}}}};
}

json& guildWar(Exchange& ex) {
    auto& w = ex.state()[kGuildWarArea];
    if (!w.is_object() || !w.contains("holders")) {
        // A world file may preset a part (a schedule, say); the rest starts as usual.
        auto start = startingGuildWar();
        if (w.is_object()) start.merge_patch(w);
        w = std::move(start);
    }
    return w;
}

// The player's guild id and name, or empty outside a guild.
std::string ownGuildIdOf(Exchange& ex) { return ex.state()["guild"].value("joined", ""); }

std::string guildNameOf(Exchange& ex, const std::string& id) {
    for (auto& g : ex.state()["guild"]["directory"])
        if (g.value("id", "") == id) return g.value("name", "");
    return id == kRivalGuild ? "Storm Petrels" : "";
}

std::string holderIdOf(Exchange& ex, json& w, int island) {
    const std::string h = w["holders"].value(std::to_string(island), "");
    return h == "own" ? ownGuildIdOf(ex) : h;
}

std::pair<long long, int> islandZoneClock(Exchange& ex) {
    const long long t = ex.now() + jsonInt(guildWar(ex)["zone"], 8) * 3600;
    const long long day = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    return {t - day * 86400, static_cast<int>(((day % 7) + 11) % 7)};  // 1970-01-01 was a Thursday
}

// The "|" pieces of a server text, the first dropped.
std::vector<long long> barPieces(const std::string& text) {
    std::vector<long long> out;
    std::string cur;
    bool first = true;
    for (char c : text + "|") {
        if (c != '|') {
            cur.push_back(c);
            continue;
        }
        if (!first && !cur.empty()) out.push_back(std::atoll(cur.c_str()));
        first = false;
        cur.clear();
    }
    return out;
}

long long islandDayTime(const std::string& text) {
    const auto p = barPieces(text);
    return p.size() < 2 ? 0 : p[0] * 3600 + p[1] * 60;
}

bool guildWarRunning(Exchange& ex) {
    auto& s = guildWar(ex)["schedule"];
    const auto [ofDay, weekday] = islandZoneClock(ex);
    const auto days = barPieces(s.value("openday", ""));
    const bool today = std::count(days.begin(), days.end(), weekday) > 0;
    return today && ofDay >= islandDayTime(s.value("starttime", "|0|0")) &&
           ofDay < islandDayTime(s.value("endtime", "|23|59"));
}

msg::DseGuildBattleData guildWarState(Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleData d;
    d.set_morale(static_cast<int>(jsonInt(w["morale"])));
    d.set_moralelimit(static_cast<int>(jsonInt(w["moralelimit"])));
    d.set_score(static_cast<int>(jsonInt(w["score"])));
    d.set_cd(static_cast<int>(jsonInt(w["cd"])));
    const int here = static_cast<int>(jsonInt(w["islandid"], 1));
    d.set_islandid(here);
    for (const auto& [id, near] : islandMap()) {
        auto* island = d.add_islandlist();
        island->set_islandid(id);
        const std::string holder = holderIdOf(ex, w, id);
        if (holder.empty() || id == 8) continue;
        auto* g = island->add_guildlist();
        g->set_guildid(holder);
        g->set_guildname(guildNameOf(ex, holder));
        g->set_medal(1);
        g->set_playernum(id == here ? 3 : 2);
        g->set_deadnum(0);
    }
    const auto& s = w["schedule"];
    d.set_starttime(s.value("starttime", "|0|0"));
    d.set_endtime(s.value("endtime", "|23|59"));
    d.set_openday(s.value("openday", ""));
    d.set_signtimes(86400);
    d.set_preparetimes(3600);
    d.set_bloodtimes(static_cast<int>(jsonInt(w["bloodtimes"])));
    d.set_bloodbuytimes(static_cast<int>(jsonInt(w["bloodbuytimes"])));
    d.set_rank(1);
    d.set_points(static_cast<int>(jsonInt(w["points"])));
    d.set_cdtype(jsonInt(w["cd"]) > ex.now() ? static_cast<int>(jsonInt(w["cdkind"], 1)) : 0);
    d.set_issign(w.value("signed", false));
    d.set_battlesignrank(1);
    d.set_isprepare(w.value("prepared", false));
    return d;
}

// A template broadcast of the war (type 2) with its parameters.
msg::DseBroadcast guildWarBroadcast(int id, const std::vector<std::string>& params) {
    msg::DseBroadcast b;
    b.set_type(2);
    b.set_id(id);
    for (const auto& p : params) b.add_param(p);
    return b;
}

std::string playerNameOf(Exchange& ex) {
    const auto& player = ex.state()["player"];
    return player.is_object() ? player.value("name", std::string("Commander")) : std::string("Commander");
}

void onGuildWarEnter(const msg::DceGuildBattleEnter&, Exchange& ex) {
    msg::DseGuildBattleEnter r;
    r.set_res(guildWarRunning(ex) && !ownGuildIdOf(ex).empty() ? 0 : 1);
    r.set_battlestat(guildWar(ex).value("auto", false) ? 1 : 0);
    ex.reply(r);
}

void onGuildWarData(const msg::DceGuildBattleData&, Exchange& ex) { ex.reply(guildWarState(ex)); }

void onGuildWarMove(const msg::DceGuildBattleMove& q, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleMove r;
    const int from = static_cast<int>(jsonInt(w["islandid"], 1)), to = q.target();
    auto near = islandMap().find(from);
    const bool adjacent = near != islandMap().end() && std::count(near->second.begin(), near->second.end(), to) > 0;
    // A commander of no guild has no part in the war (as at its entry).
    if (!guildWarRunning(ex) || ownGuildIdOf(ex).empty()) r.set_res(2);
    else if (!adjacent || to == 8) r.set_res(1);
    // A fleet with no morale left cannot act; one with any left may still
    // attack, though a fight that takes the rest beats it.
    else if (jsonInt(w["morale"]) <= 0) r.set_res(3);
    else if (jsonInt(w["cd"]) > ex.now()) r.set_res(kStillInCoolDown);
    if (r.res() != 0) return ex.reply(r);
    const bool own = w["holders"].value(std::to_string(to), "") == "own";
    if (own) {
        r.set_actiontype(0);
        w["islandid"] = to;
        w["cd"] = ex.now() + kIslandMoveCD;
        w["cdkind"] = 1;
        ex.reply(r);
        ex.later(0, guildWarState(ex));
        return;
    }
    r.set_actiontype(2);
    ex.reply(r);
    countPlay(ex, Play::GuildWarFought);
    const std::string loser = holderIdOf(ex, w, to);
    w["morale"] = std::max<long long>(0, jsonInt(w["morale"]) - kIslandAttackMorale);
    // The fight took the fleet's last morale: it is beaten, refits for the
    // defeat's cooldown instead of the battle's, and the island stays with
    // its holder, the fleet where it was. Only a fight the fleet comes out
    // of with morale takes the island and scores.
    const bool beaten = jsonInt(w["morale"]) <= 0;
    w["cd"] = ex.now() + (beaten ? kIslandDeadCD : kIslandBattleCD);
    w["cdkind"] = beaten ? 2 : 1;
    if (!beaten) {
        w["score"] = jsonInt(w["score"]) + 50;
        w["points"] = jsonInt(w["points"]) + 10;
        w["holders"][std::to_string(to)] = "own";
        w["islandid"] = to;
    }
    msg::DseGuildBattleMsg note;
    note.set_id(1);
    const std::string foe = loser.empty() ? std::string("Island garrison") : guildNameOf(ex, loser);
    // The world fights the battle at once: its result, the notice and the
    // map's new state follow the reply, as a server's pushes do.
    auto battle = warAttackBattle(13, ex, 0, to, loser.empty() ? "3000029" + std::to_string(to) + "01" : loser, foe, 0,
                                  kIslandAttackMorale);
    if (beaten) battle.set_star(0);
    ex.later(0, battle);
    for (const std::string& p : {foe, std::string(beaten ? "lost" : "won"), std::to_string(jsonInt(w["morale"])), std::string("0")})
        note.add_param(p);
    ex.later(0, note);
    ex.later(0, guildWarState(ex));
    // The war's broadcasts of the attack: the battle (51), and when it was
    // won the island taken (48) and, when a guild held it, that guild's
    // defeat (52).
    const std::string me = playerNameOf(ex), island = std::to_string(to), mine = guildNameOf(ex, ownGuildIdOf(ex));
    const std::string morale = std::to_string(kIslandAttackMorale);
    ex.later(0, guildWarBroadcast(51, {island, me, foe, morale, "50"}));
    if (beaten) return;
    ex.later(0, guildWarBroadcast(48, {me, island, mine}));
    if (!loser.empty()) ex.later(0, guildWarBroadcast(52, {foe, me, island, morale}));
}

void onGuildWarBuy(const msg::DceGuildBattleBuy&, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleBuy r;
    const long long price = jsonInt(w["bloodbuytimes"]) * kIslandBloodCostPlus + kIslandBloodCost;
    if (jsonInt(w["bloodtimes"]) > 0) r.set_res(5);
    else if (playerFigure(ex.state(), "cash") < price) r.set_res(3);
    else if (jsonInt(w["morale"]) <= kIslandBloodCostMorale) r.set_res(4);
    else {
        spendGems(ex, price);
        w["bloodtimes"] = kIslandBloodTimes;
        w["bloodbuytimes"] = jsonInt(w["bloodbuytimes"]) + 1;
    }
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

void onGuildWarAuto(const msg::DceGuildBattleAuto& q, Exchange& ex) {
    guildWar(ex)["auto"] = q.aim() == 1;
    msg::DseGuildBattleAuto r;
    r.set_res(0);
    r.set_req(q.aim());
    ex.reply(r);
}

void onGuildWarClearCD(const msg::DceClearGuildBattleCD& q, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseClearGuildBattleCD r;
    // The map sends type 1 by itself when a defeat's refit has run out; that
    // is answered as done, and nothing else of type 1: a refit still running
    // or a move's or battle's cooldown is not ended by it. A paid clear
    // (type 2) needs a running cooldown and the gems.
    const bool running = jsonInt(w["cd"]) > ex.now();
    const bool refitOver = jsonInt(w["cdkind"], 1) == 2 && !running;
    if (q.type() == 1 ? !refitOver : q.type() != 2 || !running) r.set_res(2);
    else if (q.type() == 2 && playerFigure(ex.state(), "cash") < kIslandClearCost) r.set_res(1);
    else {
        if (q.type() == 2) spendGems(ex, kIslandClearCost);
        w["cd"] = 0;
        w["cdkind"] = 0;
    }
    ex.reply(r);
    if (r.res() == 0 && q.type() == 2) pushPlayer(ex);
}

void onGuildWarSignUp(const msg::DceGuildBattleSignUp&, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleSignUp r;
    if (ownGuildIdOf(ex).empty()) r.set_res(1);
    else if (w.value("signed", false)) r.set_res(3);
    else w["signed"] = true;
    ex.reply(r);
}

// Standing ready to defend: a guild member (else 3) of level 20 (else 6)
// whose guild signed up (else 4) and holds an island (else 5), once (else 2).
void onGuildWarPrepare(const msg::DceGuildBattlePrepare&, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattlePrepare r;
    bool holdsIsland = false;
    for (const auto& [id, holder] : w["holders"].items()) holdsIsland = holdsIsland || holder == "own";
    if (ownGuildIdOf(ex).empty()) r.set_res(3);
    else if (stateInt(ex.state(), "/player/level", 1) < 20) r.set_res(6);
    else if (!w.value("signed", false)) r.set_res(4);
    else if (!holdsIsland) r.set_res(5);
    else if (w.value("prepared", false)) r.set_res(2);
    else w["prepared"] = true;
    ex.reply(r);
}

void fillGuildRow(msg::GuildBattleData* row, int index, const std::string& id, const std::string& name, int points) {
    row->set_index(index);
    row->set_guildid(id);
    row->set_name(name);
    row->set_level(name.empty() ? 0 : 3);
    row->set_contribute(name.empty() ? 0 : 1000 - index * 100);
    row->set_points(points);
    row->set_medal(1);
}

void onGuildWarSignUpList(const msg::DceGuildBattleSignUpList&, Exchange& ex) {
    msg::DseGuildBattleSignUpList r;
    const std::string own = ownGuildIdOf(ex);
    r.set_issign(guildWar(ex).value("signed", false));
    r.set_rank(1);
    if (!own.empty()) fillGuildRow(r.add_signuplist(), 1, own, guildNameOf(ex, own), 0);
    fillGuildRow(r.add_signuplist(), 2, kRivalGuild, guildNameOf(ex, kRivalGuild), 0);
    ex.reply(r);
}

void onGuildWarRankList(const msg::DceGuildBattleRankList&, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleRankList r;
    const std::string own = ownGuildIdOf(ex);
    r.set_rank(1);
    r.set_points(static_cast<int>(jsonInt(w["points"])));
    if (!own.empty()) fillGuildRow(r.add_guildlist(), 1, own, guildNameOf(ex, own), static_cast<int>(jsonInt(w["points"])));
    fillGuildRow(r.add_guildlist(), 2, kRivalGuild, guildNameOf(ex, kRivalGuild), 0);
    fillGuildRow(r.add_guildlist(), 0, "", "", 0);  // a vacant place
    ex.reply(r);
}

void onGuildWarResult(const msg::DceGuildBattleResult&, Exchange& ex) {
    auto& w = guildWar(ex);
    msg::DseGuildBattleResult r;
    const std::string own = ownGuildIdOf(ex);
    r.set_guildname(guildNameOf(ex, own));
    r.set_guildrank(1);
    r.set_guildpoint(static_cast<int>(jsonInt(w["points"])));
    r.set_username(ex.state()["player"].value("name", ""));
    r.set_userrank(1);
    r.set_userscore(static_cast<int>(jsonInt(w["score"])));
    ex.reply(r);
}

}  // namespace

// The guild war's switch (36) is on: the client raises the war's start flag
// only while it is.
void addGuildWarWorld(nlohmann::json& world) {
    world["state"][kGuildWarArea] = startingGuildWar();
    addEventSwitch(world, 36);
}

void addGuildWarRules(Rules& rules) {
    rules.on<msg::DceGuildBattleEnter>(onGuildWarEnter);
    rules.on<msg::DceGuildBattleData>(onGuildWarData);
    rules.on<msg::DceGuildBattleMove>(onGuildWarMove);
    rules.on<msg::DceGuildBattleBuy>(onGuildWarBuy);
    rules.on<msg::DceGuildBattleAuto>(onGuildWarAuto);
    rules.on<msg::DceClearGuildBattleCD>(onGuildWarClearCD);
    rules.on<msg::DceGuildBattleSignUp>(onGuildWarSignUp);
    rules.on<msg::DceGuildBattlePrepare>(onGuildWarPrepare);
    rules.on<msg::DceGuildBattleSignUpList>(onGuildWarSignUpList);
    rules.on<msg::DceGuildBattleRankList>(onGuildWarRankList);
    rules.on<msg::DceGuildBattleResult>(onGuildWarResult);
}

}  // namespace kh::devserver::world
