/*
 * Keeps the fleet raid's state and turns the server's replies into that state and into panel
 * updates. Every raid request goes out as one message with an option number, and DealData sorts
 * the replies by the same number. One-shot flags set before a request let its reply open a panel
 * instead of just refreshing. Replies are recorded before panels are touched, so the panels see
 * the new figures. The formation also has a copy in the key-value store, and its ships are checked
 * against the current line-up.
 */
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"

#include <algorithm>
#include <variant>

#include "app/campaign/PveCommon.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/StageModeTables.h"
#include "app/models/ShipOptData.h"
#include "app/ports/campaign/FleetRaidRanksKept.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Takes the first ten entries. One without ship data adds an empty id, so comparisons must leave
// out empty ids, as CheckShipInFormation does.
std::vector<std::string> lineupIds() {
    std::vector<std::string> out;
    for (const auto& e : ShipOptData::instance().getSoliderList()) {
        if (out.size() >= 10) break;
        out.push_back(e.shipdata ? e.shipdata->id() : std::string{});
    }
    return out;
}

long long powerOf(const ShipOptData::EntryPtr& ship) {
    if (!ship) return 0;
    // The record can be one of several types, and the visit picks the matching CalcShipPower
    // overload for whichever is held.
    return std::visit([](const auto& record) { return ShipOptData::CalcShipPower(record); }, ship->serverData);
}

}  // namespace

std::string FleetRaidSystem::slotKey(int slot) {
    const std::string uid = IODefines::instance().uid;
    // Keys hold the user id, so accounts on one device keep separate formations. Slots count from
    // 1 here but from 0 in the array, hence the i + 1 at the callers.
    return "FLEET_RAID_" + uid + "_SHIP_" + std::to_string(slot) + "_ID";
}

std::pair<bool, std::string> FleetRaidSystem::FleetRaidCanUse() const {
    auto row = FleetRaidBaseDataLib::getFirstData();
    // Without a table row the required level is 0, so missing data does not lock the raid.
    const int level = row ? row->reqLevel : 0;
    if (level <= pve::playerLevel()) return {true, {}};
    return {false, reply::text("panel_offshore_exercise_level_not_enough", {static_cast<long long>(level)})};
}

void FleetRaidSystem::enter() {
    auto [usable, reason] = FleetRaidCanUse();
    if (!usable) {
        reply::toast(reason);
        return;
    }
    scenekit::send([](SocketSender& s) { s.GetTactic(); });
    RequestFleetRaidData();
}

void FleetRaidSystem::RequestFleetRaidData() {
    // Set before sending, so the flag is in place when the reply comes and DealData opens the
    // panel.
    ifOpenPanel = true;
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(1); });
}

void FleetRaidSystem::RequestFleetRaidRedPotData() {
    // The same request as RequestFleetRaidData but without the flag, so its reply refreshes the
    // panel instead of opening it.
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(1); });
}

void FleetRaidSystem::RequestSaveFleet() {
    std::vector<std::string> ids;
    // Empty slots are sent as "0" instead of being left out, so each ship keeps its position.
    // RecordFleetData turns "0" back into an empty id.
    if (formation)
        for (const auto& slot : *formation) ids.push_back(slot.idStr.empty() ? "0" : slot.idStr);
    scenekit::send([ids](SocketSender& s) { s.RequestFleetRaidOpt(2, ids); });
}

void FleetRaidSystem::RequestStageChallenge(int stage) {
    nowChallengId = stage;
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(3); });
}

void FleetRaidSystem::RequestFleetRaidSweep() {
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(4); });
}

void FleetRaidSystem::RequestBuyFleetRaidTime() {
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(5); });
}

void FleetRaidSystem::RequestRankData() {
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(6); });
}

void FleetRaidSystem::RequestOpenRankPanel() {
    ifOpenRankPanel = true;
    RequestRankData();
}

void FleetRaidSystem::RequestReset() {
    scenekit::send([](SocketSender& s) { s.RequestFleetRaidOpt(7); });
}

