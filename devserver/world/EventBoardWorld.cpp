// The world of march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.
// Costs are fixed; no balance rules.
//
// Each event keeps its state under state["events"]: "march" (the march
// state and the dice it rolls), "monopoly" (the board: dice left, marker,
// the 18 reward markers, the cells taken, laps, score, the dice list it
// rolls in turn and the top ten), "robbery" (tickets, the two draw types,
// the cells its draws stop on in turn, the box thresholds, the exchange
// counts) and "riraru" (the stages won, claimed and buffed, the comics seen).
// A test scripts a draw by writing the lists with /control/state.
//
// Result codes: a dice board roll without dice 2, an eight-dice roll naming
// other rewards than the four on show 4; a robbery draw short of
// tickets 2 or of gems 3, a box not reached 4 or claimed 5, an exchange
// short of keys (the bag's silver 1577 or gold 1578) 6, of no offer or beyond
// its limit 7; a Riraru fight
// short of oil 3, a sweep or buff before a win 11 or 8, a claim not ready 6,
// a second buff 7. A Riraru fight is the line-up against its stage's fleet
// (CartoonstageData.txt, BattleReport.h): its oil taken, won or lost; won,
// the stage counts a win, its box and 100 points.

#include <algorithm>
#include <string>

#include "BattleReport.h"
#include "EventPrizeRows.h"
#include "ModeFleetRows.h"
#include "RobberyShopRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "lottery.pb.h"
#include "world.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;

constexpr int kBoardCells = 30;
constexpr int kBoardGold = 3;           // the drop type of gold
constexpr int kNoEightDiceRewards = 4;  // an eight-dice roll naming other rewards than those on show
constexpr int kRobberyGemPrice = 50;    // gems per gem-page draw
constexpr int kRiraruOil = 10;          // oil per Riraru fight
constexpr int kRiraruBattleType = 43;
constexpr int kRiraruRanking = 18;  // the chapters' ranking type

json& boardEvent(world::Exchange& ex, const char* name) { return ex.state()["events"][name]; }

// The next value of a list the world rolls in turn (its "next" position kept beside it).
int boardNext(json& area, const char* list, const char* at, int fallback) {
    const auto& l = area[list];
    if (!l.is_array() || l.empty()) return fallback;
    const auto i = static_cast<std::size_t>(world::jsonInt(area[at], 0)) % l.size();
    area[at] = static_cast<long long>(i + 1);
    return static_cast<int>(world::jsonInt(l[i], fallback));
}

void boardGold(msg::DropList* d, int count) {
    auto* g = d->add_droplist();
    g->set_type(kBoardGold);
    g->set_id(0);
    g->set_count(count);
}

// ---- march gacha ----

msg::DseMarchOpen marchOpen(json& m) {
    msg::DseMarchOpen r;
    r.set_position(static_cast<int>(world::jsonInt(m["position"])));
    r.set_onediscount(static_cast<int>(world::jsonInt(m["onediscount"])));
    r.set_tendiscount(static_cast<int>(world::jsonInt(m["tendiscount"])));
    r.set_doubleleft(static_cast<int>(world::jsonInt(m["doubleleft"])));
    return r;
}

// ---- dice board ----

void monopolyFill(json& b, msg::DseMillionaire& r) {
    r.set_count(static_cast<int>(world::jsonInt(b["count"])));
    for (const auto& p : b["pos"]) r.add_pos(static_cast<int>(world::jsonInt(p, -1)));
    for (const auto& p : b["taken"]) r.add_getrewardpos(static_cast<int>(world::jsonInt(p)));
    r.set_score(static_cast<int>(world::jsonInt(b["score"])));
    r.set_cash(static_cast<int>(world::jsonInt(b["cash"])));
    r.set_currpos(static_cast<int>(world::jsonInt(b["currpos"])));
    r.set_circle(static_cast<int>(world::jsonInt(b["circle"])));
    r.set_leftcount(static_cast<int>(world::jsonInt(b["count"])));
    int myrank = 0;
    for (const auto& e : b["ranks"]) {
        auto* p = r.mutable_data()->add_list();
        p->set_name(e.value("name", std::string()));
        p->set_rank(static_cast<int>(world::jsonInt(e["rank"])));
        p->set_score(static_cast<int>(world::jsonInt(e["score"])));
    }
    for (const auto& e : b["ranks"])
        if (world::jsonInt(e["score"]) > world::jsonInt(b["score"])) ++myrank;
    r.set_myrank(myrank + 1);
}

