/*
 * Turns account state held as JSON into protobuf messages and back, and builds on that the shared
 * steps for a player's figures, gems, bag, parts and drops. JSON is the stored form: a helper
 * reads a record out of the state, changes it and writes it back, and the client learns of it only
 * when a message is handed to the exchange's reply. Most helpers that change state therefore push
 * nothing themselves; grantDrops is the one that applies a whole list and then announces it. Daily
 * counters carry a day mark that has to be brought up to date before they are added to. The last
 * functions answer a request by echoing its matching fields into prepared replies.
 */
#include "StateKit.h"

#include "BattleReport.h"
#include "CampaignRows.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "GiftRows.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "battle.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Reads one value of a field through reflection. The index counts only for a repeated field;
// callers pass 0 for a singular one. Sub-messages go back through toJson, so nesting of any depth
// comes out as nested objects.
nlohmann::json stateKitValue(const Message& m, const FieldDescriptor* f, int index) {
    const auto* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f);
    case FieldDescriptor::CPPTYPE_INT64: return rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f);
    case FieldDescriptor::CPPTYPE_UINT32: return rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f);
    case FieldDescriptor::CPPTYPE_UINT64: return rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f);
    case FieldDescriptor::CPPTYPE_DOUBLE: return rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f);
    case FieldDescriptor::CPPTYPE_FLOAT: return rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f);
    case FieldDescriptor::CPPTYPE_BOOL: return rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f);
    case FieldDescriptor::CPPTYPE_ENUM: return rep ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f);
    case FieldDescriptor::CPPTYPE_STRING: return rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f);
    case FieldDescriptor::CPPTYPE_MESSAGE: return toJson(rep ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f));
    }
    return nullptr;
}

long long stateKitNumber(const nlohmann::json& v) { return jsonInt(v); }

// Gives a text field something to hold whatever the JSON type: 1250500 becomes "1250500" and true
// becomes "true". Lists, objects and fractions fall through to their JSON form.
std::string stateKitText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return v.dump();
}

