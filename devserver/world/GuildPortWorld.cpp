// The standard world's part for the guild port's transport: per-account state
// in state["guildPort"]. A member of the player's guild waits for a partner
// with a ship of type 2; a transport of the "Storm Petrels" sails on line 2.
// The player takes a ship, forms a team or joins the waiting one (which then
// sets sail on the next free line), sails without a partner or leaves the
// team; every answer carries the counters and the lists its command names.
// Robberies are refused: this world fights no robbery battles.

#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "social.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr const char* kPortArea = "guildPort";
constexpr int kPortRefused = 1, kPortNoGuild = 2, kPortTeamGone = 3, kPortCannotRob = 6;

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

void onPortRobbery(const msg::DceGuildTransformRobbery& q, Exchange& ex) {
    msg::DseGuildTransformRobbery r;
    r.set_cmd(q.cmd());
    r.set_teamid(q.teamid());
    bool underWay = false;
    for (const auto& t : portState(ex)["transformlist"]) underWay = underWay || t.value("teamid", "") == q.teamid();
    r.set_res(portGuild(ex).empty() ? kPortNoGuild : underWay ? kPortCannotRob : kPortTeamGone);
    ex.reply(r);
}

}  // namespace

void addGuildPortRules(Rules& rules) {
    rules.on<msg::DceGuildTransformation>(onPortTransformation);
    rules.on<msg::DceGuildTransformRobbery>(onPortRobbery);
}

}  // namespace kh::devserver::world
