// The shipyard's and the parts workshop's smaller operations on the
// account: the blueprint draws of the shop (their draw items, bought with
// gems, and the draws that take them), the atlas of owned blueprints, the
// locks of ships, blueprints and parts, a ship into a support position, a
// training passed from one ship to another, the blueprint-piece boxes, a
// part revolved or reduced, and the one-key composition of the plunder's
// pieces. Each works on what the request names and keeps what it changed; a
// request naming what the account does not hold is refused and changes
// nothing.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GearRows.h"
#include "LevelRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

// The draw prices in gems (the shop's state, which the client's checks read).
constexpr int kMidPrice = 200, kMidTenPrice = 1800, kSeniorPrice = 800, kSeniorTenPrice = 7200;
// The limited draw's prices: the para of switch 78 ("single|ten|discounted single|discounted ten").
constexpr int kLimitedDrawSwitch = 78;

// The draw items each kind takes, in the order they are used: the
// mid-grade draw (2) its own items, then the spy reports (1259); the senior
// draw (3) its own, then the senior spy reports (1260); the draws of kinds
// 1 and 4 the spy reports and the senior spy reports alone.
std::vector<int> drawItemsOf(int kind) {
    switch (kind) {
    case 1: return {1259};
    case 2: return {1007, 1259};
    case 3: return {1008, 1260};
    case 4: return {1260};
    default: return {};
    }
}

long long drawItemsHeld(const nlohmann::json& state, int kind) {
    long long n = 0;
    for (int item : drawItemsOf(kind)) n += bagHeld(state, item);
    return n;
}

// The blueprints the draws give, in turn.
constexpr int kDrawnPapers[] = {1301, 1101, 1201};

msg::DseSpyData spyData(Exchange& ex) {
    msg::DseSpyData r;
    const auto& s = ex.state()["fleet"]["spy"];
    if (s.is_object() && s.contains("lasttimelist"))
        for (const auto& t : s["lasttimelist"]) r.add_lasttimelist(static_cast<int>(jsonInt(t)));
    r.set_hasbuy2(s.is_object() && s.value("hasbuy2", false));
    r.set_hasbuy3(s.is_object() && s.value("hasbuy3", false));
    r.set_midprice(kMidPrice);
    r.set_seniorprice(kSeniorPrice);
    r.set_tenprice(kSeniorTenPrice);
    r.set_mid_ten_price(kMidTenPrice);
    return r;
}

// The purchase of draw items `id` in `mode` (2 the shop's draws, 3 the
// limited draw): the item it buys, how many, and its price in gems; false
// for a purchase the shop does not offer.
bool spyPurchase(Exchange& ex, int id, int mode, int& item, int& count, long long& gems) {
    const bool ten = id == 5 || id == 6;
    count = ten ? 10 : 1;
    item = id == 2 || id == 6 ? 1007 : 1008;
    if (id == 2 || id == 6) {
        if (mode != 2) return false;
        gems = ten ? kMidTenPrice : kMidPrice;
        return true;
    }
    if (id != 3 && id != 5) return false;
    if (mode == 2) {
        gems = ten ? kSeniorTenPrice : kSeniorPrice;
        return true;
    }
    if (mode != 3) return false;
    // The limited draw's price, discounted while the march event offers it.
    const auto& march = ex.state()["events"]["march"];
    const bool off = march.is_object() && jsonInt(march.value(ten ? "tendiscount" : "onediscount", nlohmann::json(0))) != 0;
    gems = switchParam(ex.state(), kLimitedDrawSwitch, (ten ? 2 : 1) + (off ? 2 : 0));
    return gems > 0;
}

// The blueprints the account has owned (the atlas): those kept, and every blueprint held now.
std::set<int> ownedPapers(Exchange& ex) {
    std::set<int> out;
    const auto& kept = ex.state()["fleet"]["ownedPapers"];
    if (kept.is_array())
        for (const auto& id : kept) out.insert(static_cast<int>(jsonInt(id)));
    const auto papers = world::kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
    for (const auto& p : papers.paperlist()) out.insert(p.id());
    return out;
}

