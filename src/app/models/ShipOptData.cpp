/*
 * Joins server ship records with their table rows and keeps them in a sorted ship list, a battle
 * line-up and two rosters. Line-up slots filled from battle records have entries of their own,
 * while the own roster shares those of the ship list, so changes to a ship must reach both the
 * list and the line-up. The scouted roster is built apart and takes the own one's place in
 * getSoliderList while the switch is on. Combat power is worked out from the record and the tables
 * alone, without any of this state.
 */
#include "app/models/ShipOptData.h"

#include <algorithm>
#include <cmath>

#include "app/models/needs/CampaignNeeds.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

namespace {

std::string langText(std::string_view key) {
    return Config_LocaleText::instance().lang(key);
}

// floor(x * 0.15), exact in integers.
long long fifteenPercent(long long x) { return floorDiv(15 * x, 100); }

// Sums attribute times rate over the power table's rows: 1 or 2 for attack, 3 to 11 for the plain
// attributes, 12 to 14 for the skills. Being a template, it takes any record type with these
// getters. Each product is floored by itself, so 10.6 and 5.7 add up to 15, not 16.
template <class R>
long long calcPower(const R& r) {
    const auto& t = tables();
    auto rate = [&](int index) {
        const auto row = t.PowerDataLib_getDataById(index);
        // A missing rate row counts as 0, so its attribute adds nothing instead of failing the
        // whole sum.
        return row ? row->power : 0.0;
    };
    auto skillLevel = [&](int skillId) {
        const auto row = t.SkillDataLib_getSkillDataById(skillId);
        return row ? row->level : 0;
    };
    long long sum = 0;
    const auto ship = t.ShipDataLib_getShipDataById(r.shipid());
    const int atkType = ship ? ship->atkType : 0;
    // The ship's attack type picks the rate row. With another type, or with no table row for the
    // ship, attack adds nothing.
    if (atkType == 1 || atkType == 2) sum += static_cast<long long>(std::floor(r.attack() * rate(atkType)));
    // The order is fixed by the rate rows: element i is multiplied by row 3 + i, so speed, at i =
    // 3, uses row 6. Reordering the list would change the power.
    const long long plain[] = {r.firedefence(), r.explosiondefence(), r.maxhp(), r.speed(), r.hit(),
                               r.evade(),       r.cri(),              r.decri(), r.critdmg()};
    for (int i = 0; i < 9; ++i) sum += static_cast<long long>(std::floor(static_cast<double>(plain[i]) * rate(3 + i)));
    const int skills[] = {r.skillid(), r.activeskillid(), r.circleskillid()};
    // A skill counts by the level on its table row, not by its id; an unknown skill counts as
    // level 0.
    for (int i = 0; i < 3; ++i) sum += static_cast<long long>(std::floor(skillLevel(skills[i]) * rate(12 + i)));
    return sum;
}

}  // namespace

// Lists the rate rows with their attributes: attrType 2 marks attack, 1 a plain attribute and 3 a
// skill. calcPower has the same numbering written into its code and does not read this table, so a
// change has to be made in both.
const std::array<ShipOptData::PowerCalcRow, 14> ShipOptData::powerCalc = {{
    {1, 2, "attack"},  {2, 2, "attack"}, {3, 1, "firedefence"}, {4, 1, "explosiondefence"}, {5, 1, "maxhp"},
    {6, 1, "speed"},   {7, 1, "hit"},    {8, 1, "evade"},       {9, 1, "cri"},              {10, 1, "decri"},
    {11, 1, "critdmg"}, {12, 3, "skillid"}, {13, 3, "activeskillid"}, {14, 3, "circleskillid"},
}};

