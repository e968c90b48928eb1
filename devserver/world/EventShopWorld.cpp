// The world of alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.
// Costs are fixed; no balance rules. (The black market and the discount
// shop are answered by the bag's part, which keeps their offers.)
//
// Alloy smelting: four furnaces (rows 101, 201, 301, 405 of
// AlloySmeltData.txt, progress 100 a phase); a pour adds 10 a metal item
// (item 1602, none in the starting bag) or costs 20 gems (180 for ten); a furnace is smelted out into
// its base alloy below half full, its advanced one from half full, its top one when full at the
// last phase (types 1, 3, 4), which joins the alloy list, and the pours and smelt-outs count for the tasks of
// kinds 1 and 2. Codes: 1 no such furnace, 2 too few gems, 3 smelted out
// already, 4 no such task or not reached, 5 claimed already.
// Plane military goods: the rows of the shipped plane goods tables. Three
// login days (day 2 today), each giving its gift once; three gift packs at
// their rows' gems and VIP levels, giving their gifts; three card exchanges
// taking the row's cards (item 1649, none in the starting bag) times the
// count and giving the row's goods, up to the row's limit. Codes: 1 nothing
// to claim, 2 too few gems or none left, 3 too few cards, 4 no such row.
// Limited blueprint draw: blueprints from a fixed list, one or ten, free
// the first time. Codes: 1 too few gems.

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <string>

#include "PlaneGoodsRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using json = nlohmann::json;

constexpr int kShopMetal = 1602, kShopMetalPerItem = 10, kShopPourOne = 20, kShopPourTen = 180;
constexpr int kShopCardItem = 1649, kShopSpyPrice = 100;
// The plane goods' switch and the bag item its recharge rewards are.
constexpr int kPlaneSwitch = 117, kPlaneRechargeItem = 1648;
// The blueprint draw's round of ten, of the shipped blueprints: the two it
// raises (kShopSpyRaised) come more often than the third.
const int kShopSpyPapers[] = {1101, 1201, 1301, 1201, 1301, 1101, 1301, 1201, 1301, 1101};
constexpr const char* kShopSpyRaised = "1201|1301";
constexpr const char* kShopSpyRaisedRates = "20|35";

json& shopEvents(world::Exchange& ex) { return ex.state()["events"]; }

long long shopCash(world::Exchange& ex) { return world::playerFigure(ex.state(), "cash"); }

long long shopHeld(world::Exchange& ex, int id) { return world::bagHeld(ex.state(), id); }
void shopAddItem(world::Exchange& ex, int id, long long by) { world::addBagItem(ex.state(), id, by); }
void shopPushBag(world::Exchange& ex) { ex.reply(world::bagList(ex.state())); }

// ---- alloy smelting ----

void alloyFill(json& a, msg::DseAlloySmeltOpt& r) {
    for (const auto& f : a["furnaces"]) {
        auto* x = r.add_alloy_list();
        x->set_id(f.value("id", 0));
        x->set_alloypartsid(f.value("parts", 0));
        x->set_smeltprof(f.value("prof", 0));
    }
}

void alloyTasks(json& a, msg::DseAlloySmeltOpt& r) {
    for (const auto& t : a["tasks"]) {
        auto* x = r.add_task_list();
        x->set_type(t.value("type", 0));
        x->set_progress(t.value("progress", 0));
        for (const auto& id : t["claimed"]) x->add_reward_id_list(id.get<int>());
    }
}

void alloyCount(json& a, int type, int by) {
    for (auto& t : a["tasks"])
        if (t.value("type", 0) == type) t["progress"] = t.value("progress", 0) + by;
}

json* alloyFurnace(json& a, int id) {
    for (auto& f : a["furnaces"])
        if (f.value("id", 0) == id) return &f;
    return nullptr;
}

// The furnace's progress needed at its phase: 100 a phase.
int alloyNeed(int id) { return (id % 100) * 100; }

