// The standard world's part for the guild port's transport: per-account state
// in state["guildPort"]. A member of the player's guild waits for a partner
// with a ship of type 2; a transport of the "Storm Petrels" sails on line 2.
// The player takes a ship, forms a team or joins the waiting one (which then
// sets sail on the next free line), sails without a partner or leaves the
// team; every answer carries the counters and the lists its command names.
// A robbery of another guild's transport (robbery cmd 1) is fought at once:
// one battle of the line-up against each ship of the team, each the fleet of
// its captain's level (BattleReport.h; battle type 23 on the client), 1200
// gold at stake for the leader's ship and 800 for the follower's; all won,
// the robber takes half the leader's gold. It is kept as a record, and a
// record's robbery is shown again as it was fought by its mail id (cmd 2). A transport is robbed once by a
// player, never by its own guild or crew, and three robberies a day at most.
// A robbery of the player's own transport while away (the state's "pop")
// is told by the next state of the port, once.

#include <string>

#include "BattleReport.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "social.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr const char* kPortArea = "guildPort";
constexpr int kPortRefused = 1, kPortNoGuild = 2, kPortTeamGone = 3, kPortNoRobberyLeft = 4, kPortCannotRob = 6;
constexpr int kPortRob = 1, kPortReplay = 2, kPortRobberiesADay = 3, kPortLeaderGold = 1200, kPortFollowerGold = 800;

json portTeam(const std::string& id, const std::string& uid, const std::string& name, int level, int ship,
              const std::string& guild, const std::string& guildName) {
    return {{"teamid", id},        {"leaderuid", uid}, {"leadername", name}, {"leaderlevel", level},
            {"guilduid", guild},   {"guildname", guildName}, {"lshiptype", ship}, {"lineid", 0}, {"starttime", 0}};
}

std::string portGuild(Exchange& ex) {
    const auto& g = ex.state()["guild"];
    return g.is_object() && g.contains("joined") && g["joined"].is_string() ? g["joined"].get<std::string>() : "";
}

std::string portPlayerName(Exchange& ex) {
    const auto& p = ex.state()["player"];
    return p.is_object() && p.contains("name") && p["name"].is_string() ? p["name"].get<std::string>() : "Commander";
}

json& portState(Exchange& ex) {
    json& s = ex.state()[kPortArea];
    if (!s.is_object() || !s.contains("waitlist")) {
        // A world's state may hold only what is to be told (its "pop").
        const json pop = s.is_object() && s.contains("pop") ? s["pop"] : json();
        json petrels = portTeam("t-9", "40101", "Corsair", 28, 3, "7101", "Storm Petrels");
        petrels["followeruid"] = "40102";
        petrels["followername"] = "Gull";
        petrels["followerlevel"] = 22;
        petrels["fshiptype"] = 1;
        petrels["lineid"] = 2;
        petrels["starttime"] = static_cast<long long>(ex.now());
        s = {{"accepted", 0},
             {"teamid", ""},
             {"transformcount", 0},
             {"robberycount", 0},
             {"waitlist", json::array({portTeam("t-1", "40002", "Harbourmaster", 25, 2, "7001", "Iron Tide")})},
             {"transformlist", json::array({petrels})},
             {"records", json::array({{{"mailid", "m-1"}, {"uid1", "40001"}, {"name1", "Tidewatch"}, {"level1", 30},
                                       {"guildid", "7001"}, {"guildname", "Iron Tide"}, {"robuid", "40101"},
                                       {"robname", "Corsair"}, {"roblevel", 28}, {"gold", 1200},
                                       {"time", static_cast<long long>(ex.now())}}})}};
        if (!pop.is_null()) s["pop"] = pop;
    }
    return s;
}

void portCopy(const json& list, google::protobuf::RepeatedPtrField<msg::GuildTransformationInfo>* into) {
    for (const auto& t : list) fromJson(t, *into->Add());
}

// The answer of `cmd` with the counters and the lists the command names.
msg::DseGuildTransformation portAnswer(Exchange& ex, int cmd, int res) {
    json& s = portState(ex);
    msg::DseGuildTransformation r;
    r.set_cmd(cmd);
    r.set_res(res);
    if (cmd != 6 && cmd != 7) {
        r.set_currteamid(s.value("teamid", ""));
        r.set_transformcount(s.value("transformcount", 0));
        r.set_robberycount(s.value("robberycount", 0));
        r.set_curracceptshiptype(s.value("accepted", 0));
        r.set_popmsg(false);
    }
    // A robbery of the player's transport not told yet ("pop", a record) is told once, by the port's state.
    if (cmd == 0 && res == 0 && s.contains("pop") && s["pop"].is_object()) {
        r.set_popmsg(true);
        fromJson(s["pop"], *r.mutable_popmsgrecord());
        s.erase("pop");
    }
    if (cmd == 0 || cmd == 2 || cmd == 3 || cmd == 8) portCopy(s["transformlist"], r.mutable_transformlist());
    if (cmd == 0 || cmd == 1 || cmd == 2 || cmd == 3 || cmd == 6 || cmd == 8) portCopy(s["waitlist"], r.mutable_waitlist());
    if (cmd == 7)
        for (const auto& rec : s["records"]) fromJson(rec, *r.add_transrecord());
    return r;
}

