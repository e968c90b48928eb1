// The fleet's workshop on the account: a ship remould (the ship becomes the
// next remould of its line, with its figures), a part's remould, the
// decomposition of free parts, the sale of blueprints and the purchase of their pieces, and
// the quick fitting of a position's ship with the free parts, and the
// atlas's collection sets (activated, upgraded and reset by kind), and the
// tactics (applied to the fleet, their training reset). Each works on
// the ship, part, blueprint or position the request names and keeps what it
// changed for the next lists; a request naming what the account does not
// hold (or may not use) is refused and changes nothing. A ship's remould
// costs what its row of the ship table names; the other costs are fixed.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StateKit.h"
#include "FleetRows.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

constexpr long long kPartRemouldGold = 500;
constexpr long long kBlueprintSaleGold = 300;  // the gold one blueprint sells for
constexpr long long kSetUpgradeGold = 5000;    // a collection set's level, whichever set
constexpr int kPartSlots = 4;

void spendGold(Exchange& ex, long long gold) {
    addToPlayer(ex.state(), "gold", -gold);
    pushPlayer(ex);
}

// The parts worn by any fleet position.
std::set<std::string> wornParts(const msg::DseSoldierList& soldiers) {
    std::set<std::string> out;
    for (const auto& s : soldiers.soldierlist())
        for (const auto& id : s.partslist())
            if (id != "0") out.insert(id);
    return out;
}

msg::PartsData* partIn(msg::DsePartsList& parts, const std::string& id) {
    for (auto& p : *parts.mutable_parts()->mutable_list())
        if (p.id() == id) return &p;
    return nullptr;
}

}  // namespace

void addFleetWorkshopWorld(nlohmann::json& world) {
    auto& fleet = world["state"]["fleet"];
    fleet["papers"] = textToJson<msg::DsePaperList>(
        "paperlist { id: 1101 count: 1 islock: false } paperlist { id: 1201 count: 2 islock: false }");
    fleet["strategy"] = textToJson<msg::StrategyTrain>(
        "applyid: 0 strategys { shareid: 1003 isopen: true solos { soloid: 1001 soldierpos: 1 } } "
        "strategys { shareid: 2000 isopen: false }");
    fleet["suits"] = textToJson<msg::CollectionSuitList>("ship_suits { id: 1 level: 1 }");
    fleet["paperCharges"] = textToJson<msg::DsePaperChargeCount>("paperchargecountdata { id: 1101 count: 1 }");
    fleet["paperPieces"] =
        textToJson<msg::DsePaperPieceList>("paperpiecelist { id: 110101 count: 12 } paperpiecelist { id: 120101 count: 10 }");
}

