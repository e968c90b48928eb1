// The scripted battles: fleets from the ship table and round records from
// the two round tables, in the form of a server battle report.
#include <algorithm>

#include "app/tables/VirtualBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/VirtualBattleOptData.h"
#include "app/models/flags/ModelFlags.h"

namespace kh {

using library::toint;

// ---------------------------------------------------------------- fleets

bool VirtualBattleShipDataLib::isReplaceVirtualData() {
    // The battle's world holds no models of the scripted battle: the first one.
    const VirtualBattleOptData* data = VirtualBattleOptData::find();
    // Without the model the switch counts as off.
    return data && data->isReplaceVirtualData;
}

void VirtualBattleShipDataLib::setReplaceVirtualData(bool on) {
    // Goes through instance() and not find(), because writing needs an object while the reader can
    // cope with none.
    VirtualBattleOptData::instance().isReplaceVirtualData = on;
}

namespace {

VirtualBattleShipDataLib::Ship shipOf(const VirtualBattleShipDataLib& row) {
    VirtualBattleShipDataLib::Ship s;
    s.id = std::to_string(row.id);
    s.shipid = row.id;
    s.hp = row.hp;
    // A scripted ship starts at full health, so both values come from the one hp column.
    s.maxhp = row.hp;
    s.speed = row.speed;
    s.quality = row.quality;
    s.shipType = row.shipType;
    s.modelId = row.modelId;
    s.position = row.position;
    s.name = row.name;
    s.isCaptain = row.isCaptain == 1;
    return s;
}

// Splits the ship table into two sides by inclusive id ranges, with the player's range tested
// first. While the table is not loaded both ship lists stay empty, yet the uids and the player's
// name are still filled in.
VirtualBattleShipDataLib::Fleets buildFleets(int mineFrom, int mineTo, int theirFrom, int theirTo) {
    using Lib = VirtualBattleShipDataLib;
    Lib::Fleets fleets;
    auto& [mine, theirs] = fleets;
    if (Lib::isLoaded()) {
        for (const auto& [id, row] : Lib::all()) {
            if (id >= mineFrom && id <= mineTo) {
                auto ship = shipOf(*row);
                // Must run before the ship is moved away below, since it reads ship.id. A captain
                // on the bench counts too.
                if (ship.isCaptain) mine.captionid = ship.id;
                // Bench ships are keyed by position, so of two with the same position the later
                // one stays. The opponent has no such split: all its ships go to the line.
                if (row->position >= 9) mine.bench[row->position] = std::move(ship);
                else mine.shiplist.push_back(std::move(ship));
            } else if (id >= theirFrom && id <= theirTo) {
                auto ship = shipOf(*row);
                if (ship.isCaptain) theirs.captionid = ship.id;
                theirs.shiplist.push_back(std::move(ship));
            }
        }
    }
    auto byPosition = [](const Lib::Ship& a, const Lib::Ship& b) { return a.position < b.position; };
    // The table walk goes by row, not by place in the line, so both lines are sorted here; ships
    // with equal positions keep their walk order.
    std::stable_sort(mine.shiplist.begin(), mine.shiplist.end(), byPosition);
    std::stable_sort(theirs.shiplist.begin(), theirs.shiplist.end(), byPosition);
    mine.uid = modelFlags().IODefines.uid;
    mine.name = PlayerOptData::instance().getName();
    // Moved in rather than assigned from the literal: g++ 12 reports a false
    // overlap (-Wrestrict) in the inlined literal assignment here.
    theirs.uid = std::string("1");
    return fleets;
}

}  // namespace

// Does not load the table itself, unlike the second set, so the ship table must be loaded
// beforehand to get any ships.
VirtualBattleShipDataLib::Fleets VirtualBattleShipDataLib::getFirstTacticInfo() { return buildFleets(1, 8, 11, 18); }

VirtualBattleShipDataLib::Fleets VirtualBattleShipDataLib::getSecondTacticInfo() {
    (void)all();  // loads the table when it is not loaded
    return buildFleets(19, 22, 23, 27);
}

VirtualBattleShipDataLib::Fleets VirtualBattleShipDataLib::getTacticInfo() {
    return isReplaceVirtualData() ? getSecondTacticInfo() : getFirstTacticInfo();
}

// ---------------------------------------------------------------- rounds

namespace {

// Columns 6-9 (and 10): one target when column 6 holds one nonzero number,
// else lists of the same length, element i of each making target i.
template <class Target>
std::vector<Target> targetsOf(const library::Fields& f, bool withBench) {
    std::vector<Target> out;
    if (!f[6].isList()) {
        // A single 0 means the action has no target. In the list form below, an id of 0 is not
        // filtered out.
        if (toint(f[6]) != 0)
            out.push_back({static_cast<int>(toint(f[6])), static_cast<int>(toint(f[7])),
                           static_cast<int>(toint(f[8])), static_cast<int>(toint(f[9])), std::nullopt});
        return out;
    }
    auto ids = f[6].pieces();
    auto at = [&](int column, std::size_t i) -> int {
        auto p = f[column].pieces();
        // A list shorter than the ids is filled up with 0: with ids 23 and 24 but one damage value
        // of 50, ship 23 gets 50 and ship 24 gets 0.
        return i < p.size() ? static_cast<int>(toint(p[i])) : 0;
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Target t{static_cast<int>(toint(ids[i])), at(7, i), at(8, i), at(9, i), std::nullopt};
        // Set only when column 10 is a list, so that "no bench ship" stays distinct from bench
        // number 0.
        if (withBench && f[10].isList()) t.bench = at(10, i);
        out.push_back(t);
    }
    return out;
}

template <class Row>
msg::BattleInfo roundRecord(const library::RowMap<int, Row>& rows) {
    // round -> action -> action record; later rows (file order) replace earlier ones.
    std::map<int, std::map<int, msg::BattleAction>> rounds;
    std::vector<std::shared_ptr<const Row>> ordered;
    for (const auto& [id, row] : rows) ordered.push_back(row);
    // The row map is keyed by id, which need not follow the file, so the rows are put back into
    // line order before later ones may replace earlier ones.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->fileLine < b->fileLine; });
    for (const auto& row : ordered) {
        msg::BattleAction action;
        action.set_actionshipid(std::to_string(row->actionId));
        action.set_skillid(row->skill);
        action.mutable_actionshipdata()->set_id(std::to_string(row->actionId));
        for (const auto& t : row->targets) {
            auto* unit = action.add_targetlist();
            unit->set_id(std::to_string(t.id));
            unit->set_hp(t.hp);
            // This lookup is why the ships must come first: a target without a ship row gets a
            // maximum of 0 hit points.
            auto ship = VirtualBattleShipDataLib::get(t.id);
            unit->set_maxhp(ship ? ship->hp : 0);
            unit->set_damage(t.damage);
            // Status 1 is a plain hit and 2 a critical one, which sets both flags; any other
            // value, such as 0, sets neither.
            unit->set_hit(t.status == 1 || t.status == 2);
            unit->set_cri(t.status == 2);
            if (t.bench) unit->set_reserveshipindex(*t.bench);
        }
        // Two rows for round 2, action 1 leave a single action: the one further down the file.
        rounds[row->round][row->action] = std::move(action);
    }
    msg::BattleInfo info;
    // The maps give rounds and actions in rising order. Gaps are not filled: rounds 1 and 3 make
    // two records with round ids 1 and 3. The action number only sets the order and is not written
    // out.
    for (auto& [number, actions] : rounds) {
        auto* round = info.add_roundlist();
        round->set_roundid(number);
        for (auto& [n, action] : actions) *round->add_actionlist() = std::move(action);
    }
    return info;
}

}  // namespace

void VirtualBattleRoundDataLib::readTargets(VirtualBattleRoundDataLib& row, const library::Fields& f,
                                            const library::LoadContext& ctx) {
    row.targets = targetsOf<Target>(f, false);
    // Kept because roundRecord sorts by it; without it the replacement order would be lost.
    row.fileLine = ctx.line;
}

void VirtualBattleRoundDataNewLib::readTargets(VirtualBattleRoundDataNewLib& row, const library::Fields& f,
                                               const library::LoadContext& ctx) {
    row.targets = targetsOf<Target>(f, true);
    row.fileLine = ctx.line;
}

// The record is built once from the complete set of rows, so maximum hit points are those the ship
// table gave at that moment.
void VirtualBattleRoundDataLib::afterLoad(const Map& rows, Derived& d) { d.info = roundRecord(rows); }

void VirtualBattleRoundDataNewLib::afterLoad(const Map& rows, Derived& d) { d.info = roundRecord(rows); }

msg::BattleInfo VirtualBattleRoundDataLib::getRoundData() {
    // Asked first, so the second battle does not depend on whether this table is loaded.
    if (VirtualBattleShipDataLib::isReplaceVirtualData()) return VirtualBattleRoundDataNewLib::getRoundData();
    if (!isLoaded()) return {};
    return derived().info;
}

// Returned by value: a player of the battle can use up its copy while the stored record stays
// whole.
msg::BattleInfo VirtualBattleRoundDataNewLib::getRoundData() { return derived().info; }

}  // namespace kh