std::string ShipOptData::Entry::id() const {
    return std::visit([](const auto& r) { return r.id(); }, serverData);
}
int ShipOptData::Entry::shipid() const {
    return std::visit([](const auto& r) { return r.shipid(); }, serverData);
}
int ShipOptData::Entry::level() const {
    return std::visit([](const auto& r) { return r.level(); }, serverData);
}
const std::string& ShipOptData::Entry::name() const {
    // The explicit reference return type is needed: a lambda returning by value would leave this
    // method with a reference to a dead temporary. The reference lasts only as long as the entry
    // keeps its present record.
    return std::visit([](const auto& r) -> const std::string& { return r.name(); }, serverData);
}

std::pair<std::string, std::optional<std::string>> splitShipName(const std::string& name) {
    const auto plus = name.find('+');
    if (plus == std::string::npos) return {name, std::nullopt};
    return {name.substr(0, plus), name.substr(plus)};
}

ShipOptData::EntryPtr ShipOptData::newEntry(ServerRecord record) {
    auto e = std::make_shared<Entry>();
    e->serverData = std::move(record);
    const int typeId = e->shipid();
    e->baseData = tables().ShipDataLib_getShipDataById(typeId);
    if (e->baseData) {
        e->modelData = tables().ShipModelDataLib_getModelById(e->baseData->modelId);
    } else {
        // The entry is still returned, with neither table row nor model, so users of baseData have
        // to test it first.
        platform::logError("##########Error:ShipDataLib is not exist, id:" + std::to_string(typeId));
    }
    return e;
}

// Orders by quality, then the last two digits of the type id, then the whole type id, then level,
// each descending. At equal quality, type 60312 comes before 60405 because 12 > 5. Ships equal in
// all four compare false both ways, as std::sort requires.
bool ShipOptData::sortList(const EntryPtr& a, const EntryPtr& b) {
    // Entries without a table row sort last, as quality 0.
    const int qa = a->baseData ? a->baseData->quality : 0;
    const int qb = b->baseData ? b->baseData->quality : 0;
    if (qa != qb) return qa > qb;
    const int ta = a->shipid(), tb = b->shipid();
    if (ta % 100 != tb % 100) return ta % 100 > tb % 100;
    if (ta != tb) return ta > tb;
    return a->level() > b->level();
}

void ShipOptData::sortShips() { std::sort(shipList_.begin(), shipList_.end(), &ShipOptData::sortList); }

void ShipOptData::processData(const google::protobuf::RepeatedPtrField<msg::ShipData>& list) {
    std::vector<EntryPtr> ships;
    ships.reserve(static_cast<std::size_t>(list.size()));
    for (const auto& record : list) {
        msg::ShipData copy = record;
        if (copy.name().empty()) {
            // Tests the leading decimal digits, not a number range: 6040 and 604012 match, 16040
            // does not.
            const bool special = std::to_string(copy.shipid()).rfind("6040", 0) == 0;
            copy.set_name(langText(special ? "shipOptData_name" : "shipOptData_name_2"));
        }
        ships.push_back(newEntry(std::move(copy)));
    }
    // Only the ship list is replaced here; the line-up and the rosters keep the entries they
    // already hold.
    shipList_ = std::move(ships);
    sortShips();
}

void ShipOptData::addShip(const msg::ShipData& record) {
    shipList_.push_back(newEntry(record));
    sortShips();
}

// Overwrites entries in place instead of replacing the pointers, so a roster sharing a ship-list
// entry sees the new record at once. The line-up needs its own pass because its slots can hold
// separate entries for the same ship.
void ShipOptData::RemouldShip(const google::protobuf::RepeatedPtrField<msg::ShipData>& list) {
    for (const auto& R : list) {
        const auto row = tables().ShipDataLib_getShipDataById(R.shipid());
        msg::ShipData record = R;
        for (auto& e : shipList_) {
            if (e->id() != R.id()) continue;
            if (record.name().empty() && row) record.set_name(row->name);
            e->baseData = row;
            e->serverData = record;
            break;
        }
        for (auto& slot : activeShipList_) {
            if (!slot || slot->id() != R.id()) continue;
            slot->baseData = row;
            // A slot filled from a BattleShip holds a ShipData from here on; the accessors of
            // Entry work with either.
            slot->serverData = record;
            break;
        }
    }
}

