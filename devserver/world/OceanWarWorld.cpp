// The world of the island guild battle and the ocean battle. The ocean
// battle plays a small room: the season record, and on the room request a
// room of three players on the eight ports of the shipped sea map (the same
// ids and links as res/config/oceanBattleMap.txt): the player holds ports 1
// and 2 with two fleets at port 1, two rivals hold 5 and 6 and 8, the rest
// are garrisons. An attack or a transport runs as an action on its target
// port for (5 + hops) x 10 or hops x 10 seconds; when it is due the world
// settles it (an attack takes the port, a transport adds its soldiers) and
// pushes the map refresh (opcode 13) on its clock; any later request of the
// room settles what is due first. Stratagems, scouting, buildings,
// alliances, chat and rewards answer in their opcode's own form from the
// same room; a scouting counts the port's garrison and the fleets lying
// there, and its report holds the port's holder and those fleets. Fixed
// costs: a scouting 50 coins, an upgrade 100 coins.
//
// A gathering sends the whole garrison of each picked port as a transport;
// a ship's soldiers are set from and given back to its port's garrison; the
// automatic-fight settings are kept on the fleet.
//
// Result codes: 1 not the player's port, 2 no such fleet or ship, or it is
// away, 3 the target cannot be reached, 4 too few soldiers, 5 too few coins,
// 6 no such stratagem left, 7 research still cooling down, 8 the champion
// was already worshipped today (or is no champion), 9 the reward was
// already collected (or names no level).

#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "StateKit.h"
#include "WorldParts.h"
#include "mapwar.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;
using OceanRoom = msg::DseOceanBattle;

constexpr const char* kOceanArea = "ocean";
constexpr const char* kOceanChampion = "2000000007";  // the last season's champion
// A room starts with three stratagem boxes; they hold Swift Sails, Iron Walls
// and War Cry, one each, in the order they are opened.
constexpr int kOceanBoxes = 3;
// The room's broadcast template of a captured port.
constexpr int kOceanCapturedBroadcast = 112;
int oceanBoxKind(int left) { return 4 + (kOceanBoxes - left) % 3; }
const std::string kOceanRivalA = "2000000001", kOceanRivalB = "2000000002";

// The sea map: each port's links, as the shipped table has them.
const std::map<int, std::vector<int>>& oceanSeaLinks() {
    static const std::map<int, std::vector<int>> links = {{1, {2, 3, 7}}, {2, {1, 3, 4}},    {3, {1, 2, 4, 7, 8}},
                                                          {4, {2, 3, 5, 6}}, {5, {4, 6, 8}}, {6, {4, 5}},
                                                          {7, {1, 3, 8}},    {8, {3, 5, 7}}};
    return links;
}

msg::NOceanBattlePortData* oceanPort(OceanRoom& room, int id) {
    for (auto& p : *room.mutable_ports())
        if (p.portid() == id) return &p;
    return nullptr;
}

msg::NOceanBattlePlayerData* oceanPlayer(OceanRoom& room, const std::string& uid) {
    for (auto& p : *room.mutable_players())
        if (p.uid() == uid) return &p;
    return nullptr;
}

// Hops over the links, crossing only the player's ports; 999 when none.
int oceanHops(OceanRoom& room, const std::string& uid, int from, int to, bool transport) {
    std::map<int, int> dist{{from, 0}};
    std::queue<int> open;
    open.push(from);
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        for (int next : oceanSeaLinks().at(at)) {
            if (dist.count(next)) continue;
            auto* p = oceanPort(room, next);
            const bool own = p && p->owner() == uid;
            if (next == to && (own || !transport)) return dist[at] + 1;
            if (!own) continue;
            dist[next] = dist[at] + 1;
            open.push(next);
        }
    }
    return 999;
}

