// The standard world's part for medals: the medal store (two medals fitted
// to the flagship s-1001 in slots 1 and 2, one locked) and the rules that
// play it. An exploration draws new medals into the store, a feeding adds
// the fed medals' experience to the medal named and takes them, a fitting
// puts the medal named into the slot named of the ship at the fleet position
// named (the medal it replaces comes free), one-touch fitting fills the open
// slots of that position's ship with the free unlocked medals, locks,
// decompositions, restores and promotions change the medals named. Each
// change that the client reads from the store is followed by the store as
// it stands afterwards (the server's push of the list). An exploration costs the
// gold or gems its screen reads; the other costs are fixed.

#include <algorithm>
#include <string>
#include <vector>

#include "StateKit.h"
#include "WorldParts.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

msg::SoulData& addNewMedal(Exchange& ex, msg::DseSoulList& store, int kind) {
    long long next = stateInt(ex.state(), "/medal/nextId", 5006);
    auto& m = *store.mutable_soul()->add_list();
    m.set_id(std::to_string(next++));
    m.set_soulid(kind);
    m.set_point(0);
    m.set_equipedshipid("");
    ex.state()["medal"]["nextId"] = next;
    return m;
}

namespace {

constexpr int kMedalSlots = 8;
constexpr int kFleetPositions = 14;
// The experience a fed medal gives besides its own.
constexpr int kFeedExp = 40;
// The experience of a level-up bought with the medal experience.
constexpr int kLevelUpExp = 30;

std::string medal(const char* id, int kind, int point, const char* ship = "", bool locked = false) {
    return std::string("list { id: '") + id + "' soulid: " + std::to_string(kind) + " point: " + std::to_string(point) +
           " equipedshipid: '" + ship + "'" + (locked ? " islocked: true" : "") + " } ";
}

msg::DseSoulList medalStore(Exchange& ex) { return kept<msg::DseSoulList>(ex.state(), "medal", "store"); }

msg::SoulData* medalById(msg::DseSoulList& store, const std::string& id) {
    for (auto& m : *store.mutable_soul()->mutable_list())
        if (m.id() == id) return &m;
    return nullptr;
}

// The medal slots of a fleet position's ship, eight of them ("0": empty).
google::protobuf::RepeatedPtrField<std::string>& medalSlots(msg::SoldierData& soldier) {
    auto& slots = *soldier.mutable_soullist();
    while (slots.size() < kMedalSlots) slots.Add("0");
    return slots;
}

// The fleet position `pos` (1-14) when a ship stands there, else nullptr.
msg::SoldierData* medalPosition(msg::DseSoldierList& soldiers, int pos) {
    if (pos < 1 || pos > kFleetPositions || pos > soldiers.soldierlist_size()) return nullptr;
    auto* s = soldiers.mutable_soldierlist(pos - 1);
    return s->shipid().empty() || s->shipid() == "0" ? nullptr : s;
}

bool medalFree(const msg::SoulData& m) { return m.equipedshipid().empty() || m.equipedshipid() == "0"; }

void keepMedals(Exchange& ex, const msg::DseSoulList& store) { keep(ex.state(), "medal", "store", store); }
void keepSoldiers(Exchange& ex, const msg::DseSoldierList& soldiers) { keep(ex.state(), "fleet", "soldiers", soldiers); }

// New medals of the kinds 1, 2 and 3 in turn, with the next free ids.
std::vector<int> drawMedals(Exchange& ex, msg::DseSoulList& store, int count) {
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i) kinds.push_back(addNewMedal(ex, store, 1 + i % 3).soulid());
    return kinds;
}

// An exploration type as the medal screens offer it: how many medals it
// draws and its price, in gold (the exploration view's and the quick
// screen's types) or gems (the senior screen's).
struct ExploreType {
    int type, draws;
    long long price;
    bool gems;
};
constexpr ExploreType kExploreTypes[] = {{1, 1, 2000, false},    {2, 10, 20000, false}, {3, 1, 100, true},
                                         {4, 10, 1000, true},    {5, 50, 100000, false}, {6, 50, 5000, true},
                                         {7, 1, 2000, false}};

