// The standard world's refits and alloys. A refit works on the ship named
// and its slot named: an unlock opens a locked slot at no star, an upgrade
// adds a star, a draw offers new attributes on the slot and a confirmation
// takes them (or drops them); the final refit locks and unlocks the line
// named, draws new lines for the unlocked ones and takes them. An alloy is
// fitted into and taken off the part named (the part's list of alloys
// holds it at its location), and the ship that wears the part gains (or
// loses) the alloy's hit points, so the next ship list shows them. What changes is kept on the ship and the alloy list; costs are fixed.

#include <algorithm>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "equipment.pb.h"
#include "fleet.pb.h"

namespace kh::devserver::world {

namespace {

constexpr int kRefitSlots = 7;
constexpr int kRefitTopStar = 5;

// What a refit or alloy rule changes: the kept ship list and one ship of it.
struct KeptShip {
    msg::DseShipList ships;
    msg::ShipData* ship = nullptr;
};

KeptShip keptShip(Exchange& ex, const std::string& id) {
    KeptShip k{kept<msg::DseShipList>(ex.state(), "fleet", "ships")};
    for (auto& s : *k.ships.mutable_shiplist())
        if (!id.empty() && s.id() == id) k.ship = &s;
    return k;
}

// The ship's seven refit slots (a ship never refitted has them all locked).
google::protobuf::RepeatedPtrField<msg::ShipRefitSlot>& refitSlots(msg::ShipData& s) {
    auto& slots = *s.mutable_refit_slot_list();
    for (int id = 1; id <= kRefitSlots; ++id)
        if (std::none_of(slots.begin(), slots.end(), [id](const msg::ShipRefitSlot& r) { return r.id() == id; })) {
            auto& r = *slots.Add();
            r.set_id(id);
            r.set_star(-1);
        }
    return slots;
}

msg::ShipRefitSlot* refitSlot(msg::ShipData& s, int id) {
    for (auto& r : refitSlots(s))
        if (r.id() == id) return &r;
    return nullptr;
}

// The refit slot operations: 1 unlock, 2 upgrade, 3 draw, 4 confirm (or drop).
// Codes: 1 no such ship, 2 no such slot, 3 the slot cannot take the operation.
int refitSlotOp(const msg::DceShipRefitOp& q, msg::ShipRefitSlot& slot, msg::ShipData& ship) {
    switch (q.op_type()) {
    case 1:
        if (slot.star() >= 0) return 3;
        // Slots open in order: the one before must be open.
        if (slot.id() > 1 && refitSlot(ship, slot.id() - 1)->star() < 0) return 3;
        slot.set_star(0);
        return 0;
    case 2:
        if (slot.star() < 0 || slot.star() >= kRefitTopStar) return 3;
        slot.set_star(slot.star() + 1);
        return 0;
    case 3: {
        if (slot.star() < 1) return 3;
        slot.clear_refresh_list();
        // The next attributes after the slot's own, deterministically.
        const int from = slot.buff_unit_1_size() > 0 ? slot.buff_unit_1(slot.buff_unit_1_size() - 1) : 0;
        for (int i = 1; i <= std::max(1, slot.buff_unit_1_size()); ++i) slot.add_refresh_list(from + i);
        return 0;
    }
    case 4:
        if (slot.refresh_list_size() == 0) return 3;
        if (q.confirm()) *slot.mutable_buff_unit_1() = slot.refresh_list();
        slot.clear_refresh_list();
        return 0;
    default: return 3;
    }
}

// The final refit's operations: 2 draw new lines for the unlocked ones,
// 3 take the drawn lines, 4 lock the line at `pos`, 5 unlock it. A refusal
// answers with the code whose text the client shows for it: 3 every line is
// locked, 6 nothing drawn to take, 9 no line at `pos`, 11 no such operation.
int refitFinalOp(const msg::DceShipRefitFinalOp& q, msg::ShipRefitFinal& final) {
    auto line = [&](int pos) -> msg::ShipRefitFinalBuff* {
        for (auto& b : *final.mutable_buffers())
            if (b.pos() == pos) return &b;
        return nullptr;
    };
    switch (q.opcode()) {
    case 2:
        final.clear_randombuffers();
        for (const auto& b : final.buffers()) {
            if (b.lock()) continue;
            auto& drawn = *final.add_randombuffers();
            drawn.set_pos(b.pos());
            drawn.set_bufftype(b.bufftype() + 1);
            drawn.set_value(b.value() * 2 + 10);
            drawn.set_score(b.score() * 4);
        }
        return final.randombuffers_size() > 0 ? 0 : 3;
    case 3:
        if (final.randombuffers_size() == 0) return 6;
        for (const auto& drawn : final.randombuffers())
            if (auto* b = line(drawn.pos())) *b = drawn;
        final.clear_randombuffers();
        return 0;
    case 4:
    case 5: {
        auto* b = line(q.pos());
        if (b == nullptr) return 9;
        b->set_lock(q.opcode() == 4);
        return 0;
    }
    default: return 11;
    }
}

void addRefitRules(Rules& rules) {
    rules.on<msg::DceShipRefitOp>([](const msg::DceShipRefitOp& q, Exchange& ex) {
        msg::DseShipRefitOp r;
        r.set_op_type(q.op_type());
        r.set_ship_id(q.ship_id());
        r.set_slot_id(q.slot_id());
        auto k = keptShip(ex, q.ship_id());
        msg::ShipRefitSlot* slot = k.ship ? refitSlot(*k.ship, q.slot_id()) : nullptr;
        r.set_res(k.ship == nullptr ? 1 : slot == nullptr ? 2 : refitSlotOp(q, *slot, *k.ship));
        if (r.res() == 0) {
            keep(ex.state(), "fleet", "ships", k.ships);
            *r.mutable_refit_slot_list() = k.ship->refit_slot_list();
        }
        ex.reply(r);
        // A slot opened or raised a star is a refit.
        if (r.res() == 0 && (q.op_type() == 1 || q.op_type() == 2)) countPlay(ex, Play::ShipRefitted);
    });
    rules.on<msg::DceShipRefitFinalOp>([](const msg::DceShipRefitFinalOp& q, Exchange& ex) {
        msg::DseShipRefitFinalOp r;
        r.set_opcode(q.opcode());
        r.set_shipid(q.shipid());
        auto k = keptShip(ex, q.shipid());
        // 10: no such ship, 7: the ship has no final refit.
        r.set_res(k.ship == nullptr ? 10 : !k.ship->has_finaldata() ? 7 : refitFinalOp(q, *k.ship->mutable_finaldata()));
        if (r.res() == 0) {
            keep(ex.state(), "fleet", "ships", k.ships);
            *r.mutable_finaldatas() = k.ship->finaldata();
        }
        ex.reply(r);
    });
}

// The hit points an alloy gives the ship that wears it: 20 a grade (the kind's last two digits).
int alloyHp(const msg::AlloyPartsData& a) { return 20 * (a.alloypartsid() % 100); }

// The ship (fleet position's) that wears a part, or "".
std::string wearerOf(const nlohmann::json& state, const std::string& part) {
    const auto soldiers = kept<msg::DseSoldierList>(state, "fleet", "soldiers");
    for (const auto& s : soldiers.soldierlist())
        for (const auto& id : s.partslist())
            if (id == part) return s.shipid();
    return "";
}

// The part's alloy list follows a fitting or a removal: entry i holds the
// alloy of location i (the kind's hundreds, as the alloy table has them), an
// empty location "0"; an alloy the location held before is taken off, and
// the hit points it gave are answered.
int fitOnPart(Exchange& ex, const msg::AlloyPartsData& alloy, msg::DseAlloyPartsList& alloys, const std::string& partId,
               bool on) {
    auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
    msg::PartsData* part = nullptr;
    for (auto& p : *parts.mutable_parts()->mutable_list())
        if (p.id() == partId) part = &p;
    const int location = alloy.alloypartsid() / 100;
    if (part == nullptr || location < 1 || location > 4) return 0;
    int replacedHp = 0;
    auto& slots = *part->mutable_alloypartslist();
    while (slots.size() < 4) slots.Add()->set_id("0");
    auto& slot = slots[location - 1];
    if (on && slot.id() != "0" && slot.id() != alloy.id())
        for (auto& a : *alloys.mutable_datalist())
            if (a.id() == slot.id()) {
                a.set_partsid("0");
                replacedHp = alloyHp(a);
            }
    if (on) slot = alloy;
    else if (slot.id() == alloy.id()) {
        slot.Clear();
        slot.set_id("0");
    }
    keep(ex.state(), "fleet", "parts", parts);
    return replacedHp;
}

// Fitting (cmd 0) and removal (cmd 1) of the alloy named into the part named;
// the wearer's hit points follow. The other commands answer in their own form.
void addAlloyRules(Rules& rules) {
    answerKept<msg::DceAlloyPartsList, msg::DseAlloyPartsList>(rules, "gear", "alloys");
    rules.on<msg::DceAlloyPartsOpt>([](const msg::DceAlloyPartsOpt& q, Exchange& ex) {
        auto alloys = kept<msg::DseAlloyPartsList>(ex.state(), "gear", "alloys");
        msg::DseAlloyPartsOpt r;
        r.set_cmd(q.cmd());
        r.set_alloypartsid(q.alloypartsid());
        r.set_partsid(q.partsid());
        *r.mutable_alloylist() = q.alloylist();
        msg::AlloyPartsData* alloy = nullptr;
        for (auto& a : *alloys.mutable_datalist())
            if (a.id() == q.alloypartsid()) alloy = &a;
        if (q.cmd() == 8) {
            alloys.set_autoexp(alloys.autoexp() == 1 ? 0 : 1);
            r.set_autoexp(alloys.autoexp());
        } else if (q.cmd() == 0 || q.cmd() == 1) {
            const bool on = q.cmd() == 0;
            const bool free = alloy != nullptr && (alloy->partsid().empty() || alloy->partsid() == "0");
            if (alloy == nullptr || (on ? !free : alloy->partsid() != q.partsid())) {
                r.set_res(alloy == nullptr ? 1 : 2);
                return ex.reply(r);
            }
            alloy->set_partsid(on ? q.partsid() : "0");
            const int replacedHp = fitOnPart(ex, *alloy, alloys, q.partsid(), on);
            auto k = keptShip(ex, wearerOf(ex.state(), q.partsid()));
            if (k.ship != nullptr) {
                k.ship->set_maxhp(k.ship->maxhp() + (on ? 1 : -1) * alloyHp(*alloy) - replacedHp);
                keep(ex.state(), "fleet", "ships", k.ships);
            }
        } else if (q.cmd() < 0 || q.cmd() > 8) {
            r.set_res(1);
            return ex.reply(r);
        }
        keep(ex.state(), "gear", "alloys", alloys);
        r.set_res(0);
        ex.reply(r);
    });
}

}  // namespace

void addRefitWorld(nlohmann::json& world) {
    world["state"]["gear"]["alloys"] = textToJson<msg::DseAlloyPartsList>(
        "datalist { id: '6001' alloypartsid: 101 point: 10 partsid: '0' } "
        "datalist { id: '6002' alloypartsid: 102 point: 0 partsid: '0' } autoexp: 0");
}

void addRefitAndAlloyRules(Rules& rules) {
    addRefitRules(rules);
    addAlloyRules(rules);
}

}  // namespace kh::devserver::world
