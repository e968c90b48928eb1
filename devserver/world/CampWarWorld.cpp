// The standard world's part for the camp battle: a small war on the shipped
// camp-war map (home ports 1, 2 and 3, the citadel 31 in the centre). The
// commander's fleet starts at its camp's home port; a move onto a port of
// its own camp or a neutral one moves there, a move onto another camp's port
// is an attack that the commander wins and the port changes hands. The war
// runs on the schedule kept in state["campWar"]["schedule"] (every day, the
// whole day, unless a test sets another), state pushes follow each action on
// the server's clock, and the costs are fixed: scouting 20 gems for 300 s,
// repairs 50 gems plus 25 a purchase for three charges, a won attack 10
// morale, a cool-down cleared 10 gems; no move during the cool-down.

#include <algorithm>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "mapwar.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kMoveCD = 15, kBattleCD = 30, kClearCDCost = 10;
constexpr int kDetectTime = 300, kDetectCost = 20;
constexpr int kBloodTimes = 3, kBloodCost = 50, kBloodCostPlus = 25, kBloodCostMorale = 20;
constexpr int kAttackMorale = 10;

// The ports of the map and their neighbours (the shipped camp-war map).
const std::map<int, std::vector<int>>& campMap() {
    static const std::map<int, std::vector<int>> m = {{1, {4, 8}},    {2, {6, 8}},    {3, {5, 7}},
                                                      {4, {1, 5, 31}}, {5, {3, 4, 31}}, {6, {2, 7, 31}},
                                                      {7, {3, 6, 31}}, {8, {1, 2, 31}}, {31, {4, 5, 6, 7, 8}}};
    return m;
}

json startingWar() {
    return {{"schedule", {{"days", {0, 1, 2, 3, 4, 5, 6}}, {"starttime", "|0|0"}, {"endtime", "|23|59"}}},
            {"zone", 8},
            {"morale", 100},
            {"moralelimit", 100},
            {"score", 0},
            {"campbattlescore", 0},
            {"cd", 0},
            {"detecttime", 0},
            {"bloodtimes", 0},
            {"bloodbuytimes", 0},
            {"attacks", 0},
            {"occupied", 0},
            {"camps", {{"1", {{"resource", 500}, {"ports", {1, 4, 8}}}},
                       {"2", {{"resource", 450}, {"ports", {2, 6}}}},
                       {"3", {{"resource", 300}, {"ports", {3, 5, 7}}}}}}};
}

json& war(Exchange& ex) {
    auto& w = ex.state()["campWar"];
    if (!w.is_object() || !w.contains("camps")) {
        // A world file may preset a part (a schedule, say); the rest starts as usual.
        auto start = startingWar();
        if (w.is_object()) start.merge_patch(w);
        w = std::move(start);
    }
    return w;
}

int playerCamp(Exchange& ex) { return static_cast<int>(std::clamp<long long>(stateInt(ex.state(), "/player/camp", 1), 1, 3)); }

int portOf(Exchange& ex) {
    auto& w = war(ex);
    if (!w.contains("portid")) w["portid"] = playerCamp(ex);
    return static_cast<int>(jsonInt(w["portid"], playerCamp(ex)));
}

// The camp that holds a port, 0 when none.
int holderOf(json& w, int port) {
    for (auto& [camp, c] : w["camps"].items())
        for (auto& p : c["ports"])
            if (jsonInt(p) == port) return std::stoi(camp);
    return 0;
}

void takePort(json& w, int port, int camp) {
    for (auto& [id, c] : w["camps"].items()) {
        auto& ports = c["ports"];
        for (auto it = ports.begin(); it != ports.end(); ++it)
            if (jsonInt(*it) == port) {
                ports.erase(it);
                break;
            }
    }
    w["camps"][std::to_string(camp)]["ports"].push_back(port);
}

long long dayTime(const std::string& text) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text + "|") {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (parts.size() < 3) return 0;
    return std::atoll(parts[1].c_str()) * 3600 + std::atoll(parts[2].c_str()) * 60;
}

bool running(Exchange& ex);

}  // namespace

struct CampWarStep {
    int res = 0;
    bool attack = false;
    int holder = 0;
};