// The four rewards on show, which the eight-dice roll plays for: the drops
// of the board's open answer and the first drops of a roll's.
void monopolyShown(json& b, msg::DropList* d) {
    for (const auto& g : b["shown"]) {
        auto* item = d->add_droplist();
        item->set_type(static_cast<int>(world::jsonInt(g["type"])));
        item->set_id(static_cast<int>(world::jsonInt(g["id"])));
        item->set_count(static_cast<int>(world::jsonInt(g["count"])));
    }
}

// Whether an eight-dice roll names the four rewards on show, in their order,
// each at a multiple of at least 1.
bool monopolyPlaysShown(json& b, const msg::DceMillionaire& q) {
    const auto& shown = b["shown"];
    if (!shown.is_array() || q.itemids_size() != static_cast<int>(shown.size()) || q.multiple_size() != q.itemids_size())
        return false;
    for (int i = 0; i < q.itemids_size(); ++i)
        if (q.itemids(i) != world::jsonInt(shown[static_cast<std::size_t>(i)]["id"]) || q.multiple(i) < 1) return false;
    return true;
}

// Moves the marker `steps` cells: laps, score, and the marker lying where it stops.
void monopolyWalk(json& b, int steps, msg::DseMillionaire& r) {
    long long pos = world::jsonInt(b["currpos"]) + steps;
    while (pos >= kBoardCells) {
        pos -= kBoardCells;
        b["circle"] = world::jsonInt(b["circle"]) + 1;
        r.set_addcircle(r.addcircle() + 1);
    }
    b["currpos"] = pos;
    b["score"] = world::jsonInt(b["score"]) + steps * 10;
    r.set_totalstep(r.totalstep() + steps);
    auto& markers = b["pos"];
    for (std::size_t i = 0; markers.is_array() && i < markers.size(); ++i)
        if (world::jsonInt(markers[i], -1) == pos) {
            markers[i] = -1;
            b["taken"].push_back(pos);
            boardGold(r.mutable_drop(), 100 * static_cast<int>(i % 6 + 1));
        }
}

// ---- lucky robbery ----

msg::DseLuckyRobbery robberyInfo(json& s) {
    msg::DseLuckyRobbery r;
    // Read through a const view: a field the state lacks is read as 0, not written as null.
    const json& types = s["types"];
    for (const auto& [key, t] : types.items()) {
        auto field = [&t = t](const char* k) { return static_cast<int>(t.contains(k) ? world::jsonInt(t[k]) : 0); };
        auto* d = r.add_typedata();
        d->set_index(std::stoi(key));
        d->set_luckyvalue(field("luckyvalue"));
        d->set_totaltimes(field("totaltimes"));
        d->set_freetimes1(field("freetimes1"));
        d->set_freetimes5(field("freetimes5"));
        d->set_prewrewardid(field("prewrewardid"));
        if (t.contains("extrarewards"))
            for (const auto& x : t["extrarewards"]) d->add_extrarewards(static_cast<int>(world::jsonInt(x)));
    }
    r.set_ticketnum(static_cast<int>(world::jsonInt(s["ticketnum"])));
    r.set_totalcash(static_cast<int>(world::jsonInt(s["totalcash"])));
    return r;
}

msg::DseLuckyRobberyShop robberyShop(json& s, int opcode) {
    msg::DseLuckyRobberyShop r;
    r.set_opcode(opcode);
    for (const auto& [key, n] : s["bought"].items()) {
        auto* d = r.add_data();
        d->set_index(std::stoi(key));
        d->set_buytimes(static_cast<int>(world::jsonInt(n)));
    }
    return r;
}