OceanRoom oceanNewRoom(const std::string& uid, long long now) {
    OceanRoom r;
    r.set_roomid(7001);
    r.set_roomstarttime(static_cast<int>(now - 3 * 3600));
    r.set_roombattlelevel(1);
    r.set_bornport(1);
    auto player = [&r](const std::string& id, const std::string& name) {
        auto* p = r.add_players();
        p->set_uid(id);
        p->set_name(name);
        p->set_coin(1000);
        p->set_fuel(600);
        p->set_attackbufftimes(1);
    };
    player(uid, "Commander");
    player(kOceanRivalA, "Admiral Reyes");
    player(kOceanRivalB, "Captain Vale");
    const std::map<int, std::pair<std::string, int>> holders = {{1, {uid, 600}},    {2, {uid, 300}},     {3, {"npc3", 200}},
                                                                {4, {"npc4", 400}}, {5, {kOceanRivalA, 350}}, {6, {kOceanRivalA, 500}},
                                                                {7, {"npc7", 150}}, {8, {kOceanRivalB, 450}}};
    for (const auto& [id, h] : holders) {
        auto* p = r.add_ports();
        p->set_portid(id);
        p->set_owner(h.first);
        p->set_soldiernum(h.second);
        auto* b = p->add_builds();
        b->set_buildtype(1);
        b->set_level(1);
    }
    for (int f = 1; f <= 2; ++f) {
        auto* fleet = r.add_fleets();
        fleet->set_fleetid(f);
        fleet->set_portid(1);
        for (int s = 1; s <= 3; ++s) {
            auto* ship = fleet->add_ships();
            ship->set_id(std::to_string(f * 10 + s));
            ship->set_shipid(100 + s);
            ship->set_shiplevel(10);
            ship->set_soldiernum(50);
        }
    }
    for (int kind = 1; kind <= 3; ++kind) {
        auto* plan = r.add_plans();
        plan->set_plantype(kind);
        plan->set_num(2);
    }
    r.set_planboxcount(kOceanBoxes);
    // "#1# has captured #2#!": a commander of the room and the port taken (Tortuga).
    auto* b = r.add_broadcast();
    b->set_broadcasttype(kOceanCapturedBroadcast);
    b->set_param1("Commander");
    b->set_param2("2");
    b->set_createtime(static_cast<int>(now - 60));
    auto* c = r.add_chat();
    c->set_name("Admiral Reyes");
    c->set_message("Fair winds, and may the best fleet hold the sea.");
    c->set_createtime(static_cast<int>(now - 30));
    return r;
}

OceanRoom oceanLoadRoom(Exchange& ex) {
    OceanRoom r = kept<OceanRoom>(ex.state(), kOceanArea, "room");
    if (r.ports_size() == 0) r = oceanNewRoom(ex.uid(), ex.now());
    return r;
}

int oceanFleetSoldiers(const msg::NOceanBattlePlayerFleet& f) {
    int n = 0;
    for (const auto& s : f.ships()) n += s.soldiernum();
    return n;
}

// Settles the actions that are due: an attack takes its port (its fleet
// stays there), a transport adds its soldiers. Returns whether anything changed.
bool oceanSettle(OceanRoom& room, Exchange& ex, long long now) {
    bool changed = false;
    for (auto& port : *room.mutable_ports()) {
        auto* actions = port.mutable_actions();
        for (int i = 0; i < actions->size();) {
            const auto a = actions->Get(i);
            if (a.starttime() + a.duration() > now) {
                ++i;
                continue;
            }
            if (a.type() == 1) {
                port.set_owner(a.uid());
                port.set_soldiernum(std::max(0, a.soldiernum() - port.soldiernum() / 2));
                for (auto& f : *room.mutable_fleets())
                    if (f.fleetid() == a.fleetid()) f.set_portid(port.portid());
                auto* report = room.add_battleinfosummary();
                report->set_win(true);
                report->set_portid(port.portid());
                report->set_uid(a.uid());
                report->set_name("Commander");
                report->set_battleinfoid("b" + std::to_string(port.portid()) + "-" + std::to_string(a.starttime()));
                report->set_theirdeadsoldiernum(port.soldiernum());
                report->set_createtime(static_cast<int>(now));
                auto* log = room.add_battlelogs();
                log->set_time(static_cast<int>(now));
                log->set_type(1);
                log->set_name(std::to_string(port.portid()));
                log->set_exp(10);
            } else if (a.type() == 2) {
                port.set_soldiernum(port.soldiernum() + a.soldiernum());
            }
            actions->DeleteSubrange(i, 1);
            changed = true;
        }
    }
    (void)ex;
    return changed;
}

