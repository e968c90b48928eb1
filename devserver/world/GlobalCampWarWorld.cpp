// The standard world's part for the cross-server camp battle: a small war of
// centre 101 on the shipped cross-server map (the same ports as the camp
// battle's: home ports 1, 2 and 3, the citadel 31). The server assigns the
// commander camp 2 at his first entry, whatever his own camp. A move onto a
// port of the assigned camp or a neutral one moves there; onto another
// camp's port it is an attack that the commander wins (its battle, type 11,
// then the fight's message with the morale left). The war runs on the
// schedule kept in state["globalCampWar"]["schedule"] (every day, the whole
// day, unless a test sets another). Fixed costs: scouting 20 gems for 300 s,
// repairs 50 gems plus 25 a purchase for three charges, a cooldown clear
// 10 gems, a won attack 10 morale.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "mapwar.pb.h"

namespace kh::devserver::world {

using nlohmann::json;

// From CampWarWorld.cpp: the schedule test and the map's holders.
bool campWarRunning(json& w, long long now);
int campWarBuy(json& w, Exchange& ex, int type);
struct CampWarStep {
    int res = 0;
    bool attack = false;
    int holder = 0;
};
CampWarStep campWarStep(json& w, Exchange& ex, int from, int to, int own);
int campWarClearCD(json& w, Exchange& ex);
msg::DseBattleStart warAttackBattle(int type, Exchange& ex, int own, int target, const std::string& foeUid,
                                    const std::string& foeName, int foeCamp, int morale);

namespace {

constexpr int kGlobalCentre = 101, kGlobalCamp = 2;
constexpr int kGlobalAttackMorale = 10;  // what campWarStep takes for an attack

json startingGlobalWar() {
    return {{"schedule", {{"days", {0, 1, 2, 3, 4, 5, 6}}, {"starttime", "|0|0"}, {"endtime", "|23|59"}}},
            {"zone", 8},
            {"camp", 0},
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
            {"deathnum", 0},
            {"trusee", false},
            {"camps", {{"1", {{"resource", 800}, {"ports", {1, 4, 8}}}},
                       {"2", {{"resource", 700}, {"ports", {2, 6}}}},
                       {"3", {{"resource", 650}, {"ports", {3, 5, 7}}}}}}};
}

json& globalWar(Exchange& ex) {
    auto& w = ex.state()["globalCampWar"];
    if (!w.is_object() || !w.contains("camps")) {
        // A world file may preset a part (a schedule, say); the rest starts as usual.
        auto start = startingGlobalWar();
        if (w.is_object()) start.merge_patch(w);
        w = std::move(start);
    }
    return w;
}

int assignedCamp(Exchange& ex) { return static_cast<int>(std::clamp<long long>(jsonInt(globalWar(ex)["camp"], kGlobalCamp), 1, 3)); }

int globalPortOf(Exchange& ex) {
    auto& w = globalWar(ex);
    if (!w.contains("portid")) w["portid"] = assignedCamp(ex);
    return static_cast<int>(jsonInt(w["portid"], assignedCamp(ex)));
}

void fillCamps(json& w, google::protobuf::RepeatedPtrField<msg::CampData>* list, int here) {
    for (int camp = 1; camp <= 3; ++camp) {
        auto& c = w["camps"][std::to_string(camp)];
        auto* rec = list->Add();
        rec->set_campid(camp);
        rec->set_resource(static_cast<int>(jsonInt(c["resource"])));
        for (auto& p : c["ports"]) {
            auto* port = rec->add_portlist();
            port->set_portid(static_cast<int>(jsonInt(p)));
            port->set_playernum(jsonInt(p) == here ? 3 : 2);
        }
    }
}

msg::DseCenterCampBattleData globalStateReply(Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseCenterCampBattleData d;
    d.set_morale(static_cast<int>(jsonInt(w["morale"])));
    d.set_moralelimit(static_cast<int>(jsonInt(w["moralelimit"])));
    d.set_score(static_cast<int>(jsonInt(w["score"])));
    d.set_campbattlescore(static_cast<int>(jsonInt(w["campbattlescore"])));
    d.set_cd(static_cast<int>(jsonInt(w["cd"])));
    d.set_portid(globalPortOf(ex));
    d.set_camp(assignedCamp(ex));
    d.set_rank(1);
    d.set_deathnum(static_cast<int>(jsonInt(w["deathnum"])));
    fillCamps(w, d.mutable_camplist(), globalPortOf(ex));
    auto* b = d.add_bufflist();
    b->set_buffid(1);
    b->set_value(10);
    b->set_positive(1);
    const auto& s = w["schedule"];
    d.set_starttime(s.value("starttime", "|0|0"));
    d.set_endtime(s.value("endtime", "|23|59"));
    d.set_rewardtime("|23|59");
    d.set_detecttime(static_cast<int>(jsonInt(w["detecttime"])));
    d.set_bloodtimes(static_cast<int>(jsonInt(w["bloodtimes"])));
    d.set_bloodbuytimes(static_cast<int>(jsonInt(w["bloodbuytimes"])));
    return d;
}

void onGlobalEnter(const msg::DceEnterCenterCampBattle&, Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseEnterCenterCampBattle r;
    const bool open = campWarRunning(w, ex.now());
    // A war outside its hours refuses with the code the client explains
    // ("not open"), and sends no map.
    r.set_res(open ? 0 : -1);
    // The camp is assigned at the first entry of the war; later entries keep it.
    const bool first = open && jsonInt(w["camp"]) == 0;
    if (first) w["camp"] = kGlobalCamp;
    r.set_camp(first ? kGlobalCamp : 0);
    r.set_centerid(kGlobalCentre);
    r.set_trusee(w.value("trusee", false));
    ex.reply(r);
    if (open) ex.later(0, globalStateReply(ex));
}

void onGlobalData(const msg::DceCenterCampBattleData&, Exchange& ex) { ex.reply(globalStateReply(ex)); }

void onGlobalMove(const msg::DceCenterCampBattleMove& q, Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseCenterCampBattleMove r;
    const auto step = campWarStep(w, ex, globalPortOf(ex), q.target(), assignedCamp(ex));
    r.set_res(step.res);
    if (r.res() != 0) return ex.reply(r);
    r.set_actiontype(step.attack ? 1 : 0);
    ex.reply(r);
    if (step.attack) countPlay(ex, Play::CrossCampWarFought);
    if (step.attack) {
        // The port's defender: one of the server's commanders of the holding camp.
        const std::string foe = worldCommanderName(q.target());
        // The world fights the battle at once: its result, the notice and the
        // map's new state follow the reply, as a server's pushes do.
        ex.later(0, warAttackBattle(11, ex, assignedCamp(ex), q.target(), "3000019" + std::to_string(step.holder) + "01", foe,
                                    step.holder, kGlobalAttackMorale));
        msg::DseCenterCampBattleMsg note;
        note.set_id(1);
        for (const std::string& p : {foe, std::string("won"),
                                     std::to_string(jsonInt(w["morale"])), std::string("0"), std::string("0")})
            note.add_param(p);
        ex.later(0, note);
    }
    ex.later(0, globalStateReply(ex));
}

void onGlobalBuy(const msg::DceCenterCampBattleBuy& q, Exchange& ex) {
    msg::DseCenterCampBattleBuy r;
    r.set_type(q.type());
    r.set_res(campWarBuy(globalWar(ex), ex, q.type()));
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

void onGlobalTrustee(const msg::DceCenterCampBattleSetTrustee& q, Exchange& ex) {
    globalWar(ex)["trusee"] = q.isopen();
    msg::DseCenterCampBattleSetTrustee r;
    r.set_issucess(0);
    r.set_setorcancel(q.isopen());
    ex.reply(r);
}

void onGlobalClearCD(const msg::DceClearCenterCampBattleCD&, Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseClearCenterCampBattleCD r;
    r.set_res(campWarClearCD(w, ex));
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

void onGlobalResult(const msg::DceCenterCampBattleResult&, Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseCenterCampBattleResult r;
    r.set_attacknum(static_cast<int>(jsonInt(w["attacks"])));
    r.set_defendnum(0);
    r.set_killnum(static_cast<int>(jsonInt(w["attacks"])));
    r.set_occupynum(static_cast<int>(jsonInt(w["occupied"])));
    r.set_rank(1);
    ex.reply(r);
}

void onGlobalCampRank(const msg::DceCenterCampBattleCampRank& q, Exchange& ex) {
    msg::DseCenterCampBattleCampRank r;
    // Only this account's centre has camps that hold ports; another centre's are empty.
    if (q.centerid() == kGlobalCentre) fillCamps(globalWar(ex), r.mutable_camplist(), globalPortOf(ex));
    ex.reply(r);
}

void onGlobalRankList(const msg::DceCenterCampBattleRankList&, Exchange& ex) {
    auto& w = globalWar(ex);
    msg::DseRankList r;
    r.set_type(8);
    r.set_score(static_cast<int>(jsonInt(w["score"])));
    r.set_rank(1);
    r.set_camp(assignedCamp(ex));
    ex.reply(r);
}

}  // namespace

void addGlobalCampWarWorld(nlohmann::json& world) { world["state"]["globalCampWar"] = startingGlobalWar(); }

void addGlobalCampWarRules(Rules& rules) {
    rules.on<msg::DceEnterCenterCampBattle>(onGlobalEnter);
    rules.on<msg::DceCenterCampBattleData>(onGlobalData);
    rules.on<msg::DceCenterCampBattleMove>(onGlobalMove);
    rules.on<msg::DceCenterCampBattleBuy>(onGlobalBuy);
    rules.on<msg::DceCenterCampBattleSetTrustee>(onGlobalTrustee);
    rules.on<msg::DceClearCenterCampBattleCD>(onGlobalClearCD);
    rules.on<msg::DceCenterCampBattleResult>(onGlobalResult);
    rules.on<msg::DceCenterCampBattleCampRank>(onGlobalCampRank);
    rules.on<msg::DceCenterCampBattleRankList>(onGlobalRankList);
}

}  // namespace kh::devserver::world