const ExploreType* exploreType(int type) {
    for (const auto& t : kExploreTypes)
        if (t.type == type) return &t;
    return nullptr;
}

void addMedalExploreRules(Rules& rules) {
    answerKept<msg::DceSoulList, msg::DseSoulList>(rules, "medal", "store");
    rules.on<msg::DceSoul>([](const msg::DceSoul& q, Exchange& ex) {
        msg::DseSoul r;
        r.set_type(q.type());
        const ExploreType* t = exploreType(q.type());
        // Refused: 4 not a type the world opens, 1 too little gold, 2 too few gems.
        if (t == nullptr) r.set_res(4);
        else if (playerFigure(ex.state(), t->gems ? "cash" : "gold") < t->price) r.set_res(t->gems ? 2 : 1);
        if (r.res() != 0) return ex.reply(r);
        const int count = t->draws;
        auto store = medalStore(ex);
        for (int kind : drawMedals(ex, store, count)) r.add_soullist(kind);
        keepMedals(ex, store);
        if (t->gems) spendGems(ex, t->price);
        else addToPlayer(ex.state(), "gold", -t->price);
        pushPlayer(ex);
        r.set_res(0);
        r.set_point(count * 10);
        r.set_count(count);
        r.set_soul_exp(static_cast<int>(stateInt(ex.state(), "/medal/exp", 250)));
        ex.reply(r);
        ex.reply(store);
    });
    // A gift item's choice: `count` medals of the kind chosen.
    rules.on<msg::DceUseSoulGift>([](const msg::DceUseSoulGift& q, Exchange& ex) {
        auto store = medalStore(ex);
        const int count = std::clamp(q.count() > 0 ? q.count() : 1, 1, 50);
        const auto before = store.soul().list_size();
        drawMedals(ex, store, count);
        for (int i = before; i < store.soul().list_size(); ++i)
            store.mutable_soul()->mutable_list(i)->set_soulid(q.selectid() > 0 ? q.selectid() : 2);
        keepMedals(ex, store);
        msg::DseUseSoulGift r;
        r.set_res(true);
        ex.reply(r);
        ex.reply(store);
    });
}

// Feeding (op_type 0 with a medal named), conversion (op_type 0, none
// named: the listed medals leave the store), a level-up with the medal
// experience (1) and a quality promotion (2) of the medal named.
void addMedalFeedRules(Rules& rules) {
    rules.on<msg::DceSoulEat>([](const msg::DceSoulEat& q, Exchange& ex) {
        auto store = medalStore(ex);
        msg::DseSoulEat r;
        r.set_op_type(q.op_type());
        auto* target = q.id().empty() ? nullptr : medalById(store, q.id());
        if ((q.op_type() != 0 || !q.id().empty()) && target == nullptr) {
            r.set_res(1);
            return ex.reply(r);
        }
        if (q.op_type() == 0) {
            // The fed medals must be in the store, free and unlocked, and not the medal fed.
            std::vector<std::string> fed;
            for (const auto& id : q.soullist()) {
                const auto* m = medalById(store, id);
                if (m == nullptr || !medalFree(*m) || m->islocked() || id == q.id()) {
                    r.set_res(2);
                    return ex.reply(r);
                }
                fed.push_back(id);
            }
            if (fed.empty()) {
                r.set_res(1);
                return ex.reply(r);
            }
            int gained = 0;
            for (const auto& id : fed) gained += medalById(store, id)->point() + kFeedExp;
            auto& list = *store.mutable_soul()->mutable_list();
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const msg::SoulData& m) { return std::count(fed.begin(), fed.end(), m.id()) > 0; }),
                       list.end());
            if (target != nullptr) {
                target = medalById(store, q.id());
                target->set_point(target->point() + gained);
                r.set_add_soul_exp(gained);
                r.set_up_level(1);
            }
        } else if (q.op_type() == 1) {
            target->set_point(target->point() + kLevelUpExp);
            r.set_add_soul_exp(kLevelUpExp);
            r.set_up_level(1);
        } else if (q.op_type() == 2) {
            target->set_promotelvl(target->promotelvl() + 1);
        } else {
            r.set_res(1);
            return ex.reply(r);
        }
        keepMedals(ex, store);
        r.set_res(0);
        ex.reply(r);
        ex.reply(store);
    });
    rules.on<msg::DceMedalPromote>([](const msg::DceMedalPromote& q, Exchange& ex) {
        auto store = medalStore(ex);
        msg::DseMedalPromote r;
        r.set_strid(q.strid());
        auto* m = medalById(store, q.strid());
        if (m == nullptr) {
            r.set_result(1);
            return ex.reply(r);
        }
        m->set_promotelvl(m->promotelvl() + 1);
        keepMedals(ex, store);
        r.set_result(0);
        r.set_lvl(m->promotelvl());
        ex.reply(r);
    });
}