void addSpyRules(Rules& rules) {
    rules.on<msg::DceSpyData>([](const msg::DceSpyData&, Exchange& ex) { ex.reply(spyData(ex)); });
    // Draw items bought for gems (1 too few gems, 2 no such purchase); the
    // record and the bag follow with what changed, before the answer.
    rules.on<msg::DceBuySpyItem>([](const msg::DceBuySpyItem& q, Exchange& ex) {
        msg::DseBuySpyItem r;
        r.set_id(q.id());
        r.set_mode(q.mode());
        int item = 0, count = 0;
        long long gems = 0;
        if (!spyPurchase(ex, q.id(), q.mode(), item, count, gems)) {
            r.set_res(2);
        } else if (playerFigure(ex.state(), "cash") < gems) {
            r.set_res(1);
        } else {
            spendGems(ex, gems);
            addBagItem(ex.state(), item, count);
            auto& spy = ex.state()["fleet"]["spy"];
            spy[item == 1007 ? "hasbuy2" : "hasbuy3"] = true;
            pushPlayer(ex);
            ex.reply(bagList(ex.state()));
            r.set_res(0);
        }
        ex.reply(r);
    });
    // A draw takes one draw item of its kind a blueprint (ten for a ten
    // draw, a hundred for a hundred draw) and gives that many blueprints, in
    // turn of three kinds; a kind without its items is refused (3; the
    // client offers to buy them) and takes nothing. The blueprints first
    // owned are announced before the answer, the bag and the blueprints follow it.
    rules.on<msg::DceSpy>([](const msg::DceSpy& q, Exchange& ex) {
        msg::DseSpy r;
        copyForm(q, r);
        const int n = q.hundred() ? 100 : q.tencount() ? 10 : 1;
        if (drawItemsOf(q.id()).empty() || drawItemsHeld(ex.state(), q.id()) < n) {
            r.set_res(3);
            return ex.reply(r);
        }
        long long left = n;
        for (int item : drawItemsOf(q.id())) {
            const long long take = std::min(left, bagHeld(ex.state(), item));
            addBagItem(ex.state(), item, -take);
            left -= take;
        }
        const std::set<int> owned = ownedPapers(ex);
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        const long long drawn = stateInt(ex.state(), "/fleet/spy/drawn");
        std::set<int> announced;
        for (int i = 0; i < n; ++i) {
            const int paper = kDrawnPapers[(drawn + i) % std::size(kDrawnPapers)];
            r.add_paperlist(paper);
            addPapers(papers, paper, 1);
            if (owned.count(paper) == 0 && announced.insert(paper).second) {
                msg::DseAddOwnedPaper added;
                added.set_paperid(paper);
                ex.reply(added);
                ex.state()["fleet"]["ownedPapers"].push_back(paper);
            }
        }
        ex.state()["fleet"]["spy"]["drawn"] = drawn + n;
        // The senior draws (3, 4) count towards the newcomers' dispatch
        // milestones; reaching one lights its red dot.
        const bool milestoneWaited = spyMilestoneWaiting(ex);
        if (q.id() == 3 || q.id() == 4)
            ex.state()["fleet"]["spy"]["seniorDispatches"] = stateInt(ex.state(), "/fleet/spy/seniorDispatches") + n;
        r.set_res(0);
        r.set_score(10 * n);
        keep(ex.state(), "fleet", "papers", papers);
        ex.reply(r);
        ex.reply(bagList(ex.state()));
        ex.reply(papers);
        if (!milestoneWaited && spyMilestoneWaiting(ex)) pushActiveTips(ex);
    });
    rules.on<msg::DceOwnedPaper>([](const msg::DceOwnedPaper&, Exchange& ex) {
        msg::DseOwnedPaper r;
        for (int id : ownedPapers(ex)) r.add_ownedpaper(id);
        ex.reply(r);
    });
}

msg::ShipData* shipyardShip(msg::DseShipList& ships, const std::string& id) {
    for (auto& s : *ships.mutable_shiplist())
        if (s.id() == id) return &s;
    return nullptr;
}

void addShipyardLockRules(Rules& rules) {
    // A lock of a ship held (0), pushed as the ship's record; 1 for a ship not held.
    rules.on<msg::DceShipLockOperation>([](const msg::DceShipLockOperation& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseShipLockOperation r;
        auto* s = shipyardShip(ships, q.id());
        r.set_sucess(s ? 0 : 1);
        if (s != nullptr) {
            s->set_islock(q.islock());
            keep(ex.state(), "fleet", "ships", ships);
            msg::DseUpdateShip update;
            *update.add_ships() = *s;
            ex.reply(update);
        }
        ex.reply(r);
    });
    // A lock of a blueprint held (0), the blueprint list following; 1 for one not held.
    rules.on<msg::DcePaperLockOperation>([](const msg::DcePaperLockOperation& q, Exchange& ex) {
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        msg::DsePaperLockOperation r;
        msg::PaperData* held = nullptr;
        for (auto& p : *papers.mutable_paperlist())
            if (p.id() == q.id()) held = &p;
        r.set_sucess(held ? 0 : 1);
        ex.reply(r);
        if (held == nullptr) return;
        held->set_islock(q.islock());
        keep(ex.state(), "fleet", "papers", papers);
        ex.reply(papers);
    });
    // A lock of a part held (0), pushed as the part's record; 1 for a part not held.
    rules.on<msg::DcePartsLockOpt>([](const msg::DcePartsLockOpt& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        msg::DsePartsLockOpt r;
        msg::PartsData* held = nullptr;
        for (auto& p : *parts.mutable_parts()->mutable_list())
            if (p.id() == q.id()) held = &p;
        r.set_sucess(held ? 0 : 1);
        if (held != nullptr) {
            held->set_islocked(q.lock());
            keep(ex.state(), "fleet", "parts", parts);
            msg::DseUpdateParts update;
            *update.mutable_parts() = *held;
            ex.reply(update);
        }
        ex.reply(r);
    });
}