void alloySmelt(const msg::DceAlloySmeltOpt& q, world::Exchange& ex) {
    auto& a = shopEvents(ex)["alloysmelt"];
    msg::DseAlloySmeltOpt r;
    r.set_cmd(q.cmd());
    bool paid = false;
    switch (q.cmd()) {
        case 1: alloyFill(a, r); break;
        case 2: {
            json* f = alloyFurnace(a, q.id());
            r.set_ten(q.ten());
            if (!f) {
                r.set_res(1);
                break;
            }
            if ((*f).value("parts", 0) != 0) {
                r.set_res(3);
                break;
            }
            // A pour of ten at the last phase fills what the furnace still
            // takes: n items (a part of one counts whole), at n tenths of the
            // ten pours' price, as the pour button names them.
            int items = q.ten() ? 10 : 1;
            int price = q.ten() ? kShopPourTen : kShopPourOne;
            const int id0 = (*f).value("id", 0), left = alloyNeed(id0) - (*f).value("prof", 0);
            if (q.ten() && id0 % 100 == 5 && left > 0 && left < 10 * kShopMetalPerItem) {
                items = (left + kShopMetalPerItem - 1) / kShopMetalPerItem;
                price = (items * kShopPourTen + 9) / 10;
            }
            if (shopHeld(ex, kShopMetal) >= items) {
                shopAddItem(ex, kShopMetal, -items);
            } else {
                if (shopCash(ex) < price) {
                    r.set_res(2);
                    break;
                }
                world::spendGems(ex, price);
            }
            paid = true;
            int prof = (*f).value("prof", 0) + items * kShopMetalPerItem;
            int id = (*f).value("id", 0);
            // A full furnace goes on to its next phase, up to the fifth.
            while (prof >= alloyNeed(id) && id % 100 < 5) {
                prof -= alloyNeed(id);
                ++id;
            }
            (*f)["id"] = id;
            (*f)["prof"] = std::min(prof, alloyNeed(id));
            alloyCount(a, 1, items);
            alloyFill(a, r);
            break;
        }
        case 3: {
            json* f = alloyFurnace(a, q.id());
            if (!f) r.set_res(1);
            else if ((*f).value("parts", 0) != 0) r.set_res(3);
            if (r.res() != 0) break;
            // The alloy obtained follows the furnace's progress: below half full
            // its type's base alloy (type * 100 + 1), from half full the advanced
            // one (+ 3), full at the last phase the top one (+ 5) where the type
            // has one (all but type 2); it joins the alloy list.
            const int id = (*f).value("id", 0), prof = (*f).value("prof", 0), type = id / 100;
            const bool full = id % 100 == 5 && prof >= alloyNeed(id);
            const int parts = type * 100 + (full && type != 2 ? 5 : prof * 2 >= alloyNeed(id) ? 3 : 1);
            (*f)["parts"] = parts;
            alloyCount(a, 2, 1);
            alloyFill(a, r);
            auto alloys = world::kept<msg::DseAlloyPartsList>(ex.state(), "gear", "alloys");
            long long last = 0;
            for (const auto& x : alloys.datalist()) last = std::max(last, std::atoll(x.id().c_str()));
            auto* made = alloys.add_datalist();
            made->set_id(std::to_string(last + 1));
            made->set_alloypartsid(parts);
            made->set_point(0);
            made->set_partsid("0");
            world::keep(ex.state(), "gear", "alloys", alloys);
            ex.reply(r);
            return ex.reply(alloys);
        }
        case 4: alloyTasks(a, r); break;
        case 5: {
            const int type = q.id() == 1 ? 1 : q.id() == 2 ? 2 : q.id() == 3 ? 4 : 0;
            const int times = q.id() == 1 ? 5 : q.id() == 2 ? 3 : 2;
            json* task = nullptr;
            for (auto& t : a["tasks"])
                if (t.value("type", -1) == type) task = &t;
            if (!task || (*task).value("progress", 0) < times) {
                r.set_res(4);
                break;
            }
            auto& claimed = (*task)["claimed"];
            if (std::find(claimed.begin(), claimed.end(), q.id()) != claimed.end()) {
                r.set_res(5);
                break;
            }
            claimed.push_back(q.id());
            auto* d = r.mutable_drop_list()->add_droplist();
            d->set_type(1);
            d->set_id(1004);
            d->set_count(1);
            shopAddItem(ex, 1004, 1);
            paid = true;
            alloyTasks(a, r);
            break;
        }
        default: r.set_res(1); break;
    }
    // The record and the bag come before the answer, on which the furnace's screens redraw their counts.
    if (paid) {
        world::pushPlayer(ex);
        shopPushBag(ex);
    }
    ex.reply(r);
}