OceanRoom oceanAnswer(int opcode) {
    OceanRoom r;
    r.set_opcode(opcode);
    r.set_ret(0);
    return r;
}

void oceanView(const OceanRoom& room, OceanRoom& out, bool players, bool ports) {
    if (players) *out.mutable_players() = room.players();
    if (ports) *out.mutable_ports() = room.ports();
}

// An attack (1) or a transport (2) under way to `target`, and the map
// refresh the server pushes when it arrives.
void oceanLaunch(OceanRoom& room, Exchange& ex, msg::NOceanBattlePortData& target, int type, int from, int duration,
                 int soldiers, int fleet) {
    const int under = target.actions_size();  // several launched at once keep distinct ids
    auto* a = target.add_actions();
    a->set_actionid(static_cast<int>(ex.now() % 100000) + under);
    a->set_type(type);
    a->set_uid(ex.uid());
    a->set_srcport(from);
    a->set_starttime(static_cast<int>(ex.now()));
    a->set_duration(duration);
    a->set_soldiernum(soldiers);
    if (fleet != 0) a->set_fleetid(fleet);
    OceanRoom settled = room;
    oceanSettle(settled, ex, ex.now() + duration);
    OceanRoom push = oceanAnswer(13);
    oceanView(settled, push, true, true);
    ex.later(duration, push);
}

void oceanRefuse(Exchange& ex, int opcode, int code) {
    OceanRoom r = oceanAnswer(opcode);
    r.set_ret(code);
    ex.reply(r);
}