// The support positions follow the six battle positions and the crew's:
// support position n (1-4) is fleet position 10 + n.
constexpr int kSupportBase = 10, kSupportPositions = 4;

void addShipyardFleetRules(Rules& rules) {
    // A ship held into a support position (or out of it: assiston false):
    // it leaves any position it held; the positions follow the answer. 1 for
    // a ship not held, a position that is none or one the level has not opened.
    rules.on<msg::DceAssistShip>([](const msg::DceAssistShip& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseAssistShip r;
        const int pos = q.index() > kSupportBase ? q.index() : kSupportBase + q.index();
        const bool locked = q.assiston() && pos > openPositionsAt(playerFigure(ex.state(), "level"));
        if (shipyardShip(ships, q.shipid()) == nullptr || pos <= kSupportBase || pos > kSupportBase + kSupportPositions ||
            locked) {
            r.set_ret(1);
            return ex.reply(r);
        }
        while (soldiers.soldierlist_size() < pos) soldiers.add_soldierlist()->set_shipid("0");
        for (auto& s : *soldiers.mutable_soldierlist())
            if (s.shipid() == q.shipid()) s.set_shipid("0");
        soldiers.mutable_soldierlist(pos - 1)->set_shipid(q.assiston() ? q.shipid() : "0");
        keep(ex.state(), "fleet", "soldiers", soldiers);
        r.set_ret(0);
        ex.reply(r);
        ex.reply(soldiers);
    });
    // The training of ship A passes to ship B: B takes A's trained figures
    // (and the figures they raise), A is left untrained; both records are
    // pushed. 1 for a ship not held, or one ship named twice.
    rules.on<msg::DceTrainInherit>([](const msg::DceTrainInherit& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseTrainInherit r;
        r.set_shipaid(q.shipaid());
        r.set_shipbid(q.shipbid());
        r.set_type(q.type());
        auto* a = shipyardShip(ships, q.shipaid());
        auto* b = shipyardShip(ships, q.shipbid());
        if (a == nullptr || b == nullptr || a == b) {
            r.set_res(1);
            return ex.reply(r);
        }
        const auto given = a->traindata();
        a->set_maxhp(a->maxhp() - given.hp());
        a->set_attack(a->attack() - given.attack());
        a->set_firedefence(a->firedefence() - given.firedef());
        a->set_explosiondefence(a->explosiondefence() - given.expldef());
        a->clear_traindata();
        auto& t = *b->mutable_traindata();
        t.set_hp(t.hp() + given.hp());
        t.set_attack(t.attack() + given.attack());
        t.set_firedef(t.firedef() + given.firedef());
        t.set_expldef(t.expldef() + given.expldef());
        t.set_inherited(1);
        b->set_maxhp(b->maxhp() + given.hp());
        b->set_attack(b->attack() + given.attack());
        b->set_firedefence(b->firedefence() + given.firedef());
        b->set_explosiondefence(b->explosiondefence() + given.expldef());
        keep(ex.state(), "fleet", "ships", ships);
        msg::DseUpdateShip update;
        *update.add_ships() = *a;
        *update.add_ships() = *b;
        ex.reply(update);
        r.set_res(0);
        ex.reply(r);
    });
    // A blueprint-piece box of the bag opened for the piece chosen: each box
    // (`count`, at least one) gives one piece of it; the bag and the pieces
    // follow. False for boxes not held, or no piece chosen.
    rules.on<msg::DceUsePaperPieceGift>([](const msg::DceUsePaperPieceGift& q, Exchange& ex) {
        msg::DseUsePaperPieceGift r;
        const int n = std::max(1, q.count());
        if (q.selectid() <= 0 || bagHeld(ex.state(), q.giftid()) < n) {
            r.set_sucess(false);
            return ex.reply(r);
        }
        addBagItem(ex.state(), q.giftid(), -n);
        msg::DropList pieces;
        auto* d = pieces.add_droplist();
        d->set_type(7);  // blueprint pieces
        d->set_id(q.selectid());
        d->set_count(n);
        grantDrops(ex, pieces);
        ex.reply(bagList(ex.state()));
        r.set_sucess(true);
        ex.reply(r);
    });
}