// ---- plane military goods ----

// The rows of the plane goods' tables (PlaneGoodsRows.h).
using world::kPlaneCards;
using world::kGiftLines;
using world::kPlaneLoginGift;
using world::kPlaneSales;
using world::PlaneCardRow;
using world::PlaneSaleRow;

// Gives what a gift holds: its items into the bag, its gold and gems to the commander.
void planeGive(world::Exchange& ex, int gift) {
    for (const auto& l : kGiftLines) {
        if (l.gift != gift) continue;
        if (l.type == 1) shopAddItem(ex, l.item, l.count);
        else world::addToPlayer(ex.state(), l.type == 3 ? "gold" : "cash", l.count);
    }
}

template <class Row, std::size_t N>
const Row* planeTableRow(const Row (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

json* planeRow(json& list, int id) {
    for (auto& e : list)
        if (e.value("id", 0) == id) return &e;
    return nullptr;
}

void planeData(world::Exchange& ex) {
    auto& p = shopEvents(ex)["planegoods"];
    msg::DsePlaneMilitaryGoodsData r;
    r.set_rechargetotal(p.value("rechargetotal", 0));
    r.set_rechargegiftnum(p.value("rechargegiftnum", 0));
    r.set_loginday(p.value("loginday", 1));
    for (const auto& d : p["claimeddays"]) r.add_logingiftlist(d.get<int>());
    for (const auto& g : p["gifts"]) {
        auto* x = r.add_discountdata();
        x->set_id(g.value("id", 0));
        x->set_count(g.value("left", 0));
    }
    for (const auto& c : p["exchanges"]) {
        auto* x = r.add_exchangedata();
        x->set_id(c.value("id", 0));
        x->set_count(c.value("made", 0));
    }
    ex.reply(r);
}

void planeAction(const msg::DcePlaneMilitaryGoodsAction& q, world::Exchange& ex) {
    auto& p = shopEvents(ex)["planegoods"];
    msg::DsePlaneMilitaryGoodsAction r;
    r.set_actiontype(q.actiontype());
    r.set_id(q.id());
    r.set_times(q.times());
    switch (q.actiontype()) {
        case 0: {
            // One recharge reward item for each step of the switch's recharge
            // figure the event counted, less those received: the number the
            // screen works out and shows.
            const long long step = world::switchParam(ex.state(), kPlaneSwitch, 1);
            const int owed = step <= 0 ? 0 : static_cast<int>(p.value("rechargetotal", 0) / step) - p.value("rechargegiftnum", 0);
            if (owed <= 0) {
                r.set_result(1);
                break;
            }
            p["rechargegiftnum"] = p.value("rechargegiftnum", 0) + owed;
            shopAddItem(ex, kPlaneRechargeItem, owed);
            break;
        }
        case 1: {
            auto& days = p["claimeddays"];
            const int last = static_cast<int>(std::size(kPlaneLoginGift)) - 1;
            if (q.id() < 1 || q.id() > last) {
                r.set_result(4);
                break;
            }
            if (q.id() > p.value("loginday", 1) || std::find(days.begin(), days.end(), q.id()) != days.end()) {
                r.set_result(1);
                break;
            }
            days.push_back(q.id());
            planeGive(ex, kPlaneLoginGift[q.id()]);
            break;
        }
        case 2: {
            json* g = planeRow(p["gifts"], q.id());
            const PlaneSaleRow* row = planeTableRow(kPlaneSales, q.id());
            if (!g || !row) r.set_result(4);
            else if ((*g).value("left", 0) <= 0 || shopCash(ex) < row->gems ||
                     world::playerFigure(ex.state(), "viplevel") < row->vip)
                r.set_result(2);
            if (r.result() != 0) break;
            world::spendGems(ex, row->gems);
            (*g)["left"] = (*g).value("left", 0) - 1;
            r.set_count((*g).value("left", 0));
            planeGive(ex, row->gift);
            break;
        }
        case 3: {
            json* c = planeRow(p["exchanges"], q.id());
            const PlaneCardRow* row = planeTableRow(kPlaneCards, q.id());
            const int times = std::max(1, q.times());
            if (!c || !row) r.set_result(4);
            else if ((*c).value("made", 0) + times > row->limit) r.set_result(2);
            else if (shopHeld(ex, kShopCardItem) < static_cast<long long>(row->cards) * times) r.set_result(3);
            if (r.result() != 0) break;
            shopAddItem(ex, kShopCardItem, -static_cast<long long>(row->cards) * times);
            shopAddItem(ex, row->item, static_cast<long long>(row->scale) * times);
            (*c)["made"] = (*c).value("made", 0) + times;
            r.set_count((*c).value("made", 0));
            break;
        }
        default: r.set_result(4); break;
    }
    ex.reply(r);
    if (r.result() == 0) {
        world::pushPlayer(ex);
        shopPushBag(ex);
    }
}

// ---- the limited blueprint draw ----

void spupDraw(const msg::DceLimitSpecialSpy& q, world::Exchange& ex) {
    auto& s = shopEvents(ex)["spup"];
    msg::DseLimitSpecialSpy r;
    r.set_type(q.type());
    r.set_uppaperids(kShopSpyRaised);
    r.set_uprands(kShopSpyRaisedRates);
    if (q.type() == 2) {
        const int times = q.times() == 10 ? 10 : 1;
        r.set_times(times);
        const bool free = s.value("free", true) && times == 1;
        const int price = times == 10 ? kShopSpyPrice * 9 : kShopSpyPrice;
        if (!free && shopCash(ex) < price) {
            r.set_res(1);
        } else {
            if (free) s["free"] = false;
            else world::spendGems(ex, price);
            int next = s.value("next", 0);
            // The blueprints drawn join the blueprint list.
            auto papers = world::kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
            for (int i = 0; i < times; ++i) {
                const int id = kShopSpyPapers[(next + i) % 10];
                r.add_paperids(id);
                world::addPapers(papers, id, 1);
            }
            world::keep(ex.state(), "fleet", "papers", papers);
            s["next"] = (next + times) % 10;
            s["draws"] = s.value("draws", 0) + times;
        }
    }
    r.set_isfree(s.value("free", true));
    ex.reply(r);
    if (q.type() == 2 && r.res() == 0) {
        world::pushPlayer(ex);
        ex.reply(world::kept<msg::DsePaperList>(ex.state(), "fleet", "papers"));
    }
}

}  // namespace

void world::addEventShopWorld(nlohmann::json& world) {
    world::addEventSwitch(world, 115, "1|10|20|180|20|180");
    world::addEventSwitch(world, 117, "100");
    world::addEventSwitch(world, 85);
    world::addEventSwitch(world, 102);
    world::addEventSwitch(world, 106);
    auto& events = world["state"]["events"];
    events["alloysmelt"] = {
        {"furnaces", {{{"id", 101}, {"prof", 0}, {"parts", 0}}, {{"id", 201}, {"prof", 50}, {"parts", 0}},
                      {{"id", 301}, {"prof", 0}, {"parts", 0}}, {{"id", 405}, {"prof", 470}, {"parts", 0}}}},
        {"tasks", {{{"type", 1}, {"progress", 0}, {"claimed", json::array()}},
                   {{"type", 2}, {"progress", 0}, {"claimed", json::array()}},
                   {{"type", 4}, {"progress", 0}, {"claimed", json::array()}},
                   {{"type", 6}, {"progress", 0}, {"claimed", json::array()}}}}};
    events["planegoods"] = {{"rechargetotal", 300},
                            {"rechargegiftnum", 1},
                            {"loginday", 2},
                            {"claimeddays", json::array()},
                            {"gifts", {{{"id", 1}, {"left", 3}}, {{"id", 2}, {"left", 1}}, {{"id", 3}, {"left", 0}}}},
                            {"exchanges", {{{"id", 1}, {"made", 0}}, {{"id", 2}, {"made", 0}}, {{"id", 3}, {"made", 0}}}}};
    events["spup"] = {{"free", true}, {"next", 0}, {"draws", 0}};
}

void world::addEventShopRules(Rules& rules) {
    rules.on<msg::DceAlloySmeltOpt>(alloySmelt);
    rules.on<msg::DcePlaneMilitaryGoodsData>([](const msg::DcePlaneMilitaryGoodsData&, Exchange& ex) { planeData(ex); });
    rules.on<msg::DcePlaneMilitaryGoodsAction>(planeAction);
    rules.on<msg::DceLimitSpecialSpy>(spupDraw);
}

}  // namespace kh::devserver