void onOceanBattle(const msg::DceOceanBattle& req, Exchange& ex) {
    const int op = req.opcode();
    json& state = ex.state();
    const long long now = ex.now();
    if (op == 1 || op == 2 || op == 3) {
        OceanRoom r = oceanAnswer(op);
        r.set_seasonid(static_cast<int>(stateInt(state, "/ocean/season", 1)));
        r.set_starttime(static_cast<int>(now - 86400));
        r.set_endtime(static_cast<int>(now + 19 * 86400));
        r.set_battlelevel(static_cast<int>(stateInt(state, "/ocean/level", 1)));
        r.set_exp(static_cast<int>(stateInt(state, "/ocean/exp", 0)));
        r.set_roomid(7001);
        r.set_weekmatchtimes(static_cast<int>(stateInt(state, "/ocean/matches", 0)));
        ex.reply(r);
        return;
    }
    OceanRoom room = oceanLoadRoom(ex);
    oceanSettle(room, ex, now);
    const std::string me = ex.uid();
    OceanRoom r = oceanAnswer(op);
    auto save = [&] { keep(state, kOceanArea, "room", room); };
    switch (op) {
        case 4:
            r = room;
            r.set_opcode(4);
            r.set_ret(0);
            r.clear_fleets();
            r.clear_battleinfosummary();
            r.clear_battlelogs();
            break;
        case 5: {
            auto* src = oceanPort(room, req.srcport());
            auto* dst = oceanPort(room, req.dstport());
            if (!src || src->owner() != me || !dst) return oceanRefuse(ex, op, 1);
            msg::NOceanBattlePlayerFleet* fleet = nullptr;
            for (auto& f : *room.mutable_fleets())
                if (f.fleetid() == req.fleetid() && f.portid() == req.srcport()) fleet = &f;
            if (!fleet) return oceanRefuse(ex, op, 2);
            const int h = oceanHops(room, me, req.srcport(), req.dstport(), false);
            if (h >= 999 || dst->owner() == me) return oceanRefuse(ex, op, 3);
            const int soldiers = oceanFleetSoldiers(*fleet);
            fleet->set_portid(0);  // at sea
            oceanLaunch(room, ex, *dst, 1, req.srcport(), (5 + h) * 10, soldiers, req.fleetid());
            oceanView(room, r, false, true);
            break;
        }
        case 6: {
            auto* src = oceanPort(room, req.srcport());
            auto* dst = oceanPort(room, req.dstport());
            if (!src || !dst || src->owner() != me || dst->owner() != me) return oceanRefuse(ex, op, 1);
            if (req.soldiernum() <= 0 || req.soldiernum() > src->soldiernum()) return oceanRefuse(ex, op, 4);
            const int h = oceanHops(room, me, req.srcport(), req.dstport(), true);
            if (h >= 999) return oceanRefuse(ex, op, 3);
            src->set_soldiernum(src->soldiernum() - req.soldiernum());
            oceanLaunch(room, ex, *dst, 2, req.srcport(), h * 10, req.soldiernum(), 0);
            oceanView(room, r, false, true);
            break;
        }
        case 7: case 40:
            if (op == 40) {
                msg::NOceanBattlePlayerFleet* fleet = nullptr;
                for (auto& f : *room.mutable_fleets())
                    if (f.fleetid() == req.fleetid()) fleet = &f;
                if (!fleet) return oceanRefuse(ex, op, 2);
                fleet->set_autofight(req.autofight());
                fleet->set_autofuel(req.autofuel());
                fleet->set_autoattackspeed(req.autoattackspeed());
                fleet->set_autosolider(req.autosolider());
            }
            *r.mutable_fleets() = room.fleets();
            break;
        case 8: case 9: case 10: {
            auto* port = oceanPort(room, req.srcport());
            if (!port || port->owner() != me) return oceanRefuse(ex, op, 1);
            if (op != 10) {
                // The fleet (and for one ship, the ship) must lie at the port.
                bool found = false;
                for (const auto& f : room.fleets())
                    if (f.portid() == req.srcport() && f.fleetid() == req.fleetid())
                        for (const auto& ship : f.ships()) found = found || op == 9 || ship.id() == req.shipid();
                if (!found) return oceanRefuse(ex, op, 2);
                if (op == 8 && req.soldiernum() < 0) return oceanRefuse(ex, op, 4);
            }
            for (auto& f : *room.mutable_fleets()) {
                if (f.portid() != req.srcport() || (op != 10 && f.fleetid() != req.fleetid())) continue;
                for (auto& ship : *f.mutable_ships()) {
                    if (op == 8 && ship.id() != req.shipid()) continue;
                    const int want = op == 10 ? 0 : (op == 8 ? req.soldiernum() : 100);
                    const int delta = std::min(want - ship.soldiernum(), port->soldiernum());
                    ship.set_soldiernum(ship.soldiernum() + delta);
                    port->set_soldiernum(port->soldiernum() - delta);
                }
            }
            port->set_fleetssoldiernum(0);
            for (const auto& f : room.fleets())
                if (f.portid() == req.srcport()) port->set_fleetssoldiernum(port->fleetssoldiernum() + oceanFleetSoldiers(f));
            *r.mutable_fleets() = room.fleets();
            oceanView(room, r, false, true);
            break;
        }
        case 11: *r.mutable_battleinfosummary() = room.battleinfosummary(); break;
        case 12: {
            auto* info = r.mutable_battleinfo();
            info->set_attackerwin(true);
            info->set_atksoldiertotalnum(300);
            info->set_atksoldiernum(240);
            info->set_defsoldiertotalnum(200);
            info->set_scene(1);
            break;
        }
        case 13: oceanView(room, r, true, true); break;
        case 14: {
            // A gathering: every picked port sends its whole garrison to the
            // target as a transport over the player's own sea.
            auto* dst = oceanPort(room, req.dstport());
            if (!dst || dst->owner() != me) return oceanRefuse(ex, op, 1);
            if (req.srcports().empty()) return oceanRefuse(ex, op, 4);
            std::vector<std::pair<msg::NOceanBattlePortData*, int>> senders;
            for (int id : req.srcports()) {
                auto* src = oceanPort(room, id);
                if (!src || src->owner() != me || id == req.dstport()) return oceanRefuse(ex, op, 1);
                const int h = oceanHops(room, me, id, req.dstport(), true);
                if (h >= 999) return oceanRefuse(ex, op, 3);
                if (src->soldiernum() > 0) senders.emplace_back(src, h);
            }
            if (senders.empty()) return oceanRefuse(ex, op, 4);
            for (auto& [src, h] : senders) {
                const int n = src->soldiernum();
                src->set_soldiernum(0);
                oceanLaunch(room, ex, *dst, 2, src->portid(), h * 10, n, 0);
            }
            oceanView(room, r, false, true);
            break;
        }
        case 15: {
            auto* q = room.add_requestlist();
            q->set_serialid(room.requestlist_size());
            q->set_requesttype(1);
            q->set_uid(req.targetplayer());
            *r.mutable_requestlist() = room.requestlist();
            *r.mutable_responselist() = room.responselist();
            break;
        }
        case 16: case 17: case 18:
            if (op != 18)
                for (const auto& q : room.requestlist())
                    if (q.serialid() == req.serialid())
                        if (auto* p = oceanPlayer(room, q.uid())) {
                            p->set_ally(op == 16);
                            auto* a = room.add_playersally();
                            a->set_uid(p->uid());
                            a->set_name(p->name());
                        }
            *r.mutable_requestlist() = room.requestlist();
            *r.mutable_responselist() = room.responselist();
            *r.mutable_playersally() = room.playersally();
            if (op == 17) oceanView(room, r, true, false);
            break;
        case 19: {
            auto* port = oceanPort(room, req.srcport());
            auto* self = oceanPlayer(room, me);
            if (!port || port->owner() != me) return oceanRefuse(ex, op, 1);
            if (!self || self->coin() < 100) return oceanRefuse(ex, op, 5);
            self->set_coin(self->coin() - 100);
            for (auto& b : *port->mutable_builds())
                if (b.buildtype() == req.buildtype()) b.set_level(b.level() + 1);
            // The new level counts at once; the upgrade shows as running for 300 s.
            port->set_buildtype(req.buildtype());
            port->set_buildupgradestarttime(static_cast<int>(now));
            port->set_buildupgradeduration(300);
            oceanView(room, r, true, true);
            break;
        }
        case 20: {
            auto* port = oceanPort(room, req.dstport());
            auto* self = oceanPlayer(room, me);
            if (!port) return oceanRefuse(ex, op, 3);
            if (!self || self->coin() < 50) return oceanRefuse(ex, op, 5);
            self->set_coin(self->coin() - 50);
            auto* s = room.add_scouts();
            s->set_portid(port->portid());
            s->set_owner(port->owner());
            s->set_createtime(static_cast<int>(now));
            s->set_soldiernum(port->soldiernum());
            int fleets = 0, aboard = 0;
            for (const auto& f : room.fleets())
                if (f.portid() == port->portid()) {
                    ++fleets;
                    aboard += oceanFleetSoldiers(f);
                }
            s->set_fleetsnum(fleets);
            s->set_fleetssoldiernum(aboard);
            s->set_scoutinfoid("s" + std::to_string(port->portid()) + "-" + std::to_string(now));
            oceanView(room, r, true, false);
            *r.mutable_scouts() = room.scouts();
            break;
        }
        case 21: case 32: {
            // 21: the report of a scouting result, named by its id; 32: a look at a port named.
            int portid = req.dstport();
            if (op == 21) {
                const auto scouts = room.scouts();
                const auto at = std::find_if(scouts.begin(), scouts.end(), [&](const auto& sc) {
                    return sc.scoutinfoid() == req.scoutdataid();
                });
                if (at == scouts.end()) return oceanRefuse(ex, op, 3);
                portid = at->portid();
            }
            const auto* port = oceanPort(room, portid);
            if (!port) return oceanRefuse(ex, op, 3);
            // The report holds what lies at the port: its holder and the fleets there.
            auto* data = r.mutable_scoutdata();
            data->set_uid(port->owner());
            data->set_cannonlevel(1);
            for (const auto& f : room.fleets())
                if (f.portid() == port->portid()) *data->add_fleets() = f;
            break;
        }
        case 22: *r.mutable_battlelogs() = room.battlelogs(); break;
        case 34: {
            // Opening boxes: what they held joins the stratagems; more than
            // the room has left opens none.
            const int count = std::max(1, req.useplanboxcount());
            if (room.planboxcount() < count) return oceanRefuse(ex, op, 6);
            for (int i = 0; i < count; ++i) {
                const int kind = oceanBoxKind(room.planboxcount());
                room.set_planboxcount(room.planboxcount() - 1);
                auto add = [kind](google::protobuf::RepeatedPtrField<msg::NOceanBattlePlan>& list) {
                    for (auto& p : list)
                        if (p.plantype() == kind) return p.set_num(p.num() + 1);
                    auto* p = list.Add();
                    p->set_plantype(kind);
                    p->set_num(1);
                };
                add(*room.mutable_plans());
                add(*r.mutable_planlist());
            }
            *r.mutable_plans() = room.plans();
            r.set_planboxcount(room.planboxcount());
            break;
        }
        case 23: case 24: case 25: case 26: {
            // Research starts a 600 s cooldown (kept as its end on the room's
            // clock, room.plancdtime); a clear costs 20 coins.
            const bool cooling = room.plancdtime() > now;
            if (op == 24 && cooling) return oceanRefuse(ex, op, 7);
            if (op == 24) room.set_plancdtime(static_cast<int>(now + 600));
            if (op == 25) {
                auto* self = oceanPlayer(room, me);
                if (!self || self->coin() < 20) return oceanRefuse(ex, op, 5);
                self->set_coin(self->coin() - 20);
                room.set_plancdtime(0);
            }
            if (op == 26 || op == 24) {
                msg::NOceanBattlePlan* plan = nullptr;
                for (auto& p : *room.mutable_plans())
                    if (p.plantype() == req.plantype()) plan = &p;
                if (op == 26) {
                    if (!plan || plan->num() <= 0) return oceanRefuse(ex, op, 6);
                    plan->set_num(plan->num() - 1);
                    auto* self = oceanPlayer(room, me);
                    if (self && req.plantype() == 1) self->set_coin(self->coin() + 500);
                    if (self && req.plantype() == 2) self->set_fuel(self->fuel() + 300);
                    oceanView(room, r, true, true);
                } else if (plan) {
                    plan->set_num(plan->num() + 1);
                }
            }
            *r.mutable_plans() = room.plans();
            r.set_plancdtime(room.plancdtime());
            break;
        }
        case 30: {
            // The room's end earns 50 experience, a level per 100; the
            // account keeps them, so the season's answer gives them again.
            const long long exp = stateInt(state, "/ocean/exp", 0) + 50;
            state[kOceanArea]["exp"] = exp;
            state[kOceanArea]["level"] = 1 + exp / 100;
            auto* end = r.mutable_roomendemssage();
            end->set_time(static_cast<int>(now));
            end->set_name("Commander");
            end->set_exp(50);
            r.set_battlelevel(static_cast<int>(1 + exp / 100));
            r.set_exp(static_cast<int>(exp));
            room = OceanRoom();
            break;
        }
        case 31: case 33: {
            auto rank = [&](msg::NOceanBattleRankData* d) {
                d->set_uid(me);
                d->set_rank(1);
                d->set_score(static_cast<int>(room.battleinfosummary_size()) * 10);
                d->set_name("Commander");
            };
            if (op == 31) rank(r.add_ranks());
            else rank(r.mutable_mydata());
            break;
        }
        case 35: {
            auto* port = oceanPort(room, req.srcport());
            if (!port || port->owner() != me) return oceanRefuse(ex, op, 1);
            port->set_autoupgradebuild(req.autoupgradebuild());
            oceanView(room, r, true, true);
            break;
        }
        case 38: case 39: {
            // The last season's champion takes the players' respects once a server day.
            const long long today = now / 86400;
            const bool done = stateInt(state, "/ocean/worshipDay", -1) == today;
            if (op == 39) {
                if (done || req.mobaiid() != kOceanChampion) return oceanRefuse(ex, op, 8);
                state[kOceanArea]["worshipDay"] = today;
                auto* drop = r.mutable_mobaireward()->add_droplist();
                drop->set_type(1);
                drop->set_id(0);
                drop->set_count(100);
                r.set_ismobai(true);
                break;
            }
            auto* champion = r.add_mobaidatas();
            champion->set_uid(kOceanChampion);
            champion->set_rank(1);
            champion->set_name("Admiral Reyes");
            r.set_ismobai(done);
            break;
        }
        case 100: case 101: case 102: case 103: case 104: case 105: {
            // Each kind's collected keys are kept; a key is collected once.
            static const char* const kinds[] = {"login", "active", "lvl", "stage", "season"};
            auto collected = [&](int kind) -> json& {
                json& list = state[kOceanArea]["rewards"][kinds[kind]];
                if (!list.is_array()) list = json::array();
                return list;
            };
            if (op != 105) {
                const int key = req.receiverewardlvl();
                if (key <= 0) return oceanRefuse(ex, op, 9);
                json& list = collected(op - 100);
                if (std::find(list.begin(), list.end(), key) != list.end()) return oceanRefuse(ex, op, 9);
                list.push_back(key);
            }
            auto fill = [&](int kind, google::protobuf::RepeatedField<int>* out) {
                for (const auto& k : collected(kind)) out->Add(k.get<int>());
            };
            if (op == 100 || op == 105) fill(0, r.mutable_loginhasbeengetrewarddata());
            if (op == 101 || op == 105) fill(1, r.mutable_activehasbeengetrewarddata());
            if (op == 102 || op == 105) fill(2, r.mutable_lvlhasbeengetrewarddata());
            if (op == 104 || op == 105) fill(4, r.mutable_seasonhasbeengetrewarddata());
            if (op == 103 || op == 105) {
                auto* stage = r.add_stagerewarddata();
                stage->set_nstage(1);
                stage->set_lvl(1);
                const json& got = collected(3);
                stage->set_hasbeenget(std::find(got.begin(), got.end(), 1) != got.end());
            }
            break;
        }
        default:
            if (req.has_chat()) {
                // A chat line: the room hears it as a pushed chat record.
                OceanRoom push = oceanAnswer(28);
                auto* c = push.add_chat();
                c->set_uid(me);
                c->set_name("Commander");
                c->set_message(req.chat());
                c->set_createtime(static_cast<int>(now));
                ex.reply(r);
                ex.reply(push);
                save();
                return;
            }
            break;
    }
    save();
    ex.reply(r);
}

}  // namespace

void addOceanWarWorld(nlohmann::json& world) {
    world["state"][kOceanArea] = {{"season", 1}, {"level", 1}, {"exp", 0}, {"matches", 0}};
    addGuildWarWorld(world);
}

void addOceanWarRules(Rules& rules) {
    rules.on<msg::DceOceanBattle>(onOceanBattle);
    addGuildWarRules(rules);
    addGuildPortRules(rules);
}

}  // namespace kh::devserver::world