msg::PartsData* shipyardPart(msg::DsePartsList& parts, const std::string& id) {
    for (auto& p : *parts.mutable_parts()->mutable_list())
        if (p.id() == id) return &p;
    return nullptr;
}

// What a reduction gives back: the gold of the levels the part rose (the
// upgrade table's, which its upgrades paid) and the points it gathered.
long long reductionGold(const msg::PartsData& p) {
    const auto* row = rowOf(kPartTypes, p.partsid());
    return row ? partUpgradesGold(p.upgradelevel(), row->type, row->quality) : 0;
}

void addShipyardPartRules(Rules& rules) {
    // A revolve of one part (optype 0) gives it new values: its points are
    // drawn anew (in turn), the record pushed. A recollection (optype 1)
    // puts the parts named back into the store (off any position). 1 for a
    // part not held.
    rules.on<msg::DcePartsOperation>([](const msg::DcePartsOperation& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        msg::DsePartsOperation r;
        r.set_optype(q.optype());
        bool held = q.partsidlist_size() > 0;
        for (const auto& id : q.partsidlist()) held = held && shipyardPart(parts, id) != nullptr;
        if (!held || (q.optype() != 0 && q.optype() != 1)) {
            r.set_res(1);
            return ex.reply(r);
        }
        if (q.optype() == 0) {
            auto* p = shipyardPart(parts, q.partsidlist(0));
            const long long turn = stateInt(ex.state(), "/fleet/revolves") + 1;
            ex.state()["fleet"]["revolves"] = turn;
            p->set_point(static_cast<int>(10 + (turn * 7) % 30));
            keep(ex.state(), "fleet", "parts", parts);
            msg::DseUpdateParts update;
            *update.mutable_parts() = *p;
            ex.reply(update);
        } else {
            auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
            const std::set<std::string> asked(q.partsidlist().begin(), q.partsidlist().end());
            for (auto& s : *soldiers.mutable_soldierlist())
                for (auto& id : *s.mutable_partslist())
                    if (asked.count(id)) id = "0";
            keep(ex.state(), "fleet", "soldiers", soldiers);
            ex.reply(soldiers);
        }
        r.set_res(0);
        ex.reply(r);
    });
    // What the reduction of a part would give, without making it (false for
    // a part not held, or one at the first level with no points).
    rules.on<msg::DceReductionPartsInfo>([](const msg::DceReductionPartsInfo& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        msg::DseReductionPartsInfo r;
        const auto* p = shipyardPart(parts, q.partid());
        r.set_sucess(p != nullptr && (p->upgradelevel() > 1 || p->point() > 0));
        if (r.sucess()) {
            r.set_gold(std::to_string(reductionGold(*p)));
            r.set_points(p->point());
        }
        ex.reply(r);
    });
    // The reduction: the part goes back to its first level without points
    // or remoulds; its gold comes back to the record (both pushed before the
    // answer) and its points to the fleet's pool of part points
    // (state["fleet"]["partPoints"]); the answer names its parts-table type.
    // 1 for a part that cannot be reduced.
    rules.on<msg::DceReductionParts>([](const msg::DceReductionParts& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        msg::DseReductionParts r;
        auto* p = shipyardPart(parts, q.partid());
        if (p == nullptr || (p->upgradelevel() <= 1 && p->point() <= 0)) {
            r.set_sucess(1);
            return ex.reply(r);
        }
        const long long gold = reductionGold(*p);
        r.set_point(p->point());
        r.set_gold(std::to_string(gold));
        const auto* row = rowOf(kPartTypes, p->partsid());
        r.set_parttype(row ? row->type : 0);
        auto& pool = ex.state()["fleet"]["partPoints"];
        pool = (pool.is_number_integer() ? pool.get<long long>() : 0) + p->point();
        p->set_upgradelevel(1);
        p->set_point(0);
        p->set_remouldlevel(0);
        p->set_upgradegold("0");
        keep(ex.state(), "fleet", "parts", parts);
        msg::DseUpdateParts update;
        *update.mutable_parts() = *p;
        ex.reply(update);
        addToPlayer(ex.state(), "gold", gold);
        pushPlayer(ex);
        r.set_sucess(0);
        ex.reply(r);
    });
}

}  // namespace

bool isDrawItem(int item) {
    for (int kind = 1; kind <= 4; ++kind)
        for (int i : drawItemsOf(kind))
            if (i == item) return true;
    return false;
}

void addShipyardRules(Rules& rules) {
    addSpyRules(rules);
    addShipyardLockRules(rules);
    addShipyardFleetRules(rules);
    addShipyardPartRules(rules);
}

}  // namespace kh::devserver::world