void FleetRaidSystem::DealData(const msg::DseFleetRaidOpt& pkg) {
    // A refused reply changes nothing: the one-shot flags wait for the
    // successful reply of their kind.
    if (pkg.res() != 0) {
        ShowError(pkg.res());
        return;
    }
    // The flags are copied and then cleared before the switch, so each one serves a single reply,
    // and a request made while handling it can set its flag anew. A reply of another type leaves
    // them alone.
    const bool openPanel = pkg.type() == 1 && ifOpenPanel;
    const bool openRank = pkg.type() == 6 && ifOpenRankPanel;
    const bool auto_ = pkg.type() == 2 && ifAutoFormation;
    if (pkg.type() == 1) ifOpenPanel = false;
    if (pkg.type() == 6) ifOpenRankPanel = false;
    if (pkg.type() == 2) ifAutoFormation = false;
    switch (pkg.type()) {
        case 1:
            RecordIslandsData(pkg);
            if (openPanel) FleetRaidPanel::open();
            else FleetRaidPanel::RefreshPanel();
            break;
        case 2:
            RecordFleetData(pkg);
            // Both ways refresh the ship count. An automatic line-up also renews the buttons,
            // whereas a save by hand closes the formation window.
            if (auto_) {
                reply::toast("panel_fleet_raid_34");
                FleetRaidPanel::RefreshShipCount();
                FleetRaidPanel::RefreshBtnState();
            } else {
                reply::toast("panel_fleet_raid_21");
                FleetRaidPanel::RefreshShipCount();
                FleetRaidFormationPanel::closeCurWindow();
            }
            break;
        case 3:
            // Emptied first, so drops of an earlier challenge do not mix with these.
            challengeWinPkg.clear();
            for (const auto& d : pkg.firstkilllist().droplist()) challengeWinPkg.push_back({d.type(), d.id(), d.count()});
            break;
        case 4:
            RecordIslandsData(pkg);
            FleetRaidSweepPanel::open(pkg.droplist());
            FleetRaidPanel::RefreshPanel();
            break;
        case 5:
            // Records the counters alone and leaves the formation as it is. This must come before
            // the test below, which reads the attacktimes just received and goes straight on to a
            // sweep when it is not 0.
            RecordFleetBattleData(pkg);
            reply::toast("ui_world_battle_buy_buff_suc");
            FleetRaidPanel::RefreshBtnState();
            if (attacktimes != 0) RequestFleetRaidSweep();
            break;
        case 6:
            // The list is stored before the panel opens or the event goes out, so whoever reacts
            // finds the new ranking.
            rankData.keep(pkg.ranklist());
            if (openRank) FleetRaidRankPanel::open();
            else dispatchGameEvent(ports::FleetRaidRanksKept{});
            break;
        case 7:
            reply::toast("panel_atlas_collection_4_0");
            RecordIslandsData(pkg);
            FleetRaidPanel::ResetPanel();
            FleetRaidPanel::RefreshPanel();
            break;
        default: break;
    }
}

void FleetRaidSystem::ShowError(int code) {
    // Codes 1 to 22 have a text of their own; others go to the log and the player sees nothing.
    if (code >= 1 && code <= 22) reply::toastCode("panel_fleet_raid_res_", code);
    else platform::logWarning("fleet raid: result " + std::to_string(code));
}

void FleetRaidSystem::RecordFleetData(const msg::DseFleetRaidOpt& pkg) {
    cachePkg.keep(pkg);
    const auto& ids = pkg.fleetdata().shipids();
    // An empty id list leaves the formation as it was. Otherwise the array starts blank, so a list
    // of two ids clears the remaining slots, and ids beyond kSlots are ignored.
    if (!ids.empty()) {
        formation = std::array<Slot, kSlots>{};
        for (int i = 0; i < kSlots && i < ids.size(); ++i) {
            const std::string& id = ids.Get(i);
            (*formation)[static_cast<std::size_t>(i)].idStr = id == "0" ? std::string{} : id;
        }
    }
    CheckShipInFormation();
}

void FleetRaidSystem::RecordFleetBattleData(const msg::DseFleetRaidOpt& pkg) {
    const auto& d = pkg.fleetdata();
    finished = d.finished();
    maxhistory = d.maxhistory();
    attacktimes = d.attacktimes();
    buyattacktimes = d.buyattacktimes();
    canfreeattack = d.canfreeattack();
    soldiermaxnum = d.soldiermaxnum();
    // The server's sweep count replaces the local one; attacksLeft subtracts it from the table's
    // allowance.
    uiAttackClicked = d.sweep_times();
    ActiveGamePanel::refreshCard("raid");
}