void addFleetWorkshopRules(Rules& rules) {
    answerKept<msg::DcePaperList, msg::DsePaperList>(rules, "fleet", "papers");
    answerKept<msg::DcePaperChargeCount, msg::DsePaperChargeCount>(rules, "fleet", "paperCharges");
    answerKept<msg::DcePaperPieceList, msg::DsePaperPieceList>(rules, "fleet", "paperPieces");

    // The next remould of the ship's line (the ship table's next row): 100
    // more hit points and 10 more attack, for what the ship's row names (its
    // gold, its line's blueprints, senior blueprints and remould items).
    // Refused, changing nothing: 1 short of the blueprints, 2 for a ship not
    // held, at the end of its line or short of anything else.
    rules.on<msg::DceRemouldShip>([](const msg::DceRemouldShip& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        msg::DseRemouldShip r;
        r.set_id(q.id());
        const auto refuse = [&](int code) {
            r.set_res(code);
            ex.reply(r);
        };
        msg::ShipData* ship = nullptr;
        for (auto& s : *ships.mutable_shiplist())
            if (s.id() == q.id()) ship = &s;
        const ShipRemouldRow* row = nullptr;
        bool nextForm = false;
        for (const auto& t : kShipRemoulds) {
            if (ship != nullptr && t.id == ship->shipid()) row = &t;
            if (ship != nullptr && t.id == ship->shipid() + 1) nextForm = true;
        }
        if (row == nullptr || !nextForm) return refuse(2);
        long long held = 0;
        for (const auto& p : papers.paperlist())
            if (p.id() == row->paper) held += p.count();
        if (held < row->papers) return refuse(1);
        if (playerFigure(ex.state(), "gold") < row->gold || playerFigure(ex.state(), "seniorpaper") < row->seniorPapers ||
            bagHeld(ex.state(), kRemouldMaterialItem) < row->material)
            return refuse(2);
        ship->set_shipid(ship->shipid() + 1);
        ship->set_maxhp(ship->maxhp() + 100);
        ship->set_attack(ship->attack() + 10);
        keep(ex.state(), "fleet", "ships", ships);
        addPapers(papers, row->paper, -row->papers);
        keep(ex.state(), "fleet", "papers", papers);
        if (row->material > 0) addBagItem(ex.state(), kRemouldMaterialItem, -row->material);
        if (row->seniorPapers > 0) addToPlayer(ex.state(), "seniorpaper", -row->seniorPapers);
        r.set_res(0);
        ex.reply(r);
        msg::DseUpdateShip update;
        *update.add_ships() = *ship;
        ex.reply(update);
        ex.reply(papers);
        if (row->material > 0) ex.reply(bagList(ex.state()));
        spendGold(ex, row->gold);
    });

    // One part's remould, or (all) the remould of every part the fleet wears.
    rules.on<msg::DceRemouldParts>([](const msg::DceRemouldParts& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        const auto worn = wornParts(kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers"));
        msg::DseRemouldParts r;
        r.set_id(q.id());
        r.set_all(q.all());
        std::vector<msg::PartsData*> raised;
        for (auto& p : *parts.mutable_parts()->mutable_list())
            if (q.all() ? worn.count(p.id()) > 0 : p.id() == q.id()) raised.push_back(&p);
        const long long gold = kPartRemouldGold * static_cast<long long>(raised.size());
        if (raised.empty() || playerFigure(ex.state(), "gold") < gold) {
            r.set_res(1);
            return ex.reply(r);
        }
        for (auto* p : raised) p->set_remouldlevel(p->remouldlevel() + 1);
        keep(ex.state(), "fleet", "parts", parts);
        r.set_res(0);
        ex.reply(r);
        for (auto* p : raised) {
            msg::DseUpdateParts update;
            *update.mutable_parts() = *p;
            ex.reply(update);
        }
        spendGold(ex, gold);
    });

    // Free, unlocked parts only: one worn or locked part refuses the whole list.
    rules.on<msg::DceDecomposeParts>([](const msg::DceDecomposeParts& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        const auto worn = wornParts(kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers"));
        msg::DseDecomposeParts r;
        copyForm(q, r);
        const std::set<std::string> asked(q.partsidlist().begin(), q.partsidlist().end());
        bool usable = !asked.empty();
        for (const auto& id : asked) {
            const auto* p = partIn(parts, id);
            usable = usable && p != nullptr && !p->islocked() && worn.count(id) == 0;
        }
        if (!usable) {
            r.set_res(1);
            return ex.reply(r);
        }
        auto& list = *parts.mutable_parts()->mutable_list();
        list.erase(std::remove_if(list.begin(), list.end(), [&](const msg::PartsData& p) { return asked.count(p.id()) > 0; }),
                   list.end());
        keep(ex.state(), "fleet", "parts", parts);
        r.set_res(0);
        ex.reply(r);
    });

    // Blueprints sold by count: each must be held, unlocked, in that number.
    rules.on<msg::DceSalePaper>([](const msg::DceSalePaper& q, Exchange& ex) {
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        std::map<int, int> asked;
        for (const auto& p : q.paperlist()) asked[p.id()] += p.count();
        bool usable = !asked.empty();
        long long sold = 0;
        for (const auto& [id, n] : asked) {
            const auto held = std::find_if(papers.paperlist().begin(), papers.paperlist().end(),
                                            [id](const msg::PaperData& p) { return p.id() == id; });
            usable = usable && n > 0 && held != papers.paperlist().end() && !held->islock() && held->count() >= n;
            sold += n;
        }
        msg::DseSalePaper r;
        if (!usable) {
            r.set_res(1);
            return ex.reply(r);
        }
        for (const auto& [id, n] : asked) addPapers(papers, id, -n);
        keep(ex.state(), "fleet", "papers", papers);
        r.set_res(0);
        ex.reply(r);
        ex.reply(papers);
        addToPlayer(ex.state(), "gold", kBlueprintSaleGold * sold);
        pushPlayer(ex);
    });

    // A purchase for the blueprint named buys one of its pieces (the world's
    // blueprints with pieces: 1101 and 1201, whose pieces are 110101 and
    // 120101) and counts the purchase, which the next count list shows; the
    // piece list follows the result. A blueprint without pieces is refused.
    rules.on<msg::DceChargePaper>([](const msg::DceChargePaper& q, Exchange& ex) {
        static const std::map<int, int> kPieceOf = {{1101, 110101}, {1201, 120101}};
        auto counts = kept<msg::DsePaperChargeCount>(ex.state(), "fleet", "paperCharges");
        auto pieces = kept<msg::DsePaperPieceList>(ex.state(), "fleet", "paperPieces");
        msg::DseChargePaper r;
        r.set_id(q.id());
        r.set_wanneng(q.wanneng());
        msg::PaperChargeCountData* row = nullptr;
        for (auto& c : *counts.mutable_paperchargecountdata())
            if (c.id() == q.id()) row = &c;
        const auto piece = kPieceOf.find(q.id());
        if (piece == kPieceOf.end()) {
            r.set_res(1);
            r.set_count(row ? row->count() : 0);
            return ex.reply(r);
        }
        if (row == nullptr) {
            row = counts.add_paperchargecountdata();
            row->set_id(q.id());
        }
        row->set_count(row->count() + 1);
        msg::PaperPiece* held = nullptr;
        for (auto& p : *pieces.mutable_paperpiecelist())
            if (p.id() == piece->second) held = &p;
        if (held == nullptr) {
            held = pieces.add_paperpiecelist();
            held->set_id(piece->second);
        }
        held->set_count(held->count() + 1);
        keep(ex.state(), "fleet", "paperCharges", counts);
        keep(ex.state(), "fleet", "paperPieces", pieces);
        r.set_res(0);
        r.set_count(row->count());
        ex.reply(r);
        ex.reply(pieces);
    });

    // The collection sets: 0 the list, 1 activates set `id`, 2 upgrades it
    // for fixed gold (refused with 4 when the gold is short),
    // 3 the atlas buttons' dots, 4 resets the sets of kind `type` (1 ships,
    // 2 captains) to level 1, still active, and gives a pack (item 1001) for
    // each level taken back, into the bag. Kind 2 for activation
    // and upgrade names the captains' sets, anything else the ships'.
    rules.on<msg::DceCollectionSuitOp>([](const msg::DceCollectionSuitOp& q, Exchange& ex) {
        auto suits = kept<msg::CollectionSuitList>(ex.state(), "fleet", "suits");
        auto* kind = q.type() == 2 ? suits.mutable_captain_suits() : suits.mutable_ship_suits();
        msg::CollectionSuitData* set = nullptr;
        for (auto& s : *kind)
            if (s.id() == q.id()) set = &s;
        msg::DseCollectionSuitOp r;
        r.set_op_type(q.op_type());
        r.set_res(0);
        switch (q.op_type()) {
            case 0: break;
            case 1:
                if (set != nullptr || q.id() <= 0) {
                    r.set_res(1);
                } else {
                    set = kind->Add();
                    set->set_id(q.id());
                    set->set_level(1);
                }
                break;
            case 2:
                if (set == nullptr) {
                    r.set_res(1);
                } else if (playerFigure(ex.state(), "gold") < kSetUpgradeGold) {
                    r.set_res(4);  // the gold it costs is short
                } else {
                    set->set_level(set->level() + 1);
                    spendGold(ex, kSetUpgradeGold);
                }
                break;
            case 3:
                r.set_can_act_ship(true);
                r.set_can_act_cap(false);
                break;
            case 4: {
                // The sets stay active, back at level 1; only a set above it has something to reset.
                int levels = 0;
                for (const auto& s : *kind) levels += std::max(0, s.level() - 1);
                if (levels == 0) {
                    r.set_res(1);
                    break;
                }
                for (auto& s : *kind) s.set_level(1);
                auto* d = r.mutable_drop_list()->add_droplist();
                d->set_type(1);
                d->set_id(1001);
                d->set_count(levels);
                break;
            }
            default: r.set_res(1);
        }
        if (r.res() == 0 && (q.op_type() == 1 || q.op_type() == 2 || q.op_type() == 4))
            keep(ex.state(), "fleet", "suits", suits);
        if (r.res() == 0 || q.op_type() == 0) *r.mutable_suits() = kept<msg::CollectionSuitList>(ex.state(), "fleet", "suits");
        ex.reply(r);
        if (r.res() == 0 && q.op_type() == 4) grantDrops(ex, r.drop_list());
    });

    // The tactics, by their index from 1 (`parafirst`): 3 applies an unlocked
    // one to the fleet, 6 resets its training (the shared level and its
    // slots' levels back to 0); the others answer the state as it stands.
    rules.on<msg::DceStrategyOpt>([](const msg::DceStrategyOpt& q, Exchange& ex) {
        auto train = kept<msg::StrategyTrain>(ex.state(), "fleet", "strategy");
        msg::DseStrategyOpt r;
        r.set_type(q.type());
        if (q.has_parafirst()) r.set_parafirst(q.parafirst());
        r.set_res(0);
        const int index = q.parafirst();
        const bool named = index >= 1 && index <= train.strategys_size();
        if (q.type() == 3 || q.type() == 6) {
            if (!named || !train.strategys(index - 1).isopen()) {
                r.set_res(1);
                return ex.reply(r);
            }
            if (q.type() == 3) {
                train.set_applyid(index);
            } else {
                auto& t = *train.mutable_strategys(index - 1);
                t.set_shareid(t.shareid() / 1000 * 1000);
                for (auto& solo : *t.mutable_solos()) solo.set_soloid(solo.soloid() / 1000 * 1000);
            }
            keep(ex.state(), "fleet", "strategy", train);
        }
        r.add_reversepos(5);
        r.add_reversepos(6);
        *r.mutable_strategydata() = train;
        ex.reply(r);
    });

    // The position's ship takes free, unlocked parts into its empty slots.
    rules.on<msg::DceAutoEquipSoldier>([](const msg::DceAutoEquipSoldier& q, Exchange& ex) {
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        const auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        msg::DseAutoEquipSoldier r;
        r.set_pos(q.pos());
        const bool placed = q.pos() >= 1 && q.pos() <= soldiers.soldierlist_size() &&
                            soldiers.soldierlist(q.pos() - 1).shipid() != "0";
        int fitted = 0;
        if (placed) {
            auto worn = wornParts(soldiers);
            auto& slots = *soldiers.mutable_soldierlist(q.pos() - 1)->mutable_partslist();
            while (slots.size() < kPartSlots) slots.Add("0");
            for (auto& slot : slots) {
                if (slot != "0") continue;
                for (const auto& p : parts.parts().list()) {
                    if (p.islocked() || worn.count(p.id()) > 0) continue;
                    slot = p.id();
                    worn.insert(p.id());
                    ++fitted;
                    break;
                }
            }
        }
        if (fitted == 0) {
            r.set_res(1);  // no ship there, or nothing free to fit
            return ex.reply(r);
        }
        keep(ex.state(), "fleet", "soldiers", soldiers);
        r.set_res(0);
        ex.reply(r);
        ex.reply(soldiers);
    });
}

}  // namespace kh::devserver::world
