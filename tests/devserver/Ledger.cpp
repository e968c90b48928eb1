#include "Ledger.h"

#include <functional>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "common.pb.h"
#include "login.pb.h"
#include "world/StateKit.h"

namespace kh::test {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using nlohmann::json;

// The record's figures a player holds, by the name the ledger gives them.
constexpr std::pair<const char*, const char*> kLedgerFigures[] = {
    {"gold", "gold"},           {"cash", "gems"},
    {"oil", "oil"},             {"electric", "electricity"},
    {"honour", "honour"},       {"reputation", "reputation"},
    {"prestige", "prestige"},   {"techpoints", "science points"},
    {"seikocoin", "precision points"}, {"exploit", "merit"},
    {"rush_honor", "ladder honour"},   {"remouldmaterial", "remould material"},
    {"material_coin", "material coins"}, {"soul_exp", "medal experience"},
    {"fleetsguesscoin", "race coins"},   {"militaryrankhon", "rank honour"},
};

const json& ledgerAt(const json& state, const char* pointer) {
    static const json none;
    const json::json_pointer at(pointer);
    return state.contains(at) ? state.at(at) : none;
}

// Stacks of {id, count} rows under `pointer` (an array, or an object with the array under `list`).
void ledgerStacks(Holdings& out, const json& state, const char* pointer, const char* list, const char* kind) {
    const json& node = ledgerAt(state, pointer);
    const json& rows = list == nullptr ? node : (node.is_object() && node.contains(list) ? node[list] : json());
    if (!rows.is_array()) return;
    for (const auto& r : rows)
        if (r.is_object()) {
            const long long n = devserver::world::jsonInt(r.value("count", json(0)));
            if (n != 0) out[std::string(kind) + " " + std::to_string(devserver::world::jsonInt(r.value("id", json(0))))] += n;
        }
}

// Whole things, one a record, counted by the type named in `typeKey`.
void ledgerThings(Holdings& out, const json& state, const char* pointer, const char* typeKey, const char* kind) {
    const json& rows = ledgerAt(state, pointer);
    if (!rows.is_array()) return;
    for (const auto& r : rows)
        if (r.is_object()) ++out[std::string(kind) + " " + std::to_string(devserver::world::jsonInt(r.value(typeKey, json(0))))];
}

// Counts by id kept as an object ({"101": 3}).
void ledgerCounts(Holdings& out, const json& state, const char* pointer, const char* kind) {
    const json& node = ledgerAt(state, pointer);
    if (!node.is_object()) return;
    for (const auto& [id, n] : node.items())
        if (const long long c = devserver::world::jsonInt(n); c != 0) out[std::string(kind) + " " + id] += c;
}

// The holding a drop of `type` and `id` goes to; empty for the kinds an
// account keeps no count of (virtual and activity drops, tournament points).
std::string ledgerDropKey(int type, int id) {
    const std::string n = std::to_string(id);
    switch (type) {
    case 1: return "item " + n;
    case 2: return "part " + n;
    case 3: return "gold";
    case 4: return "gems";
    case 5: return "science points";
    case 6: return "paper " + n;
    case 7: return "paper piece " + n;
    case 9: return "part piece " + n;
    case 11: return "medal piece " + n;
    case 12: return "captain piece " + n;
    case 13: return "seiko piece " + n;
    case 14: return "oil";
    case 15: return "honour";
    case 16: return "reputation";
    case 18: return "precision points";
    case 19: return "merit";
    case 20: return "medal " + n;
    case 21: return "captain " + n;
    default: return {};
    }
}

// Drop records that show what is on offer or what the player will get,
// not what this answer gives: the message and field, with the reason.
const std::set<std::string>& ledgerOffers() {
    static const std::set<std::string> offers = {
        // The awards that wait in the award centre: DceGetAward grants them.
        "DseAwardCenter.awardlist",
        // A fight's report and its drops: the battle world pays a won
        // fight from the stage's tables (its own tests follow that pay).
        "DseBattleStart.droplist",
        "DseBattleStartBySweep.battlelist",
        // A card flip's whole deck and the prizes turned so far; the card
        // turned gives its one prize (the last of openedreward).
        "ModernModData.cardlist",
        "ModernModData.openedreward",
        "DseCenterLuckyCard.cardlist",
        "DseCenterLuckyCard.openedreward",
        // Other players' wins on the goddess's marquee.
        "LuckyGoddnessData.drop",
        // A goddess draw's result as the client keeps it; reallist shows
        // what is given.
        "DseLuckyGoddnessForCharge.droplist",
        "DseLuckyGoddessForFree.droplist",
        "DseLuckyGoddessForCharge.droplist",
        // The rewards a recovery could still bring back.
        "DseLogOffRecoveryOp.recovery_item_list",
        // An island's haul as it stands, collected by DceOceanCruiseGetReward.
        "DseOceanCruiseRefreshReward.rewards",
        // The pick-one offer's three rewards; the one picked is given.
        "DseYouMe.droplist",
    };
    return offers;
}

// The drops of `m` and the messages it holds, by holding; `where` names the
// fields they were found in.
void ledgerWalk(const Message& m, Holdings& out, std::set<std::string>* where, const std::string& path) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    if (d == msg::DropData::descriptor()) {
        const auto& drop = static_cast<const msg::DropData&>(m);
        if (const std::string key = ledgerDropKey(drop.type(), drop.id()); !key.empty()) {
            out[key] += drop.count();
            if (where) where->insert(path);
        }
        return;
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (ledgerOffers().count(d->name() + "." + f->name())) continue;
        const std::string at = path + "." + f->name();
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(m, f); ++k) ledgerWalk(r->GetRepeatedMessage(m, f, k), out, where, at);
        } else if (r->HasField(m, f)) {
            ledgerWalk(r->GetMessage(m, f), out, where, at);
        }
    }
}