void FleetRaidSystem::RecordIslandsData(const msg::DseFleetRaidOpt& pkg) {
    RecordFleetData(pkg);
    RecordFleetBattleData(pkg);
}

void FleetRaidSystem::InitFleetRaidFormation() {
    // Assigned, not emplace()d: clang takes the nested Slot, whose members
    // have default values, as not default-constructible inside the class.
    formation = std::array<Slot, kSlots>{};
    for (int i = 0; i < kSlots; ++i)
        (*formation)[static_cast<std::size_t>(i)].idStr = platform::KeyValueStore::instance().getStringForKey(slotKey(i + 1));
    CheckShipInFormation();
}

void FleetRaidSystem::CheckShipInFormation() {
    if (!formation) return;
    const auto lineup = lineupIds();
    // The test for an empty id is needed, because lineupIds can itself contain empty strings and a
    // blank slot would otherwise match one.
    for (auto& slot : *formation)
        slot.ifInFormation = !slot.idStr.empty() && std::find(lineup.begin(), lineup.end(), slot.idStr) != lineup.end();
}

void FleetRaidSystem::SetFleetRaidFormation() {
    if (!formation) return;
    auto& store = platform::KeyValueStore::instance();
    for (int i = 0; i < kSlots; ++i) {
        const auto& slot = (*formation)[static_cast<std::size_t>(i)];
        // A ship that has left the line-up is stored as empty, so InitFleetRaidFormation will not
        // bring it back. The flags must be up to date before this runs.
        store.setStringForKey(slotKey(i + 1), !slot.idStr.empty() && slot.ifInFormation ? slot.idStr : std::string{});
    }
}

const std::optional<std::array<FleetRaidSystem::Slot, FleetRaidSystem::kSlots>>& FleetRaidSystem::GetFleetRaidFormation() {
    // Replays the last kept fleet reply, so the slots return to the server's ids and are checked
    // against the line-up as it is now. Changes made to the slots since that reply are overwritten
    // when it carries ids.
    if (cachePkg.has()) RecordFleetData(*cachePkg);
    return formation;
}

std::vector<std::string> FleetRaidSystem::AutoFormation() const {
    std::vector<std::string> out;
    const auto& ships = ShipOptData::instance();
    const std::string flagship = ships.getOwnCaptionid().value_or("");
    // The flagship takes the first place whatever its power, and is returned even when
    // soldiermaxnum is 0.
    out.push_back(flagship);
    if (soldiermaxnum <= 1) return out;
    struct Candidate {
        std::string id;
        long long power;
        std::size_t pos;
    };
    std::vector<Candidate> rest;
    const auto& lineup = ships.getSoliderList();
    for (std::size_t i = 0; i < lineup.size() && i < 10; ++i) {
        const auto& ship = lineup[i].shipdata;
        if (!ship || ship->id() == flagship) continue;
        rest.push_back({ship->id(), powerOf(ship), i});
    }
    std::stable_sort(rest.begin(), rest.end(), [](const Candidate& a, const Candidate& b) {
        // Strongest first, with equal power settled by line-up position. With soldiermaxnum 3 and
        // others of power 500, 900 and 500, the result is the flagship, the 900 and the earlier
        // 500.
        return a.power != b.power ? a.power > b.power : a.pos < b.pos;
    });
    // The flagship already fills one of the soldiermaxnum places, so one fewer is taken from the
    // rest.
    for (std::size_t i = 0; i < rest.size() && static_cast<int>(i) < soldiermaxnum - 1; ++i) out.push_back(rest[i].id);
    return out;
}

int FleetRaidSystem::attacksLeft() const {
    auto row = FleetRaidBaseDataLib::getFirstData();
    // Uses the attacktimes of the table row, not the member of the same name: an allowance of 5
    // with 2 sweeps counted leaves 3.
    return (row ? row->attacktimes : 0) - uiAttackClicked;
}

}  // namespace kh