// The exchange shop's offers (RobberyShopRows.h) and what their gifts hold
// (giftData.txt).
using world::kRobberyOffers;
using world::RobberyOffer;
struct RobberyGiftPart {
    int gift, type, id, count;
};
constexpr RobberyGiftPart kRobberyGifts[] = {{5001, 3, 0, 20000}, {5001, 1, 1004, 2}, {5002, 3, 0, 50000},
                                             {5002, 1, 1005, 1},  {5002, 1, 1003, 2}, {5003, 4, 0, 50},
                                             {5003, 1, 1006, 1}};

// `count` units of offer `index`: 7 an offer the shop lacks or beyond its
// limit, 6 too few keys; on 0 the keys are paid, the units counted and the
// gifts granted.
int robberyExchange(world::Exchange& ex, json& s, int index, int count) {
    const RobberyOffer* offer = nullptr;
    for (const auto& o : kRobberyOffers)
        if (o.index == index) offer = &o;
    if (offer == nullptr) return 7;
    const std::string key = std::to_string(index);
    const long long had = world::jsonInt(s["bought"].value(key, json(0)));
    if (had + count > offer->limit) return 7;
    const long long cost = static_cast<long long>(offer->price) * count;
    if (world::bagHeld(ex.state(), offer->key) < cost) return 6;
    world::addBagItem(ex.state(), offer->key, -cost);
    s["bought"][key] = had + count;
    msg::DropList gifts;
    for (const auto& part : kRobberyGifts)
        if (part.gift == offer->gift) {
            auto* d = gifts.add_droplist();
            d->set_type(part.type);
            d->set_id(part.id);
            d->set_count(static_cast<long long>(part.count) * count);
        }
    world::grantDrops(ex, gifts);
    return 0;
}

// ---- Riraru ----

json& riraruStage(json& s, int stage) {
    auto& st = s["stages"][std::to_string(stage)];
    if (!st.is_object()) st = {{"winnum", 0}, {"boxaccepted", 0}, {"buffchose", 0}};
    return st;
}

// The chapters as the commander stands in them; his place is the chapters' ranking's.
msg::SecondWolrdActivity riraruInfo(world::Exchange& ex, json& s) {
    msg::SecondWolrdActivity a;
    a.set_score(static_cast<int>(world::jsonInt(s["score"])));
    a.set_rank(world::rankingPlace(ex.state(), kRiraruRanking));
    std::vector<int> ids;
    for (const auto& [key, st] : s["stages"].items()) ids.push_back(std::stoi(key));
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        const auto& st = s["stages"][std::to_string(id)];
        auto* e = a.add_stagelist();
        e->set_stageindex(id);
        e->set_boxaccepted(static_cast<int>(world::jsonInt(st["boxaccepted"])));
        e->set_buffchose(static_cast<int>(world::jsonInt(st["buffchose"])));
        e->set_winnum(static_cast<int>(world::jsonInt(st["winnum"])));
    }
    for (const auto& c : s["cartoonplayed"]) a.add_cartoonplayed(static_cast<int>(world::jsonInt(c)));
    return a;
}

}  // namespace