// Fitting one medal, taking one off, and the one-touch fitting and removal
// of a fleet position's ship.
void addMedalFitRules(Rules& rules) {
    rules.on<msg::DceEquipSoul>([](const msg::DceEquipSoul& q, Exchange& ex) {
        auto store = medalStore(ex);
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseEquipSoul r;
        r.set_soulid(q.soulid());
        r.set_pos(q.pos());
        auto* m = medalById(store, q.soulid());
        auto* at = medalPosition(soldiers, q.soldierpos());
        if (m == nullptr || m->islocked() || at == nullptr) {
            r.set_res(1);
            return ex.reply(r);
        }
        if (q.pos() < 1 || q.pos() > kMedalSlots) {
            r.set_res(2);
            return ex.reply(r);
        }
        if (!medalFree(*m)) {
            r.set_res(3);
            return ex.reply(r);
        }
        auto& slot = medalSlots(*at)[q.pos() - 1];
        const std::string old = slot.empty() ? "0" : slot;
        if (auto* replaced = medalById(store, old)) replaced->set_equipedshipid("");
        slot = q.soulid();
        m->set_equipedshipid(at->shipid());
        keepMedals(ex, store);
        keepSoldiers(ex, soldiers);
        r.set_res(0);
        r.set_oldsoulid(old);
        ex.reply(r);
    });
    rules.on<msg::DceUnEquipSoul>([](const msg::DceUnEquipSoul& q, Exchange& ex) {
        auto store = medalStore(ex);
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseUnEquipSoul r;
        r.set_soulid(q.soulid());
        r.set_pos(q.pos());
        r.set_res(1);
        for (auto& s : *soldiers.mutable_soldierlist()) {
            if (s.soullist_size() == 0) continue;
            auto& slots = medalSlots(s);
            const int from = q.pos() >= 1 && q.pos() <= kMedalSlots ? q.pos() - 1 : 0;
            const int to = q.pos() >= 1 && q.pos() <= kMedalSlots ? q.pos() : kMedalSlots;
            for (int i = from; i < to && r.res() != 0; ++i)
                if (slots[i] == q.soulid()) {
                    slots[i] = "0";
                    r.set_res(0);
                }
        }
        if (r.res() == 0) {
            if (auto* m = medalById(store, q.soulid())) m->set_equipedshipid("");
            keepMedals(ex, store);
            keepSoldiers(ex, soldiers);
        }
        ex.reply(r);
    });
    rules.on<msg::DceAutoEquipSoul>([](const msg::DceAutoEquipSoul& q, Exchange& ex) {
        auto store = medalStore(ex);
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseAutoEquipSoul r;
        r.set_pos(q.soldierpos());
        auto* at = medalPosition(soldiers, q.soldierpos());
        if (at == nullptr) {
            r.set_res(1);
            return ex.reply(r);
        }
        auto& slots = medalSlots(*at);
        for (auto& m : *store.mutable_soul()->mutable_list()) {
            if (!medalFree(m) || m.islocked()) continue;
            auto empty = std::find_if(slots.begin(), slots.end(), [](const std::string& id) { return id.empty() || id == "0"; });
            if (empty == slots.end()) break;
            *empty = m.id();
            m.set_equipedshipid(at->shipid());
            r.add_newlist(m.id());
        }
        if (r.newlist_size() == 0) {
            r.set_res(4);  // no free medal, or no open slot
            return ex.reply(r);
        }
        r.add_oldlist("0");
        keepMedals(ex, store);
        keepSoldiers(ex, soldiers);
        r.set_res(0);
        ex.reply(r);
    });
    rules.on<msg::DceUnAutoEquipSoul>([](const msg::DceUnAutoEquipSoul& q, Exchange& ex) {
        auto store = medalStore(ex);
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseUnAutoEquipSoul r;
        r.set_pos(q.soldierpos());
        auto* at = medalPosition(soldiers, q.soldierpos());
        if (at != nullptr)
            for (auto& slot : medalSlots(*at))
                if (!slot.empty() && slot != "0") {
                    if (auto* m = medalById(store, slot)) m->set_equipedshipid("");
                    r.add_soullist(slot);
                    slot = "0";
                }
        if (r.soullist_size() == 0) {
            r.set_res(1);  // the ship wears no medals
            return ex.reply(r);
        }
        keepMedals(ex, store);
        keepSoldiers(ex, soldiers);
        r.set_res(0);
        ex.reply(r);
    });
}