void ShipOptData::RemoveShip(const std::string& id) {
    auto it = std::find_if(shipList_.begin(), shipList_.end(), [&](const EntryPtr& e) { return e->id() == id; });
    // A ship missing from the ship list ends the call here, with line-up and roster untouched.
    if (it == shipList_.end()) return;
    shipList_.erase(it);
    // A ship that is gone leaves the line-up and the roster too.
    for (auto& slot : activeShipList_) {
        if (slot && slot->id() == id) slot.reset();
    }
    // The roster is read by position (the support slots are positions 11 to 14),
    // so the removed ship's slot stays, marked empty, until the next soldier list.
    for (auto& r : SoliderList_) {
        if (r.shipdata && r.shipdata->id() == id) {
            r.shipdata.reset();
            // A default slot has ship id "0", which getZhuZhanSX reads as empty.
            r.soliderdata = SoliderSlot{};
        }
    }
}

// Searches by type id, not server id. Of several ships of one type the first in list order is
// returned, which in a freshly sorted list is the one with the highest level.
ShipOptData::EntryPtr ShipOptData::getShipDataById(int typeId) const {
    for (const auto& e : shipList_) {
        if (e->baseData && e->baseData->id == typeId) return e;
    }
    return nullptr;
}

// The line-up is searched first, so for a ship in both places the caller gets the line-up's entry,
// whose record may be a BattleShip. Code that needs a ShipData has to check which type the variant
// holds.
ShipOptData::EntryPtr ShipOptData::getShipDataByServerId(const std::string& id) const {
    for (const auto& e : activeShipList_) {
        if (e && e->id() == id) return e;
    }
    for (const auto& e : shipList_) {
        if (e->id() == id) return e;
    }
    return nullptr;
}

void ShipOptData::addActiveShipShip(int slot, const msg::BattleShip* record) {
    if (slot < 1 || slot > 10) return;
    auto& target = activeShipList_[static_cast<std::size_t>(slot - 1)];
    if (record == nullptr || record->id() == "0") {
        target.reset();
        return;
    }
    // Builds a separate entry even if the ship list already has this ship.
    target = newEntry(*record);
}

bool ShipOptData::otherPlayerShown() {
    const auto* ships = find();
    return ships && ships->showsOtherPlayer_;
}

std::optional<std::string> ShipOptData::getCaptionid() const {
    return showsOtherPlayer_ ? otherCaptionid_ : captionid_;
}

// Looks up the ship that the message names at the 1-based `slot` and appends it with its
// equipment. Since it appends, refilling the roster has to begin with clearnSoliderShipList, or
// the old rows stay in front. Slots that are out of range, or whose ship is absent or "0", add
// nothing.
void ShipOptData::addSoliderShipList(int slot, const msg::DseSoldierList& message) {
    if (slot >= 1 && slot <= message.soldierlist_size()) {
        const auto& S = message.soldierlist(slot - 1);
        if (S.has_shipid() && S.shipid() != "0") {
            for (const auto& e : shipList_) {
                if (e->id() != S.shipid()) continue;
                SoliderSlot s;
                s.shipid = S.shipid();
                s.partslist.assign(S.partslist().begin(), S.partslist().end());
                s.soullist.assign(S.soullist().begin(), S.soullist().end());
                s.captainid = S.captainid();
                s.isreserveship = S.isreserveship();
                s.seikolist.assign(S.seikolist().begin(), S.seikolist().end());
                // The pointer is shared with the ship list, while the equipment is moved in as the
                // roster's own copy.
                SoliderList_.push_back(RosterEntry{e, std::move(s)});
                break;
            }
        }
    }
    modelneeds::Campaign::get().updateDramaEncounterEff();
}