void world::addEventBoardWorld(json& world) {
    addEventSwitch(world, 74, "1");
    addEventSwitch(world, 78, "100|900|80|720");
    addEventSwitch(world, 92);
    addEventSwitch(world, 110);
    auto& events = world["state"]["events"];
    events["march"] = {{"position", 0}, {"onediscount", 0}, {"tendiscount", 1}, {"doubleleft", 3},
                       {"rolls", {2, 5, 3, 6, 1, 4}}};
    events["monopoly"] = {{"count", 5},
                          {"currpos", 0},
                          {"circle", 0},
                          {"score", 0},
                          {"cash", 0},
                          {"pos", {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 4, -1, -1}},
                          {"taken", json::array()},
                          {"dice", {3, 4, 2, 6, 1, 5}},
                          {"shown", {{{"type", kBoardGold}, {"id", 0}, {"count", 5000}},
                                     {{"type", 1}, {"id", 1004}, {"count", 2}},
                                     {{"type", 1}, {"id", 1005}, {"count", 1}},
                                     {{"type", 4}, {"id", 0}, {"count", 20}}}},
                          {"ranks", {{{"name", "Admiral Hale"}, {"rank", 1}, {"score", 900}},
                                     {{"name", "Captain Reyes"}, {"rank", 2}, {"score", 400}}}}};
    events["robbery"] = {{"ticketnum", 10},
                         {"totalcash", 0},
                         {"types", {{"1", {{"totaltimes", 0}, {"luckyvalue", 0}, {"extrarewards", json::array()}}},
                                    {"2", {{"totaltimes", 0}, {"luckyvalue", 0}, {"extrarewards", json::array()}}}}},
                         {"cells", {3, 7, 1, 5, 9, 2, 8}},
                         {"bought", json::object()}};
    events["riraru"] = {{"score", 0}, {"stages", json::object()}, {"cartoonplayed", json::array()}};
}

