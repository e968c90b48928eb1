/*
 * Opens the fleet and formation screens on server replies and works out what in the fleet can
 * still be improved. SetMarineSystem_Open raises a flag and sends the list requests; openPanel and
 * openFormationPanel run on the replies and do nothing unless their flag is up. A numbered timer
 * gives the fleet screen up if its reply stays out. The upgrade rows, limit checks and hints read
 * the roster of ShipOptData and look captains, parts and pieces up in their own models by server
 * id, so those lists have to be loaded before the answers mean anything.
 */
#include "app/fleet/MarineSystem.h"

#include <algorithm>

#include "app/fleet/FleetKit.h"
#include "app/fleet/PlaneSystem.h"
#include "app/base/QualitySystem.h"
#include "app/shell/core/GameTimer.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/TalentTables.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/JinggongOptData.h"
#include "app/models/PaperOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/ShipOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PlaneFormationPanel.h"

namespace kh {

namespace {

const std::vector<ShipOptData::RosterEntry>& soldiers() {
    return ShipOptData::instance().getSoliderList();
}

int shipLevel(const ShipOptData::Entry& e) { return e.level(); }

// The soldier's captain entry, by its table id; nullptr without one.
const JianZhangOptData::Entry* captainOf(const ShipOptData::RosterEntry& s) {
    // Captain id 0 stands for no captain, so the list is not searched for it.
    if (s.soliderdata.captainid == 0) return nullptr;
    for (const auto& c : JianZhangOptData::instance().getDataList())
        if (c.serverData.id() == s.soliderdata.captainid) return &c;
    return nullptr;
}

// An empty slot can be written as an empty string or as "0"; both have to be tested before an id
// is looked up.
bool present(const std::string& id) { return !id.empty() && id != "0"; }

// The ship's type bit in an equip-for mask; 0 for types without one.
int typeBit(const ShipOptData::Entry& ship) {
    // Type 1 takes the lowest bit, so type 3 gives 1 << 2 = 4 and type 8 gives 128. A ship without
    // base data counts as type 0 and gets no bit.
    const int t = ship.baseData ? ship.baseData->shipType : 0;
    return t >= 1 && t <= 8 ? 1 << (t - 1) : 0;
}

}  // namespace

// ---- opening ----

void MarineSystem::SetMarineSystem_Open(bool flag, std::optional<bool> openFormation, Tag tag,
                                        std::optional<bool> isZongHeng, std::optional<bool> openDesc,
                                        std::optional<int> shipPos) {
    // The flag and the tag are stored before any request leaves, because openPanel reads both when
    // the soldier list arrives.
    MarineSystem_Open = flag;
    decTag = tag;
    isOpenFormation = openFormation.value_or(false);
    isOpenDesc = openDesc.value_or(false);
    descShipPos = shipPos;
    const bool zongHeng = isZongHeng.value_or(false);
    // The formation flags are only raised here, not lowered, so a formation screen armed earlier
    // by askFormationPanel stays armed through an ordinary opening.
    if (zongHeng) {
        isZH_Open = true;
        FormationPanel_Open = true;
    }
    // Started before the sender is checked, so a screen armed without a connection is given up as
    // well. With flag false the lists are still requested, but nothing waits for them.
    if (flag) armWatchdog();
    auto* s = fleet::sender();
    if (s == nullptr) return;
    s->DceCaptainList();
    s->DceCaptainPieceList();
    s->DceCaptainData();
    s->GetSeikoList();
    s->formationData();
    s->DecList();
    s->getShipList();
    s->getPartsList();
    s->getPaperList();
    if (!zongHeng) s->GetTactic();
    s->RequestAlloyList();
    // The soldier list is what opens the fleet screen, so it is asked for after the captain,
    // seiko, ship, part and paper lists that the screen's data refers to. Moving it up would let
    // the screen open before they are in.
    s->getSoliderList();
    if (zongHeng) s->GetTacticForStageTower();
}

void MarineSystem::armWatchdog() {
    // Each arming takes a new number and its timer remembers it. After two quick openings, timer 1
    // finds burst_ at 2 and does nothing, while timer 2 still guards the second opening.
    const int burst = ++burst_;
    auto& timers = GameTimer::instance();
    // The timer outlives nothing: it finds the controller through the module set.
    auto timer = timers.newTimer(static_cast<long long>(kBurstWatchdog), [burst](int) {
        if (burst == MarineSystem::instance().burst_) MarineSystem::instance().burstTimedOut();
    }, 1);
    timers.startTimer(timer);
}

void MarineSystem::burstTimedOut() {
    // Lowering the flag through SetMarineSystem_Open(false) does not change burst_, so the old
    // timer still gets here and must leave the loading frame alone.
    if (!MarineSystem_Open) return;
    // The soldier list never came: give up the armed screen, so that a late
    // list does not open it out of the blue, and take the frame down.
    MarineSystem_Open = false;
    // The tag belongs to the abandoned opening and must not carry over to a later one.
    decTag = {};
    LoadingFrame::instance().LoadingFrame_Hide();
}

void MarineSystem::openPanel() {
    // Soldier lists also arrive when nobody asked for the screen; only an armed one may open it,
    // and only once.
    if (!MarineSystem_Open) return;
    ++burst_;  // the watchdog of this burst has nothing left to do
    std::optional<int> tag;
    // Only the int alternative of the tag is handed to the screen; a bool or an unset tag leaves
    // the optional empty.
    if (const int* n = std::get_if<int>(&decTag)) tag = *n;
    // The fleet screen closes the aircraft formation when it takes over.
    if (PlaneSystem::instance().openFormationPanel) PlaneFormationPanel::onCloseBtnClicked();
    // The flag is lowered after this call, so it still reads true while the screen is being
    // opened.
    MarinePanel::open(tag);
    decTag = {};
    MarineSystem_Open = false;
    // The screen is up: the wait of the burst ends here, whichever reply of it
    // would have ended it.
    LoadingFrame::instance().LoadingFrame_Hide();
}

void MarineSystem::openFormationPanel() {
    // Both flags drop after the first line-up reply, whether or not it opened anything, so a
    // second reply does not open the screen again.
    if (FormationPanel_Open) FormationPanel::open(isZH_Open);
    FormationPanel_Open = false;
    isZH_Open = false;
}

void MarineSystem::askFormationPanel() {
    // Raised before the requests so that the reply finds it set.
    FormationPanel_Open = true;
    if (auto* s = fleet::sender()) {
        s->formationData();
        s->GetTactic();
    }
}

void MarineSystem::setPositions(const msg::DseSoldierList& list) {
    // The array is filled to its full length: a list of 6 soldiers sets positions 1 to 6 and
    // writes "0" into 7 to 14, which wipes ships left from a longer list. Entries past 14 are
    // ignored.
    for (int i = 0; i < kPositions; ++i)
        positions_[static_cast<std::size_t>(i)] = i < list.soldierlist_size() ? list.soldierlist(i).shipid() : "0";
}

bool MarineSystem::isOtherPlayerFlag() { return ShipOptData::otherPlayerShown(); }

void MarineSystem::setOtherPlayerFlag(bool flag) {
    // Uses find() and does nothing when it returns null, so clearing the switch does not depend on
    // the ship model being there.
    if (auto* ships = ShipOptData::find()) ships->setShowsOtherPlayer(flag);
}

// ---- all-upgrade rows ----

void MarineSystem::InitDataForAllShipUpgrade() {
    // The rows are rebuilt from scratch. Soldiers without a ship entry are skipped, so a row's
    // index is not a fleet position; use the id in the row.
    AllShipUpgrade.clear();
    for (const auto& s : soldiers()) {
        if (!s.shipdata) continue;
        AllShipUpgrade.push_back({s.shipdata->id(), s.shipdata->shipid(),
                                  s.shipdata->baseData ? s.shipdata->baseData->name : s.shipdata->name(),
                                  shipLevel(*s.shipdata)});
    }
}

void MarineSystem::InitDataForAllCaptainUpgrade() {
    AllCaptainUpgrade.clear();
    for (const auto& s : soldiers()) {
        const auto* c = captainOf(s);
        // A soldier whose captain id has no entry in the captain list gets no row, the same as one
        // without a captain.
        if (c == nullptr) continue;
        AllCaptainUpgrade.push_back({s.soliderdata.captainid, c->baseData ? c->baseData->name : std::string(),
                                     c->serverData.upgradelevel(), c->serverData.promotelevel()});
    }
}

namespace {

// Builds a row of exactly four slots, whatever the length of ids, so idlist and lvllist can be
// read by the same index. With ids {"15", "0"} the row holds "15", "0", "0", "0", and level is
// called for "15" alone; the other levels are 0.
template <class Level>
MarineSystem::SlotRow slotRow(const ShipOptData::RosterEntry& s, const std::vector<std::string>& ids, Level level) {
    MarineSystem::SlotRow row{s, {}, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string id = i < ids.size() ? ids[i] : "0";
        row.idlist.push_back(id);
        row.lvllist.push_back(present(id) ? level(id) : 0);
    }
    return row;
}

int partLevel(const std::string& id) {
    // An id that is not in the loaded part list counts as level 0, like an empty slot.
    auto p = PartsOptData::instance().GetPartByServerId(id);
    return p ? p->serverData.upgradelevel() : 0;
}

int seikoLevel(const std::string& id) {
    auto p = JinggongOptData::instance().GetJingGongByServerId(id);
    return p ? p->serverData.upgradelevel() : 0;
}

}  // namespace

void MarineSystem::InitDataForAllPartsUpgrade() {
    AllPartsUpgrade.clear();
    // Unlike the ship and captain rows, every soldier gets a row here, even one with nothing
    // fitted.
    for (const auto& s : soldiers()) AllPartsUpgrade.push_back(slotRow(s, s.soliderdata.partslist, partLevel));
}

void MarineSystem::InitDataForAllSeikoUpgrade() {
    AllSeikoUpgrade.clear();
    for (const auto& s : soldiers()) AllSeikoUpgrade.push_back(slotRow(s, s.soliderdata.seikolist, seikoLevel));
}

// Reads the rows of the last InitDataForAllSeikoUpgrade, so that has to run first; before it the
// answer is false.
bool MarineSystem::isHaveSeiKo() const {
    for (const auto& r : AllSeikoUpgrade)
        for (int l : r.lvllist)
            if (l != 0) return true;
    return false;
}

// ---- limits: false as soon as one item can still rise ----

bool MarineSystem::IsMaxAllShipUpgrade() { return IsMaxAllShipUpgrade(msg::DseUpgradeShip{}); }

bool MarineSystem::IsMaxAllShipUpgrade(const msg::DseUpgradeShip& reached) {
    // A ship's limit is the player's own level. An empty roster leaves nothing that can rise and
    // answers true.
    const int level = fleet::playerLevel();
    for (const auto& s : soldiers()) {
        if (!s.shipdata) continue;
        int now = shipLevel(*s.shipdata);
        // The higher of the two levels counts. With a player level of 42, a ship still held at 40
        // whose answer says 42 is taken as 42 and is at its limit; if the ship update came first,
        // the result is the same. The loop stops at the shorter of the two lists.
        for (int i = 0; i < reached.sucids_size() && i < reached.suclevels_size(); ++i)
            if (reached.sucids(i) == s.shipdata->id()) now = std::max(now, reached.suclevels(i));
        if (now < level) return false;
    }
    return true;
}

bool MarineSystem::IsMaxAllCaptainUpgrade() {
    // The captain limit comes from the player level's table row. Without a row it is 0, so no
    // captain counts as able to rise.
    auto row = UserExpDataLib::getDataBylevel(fleet::playerLevel());
    const int limit = row ? row->captainLevelLimit : 0;
    for (const auto& s : soldiers()) {
        const auto* c = captainOf(s);
        if (c != nullptr && c->serverData.upgradelevel() < limit) return false;
    }
    return true;
}

bool MarineSystem::IsMaxAllPartsUpgrade() {
    // Parts may reach three times the player level: 150 for a player at level 50. Ids that are
    // missing from the part list are passed over.
    const int limit = 3 * fleet::playerLevel();
    for (const auto& s : soldiers())
        for (std::size_t i = 0; i < 4 && i < s.soliderdata.partslist.size(); ++i) {
            const auto& id = s.soliderdata.partslist[i];
            if (!present(id)) continue;
            auto p = PartsOptData::instance().GetPartByServerId(id);
            if (p && p->serverData.upgradelevel() < limit) return false;
        }
    return true;
}

bool MarineSystem::IsMaxAllSeikoUpgrade() {
    // Pieces stop at the player level itself, not at three times it as parts do.
    const int limit = fleet::playerLevel();
    for (const auto& s : soldiers())
        for (std::size_t i = 0; i < 4 && i < s.soliderdata.seikolist.size(); ++i) {
            const auto& id = s.soliderdata.seikolist[i];
            if (!present(id)) continue;
            auto p = JinggongOptData::instance().GetJingGongByServerId(id);
            if (p && p->serverData.upgradelevel() < limit) return false;
        }
    return true;
}

// ---- hints ----

bool MarineSystem::checkHasPart(int partType, const ShipOptData::Entry& ship, std::optional<int> quality) {
    const int bit = typeBit(ship);
    if (bit == 0) return false;
    for (const auto& p : PartsOptData::instance().getPartsList()) {
        auto row = PartDataLib::getPartById(p->serverData.partsid());
        // The part must be of the wanted type and its mask must contain the ship's bit.
        if (!row || row->type != partType || (row->equipfor & bit) == 0) continue;
        bool equipped = false;
        // A part in any slot of any soldier is taken, including one on this very ship, so only
        // unused parts can raise the hint.
        for (const auto& s : soldiers())
            for (const auto& id : s.soliderdata.partslist) equipped = equipped || id == p->serverData.id();
        if (equipped) continue;
        // The comparison is strict: against a worn part of quality 4, a free one of quality 4 is
        // no gain but one of quality 5 is. Without a quality any free part will do.
        if (!quality || row->quality > *quality) return true;
    }
    return false;
}

// A ship type without a bit gives 0 and therefore fits no mask, not even a full one.
bool MarineSystem::fitsShip(int equipfor, const ShipOptData::Entry& ship) { return (equipfor & typeBit(ship)) != 0; }

bool MarineSystem::checkHasJG(int seikoType, const ShipOptData::Entry& ship, std::optional<int> quality) {
    const int bit = typeBit(ship);
    if (bit == 0) return false;
    // Types count from 1 and slots from 0, so a piece of type 2 is looked for at index 1 of each
    // soldier's list.
    const auto slot = static_cast<std::size_t>(seikoType - 1);
    for (const auto& p : JinggongOptData::instance().getTypeList(seikoType)) {
        auto row = SeikoDataLib::getItemById(p->serverData.seikoid());
        if (!row || (row->equipfor & bit) == 0) continue;
        // A piece is worn in the slot of its own type.
        bool equipped = false;
        for (const auto& s : soldiers())
            equipped = equipped || (slot < s.soliderdata.seikolist.size() &&
                                    s.soliderdata.seikolist[slot] == p->serverData.id());
        if (equipped) continue;
        if (!quality || row->quality > *quality) return true;
    }
    return false;
}

bool MarineSystem::checkIfCanTransform(const ShipOptData::Entry& ship) {
    if (fleet::playerLevel() >= 80) return false;
    auto row = ShipDataLib::getShipDataById(ship.shipid());
    if (!row) return false;
    // An unremoulded top-grade ship, and a ship without a remoulded form in
    // the table, have no remould to offer.
    if (row->quality == QualitySystem::QUALITY_SS && row->remouldLv == 0) return false;
    // The remoulded form is the table row right after the ship's own id: ship 1001 becomes 1002.
    if (!ShipDataLib::getShipDataById(ship.shipid() + 1)) return false;
    auto paper = PaperDataLib::getDataByPaperId(row->drawingId);
    if (!paper) return false;
    const auto* owned = PaperOptData::instance().getPaperById(row->drawingId);
    // No entry for the drawing counts as owning none, which is still enough when the remould needs
    // none.
    if ((owned ? owned->serverData.count() : 0) < row->remouldCount) return false;
    const auto& player = PlayerOptData::instance();
    // A cost of 0 means that the currency is not needed, so its balance is not looked at.
    if (row->remouldCost != 0 && player.getGold() < row->remouldCost) return false;
    if (row->remouldSeniorPaper != 0 && player.getSeniorpaper() < row->remouldSeniorPaper) return false;
    if (row->remouldMaterial != 0) {
        const auto* item = WarehouseOptData::instance().getBagitemById(1246);
        if ((item ? item->serverData.count() : 0) < row->remouldMaterial) return false;
    }
    return true;
}

bool MarineSystem::checkIfCanUpgrade(const ShipOptData::Entry& ship) {
    const int level = fleet::playerLevel();
    if (level >= 80) return false;
    // A ship cannot pass the player's level, so an equal level already ends it, before any gold is
    // worked out.
    if (ship.level() >= level) return false;
    const auto cost = upgradeGold(ship);
    if (!cost) return false;
    const double gold = PlayerOptData::instance().getGold();
    return *cost <= gold;
}

std::optional<double> MarineSystem::upgradeGold(const ShipOptData::Entry& ship) {
    // The price is read from the row of the level to be reached: a grade 3 ship at level 30 takes
    // quality3 of row 31. A grade outside 1 to 6 gives 0, which differs from the empty result for
    // a missing row.
    auto up = ShipUpgradeLib::getUpgradeDataByLevel(ship.level() + 1);
    if (!up) return std::nullopt;
    const int q = ship.baseData ? ship.baseData->quality : 0;
    const int costs[] = {up->quality1, up->quality2, up->quality3, up->quality4, up->quality5, up->quality6};
    return q >= 1 && q <= 6 ? costs[q - 1] : 0;
}

bool MarineSystem::hasHint(const ShipOptData::Entry& ship) {
    if (checkIfCanUpgrade(ship) || checkIfCanTransform(ship)) return true;
    // Points into the roster, so it is good only while the roster is unchanged. It stays null for
    // a ship outside the fleet, whose slots then all count as empty.
    const ShipOptData::RosterEntry* soldier = nullptr;
    for (const auto& s : soldiers())
        if (s.shipdata && s.shipdata->id() == ship.id()) soldier = &s;
    for (int type = 1; type <= 4; ++type) {
        const auto slot = static_cast<std::size_t>(type - 1);
        // A free part (or piece) for an empty slot, or a better one than the slot wears.
        std::optional<int> part, piece;
        if (soldier && slot < soldier->soliderdata.partslist.size() && present(soldier->soliderdata.partslist[slot]))
            if (auto p = PartsOptData::instance().GetPartByServerId(soldier->soliderdata.partslist[slot]))
                if (auto row = PartDataLib::getPartById(p->serverData.partsid())) part = row->quality;
        if (soldier && slot < soldier->soliderdata.seikolist.size() && present(soldier->soliderdata.seikolist[slot]))
            if (auto p = JinggongOptData::instance().GetJingGongByServerId(soldier->soliderdata.seikolist[slot]))
                if (auto row = SeikoDataLib::getItemById(p->serverData.seikoid())) piece = row->quality;
        // An empty quality makes any free fitting item a hint; a set one asks for something
        // better. An id that leads to no item or table row leaves it empty too.
        if (checkHasPart(type, ship, part) || checkHasJG(type, ship, piece)) return true;
    }
    return false;
}

std::string MarineSystem::shipAt(int pos) {
    // Positions count from 1, the array from 0. Before the first soldier list the array holds
    // empty strings, which come back just like the "0" of an empty place.
    if (pos < 1 || pos > kPositions) return {};
    const std::string& id = instance().positions_[static_cast<std::size_t>(pos - 1)];
    return id == "0" ? std::string() : id;
}

}  // namespace kh