// The next line no transport sails on.
int portFreeLine(const json& s) {
    for (int line = 1;; ++line) {
        bool taken = false;
        for (const auto& t : s["transformlist"]) taken = taken || t.value("lineid", 0) == line;
        if (!taken) return line;
    }
}

// Moves the waiting team `id` under way; false when no team has that id.
bool portSail(Exchange& ex, const std::string& id) {
    json& s = portState(ex);
    auto& wait = s["waitlist"];
    for (auto it = wait.begin(); it != wait.end(); ++it) {
        if ((*it).value("teamid", "") != id) continue;
        json t = *it;
        wait.erase(it);
        t["lineid"] = portFreeLine(s);
        t["starttime"] = static_cast<long long>(ex.now());
        s["transformlist"].push_back(t);
        s["transformcount"] = s.value("transformcount", 0) + 1;
        s["accepted"] = 0;
        return true;
    }
    return false;
}

int portCommand(const msg::DceGuildTransformation& q, Exchange& ex) {
    json& s = portState(ex);
    const std::string own = "t-" + ex.uid();
    const bool teamed = !s.value("teamid", "").empty();
    switch (q.cmd()) {
        case 0: case 5: case 6: case 7: return 0;
        case 1: {  // form a team with the accepted ship
            if (teamed || s.value("accepted", 0) <= 0) return kPortRefused;
            s["waitlist"].push_back(portTeam(own, ex.uid(), portPlayerName(ex), static_cast<int>(stateInt(ex.state(), "/player/level", 12)),
                                             s.value("accepted", 0), portGuild(ex), "Iron Tide"));
            s["teamid"] = own;
            return 0;
        }
        case 2: {  // join a waiting team: it sets sail with the player as follower
            if (teamed || s.value("accepted", 0) <= 0) return kPortRefused;
            for (auto& t : s["waitlist"]) {
                if (t.value("teamid", "") != q.param1()) continue;
                t["followeruid"] = ex.uid();
                t["followername"] = portPlayerName(ex);
                t["followerlevel"] = static_cast<int>(stateInt(ex.state(), "/player/level", 12));
                t["fshiptype"] = s.value("accepted", 0);
                s["teamid"] = q.param1();
                portSail(ex, q.param1());
                return 0;
            }
            return kPortTeamGone;
        }
        case 3:  // the leader sails without a partner
            return teamed && portSail(ex, s.value("teamid", "")) ? 0 : kPortTeamGone;
        case 4:  // take a ship
            if (teamed) return kPortRefused;
            s["accepted"] = std::atoi(q.param1().c_str()) > 0 ? std::atoi(q.param1().c_str()) : 1;
            return 0;
        case 8: {  // leave the own waiting team
            auto& wait = s["waitlist"];
            for (auto it = wait.begin(); it != wait.end(); ++it)
                if ((*it).value("leaderuid", "") == ex.uid()) {
                    wait.erase(it);
                    break;
                }
            s["teamid"] = "";
            return 0;
        }
        default: return kPortRefused;
    }
}

void onPortTransformation(const msg::DceGuildTransformation& q, Exchange& ex) {
    if (portGuild(ex).empty()) return ex.reply(portAnswer(ex, q.cmd(), kPortNoGuild));
    const int res = portCommand(q, ex);
    ex.reply(portAnswer(ex, q.cmd(), res));
}

// A robbery's battles: `robber` against each ship of the record (the
// fleet of its captain's level, BattleReport.h), kept as the record's
// "duels", and whether every battle was won ("win").
void portFight(json& rec, const msg::TacticInfo& robber) {
    bool won = true;
    rec["duels"] = json::array();
    for (const char* n : {"1", "2"}) {
        const std::string uid = rec.value(std::string("uid") + n, "");
        if (uid.empty()) continue;
        const auto fight = duel(robber, playerSide(uid, rec.value(std::string("name") + n, ""), rec.value(std::string("level") + n, 0)));
        won = won && fight.outcome.won;
        rec["duels"].push_back(keepDuel(fight));
    }
    rec["win"] = won;
}