// The war's schedule test, shared with the cross-server war: seconds since
// midnight in the war's zone and the weekday (0 Sunday) against its days and hours.
bool campWarRunning(json& w, long long now) {
    const long long t = now + jsonInt(w["zone"], 8) * 3600;
    const long long day = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    const long long ofDay = t - day * 86400;
    const int weekday = static_cast<int>(((day % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    auto& s = w["schedule"];
    bool today = false;
    for (auto& d : s["days"]) today = today || jsonInt(d) == weekday;
    return today && ofDay >= dayTime(s.value("starttime", "|0|0")) && ofDay < dayTime(s.value("endtime", "|23|59"));
}

// A move or an attack of either war from port `from` to `to` for camp `own`:
// checks it (2 the war is not running, 1 not a neighbour, 5 the cool-down
// still runs: "Your fleet is still repairing", 3 no morale) and
// on 0 changes the war's state: a move goes there; an attack, which the
// commander wins, costs morale, scores and takes the port (home ports never
// change hands).
CampWarStep campWarStep(json& w, Exchange& ex, int from, int to, int own) {
    CampWarStep step;
    auto near = campMap().find(from);
    const bool adjacent = near != campMap().end() && std::count(near->second.begin(), near->second.end(), to) > 0;
    if (!campWarRunning(w, ex.now())) step.res = 2;
    else if (!adjacent) step.res = 1;
    else if (jsonInt(w["cd"]) > ex.now()) step.res = kStillInCoolDown;
    else if (jsonInt(w["morale"]) <= 0) step.res = 3;
    if (step.res != 0) return step;
    step.holder = holderOf(w, to);
    step.attack = step.holder != 0 && step.holder != own;
    if (!step.attack) {
        w["portid"] = to;
        w["cd"] = ex.now() + kMoveCD;
        return step;
    }
    w["morale"] = std::max<long long>(0, jsonInt(w["morale"]) - kAttackMorale);
    w["score"] = jsonInt(w["score"]) + 50;
    w["campbattlescore"] = jsonInt(w["campbattlescore"]) + 5;
    w["attacks"] = jsonInt(w["attacks"]) + 1;
    w["cd"] = ex.now() + kBattleCD;
    if (to > 3) {
        takePort(w, to, own);
        w["occupied"] = jsonInt(w["occupied"]) + 1;
        w["portid"] = to;
    }
    return step;
}

// A paid clearing of either war's cool-down: 1 none runs, 3 too few gems;
// on 0 the gems are taken and the cool-down ends.
int campWarClearCD(json& w, Exchange& ex) {
    if (jsonInt(w["cd"]) <= ex.now()) return 1;
    if (playerFigure(ex.state(), "cash") < kClearCDCost) return 3;
    spendGems(ex, kClearCDCost);
    w["cd"] = 0;
    return 0;
}

// A purchase of either war (1 scouting, 2 repairs) at the fixed prices: the
// result code, and on 0 the charge and the war's state changed.
int campWarBuy(json& w, Exchange& ex, int type) {
    const long long cash = playerFigure(ex.state(), "cash");
    if (type == 1) {
        if (jsonInt(w["detecttime"]) > ex.now()) return 5;
        if (cash < kDetectCost) return 3;
        spendGems(ex, kDetectCost);
        w["detecttime"] = ex.now() + kDetectTime;
        return 0;
    }
    if (type != 2) return 1;
    const long long price = jsonInt(w["bloodbuytimes"]) * kBloodCostPlus + kBloodCost;
    if (jsonInt(w["bloodtimes"]) > 0) return 5;
    if (cash < price) return 3;
    if (jsonInt(w["morale"]) <= kBloodCostMorale) return 4;
    spendGems(ex, price);
    w["bloodtimes"] = kBloodTimes;
    w["bloodbuytimes"] = jsonInt(w["bloodbuytimes"]) + 1;
    return 0;
}

namespace {

bool running(Exchange& ex) { return campWarRunning(war(ex), ex.now()); }

msg::DseCampBattleData stateReply(Exchange& ex) {
    auto& w = war(ex);
    msg::DseCampBattleData d;
    d.set_morale(static_cast<int>(jsonInt(w["morale"])));
    d.set_moralelimit(static_cast<int>(jsonInt(w["moralelimit"])));
    d.set_score(static_cast<int>(jsonInt(w["score"])));
    d.set_campbattlescore(static_cast<int>(jsonInt(w["campbattlescore"])));
    d.set_cd(static_cast<int>(jsonInt(w["cd"])));
    d.set_portid(portOf(ex));
    for (int camp = 1; camp <= 3; ++camp) {
        auto& c = w["camps"][std::to_string(camp)];
        auto* rec = d.add_camplist();
        rec->set_campid(camp);
        rec->set_resource(static_cast<int>(jsonInt(c["resource"])));
        for (auto& p : c["ports"]) {
            auto* port = rec->add_portlist();
            port->set_portid(static_cast<int>(jsonInt(p)));
            port->set_playernum(jsonInt(p) == portOf(ex) ? 3 : 2);
        }
    }
    for (int v : {10, 5}) {
        auto* b = d.add_bufflist();
        b->set_value(v);
        b->set_positive(1);
    }
    const auto& s = w["schedule"];
    d.set_starttime(s.value("starttime", "|0|0"));
    d.set_endtime(s.value("endtime", "|23|59"));
    d.set_rewardtime("|23|59");
    auto* boss = d.add_bosslist();
    boss->set_id(1);
    boss->set_camp(0);
    boss->set_port(31);
    boss->set_cd(static_cast<int>(ex.now() + 600));
    d.set_detecttime(static_cast<int>(jsonInt(w["detecttime"])));
    d.set_bloodtimes(static_cast<int>(jsonInt(w["bloodtimes"])));
    d.set_bloodbuytimes(static_cast<int>(jsonInt(w["bloodbuytimes"])));
    return d;
}

void onEnter(const msg::DceEnterCampBattle&, Exchange& ex) {
    msg::DseEnterCampBattle r;
    r.set_res(running(ex) ? 0 : 1);
    ex.reply(r);
    ex.reply(stateReply(ex));
}

void onData(const msg::DceCampBattleData&, Exchange& ex) { ex.reply(stateReply(ex)); }

msg::TacticInfo fleetOf(const std::string& uid, const std::string& name, int camp) {
    msg::TacticInfo t;
    t.set_uid(uid);
    t.set_name(name);
    t.set_camp(camp);
    t.set_level(20);
    t.set_power(15000);
    return t;
}

}  // namespace

// The battle of an attack that the commander wins with three stars, as the
// war maps take it (battle type 10 the camp war, 11 the cross-server camp
// war, 13 the island guild war): the commander's fleet of camp `own`
// against the target's garrison, `morale` what the attack cost.
msg::DseBattleStart warAttackBattle(int type, Exchange& ex, int own, int target, const std::string& foeUid,
                                    const std::string& foeName, int foeCamp, int morale) {
    msg::DseBattleStart b;
    b.set_type(type);
    b.set_result(0);
    b.set_star(3);
    b.set_targetid(std::to_string(target));
    *b.mutable_atktac() = fleetOf(ex.uid(), playerRecord(ex.state()).name(), own);
    *b.mutable_deftac() = fleetOf(foeUid, foeName, foeCamp);
    b.mutable_campbattle()->set_morale(morale);
    b.mutable_campbattle()->set_targetmorale(30);
    return b;
}

namespace {

void onMove(const msg::DceCampBattleMove& q, Exchange& ex) {
    auto& w = war(ex);
    msg::DseCampBattleMove r;
    const int to = q.target(), own = playerCamp(ex);
    const auto step = campWarStep(w, ex, portOf(ex), to, own);
    r.set_res(step.res);
    if (r.res() != 0) return ex.reply(r);
    const int holder = step.holder;
    const bool attack = step.attack;
    r.set_actiontype(attack ? 1 : 0);
    ex.reply(r);
    if (attack) countPlay(ex, Play::CampWarFought);
    if (attack) {
        // The port's defender is one of the server's commanders of the holding
        // camp, the same one for the port each time it is attacked.
        const auto b = warAttackBattle(10, ex, own, to, "3000009" + std::to_string(holder) + "01", worldCommanderName(to), holder,
                                       kAttackMorale);
        // The world fights the battle at once: its result, the notice and the
        // map's new state follow the reply, as a server's pushes do.
        ex.later(0, b);
        msg::DseCampBattleMsg note;
        note.set_id(1);
        for (const std::string& p : {b.deftac().name(), std::string("won"), std::to_string(jsonInt(w["morale"])), std::string("0"),
                                     std::string("0")})
            note.add_param(p);
        ex.later(0, note);
    }
    ex.later(0, stateReply(ex));
}

void onBuy(const msg::DceCampBattleBuy& q, Exchange& ex) {
    msg::DseCampBattleBuy r;
    r.set_type(q.type());
    r.set_res(campWarBuy(war(ex), ex, q.type()));
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

void onTrustee(const msg::DceCampBattleSetTrustee& q, Exchange& ex) {
    ex.state()["player"]["campbattletrusteeship"] = q.isopen();
    msg::DseCampBattleSetTrustee r;
    r.set_issucess(0);
    r.set_setorcancel(q.isopen());
    ex.reply(r);
}

void onResult(const msg::DceCampBattleResult&, Exchange& ex) {
    auto& w = war(ex);
    msg::DseCampBattleResult r;
    r.set_attacknum(static_cast<int>(jsonInt(w["attacks"])));
    r.set_defendnum(0);
    r.set_killnum(static_cast<int>(jsonInt(w["attacks"])));
    r.set_occupynum(static_cast<int>(jsonInt(w["occupied"])));
    r.set_rank(1);
    ex.reply(r);
}

void onClearCD(const msg::DceClearCampBattleCD&, Exchange& ex) {
    msg::DseClearCampBattleCD r;
    r.set_res(campWarClearCD(war(ex), ex));
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

}  // namespace

void addGlobalCampWarWorld(nlohmann::json& world);  // GlobalCampWarWorld.cpp
void addGlobalCampWarRules(Rules& rules);

void addCampWarWorld(nlohmann::json& world) {
    world["state"]["campWar"] = startingWar();
    addGlobalCampWarWorld(world);
}

void addCampWarRules(Rules& rules) {
    addGlobalCampWarRules(rules);
    rules.on<msg::DceEnterCampBattle>(onEnter);
    rules.on<msg::DceCampBattleData>(onData);
    rules.on<msg::DceCampBattleMove>(onMove);
    rules.on<msg::DceCampBattleBuy>(onBuy);
    rules.on<msg::DceCampBattleSetTrustee>(onTrustee);
    rules.on<msg::DceCampBattleResult>(onResult);
    rules.on<msg::DceClearCampBattleCD>(onClearCD);
}

}  // namespace kh::devserver::world