void world::addEventBoardRules(Rules& rules) {
    rules.on<msg::DceMarchOpen>(
        [](const msg::DceMarchOpen&, Exchange& ex) { ex.reply(marchOpen(boardEvent(ex, "march"))); });
    rules.on<msg::DceMarch>([](const msg::DceMarch& q, Exchange& ex) {
        auto& m = boardEvent(ex, "march");
        msg::DseMarch r;
        r.set_iften(q.iften());
        r.set_res(0);
        int step = 0;
        // A doubled march brings twice the gold of each roll.
        const bool doubled = world::jsonInt(m["doubleleft"]) > 0;
        if (doubled) m["doubleleft"] = world::jsonInt(m["doubleleft"]) - 1;
        r.set_doublenum(doubled ? 2 : 1);
        for (int i = 0; i < (q.iften() == 1 ? 10 : 1); ++i) {
            const int roll = boardNext(m, "rolls", "next", 1);
            r.add_rolls(roll);
            step += roll;
            boardGold(r.mutable_droplist(), 50 * roll * r.doublenum());
        }
        world::grantDrops(ex, r.droplist());
        r.set_step(step);
        m["position"] = world::jsonInt(m["position"]) + step;
        ex.reply(r);
    });

    auto monopolyOpen = [](Exchange& ex, msg::DseMillionaire& r) { monopolyFill(boardEvent(ex, "monopoly"), r); };
    rules.on<msg::DceMillionaire>([monopolyOpen](const msg::DceMillionaire& q, Exchange& ex) {
        auto& b = boardEvent(ex, "monopoly");
        msg::DseMillionaire r;
        r.set_cmd(q.cmd());
        r.set_type(q.type());
        r.set_res(0);
        const bool eight = q.cmd() == 0 && q.type() == 1;
        if (eight && !monopolyPlaysShown(b, q)) {
            r.set_res(kNoEightDiceRewards);
            return ex.reply(r);
        }
        // The open answer shows the four rewards on show.
        if (q.cmd() == 2) monopolyShown(b, r.mutable_drop());
        if (q.cmd() == 0) {
            if (world::jsonInt(b["count"]) <= 0) {
                r.set_res(2);
                return ex.reply(r);
            }
            b["count"] = world::jsonInt(b["count"]) - 1;
            // The eight dice win the rewards on show at their multiples, and what the marker meets;
            // a single die only what the marker meets.
            msg::DseMillionaire won;
            if (eight) {
                msg::DropList shown;
                monopolyShown(b, &shown);
                for (int i = 0; i < shown.droplist_size(); ++i) {
                    auto* g = won.mutable_drop()->add_droplist();
                    *g = shown.droplist(i);
                    g->set_count(g->count() * q.multiple(i));
                }
            }
            const int dice = eight ? 8 : 1;
            for (int i = 0; i < dice; ++i) {
                const int die = boardNext(b, "dice", "next", 1);
                (eight ? r.add_mulstep(die) : r.add_steplist(die));
                monopolyWalk(b, die, won);
            }
            r.set_addcircle(won.addcircle());
            r.set_totalstep(won.totalstep());
            world::grantDrops(ex, won.drop());
            // A single die's answer shows the four rewards on show first, then what the
            // marker met; the eight dice's first drops are those rewards as won.
            if (!eight) monopolyShown(b, r.mutable_drop());
            for (const auto& g : won.drop().droplist()) *r.mutable_drop()->add_droplist() = g;
        }
        monopolyOpen(ex, r);
        ex.reply(r);
    });
    rules.on<msg::DceMillionaireData>([](const msg::DceMillionaireData&, Exchange& ex) {
        msg::DseMillionaire full;
        monopolyFill(boardEvent(ex, "monopoly"), full);
        msg::DseMillionaireData r;
        r.set_res(0);
        r.set_count(full.count());
        *r.mutable_pos() = full.pos();
        r.set_leftcount(full.leftcount());
        r.set_score(full.score());
        r.set_cash(full.cash());
        *r.mutable_data() = full.data();
        r.set_myrank(full.myrank());
        r.set_currpos(full.currpos());
        r.set_circle(full.circle());
        ex.reply(r);
    });

    rules.on<msg::DceLuckyRobbery>([](const msg::DceLuckyRobbery& q, Exchange& ex) {
        auto& s = boardEvent(ex, "robbery");
        const std::string type = std::to_string(q.index());
        auto reply = [&](int ret) {
            auto r = robberyInfo(s);
            r.set_opcode(q.opcode());
            r.set_ret(ret);
            r.set_index(q.index());
            r.set_times(q.times());
            r.set_extraindex(q.extraindex());
            return r;
        };
        if (q.opcode() == 2) {
            const int times = q.times() == 5 ? 5 : 1;
            if (!s["types"].contains(type)) return ex.reply(reply(1));
            if (q.index() == 1) {
                if (world::jsonInt(s["ticketnum"]) < times) return ex.reply(reply(2));
                s["ticketnum"] = world::jsonInt(s["ticketnum"]) - times;
            } else {
                if (playerFigure(ex.state(), "cash") < kRobberyGemPrice * times) return ex.reply(reply(3));
                spendGems(ex, kRobberyGemPrice * times);
                pushPlayer(ex);
            }
            auto& t = s["types"][type];
            msg::DseLuckyRobbery r;
            std::vector<int> cells;
            for (int i = 0; i < times; ++i) cells.push_back(boardNext(s, "cells", "next", 1));
            t["totaltimes"] = world::jsonInt(t["totaltimes"]) + times;
            t["luckyvalue"] = world::jsonInt(t["luckyvalue"]) + 10 * times;
            t["prewrewardid"] = cells.back();
            auto out = reply(0);
            for (int c : cells) {
                out.add_rewardid(c);
                boardGold(out.mutable_robreward(), 100 * c);
            }
            world::grantDrops(ex, out.robreward());
            return ex.reply(out);
        }
        if (q.opcode() == 3) {
            // A reward box of the type's row: once its robberies are reached,
            // once, the gift its row names, which the box list shows.
            const auto* row = std::find_if(std::begin(world::kRobberyBoxes), std::end(world::kRobberyBoxes),
                                           [&q](const world::RobberyBoxRow& b) { return b.type == q.index() && b.box == q.extraindex(); });
            if (!s["types"].contains(type) || row == std::end(world::kRobberyBoxes)) return ex.reply(reply(1));
            auto& t = s["types"][type];
            for (const auto& x : t["extrarewards"])
                if (world::jsonInt(x) == row->robberies) return ex.reply(reply(5));
            if (world::jsonInt(t["totaltimes"]) < row->robberies) return ex.reply(reply(4));
            t["extrarewards"].push_back(row->robberies);
            auto out = reply(0);
            *out.mutable_robreward() = world::giftDrops(row->gift);
            world::grantDrops(ex, out.robreward());
            return ex.reply(out);
        }
        ex.reply(reply(0));
    });
    rules.on<msg::DceLuckyRobberyShop>([](const msg::DceLuckyRobberyShop& q, Exchange& ex) {
        auto& s = boardEvent(ex, "robbery");
        if (q.opcode() == 2) {
            const int ret = robberyExchange(ex, s, q.index(), std::max(1, q.count()));
            if (ret != 0) {
                msg::DseLuckyRobberyShop refused;
                refused.set_opcode(2);
                refused.set_ret(ret);
                return ex.reply(refused);
            }
        }
        auto r = robberyShop(s, q.opcode());
        r.set_ret(0);
        ex.reply(r);
    });

    rules.on<msg::DceSndWorldOpt>([](const msg::DceSndWorldOpt& q, Exchange& ex) {
        auto& s = boardEvent(ex, "riraru");
        msg::DseSndWorldOpt r;
        r.set_opt(q.opt());
        r.set_stage(q.stage());
        r.set_sweep(q.sweep());
        r.set_result(0);
        auto refuse = [&](int code) {
            r.set_result(code);
            ex.reply(r);
        };
        switch (q.opt()) {
            case 2: s["cartoonplayed"].push_back(q.stage()); break;
            case 3: {
                auto& st = riraruStage(s, q.stage());
                if (q.sweep() == 1 && world::jsonInt(st["winnum"]) <= 0) return refuse(11);
                if (playerFigure(ex.state(), "oil") < kRiraruOil) return refuse(3);
                // The line-up against the stage's fleet (CartoonstageData.txt);
                // a start its battle refuses (no ship) takes nothing.
                world::OperationFight fight(ex, kRiraruBattleType, std::to_string(q.stage()),
                                            {std::to_string(q.stage()), "", world::fleetOfRow(world::sndWorldStageRows(), q.stage())});
                if (fight.start().result() != 0) {
                    *r.mutable_sndworldinfo() = riraruInfo(ex, s);
                    ex.reply(r);
                    return fight.send();
                }
                addToPlayer(ex.state(), "oil", -kRiraruOil);
                const bool won = fight.start().star() > 0;
                if (won) {
                    st["winnum"] = world::jsonInt(st["winnum"]) + 1;
                    if (world::jsonInt(st["boxaccepted"]) == 0) st["boxaccepted"] = 1;
                    s["score"] = world::jsonInt(s["score"]) + 100;
                }
                r.set_win(won ? 1 : 0);
                ex.reply(r);
                pushPlayer(ex);
                if (q.sweep() == 1) {
                    // A sweep shows the fight's result without its report;
                    // the drops a won one shows join the account all the same.
                    world::grantDrops(ex, fight.start().droplist());
                    msg::DseBattleStartBySweep sweep;
                    auto* b = sweep.add_battlelist();
                    *b = fight.start();
                    b->clear_atktac();
                    b->clear_deftac();
                    ex.reply(sweep);
                    return world::countBattle(ex, fight.start());
                }
                return fight.send();
            }
            case 4: {
                // A won stage's reward box gives the gift its row shows, once.
                const auto* reward = world::eventRow(world::kSndWorldStageRewards, q.stage());
                const json::json_pointer at("/stages/" + std::to_string(q.stage()) + "/boxaccepted");
                if (reward == nullptr || !s.contains(at) || world::jsonInt(s.at(at)) != 1) return refuse(6);
                riraruStage(s, q.stage())["boxaccepted"] = 2;
                *r.mutable_sndworldinfo() = riraruInfo(ex, s);
                ex.reply(r);
                return world::grantDrops(ex, world::giftDrops(reward->gift));
            }
            case 5: {
                auto& st = riraruStage(s, q.stage());
                if (world::jsonInt(st["winnum"]) <= 0) return refuse(8);
                if (world::jsonInt(st["buffchose"]) != 0) return refuse(7);
                st["buffchose"] = q.buff();
                break;
            }
            default: break;
        }
        *r.mutable_sndworldinfo() = riraruInfo(ex, s);
        ex.reply(r);
    });
}

}  // namespace kh::devserver