void ShipOptData::addOtherPlayerSoliderShipList(int slot, const msg::DseScoutSoldier& message) {
    if (slot < 1 || slot > message.ship_size()) return;
    const auto& P = message.ship(slot - 1);
    const auto T = tables().ShipDataLib_getShipDataById(P.shipid());
    // A scouted ship of a type unknown to the table is left out of the roster.
    if (!T) return;
    auto e = std::make_shared<Entry>();
    e->baseData = T;
    e->modelData = tables().ShipModelDataLib_getModelById(T->modelId);
    e->serverData = P;

    SoliderSlot s;
    s.shipid = std::to_string(T->id);
    for (int i = 0; i < 4 && i < P.parts().list_size(); ++i) s.partslist.push_back(P.parts().list(i).id());
    if (P.has_soullist() && P.soullist().list_size() > 0) {
        const int n = P.soullist().list_size() > 6 ? 8 : 6;
        // At most eight ids are copied and a short list is not padded: 7 give 7, 10 give 8. Only
        // an absent or empty list is filled up with "0".
        for (int i = 0; i < n && i < P.soullist().list_size(); ++i) s.soullist.push_back(P.soullist().list(i).id());
    } else {
        s.soullist.assign(8, "0");
    }
    if (P.has_seikos() && P.seikos().list_size() > 0) {
        for (int i = 0; i < 4 && i < P.seikos().list_size(); ++i) s.seikolist.push_back(P.seikos().list(i).id());
    } else {
        s.seikolist.assign(4, "0");
    }
    s.isreserveship = P.isreserveship();
    OtherPlayerSoliderList_.push_back(RosterEntry{std::move(e), std::move(s)});
}

const std::vector<ShipOptData::RosterEntry>& ShipOptData::getSoliderList() const {
    return showsOtherPlayer_ ? OtherPlayerSoliderList_ : SoliderList_;
}

const ShipOptData::RosterEntry* ShipOptData::getSoliderDataByShipServerId(const std::string& id) const {
    for (const auto& r : getSoliderList()) {
        if (r.shipdata && r.shipdata->id() == id) return &r;
    }
    return nullptr;
}

// Reads the support bonus from the own roster even while a scouted fleet is shown. Each of
// positions 11 to 14 feeds its own part of the result, and a part stays 0 if its position is empty
// or does not qualify. An attack of 1234 at position 11 gives 15 * 1234 / 100, floored to 185.
std::array<long long, 5> ShipOptData::getZhuZhanSX() const {
    std::array<long long, 5> out{};
    for (std::size_t pos = 11; pos <= 14 && pos <= SoliderList_.size(); ++pos) {
        const auto& r = SoliderList_[pos - 1];
        if (r.soliderdata.shipid == "0" || !r.shipdata) continue;
        // Only a ShipData record gives a bonus; entries taken from the ship list hold that type.
        const auto* ship = std::get_if<msg::ShipData>(&r.shipdata->serverData);
        if (ship == nullptr) continue;
        const auto& row = r.shipdata->baseData;
        switch (pos) {
            case 11:
                // Positions 11 and 12 are complementary: the first counts only a ship whose fire
                // value is not -1, the second only one whose value is -1. Both need the table row.
                if (row && row->fire != -1) out[0] = fifteenPercent(ship->attack());
                break;
            case 12:
                if (row && row->fire == -1) out[1] = fifteenPercent(ship->attack());
                break;
            case 13:
                out[2] = fifteenPercent(ship->firedefence());
                out[3] = fifteenPercent(ship->explosiondefence());
                break;
            default:
                out[4] = fifteenPercent(ship->maxhp());
                break;
        }
    }
    return out;
}

long long ShipOptData::CalcShipPower(const msg::ShipData& record) { return calcPower(record); }
long long ShipOptData::CalcShipPower(const msg::BattleShip& record) { return calcPower(record); }
long long ShipOptData::CalcShipPower(const msg::ScoutShip& record) { return calcPower(record); }

}  // namespace kh