// Locks (the list follows a lock changed), decomposition (free unlocked medals only) and restore (the medal
// back to no experience, its experience returned).
void addMedalStoreRules(Rules& rules) {
    rules.on<msg::DceSoulLockOpt>([](const msg::DceSoulLockOpt& q, Exchange& ex) {
        auto store = medalStore(ex);
        msg::DseSoulLockOpt r;
        auto* m = medalById(store, q.id());
        r.set_sucess(m == nullptr ? 1 : 0);
        if (m != nullptr) {
            m->set_islocked(q.lock());
            keepMedals(ex, store);
            ex.reply(store);  // the list, which the medal screens redraw
        }
        ex.reply(r);
    });
    rules.on<msg::DceSoulDecompose>([](const msg::DceSoulDecompose& q, Exchange& ex) {
        auto store = medalStore(ex);
        msg::DseSoulDecompose r;
        for (const auto& id : q.id()) {
            const auto* m = medalById(store, id);
            if (m == nullptr || !medalFree(*m) || m->islocked()) {
                r.set_result(m == nullptr ? 1 : 2);
                return ex.reply(r);
            }
        }
        if (q.id_size() == 0) {
            r.set_result(1);
            return ex.reply(r);
        }
        auto& list = *store.mutable_soul()->mutable_list();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const msg::SoulData& m) { return std::count(q.id().begin(), q.id().end(), m.id()) > 0; }),
                   list.end());
        keepMedals(ex, store);
        r.set_result(0);
        r.set_id(q.id_size());
        r.set_soulid(q.id(0));
        ex.reply(r);
        ex.reply(store);
    });
    rules.on<msg::DceSoulRestore>([](const msg::DceSoulRestore& q, Exchange& ex) {
        auto store = medalStore(ex);
        msg::DseSoulRestore r;
        auto* m = medalById(store, q.id());
        if (m == nullptr || m->point() == 0) {
            r.set_result(1);
            return ex.reply(r);
        }
        r.set_exp(m->point());
        r.set_exploit(20);
        r.set_id(1);
        m->set_point(0);
        keepMedals(ex, store);
        r.set_result(0);
        ex.reply(r);
        ex.reply(store);
    });
}

}  // namespace

void addMedalWorld(nlohmann::json& w) {
    w["state"]["medal"]["store"] = textToJson<msg::DseSoulList>(
        "soul { " + medal("5001", 1, 120, "s-1001") + medal("5002", 2, 40, "s-1001") + medal("5003", 1, 0) +
        medal("5004", 3, 10, "", true) + medal("5005", 2, 0) + "} soulscene: 1");
    w["state"]["medal"]["nextId"] = 5006;
}

void addMedalRules(Rules& rules) {
    addMedalExploreRules(rules);
    addMedalFeedRules(rules);
    addMedalFitRules(rules);
    addMedalStoreRules(rules);
}

}  // namespace kh::devserver::world