std::string ledgerShownIn(const Replies& replies) {
    std::set<std::string> where;
    Holdings ignored;
    for (const auto& m : replies)
        if (m) ledgerWalk(*m, ignored, &where, m->GetDescriptor()->name());
    std::string out;
    for (const auto& w : where) out += (out.empty() ? "" : ", ") + w;
    return out;
}

std::string ledgerText(const Message& m) {
    std::string out;
    google::protobuf::TextFormat::Printer p;
    p.SetSingleLineMode(true);
    p.PrintToString(m, &out);
    return out;
}

using Entry = std::function<Holdings(const Message& request, const json& before, const Replies& replies)>;

const std::map<std::string, Entry>& ledgerEntries() {
    static const std::map<std::string, Entry> entries = {};
    return entries;
}

}  // namespace

Holdings holdings(const json& state) {
    Holdings out;
    const auto record = devserver::world::toJson(devserver::world::playerRecord(state));
    for (const auto& [field, name] : kLedgerFigures)
        if (record.contains(field))
            if (const long long n = devserver::world::jsonInt(record[field]); n != 0) out[name] = n;
    ledgerStacks(out, state, "/bag/items", nullptr, "item");
    ledgerStacks(out, state, "/fleet/papers", "paperlist", "paper");
    ledgerStacks(out, state, "/fleet/paperPieces", "paperpiecelist", "paper piece");
    ledgerStacks(out, state, "/gear/captainPieces", "captainpiecelist", "captain piece");
    ledgerStacks(out, state, "/gear/seikoPieces", "seikopiecelist", "seiko piece");
    ledgerStacks(out, state, "/gear/planePieces", "planepiecelist", "plane piece");
    ledgerCounts(out, state, "/plunder/parts", "part piece");
    ledgerCounts(out, state, "/plunder/souls", "medal piece");
    ledgerThings(out, state, "/fleet/ships/shiplist", "shipid", "ship");
    ledgerThings(out, state, "/fleet/parts/parts/list", "partsid", "part");
    ledgerThings(out, state, "/medal/store/soul/list", "soulid", "medal");
    ledgerThings(out, state, "/gear/captains/captainlist", "id", "captain");
    ledgerThings(out, state, "/gear/planes/planelist", "planeid", "plane");
    ledgerThings(out, state, "/gear/seiko/Seiko/list", "seikoid", "seiko");
    ledgerThings(out, state, "/gear/alloys/datalist", "alloypartsid", "alloy");
    return out;
}

Holdings shown(const Replies& replies) {
    Holdings out;
    for (const auto& m : replies)
        if (m) ledgerWalk(*m, out, nullptr, "");
    return out;
}

Holdings declared(const Message& request, const json& before, const Replies& replies) {
    const auto& entries = ledgerEntries();
    const auto it = entries.find(request.GetDescriptor()->name());
    return it == entries.end() ? Holdings{} : it->second(request, before, replies);
}

void checkExchange(const Message& request, const json& before, const json& after, const Replies& replies) {
    const std::string name = request.GetDescriptor()->name();
    auto& log = sentLog()[name];
    log.forms.insert(ledgerText(request));
    const Holdings was = holdings(before), now = holdings(after);
    Holdings expected = shown(replies);
    for (const auto& [key, n] : declared(request, before, replies)) expected[key] += n;
    std::set<std::string> keys;
    for (const Holdings* h : std::initializer_list<const Holdings*>{&was, &now, &expected})
        for (const auto& [key, n] : *h) keys.insert(key);
    for (const auto& key : keys) {
        const auto get = [&key](const Holdings& h) {
            const auto it = h.find(key);
            return it == h.end() ? 0LL : it->second;
        };
        const long long change = get(now) - get(was);
        if (change != 0) log.moved = true;
        EXPECT_EQ(change, get(expected)) << name << " {" << ledgerText(request) << "}: " << key << " went from "
                                         << get(was) << " to " << get(now) << "; the answer shows "
                                         << get(shown(replies)) << " (" << ledgerShownIn(replies)
                                         << ") and the ledger says " << get(declared(request, before, replies));
    }
}

std::map<std::string, Sent>& sentLog() {
    static std::map<std::string, Sent> log;
    return log;
}

}  // namespace kh::test