// Writes one JSON value into a field. A repeated field has the value appended and a singular one
// is overwritten, so a caller replacing a list must clear it first, as fromJson does.
void stateKitSet(Message& m, const FieldDescriptor* f, const nlohmann::json& v) {
    const auto* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
        const auto n = static_cast<std::int32_t>(stateKitNumber(v));
        rep ? r->AddInt32(&m, f, n) : r->SetInt32(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
        const auto n = static_cast<std::int64_t>(stateKitNumber(v));
        rep ? r->AddInt64(&m, f, n) : r->SetInt64(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
        const auto n = static_cast<std::uint32_t>(stateKitNumber(v));
        rep ? r->AddUInt32(&m, f, n) : r->SetUInt32(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
        const auto n = static_cast<std::uint64_t>(stateKitNumber(v));
        rep ? r->AddUInt64(&m, f, n) : r->SetUInt64(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
        // A JSON number is read as a double directly because the detour through a whole number
        // would cut 2.5 down to 2. Only values that are not numbers take that detour.
        const double n = v.is_number() ? v.get<double>() : static_cast<double>(stateKitNumber(v));
        rep ? r->AddDouble(&m, f, n) : r->SetDouble(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
        const float n = static_cast<float>(v.is_number() ? v.get<double>() : static_cast<double>(stateKitNumber(v)));
        rep ? r->AddFloat(&m, f, n) : r->SetFloat(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
        // The word "true" is accepted beside non-zero numbers, since stateKitText writes booleans
        // in that form.
        const bool b = stateKitNumber(v) != 0 || (v.is_string() && v.get<std::string>() == "true");
        rep ? r->AddBool(&m, f, b) : r->SetBool(&m, f, b);
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
        const int n = static_cast<int>(stateKitNumber(v));
        rep ? r->AddEnumValue(&m, f, n) : r->SetEnumValue(&m, f, n);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        const std::string s = stateKitText(v);
        rep ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // Anything but an object is dropped, and for a repeated field no empty element is added
        // either. A singular sub-message is filled in place, so fields the object does not name
        // keep their values.
        if (v.is_object()) fromJson(v, rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f));
        break;
    }
}

// The figures of the login record before the player did anything: a
// commander of level 12 a few weeks into the game, some way into the level
// (the experience is the level's: 1300 more reach level 13).
constexpr const char* kPlayerDefaults =
    "gold: \"1250000\" cash: 880 level: 12 exp: 200 reputation: 150 honour: 60 oil: 95 guidestep: 150 "
    "dataday: 0 name: \"Commander\" head: 102 camp: 1 viplevel: 1 totalbuy: 0 regdaycount: 20 "
    "serverstarttime: 1690000000 electric: 40 channel: 1 militaryranktype: 10 regtime: 1698300000 "
    "arenaremaincount: 5 treasureremaincount: 3 carriageremaincount: 3 haveGuild: false promoteaward: 1 "
    // A month card with 20 days left, today's gems waiting: its home-port
    // button shows, with its dot.
    "monthcardid: 7 monthcarddate: 20 havemonthcard: true monthcardreceived: false monthcardcheck: 1 monthcardtips: 1 "
    // A full supply centre with its evening update done: the client has
    // no recovery to ask for.
    "centergoldcount: 6 centergoldupdate: true";

}  // namespace

// Only fields that carry something get a key: empty lists and unset fields are left out. When such
// JSON is later laid over a message with defaults, a missing key means the default stands.
nlohmann::json toJson(const google::protobuf::Message& m) {
    nlohmann::json out = nlohmann::json::object();
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        if (f->is_repeated()) {
            const int n = r->FieldSize(m, f);
            if (n == 0) continue;
            auto& list = out[f->name()] = nlohmann::json::array();
            for (int k = 0; k < n; ++k) list.push_back(stateKitValue(m, f, k));
        } else if (r->HasField(m, f)) {
            out[f->name()] = stateKitValue(m, f, 0);
        }
    }
    return out;
}

// Lays JSON over a message instead of replacing it: fields without a key stay as they were, and
// keys the message type does not know are ignored. This is what lets playerRecord start from
// defaults and add the stored changes.
void fromJson(const nlohmann::json& j, google::protobuf::Message& m) {
    if (!j.is_object()) return;
    const auto* d = m.GetDescriptor();
    for (const auto& [key, value] : j.items()) {
        const auto* f = d->FindFieldByName(key);
        if (f == nullptr) continue;
        if (f->is_repeated()) {
            // Cleared even when the value turns out not to be an array, so stored rows replace the
            // rows already there. Without this, each overlay would append to them.
            m.GetReflection()->ClearField(&m, f);
            if (value.is_array())
                for (const auto& v : value) stateKitSet(m, f, v);
        } else if (!value.is_null()) {
            stateKitSet(m, f, value);
        }
    }
}

// The prototype supplies only the message type; a fresh instance is parsed into, and whatever the
// prototype holds is not read.
nlohmann::json textToJson(const google::protobuf::Message& prototype, const std::string& text) {
    std::unique_ptr<google::protobuf::Message> m(prototype.New());
    google::protobuf::TextFormat::ParseFromString(text, m.get());
    return toJson(*m);
}

// Makes one account's copy of a state template by walking it recursively. Only a value that is
// exactly "{uid}" is replaced: for uid "42", {"owner": "{uid}"} gives {"owner": "42"}, while
// "id-{uid}" and object keys stay as they are.
nlohmann::json accountState(const nlohmann::json& worldState, const std::string& uid) {
    if (worldState.is_string()) return worldState.get<std::string>() == "{uid}" ? nlohmann::json(uid) : worldState;
    if (!worldState.is_structured()) return worldState;
    nlohmann::json out = worldState;
    for (auto it = out.begin(); it != out.end(); ++it) *it = accountState(*it, uid);
    return out;
}

// Builds the whole record in three layers whose order matters: the defaults, then the stored
// "player" fields, then the computed power. A stored power is thus always overruled.
msg::DseUserData playerRecord(const nlohmann::json& state) {
    msg::DseUserData m;
    google::protobuf::TextFormat::ParseFromString(kPlayerDefaults, &m);
    if (state.contains("player")) fromJson(state["player"], m);
    // The power is the line-up's, whatever the line-up became.
    m.set_power(static_cast<int>(lineUpPower(state)));
    return m;
}

// Maps a ship's own id to its template number by searching the kept fleet. An id the fleet does
// not hold gives 0.
int shipTemplateOf(const nlohmann::json& state, const std::string& shipId) {
    const auto ships = kept<msg::DseShipList>(state, "fleet", "ships");
    for (const auto& s : ships.shiplist())
        if (s.id() == shipId) return s.shipid();
    return 0;
}

// Gives the figure the player sees, default included, even when the state has never stored it:
// gold reads 1250000 on a new account. An unknown or unset field gives 0.
long long playerFigure(const nlohmann::json& state, const std::string& field) {
    if (field == "power") return lineUpPower(state);
    msg::DseUserData m;
    google::protobuf::TextFormat::ParseFromString(kPlayerDefaults, &m);
    if (state.contains("player")) fromJson(state["player"], m);
    // Going through JSON lets the field be looked up by name, and lets text figures such as gold
    // be read as numbers like the rest.
    const auto record = toJson(m);
    return record.contains(field) ? stateKitNumber(record[field]) : 0;
}

void addToPlayer(nlohmann::json& state, const std::string& field, long long delta) {
    // The delta is added to the effective figure, not just to what is stored. A first gain of 500
    // gold on the defaults stores 1250500, and from then on the stored value hides the default.
    // Nothing is clamped here.
    const long long now = playerFigure(state, field) + delta;
    // The record's own type for the field: "gold" is a text on the wire.
    const auto* f = msg::DseUserData::descriptor()->FindFieldByName(field);
    if (f != nullptr && f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) state["player"][field] = std::to_string(now);
    else state["player"][field] = now;
}

void pushPlayer(Exchange& ex) { ex.reply(playerRecord(ex.state())); }

// Takes the gems off the balance and adds them to today's total, which gemsSpentToday reads. Zero
// or negative amounts are ignored, so a negative price cannot add gems. The new balance is not
// pushed; that takes a pushPlayer afterwards.
void spendGems(Exchange& ex, long long gems) {
    if (gems <= 0) return;
    addToPlayer(ex.state(), "cash", -gems);
    auto& spend = ex.state()["spend"];
    // Has to come before the addition: it makes the record an object if it was not one, and drops
    // a total left from an earlier day. Otherwise yesterday's gems would count towards today.
    startDay(spend, ex, {"gems"});
    spend["gems"] = jsonInt(spend.value("gems", nlohmann::json(0))) + gems;
}

// Only reads: a total from an earlier day counts as 0 but stays in the state until the next
// spendGems clears it.
long long gemsSpentToday(Exchange& ex) {
    const auto& state = ex.state();
    if (!state.contains("spend") || !markedToday(state["spend"], "day", ex)) return 0;
    return jsonInt(state["spend"].value("gems", nlohmann::json(0)));
}

namespace {

// The row of switch `id` the login burst sends: one of the schedule's
// "rows", or of the "closed" ones while every activity is open.
const nlohmann::json* switchRowOf(const nlohmann::json& state, int id) {
    // The pointer returned points into the state itself, so it holds only while the switch rows
    // are not changed. "rows" is searched before "closed", so an id present in both is answered
    // from "rows".
    if (!state.contains("switches") || !state["switches"].is_object()) return nullptr;
    const auto& s = state["switches"];
    for (const char* list : {"rows", "closed"}) {
        // Compared as a std::string because == between two char pointers would compare addresses,
        // not letters.
        if (std::string(list) == "closed" && !s.value("everyActivity", false)) break;
        if (!s.contains(list) || !s[list].is_array()) continue;
        for (const auto& row : s[list])
            if (row.is_object() && jsonInt(row.value("id", nlohmann::json(0))) == id) return &row;
    }
    return nullptr;
}

}  // namespace

// Reads the n-th cell, counted from 1, of the switch's "para", whose cells are split by '|'. With
// "5|10|20", n = 2 skips past the first bar and yields 10, while n = 4 runs out of bars and yields
// the fallback. A missing row, missing "para" or empty cell also gives the fallback.
long long switchParam(const nlohmann::json& state, int id, int n, long long fallback) {
    const auto* row = switchRowOf(state, id);
    if (row == nullptr || n < 1 || !row->contains("para")) return fallback;
    const auto& v = (*row)["para"];
    // A parameter stored as a plain number is turned to text first, so 7 is handled as a single
    // cell "7".
    const std::string para = v.is_string() ? v.get<std::string>() : v.dump();
    std::size_t from = 0;
    for (int i = 1; i < n; ++i) {
        from = para.find('|', from);
        if (from == std::string::npos) return fallback;
        ++from;
    }
    // For the last cell no bar is found, and the huge length that results makes substr take the
    // rest of the text.
    const std::string cell = para.substr(from, para.find('|', from) - from);
    if (cell.empty()) return fallback;
    return jsonInt(nlohmann::json(cell), fallback);
}

// A row without an "enable" key counts as enabled; no row at all counts as not listed.
bool switchListed(const nlohmann::json& state, int id) {
    const auto* row = switchRowOf(state, id);
    return row != nullptr && row->value("enable", true);
}

bool markedToday(const nlohmann::json& record, const char* dayKey, const Exchange& ex) {
    // An unreadable mark falls back to -1, so it does not match a day start of zero or later and
    // the record is treated as stale.
    return record.is_object() && record.contains(dayKey) && jsonInt(record[dayKey], -1) == ex.dayStart();
}

void markToday(nlohmann::json& record, const char* dayKey, const Exchange& ex) { record[dayKey] = ex.dayStart(); }

// Opens a record for today's counting. If its mark is from another day, the named keys are erased
// and the others survive; then today's mark is set. A second call on the same day erases nothing,
// and a record that has no mark yet keeps its keys and is merely stamped.
void startDay(nlohmann::json& record, const Exchange& ex, std::initializer_list<const char*> keys, const char* dayKey) {
    if (!record.is_object()) record = nlohmann::json::object();
    if (record.contains(dayKey) && !markedToday(record, dayKey, ex))
        for (const char* k : keys) record.erase(k);
    markToday(record, dayKey, ex);
}

namespace {

// A stack of {id, count} rows of the list `list` of the message kept at
// state[area][key] raised by `by`.
template <class M>
void addKeptStack(Exchange& ex, const char* area, const char* key, const char* list, int id, long long by) {
    // This is a copy, so the state is untouched until the last line writes the finished node back.
    auto node = ex.state()[area][key];
    if (!node.is_object()) node = nlohmann::json::object();
    auto& rows = node[list];
    if (!rows.is_array()) rows = nlohmann::json::array();
    bool found = false;
    for (auto& r : rows)
        if (jsonInt(r.value("id", nlohmann::json(0))) == id) {
            r["count"] = jsonInt(r.value("count", nlohmann::json(0))) + by;
            found = true;
        }
    if (!found) rows.push_back({{"id", id}, {"count", by}});
    // The round trip through the message type stores the list just as toJson would write it; keys
    // the type does not have are dropped on the way.
    ex.state()[area][key] = toJson(fromJson<M>(node));
}

}  // namespace

// Adds one new part at upgrade level 1 to the kept fleet parts without pushing the list, so a
// caller can add several and announce them once.
void addFleetPart(Exchange& ex, int partsid) {
    auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
    // The counter only goes up here and does not depend on how many parts are held, so an id is
    // not handed out twice after parts are removed. The first part made gets "p-101".
    const long long n = stateInt(ex.state(), "/plunder/partsMade") + 1;
    ex.state()["plunder"]["partsMade"] = n;
    auto& p = *parts.mutable_parts()->add_list();
    p.set_id("p-" + std::to_string(100 + n));
    p.set_partsid(partsid);
    p.set_upgradelevel(1);
    p.set_upgradegold("0");
    keep(ex.state(), "fleet", "parts", parts);
}

// Replaces a record with a message's fields while saving what the message cannot carry: the named
// extra keys and the day mark. They are copied into the new object before the old one is
// overwritten; losing the mark would make the record look as if no day had been started.
void keepDayRecord(nlohmann::json& record, const google::protobuf::Message& m, std::initializer_list<const char*> kept,
                   const char* dayKey) {
    nlohmann::json next = toJson(m);
    for (const char* k : kept)
        if (record.is_object() && record.contains(k)) next[k] = record[k];
    if (record.is_object() && record.contains(dayKey)) next[dayKey] = record[dayKey];
    record = std::move(next);
}

// Works in two passes. The first puts every drop into the state and notes which kinds changed; the
// second pushes each changed list once, complete, however many rows touched it. Rows with a count
// of zero or less are skipped.
void grantDrops(Exchange& ex, const msg::DropList& drops) {
    // The drop kinds (the client's drop-kind constants).
    enum : int {
        kItem = 1, kPart = 2, kGold = 3, kGems = 4, kScience = 5, kPaper = 6, kPaperPiece = 7, kPartPiece = 9,
        kMedalPiece = 11, kCaptainPiece = 12, kSeikoPiece = 13, kOil = 14, kHonour = 15, kReputation = 16,
        kSeikoPoints = 18, kMerit = 19, kMedal = 20, kCaptain = 21, kVirtual = 8
    };
    // The virtual drops (virtualData.txt): the commander's experience, his prestige and his honour.
    constexpr int kVirtualExperience = 1, kVirtualPrestige = 2, kVirtualHonour = 3;
    // Experience is summed up and not added at once, so rows of 50 and 30 lead to a single
    // payBattle with 80 and any level gain is worked out once.
    long long experience = 0;
    bool figures = false, items = false, papers = false, paperPieces = false, parts = false, partPieces = false,
         medalPieces = false, captainPieces = false, seikoPieces = false, medals = false, captains = false;
    for (const auto& d : drops.droplist()) {
        const int n = d.count();
        if (n <= 0) continue;
        switch (d.type()) {
        case kItem: addBagItem(ex.state(), d.id(), n), items = true; break;
        case kGold: addToPlayer(ex.state(), "gold", n), figures = true; break;
        case kGems: addToPlayer(ex.state(), "cash", n), figures = true; break;
        case kScience: addToPlayer(ex.state(), "techpoints", n), figures = true; break;
        case kOil: addToPlayer(ex.state(), "oil", n), figures = true; break;
        case kHonour: addToPlayer(ex.state(), "honour", n), figures = true; break;
        case kReputation: addToPlayer(ex.state(), "reputation", n), figures = true; break;
        case kSeikoPoints: addToPlayer(ex.state(), "seikocoin", n), figures = true; break;
        case kMerit: addToPlayer(ex.state(), "exploit", n), figures = true; break;
        case kVirtual:
            // The comma in the branches below ties setting the flag to the same condition as the
            // change; with a semicolon there, the else chain would break.
            if (d.id() == kVirtualExperience) experience += n;
            else if (d.id() == kVirtualPrestige) addToPlayer(ex.state(), "prestige", n), figures = true;
            else if (d.id() == kVirtualHonour) addToPlayer(ex.state(), "honour", n), figures = true;
            break;
        case kPaper: {
            auto list = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
            addPapers(list, d.id(), n);
            keep(ex.state(), "fleet", "papers", list);
            papers = true;
            break;
        }
        case kPaperPiece:
            addKeptStack<msg::DsePaperPieceList>(ex, "fleet", "paperPieces", "paperpiecelist", d.id(), n);
            paperPieces = true;
            break;
        case kCaptainPiece:
            addKeptStack<msg::DseCaptainPieceList>(ex, "gear", "captainPieces", "captainpiecelist", d.id(), n);
            captainPieces = true;
            break;
        case kSeikoPiece:
            addKeptStack<msg::DseSeikoPieceList>(ex, "gear", "seikoPieces", "seikopiecelist", d.id(), n);
            seikoPieces = true;
            break;
        case kPartPiece:
        case kMedalPiece: {
            // Piece counts are kept as an object keyed by the id as text, for example {"7": 3},
            // and not as message rows. The lists for the client are built from it at the end.
            auto& pieces = ex.state()["plunder"][d.type() == kPartPiece ? "parts" : "souls"];
            pieces[std::to_string(d.id())] = jsonInt(pieces.value(std::to_string(d.id()), nlohmann::json(0))) + n;
            (d.type() == kPartPiece ? partPieces : medalPieces) = true;
            break;
        }
        case kPart:
            for (int i = 0; i < n; ++i) addFleetPart(ex, d.id());
            parts = true;
            break;
        case kMedal: {
            // The store is loaded once and kept once, after all n medals have been added to this
            // local list.
            auto store = kept<msg::DseSoulList>(ex.state(), "medal", "store");
            for (int i = 0; i < n; ++i) addNewMedal(ex, store, d.id());
            keep(ex.state(), "medal", "store", store);
            medals = true;
            break;
        }
        case kCaptain: {
            // A captain joins at the first level; one already held is not doubled.
            auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
            bool held = false;
            for (const auto& c : list.captainlist()) held = held || c.id() == d.id();
            // Leaves the switch before the flag is set, so a captain already held causes no push.
            // The count does not matter for captains: a row with a count of 3 still adds one.
            if (held) break;
            auto& c = *list.add_captainlist();
            c.set_id(d.id());
            c.set_upgradelevel(1);
            c.set_promotelevel(1);
            keep(ex.state(), "gear", "captains", list);
            captains = true;
            break;
        }
        default: break;  // the other virtual drops, activity drops, tournament points: nothing the account keeps a count of
        }
    }
    // What changed is pushed as the server announces it, before the answer
    // that shows the drops (the screens redraw on the answer). Experience
    // raises the commander's level as a battle's does, which pushes the record.
    if (experience > 0) payBattle(ex, 0, experience);
    else if (figures) pushPlayer(ex);
    // From here on each message is read afresh from the state, so it carries the full list and not
    // just what was gained.
    if (items) ex.reply(bagList(ex.state()));
    if (papers) ex.reply(kept<msg::DsePaperList>(ex.state(), "fleet", "papers"));
    if (paperPieces) ex.reply(kept<msg::DsePaperPieceList>(ex.state(), "fleet", "paperPieces"));
    if (captainPieces) ex.reply(kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces"));
    if (seikoPieces) ex.reply(kept<msg::DseSeikoPieceList>(ex.state(), "gear", "seikoPieces"));
    if (parts) ex.reply(kept<msg::DsePartsList>(ex.state(), "fleet", "parts"));
    if (medals) ex.reply(kept<msg::DseSoulList>(ex.state(), "medal", "store"));
    if (captains) ex.reply(kept<msg::DseCaptainList>(ex.state(), "gear", "captains"));
    if (partPieces) {
        msg::DsePartPieceList list;
        for (const auto& [id, count] : ex.state()["plunder"]["parts"].items()) {
            auto* p = list.add_partpiecelist();
            // JSON keys are text, so the id is wrapped as a JSON string and read back as a number:
            // key "7" becomes id 7.
            p->set_id(static_cast<int>(jsonInt(nlohmann::json(id))));
            p->set_count(static_cast<int>(jsonInt(count)));
        }
        ex.reply(list);
    }
    if (medalPieces) {
        msg::DseSoulPieceList list;
        for (const auto& [id, count] : ex.state()["plunder"]["souls"].items()) {
            auto* p = list.add_soulpiecelist();
            p->set_id(static_cast<int>(jsonInt(nlohmann::json(id))));
            p->set_count(static_cast<int>(jsonInt(count)));
        }
        ex.reply(list);
    }
}

// Collects the gift's rows in table order. A gift without rows gives an empty list, for which
// grantDrops changes and pushes nothing.
msg::DropList giftDrops(int gift) {
    msg::DropList d;
    for (const auto& l : kGiftLines) {
        if (l.gift != gift) continue;
        auto* e = d.add_droplist();
        e->set_type(l.type);
        e->set_id(l.item);
        e->set_count(l.count);
    }
    return d;
}

const std::string& worldCommanderName(int n) {
    static const std::vector<std::string> names = {
        "Ashcombe", "Blackwater", "Corwin",   "Dunmore",   "Elsworth", "Fairhaven", "Galloway", "Hartwell",
        "Ironsby",  "Jarrow",     "Kestrel",  "Lockridge", "Merrow",   "Northam",   "Oakhurst", "Penrose",
        "Quillon",  "Ravenscar",  "Stormont", "Thornbury", "Ulverston", "Vantage",  "Westray",  "Yarrow"};
    // Any number gives a name, and the same number gives the same one. The remainder keeps the
    // sign of n in C++, so negatives are shifted up: with 24 names, 25 gives index 1,
    // "Blackwater", and -1 gives index 23, "Yarrow".
    const int i = n % static_cast<int>(names.size());
    return names[static_cast<std::size_t>(i < 0 ? i + static_cast<int>(names.size()) : i)];
}

// Gives the count of the first row with this id, or 0 when the bag or the row is missing.
long long bagHeld(const nlohmann::json& state, int id) {
    if (!state.contains("bag") || !state["bag"].contains("items")) return 0;
    for (const auto& e : state["bag"]["items"])
        if (e.value("id", 0) == id) return e.value("count", 0LL);
    return 0;
}

// Adds to an item's stack, or takes from it with a negative amount. A stack that reaches zero or
// below loses its row: 3 held and -3 leaves no entry. Taking from an item that is not held does
// nothing, so the bag gets no negative rows this way.
void addBagItem(nlohmann::json& state, int id, long long by) {
    auto& list = state["bag"]["items"];
    if (!list.is_array()) list = nlohmann::json::array();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it).value("id", 0) != id) continue;
        const long long now = (*it).value("count", 0LL) + by;
        // Erasing invalidates the iterator, so the function has to return right after and not go
        // on with the loop.
        if (now <= 0) list.erase(it);
        else (*it)["count"] = now;
        return;
    }
    if (by > 0) list.push_back({{"id", id}, {"count", by}});
}