// The robbery of a record as it was fought: the robber against each ship
// the record names, one battle each. A record the world began with (another
// robber's) is fought by the fleet of its robber's level.
msg::DseGuildTransformRobbery portRobbery(int cmd, const std::string& teamid, json rec) {
    if (!rec.contains("duels")) portFight(rec, playerSide(rec.value("robuid", ""), rec.value("robname", ""), rec.value("roblevel", 0)));
    msg::DseGuildTransformRobbery r;
    r.set_cmd(cmd);
    r.set_teamid(teamid);
    r.set_res(0);
    r.set_win(rec.value("win", false));
    const int gold = rec.value("gold", 0);
    int n = 0;
    for (const auto& kept : rec.value("duels", json::array())) {
        const auto fight = keptDuel(kept);
        if (n == 0) *r.mutable_attacker() = fight.attacker;
        auto* b = r.add_battleinfo();
        *b->mutable_attc() = fight.defender;
        *b->mutable_battle() = fight.rounds;
        b->set_recordid(rec.value("mailid", ""));
        b->set_gold(n == 0 ? gold : gold * kPortFollowerGold / kPortLeaderGold);
        b->set_win(fight.outcome.won);
        ++n;
    }
    return r;
}

msg::DseGuildTransformRobbery portRobberyRefused(const msg::DceGuildTransformRobbery& q, int res) {
    msg::DseGuildTransformRobbery r;
    r.set_cmd(q.cmd());
    r.set_teamid(q.teamid());
    r.set_res(res);
    return r;
}

void onPortRobbery(const msg::DceGuildTransformRobbery& q, Exchange& ex) {
    if (portGuild(ex).empty()) return ex.reply(portRobberyRefused(q, kPortNoGuild));
    json& s = portState(ex);
    if (q.cmd() == kPortReplay) {
        for (const auto& rec : s["records"])
            if (rec.value("mailid", "") == q.param2()) return ex.reply(portRobbery(q.cmd(), q.teamid(), rec));
        return ex.reply(portRobberyRefused(q, kPortTeamGone));
    }
    if (q.cmd() != kPortRob) return ex.reply(portRobberyRefused(q, kPortRefused));
    json* team = nullptr;
    for (auto& t : s["transformlist"])
        if (t.value("teamid", "") == q.teamid()) team = &t;
    if (!team) return ex.reply(portRobberyRefused(q, kPortTeamGone));
    const std::string me = ex.uid();
    bool robbed = false;
    if (team->contains("robbedby"))
        for (const auto& u : (*team)["robbedby"]) robbed = robbed || u == me;
    if (team->value("guilduid", "") == portGuild(ex) || team->value("leaderuid", "") == me ||
        team->value("followeruid", "") == me || robbed)
        return ex.reply(portRobberyRefused(q, kPortCannotRob));
    // The count of robberies starts again each day (of the server's clock).
    const long long today = ex.now() / 86400;
    if (s.value("robberyday", 0LL) != today) {
        s["robberyday"] = today;
        s["robberycount"] = 0;
    }
    if (s.value("robberycount", 0) >= kPortRobberiesADay) return ex.reply(portRobberyRefused(q, kPortNoRobberyLeft));
    const bool follower = !team->value("followeruid", "").empty();
    json rec = {{"mailid", "m-" + std::to_string(s["records"].size() + 1)},
                {"uid1", team->value("leaderuid", "")},
                {"name1", team->value("leadername", "")},
                {"level1", team->value("leaderlevel", 0)},
                {"guildid", team->value("guilduid", "")},
                {"guildname", team->value("guildname", "")},
                {"robuid", me},
                {"robname", portPlayerName(ex)},
                {"roblevel", static_cast<int>(stateInt(ex.state(), "/player/level", 12))},
                {"gold", kPortLeaderGold},
                {"time", static_cast<long long>(ex.now())}};
    if (follower) {
        rec["uid2"] = team->value("followeruid", "");
        rec["name2"] = team->value("followername", "");
        rec["level2"] = team->value("followerlevel", 0);
    }
    // One battle against each ship of the team: the line-up against the
    // fleet of its captain's level (BattleReport.h). Every battle won, the
    // robbery is: the robber takes what its result screen shows, half the
    // leader's gold.
    portFight(rec, lineUpSide(ex));
    const bool won = rec.value("win", false);
    (*team)["robbedby"].push_back(me);
    s["robberycount"] = s.value("robberycount", 0) + 1;
    s["records"].insert(s["records"].begin(), rec);  // the newest record first
    if (won) {
        addToPlayer(ex.state(), "gold", kPortLeaderGold / 2);
        countPlay(ex, Play::BattleWon);
    }
    ex.reply(portRobbery(q.cmd(), q.teamid(), rec));
    if (won) pushPlayer(ex);
}

}  // namespace

void addGuildPortRules(Rules& rules) {
    rules.on<msg::DceGuildTransformation>(onPortTransformation);
    rules.on<msg::DceGuildTransformRobbery>(onPortRobbery);
}

}  // namespace kh::devserver::world