// Follows the same rules as addBagItem, but on a message and not on the state. The change lasts
// only if the caller keeps the list afterwards, as grantDrops does.
void addPapers(msg::DsePaperList& papers, int id, long long by) {
    auto& list = *papers.mutable_paperlist();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id() != id) continue;
        const long long now = it->count() + by;
        if (now <= 0) list.erase(it);
        else it->set_count(static_cast<std::int32_t>(now));
        return;
    }
    if (by <= 0) return;
    auto& row = *papers.add_paperlist();
    row.set_id(id);
    row.set_count(static_cast<std::int32_t>(by));
}

msg::DsePropList bagList(const nlohmann::json& state) {
    msg::DsePropList m;
    if (!state.contains("bag") || !state["bag"].contains("items")) return m;
    for (const auto& e : state["bag"]["items"]) {
        auto* p = m.add_proplist();
        p->set_id(e.value("id", 0));
        p->set_count(e.value("count", 0));
    }
    return m;
}

// Copies request fields into the reply where name, value type and repeatedness all agree;
// sub-messages are left out. Copied values win over what the reply already held.
void copyForm(const google::protobuf::Message& request, google::protobuf::Message& reply) {
    const auto* qd = request.GetDescriptor();
    const auto* rd = reply.GetDescriptor();
    const auto* qr = request.GetReflection();
    for (int i = 0; i < qd->field_count(); ++i) {
        const auto* qf = qd->field(i);
        const auto* rf = rd->FindFieldByName(qf->name());
        if (rf == nullptr || rf->cpp_type() != qf->cpp_type() || rf->is_repeated() != qf->is_repeated() ||
            qf->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        // Fields the request left unset are skipped, so the reply's prepared value for them stays.
        if (qf->is_repeated() ? qr->FieldSize(request, qf) == 0 : !qr->HasField(request, qf)) continue;
        nlohmann::json one = nlohmann::json::object();
        // An object with just this one key makes fromJson touch only this field; a repeated one is
        // cleared there first, so the request's list replaces the reply's.
        one[qf->name()] = toJson(request)[qf->name()];
        fromJson(one, reply);
    }
}

// The reply is queued from its prepared text first and then completed in place with the request's
// fields, so the order of the two steps cannot be swapped.
void replyInForm(Exchange& ex, const FormReply& r) {
    ex.reply(r.message, r.text);
    // Makes sure the last queued message really is the one just asked for, so that no other reply
    // is overwritten. The comparison uses the descriptor's short name, without the package.
    if (ex.out().empty() || ex.out().back().message->GetDescriptor()->name() != r.message) return;
    copyForm(ex.message(), *ex.out().back().message);
}

void answerInForm(Rules& rules, const std::string& request, std::vector<FormReply> replies) {
    // The replies are captured by value because the handler runs after this function has returned.
    // They go out in the order given, each filled from the same request.
    rules.on(request, [replies](Exchange& ex) {
        for (const auto& r : replies) replyInForm(ex, r);
    });
}

}  // namespace kh::devserver::world
