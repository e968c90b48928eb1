/*
 * Runs the ocean cruise between the server, the screens and local storage. Requests that should
 * open a screen set a flag first, and DealData uses that flag to tell an opening from a refresh.
 * Replies to a started cruise or a collected island reward ask for the islands again, so the
 * mirror follows the server. The tick works out the red dot until time alone can no longer change
 * it, so code that changes islands or rewards must clear ifResultCertain. One-key plans are stored
 * per player and island and checked against what the player owns each time they are read.
 */
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/PveHubCards.h"

#include <algorithm>

#include "app/models/ServerClock.h"
#include "app/ports/StateChanges.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/shell/managers/EventManager.h"
#include "app/campaign/PveCommon.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ResultCode.h"
#include "platform/Places.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/ShipTables.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/ShipOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

std::vector<msg::DropData> listOf(const msg::DropList& list) { return {list.droplist().begin(), list.droplist().end()}; }

// Returns 0 for a ship without a table row.
int drawingOf(int shipTypeId) {
    auto row = ShipDataLib::get(shipTypeId);
    return row ? row->drawingId : 0;
}

// An empty entry and text that is not a number both give 0, which the one-key plan treats as
// nothing chosen.
int storedNumber(const std::string& key) {
    const std::string text = platform::KeyValueStore::instance().getStringForKey(key);
    return text.empty() ? 0 : std::atoi(text.c_str());
}

void store(const std::string& key, int value) {
    platform::KeyValueStore::instance().setStringForKey(key, std::to_string(value));
}

// The list may hold null entries, so each one is tested before its type is compared.
bool ownsShip(int shipTypeId) {
    for (const auto& s : ShipOptData::instance().getShipList())
        if (s && s->shipid() == shipTypeId) return true;
    return false;
}

bool ownsCaptain(int captain) {
    for (const auto& c : JianZhangOptData::instance().getDataList())
        if (c.serverData.id() == captain) return true;
    return false;
}

bool inBag(int item) { return pve::bagCount(item) >= 1; }

}  // namespace

std::pair<bool, std::string> OceanCruiseSystem::OceanCruiseCanUse() const {
    if (pve::playerLevel() >= kEnterLevel) return {true, {}};
    return {false, reply::text("panel_offshore_exercise_level_not_enough", {static_cast<long long>(kEnterLevel)})};
}

void OceanCruiseSystem::enter() {
    auto [usable, reason] = OceanCruiseCanUse();
    if (!usable) {
        reply::toast(reason);
        return;
    }
    RequestOpenPanel();
}

// The flag is set before the hub opens, so it already holds when the screens are built.
void OceanCruiseSystem::OpenIsland() {
    IfDirectEnter = true;
    openCruiseOverHub();
}

void OceanCruiseSystem::RequsetIslandData() {
    scenekit::send([](SocketSender& s) { s.DceOceanCruisePortData(); });
}

// The flag makes the next island reply open the panel. RequsetIslandData on its own only refreshes
// it.
void OceanCruiseSystem::RequestOpenPanel() {
    ifOpenPanel = true;
    scenekit::loadingFrame(1);
    RequsetIslandData();
}

void OceanCruiseSystem::RequesStartCruise(int port, int hours, int type, int item, std::optional<int> captain) {
    scenekit::send([=](SocketSender& s) { s.RequestOceanCruiseStart(port, hours, type, item, captain); });
}

// GetOnekeySendData sets plans that cannot be carried out to zero, and the filter here drops them
// together with incomplete ones. The captain is not tested, because a cruise may go without one.
bool OceanCruiseSystem::RequestOnekeyStart() {
    std::vector<SocketSender::CruiseEntry> entries;
    for (const auto& p : GetOnekeySendData())
        if (p.cruiseduration > 0 && p.cruisetype > 0 && p.itemid > 0)
            entries.push_back({p.id, p.cruiseduration, p.cruisetype, p.itemid, p.captainid});
    if (entries.empty()) return false;
    scenekit::send([entries](SocketSender& s) { s.RequestOceanCruiseOnekeyStart(entries); });
    return true;
}

void OceanCruiseSystem::RequestAchievement() {
    scenekit::send([](SocketSender& s) { s.ReqeustOceanCruiseAchieve(); });
}

void OceanCruiseSystem::RequestOpenAchievementPage() {
    ifOpenAchievePanel = true;
    scenekit::loadingFrame(1);
    RequestAchievement();
}

void OceanCruiseSystem::RequestIslandRewardData(int port) {
    ifOpenIslandPanel = true;
    scenekit::send([port](SocketSender& s) { s.RequestPortRewardData(port); });
}

// The index tells the reply handler which island's cached rewards to drop.
void OceanCruiseSystem::RequestGetIslandReward(int port) {
    getRewardIndex = port;
    scenekit::send([port](SocketSender& s) { s.RequestGetIslandReward(port, false); });
}

// kAllIslands is 99, outside the island numbers 1 to 5, so the handler cannot take it for a single
// island.
void OceanCruiseSystem::RequestGetAllIslandReward() {
    getRewardIndex = kAllIslands;
    scenekit::send([](SocketSender& s) { s.RequestGetIslandReward(0, true); });
}

// The id is kept for the reply handler, which passes it to the achievement panel.
void OceanCruiseSystem::RequestGetAchieveReward(int id) {
    getAchieveRewardId = id;
    scenekit::send([id](SocketSender& s) { s.RequestGetAchieveReward(id); });
}

// The island is kept so that RequestTwiceEnterBattle can ask for the same battle again.
void OceanCruiseSystem::ReqeustEnterBattle(int island) {
    pirateIndex = island;
    scenekit::send([island](SocketSender& s) { s.RequestOceanCruiseBattle(std::to_string(island)); });
}

void OceanCruiseSystem::RequestTwiceEnterBattle() {
    const int island = pirateIndex;
    scenekit::send([island](SocketSender& s) { s.RequestOceanCruiseBattle(std::to_string(island)); });
}

void OceanCruiseSystem::refreshHub() const { ActiveGamePanel::refreshCard("cruise"); }

// Builds the new map aside and then swaps it in whole. Every island from 1 to 5 gets an entry even
// when the server sends none for it, and the checks that call at() on the map depend on this.
void OceanCruiseSystem::applyIslands(const msg::DseOceanCruisePortData& pkg) {
    std::map<int, Island> islands;
    for (int id = 1; id <= kIslands; ++id) islands[id] = Island{id, oceanCruisePortDataLib::getDataById(id), std::nullopt};
    for (int i = 0; i < pkg.datas_size() && i < kIslands; ++i) {
        const auto& d = pkg.datas(i);
        // A record with a number outside 1 to 5 is dropped; otherwise it would add an extra island
        // to the map.
        if (d.portid() >= 1 && d.portid() <= kIslands) islands[d.portid()].serverData = d;
    }
    islandsData = std::move(islands);
    // New islands can change the red dot, so the next tick has to work it out again.
    ifResultCertain = false;
}

void OceanCruiseSystem::applyAchievements(const msg::DseOceanCruiseAchievementData& pkg) {
    if (!pkg.has_achievementdata()) {
        totalCruiseHour = 0;
        alreadyAchieve.clear();
    } else {
        const auto& a = pkg.achievementdata();
        // The hours never fall while replies carry data: with 40 held, a reply of 35 leaves 40.
        // The set of collected achievements is replaced as a whole.
        if (!totalCruiseHour || a.totalcruisetime() > *totalCruiseHour) totalCruiseHour = a.totalcruisetime();
        alreadyAchieve = std::set<int>(a.achievement().begin(), a.achievement().end());
    }
    ifCanGetAchieveReward = false;
    const int hours = totalCruiseHour.value_or(0);
    // An achievement can be collected when its id is not in the set and the hours reach its
    // parameter; exactly 50 hours are enough for a parameter of 50.
    oceanCruiseAchievementDataLib::walkFromOne([&](const oceanCruiseAchievementDataLib::Ptr& row) {
        if (!alreadyAchieve.count(row->id) && hours >= row->parameter) ifCanGetAchieveReward = true;
    });
    if (ifCanGetAchieveReward) dispatchGameEvent(ports::StateChanged{"oceanCruise"});
}

namespace {

// The result code of a cruise reply, read by its type (no type description).
long long cruiseResult(const google::protobuf::Message& pkg, int kind) {
    // The null pointers only carry a type for the template and are never read through. The cast is
    // unchecked, so kind must match the real message. A reply without a result code counts as 0,
    // success.
    auto of = [&]<class M>(const M*) { return reply::resultCodeOf(static_cast<const M&>(pkg)).value_or(0); };
    switch (kind) {
        case 0: return of(static_cast<const msg::DseOceanCruisePortData*>(nullptr));
        case 1: return of(static_cast<const msg::DseOceanCruisePort*>(nullptr));
        case 2: return of(static_cast<const msg::DseOceanCruiseAchievementData*>(nullptr));
        case 3: return of(static_cast<const msg::DseOceanCruiseRefreshReward*>(nullptr));
        case 4: return of(static_cast<const msg::DseOceanCruiseGetReward*>(nullptr));
        case 5: return of(static_cast<const msg::DseOceanCruiseGetAchievementReward*>(nullptr));
        default: return reply::resultCode(pkg).value_or(0);
    }
}

}  // namespace

// Kinds 0 and 2 are applied whatever their result code, while the others reach their handling only
// with result 0. The casts rely on the caller passing the kind that belongs to the message.
void OceanCruiseSystem::DealData(const google::protobuf::Message& pkg, int kind) {
    const long long ret = cruiseResult(pkg, kind);
    // The pending flags of a reward query wait for its successful reply: a
    // refused one leaves them for the next.
    const bool openIsland = kind == 3 && ret == 0 && ifOpenIslandPanel;
    // Both flags are copied before they are cleared, because the panel is opened or reloaded
    // further down, once the rewards are stored.
    const bool reloadIsland = kind == 3 && ret == 0 && ifReloadIslandPanel;
    if (kind == 3 && ret == 0) ifOpenIslandPanel = ifReloadIslandPanel = false;
    switch (kind) {
        case 0: {
            applyIslands(static_cast<const msg::DseOceanCruisePortData&>(pkg));
            if (ifOpenPanel) {
                ifOpenPanel = false;
                OceanCruisePanel::open();
            } else {
                OceanCruisePanel::refreshPanel();
            }
            refreshHub();
            return;
        }
        case 2: {
            // Applied before the page opens, so that the page finds the new hours and collected
            // set.
            applyAchievements(static_cast<const msg::DseOceanCruiseAchievementData&>(pkg));
            if (ifOpenAchievePanel) {
                ifOpenAchievePanel = false;
                OceanCruiseAchievePanel::open();
            }
            ifResultCertain = false;
            refreshHub();
            return;
        }
        default: break;
    }
    // From here on a refused reply only reports its code and leaves the cached state as it was.
    if (ret != 0) {
        ShowError(ret);
        return;
    }
    switch (kind) {
        case 1:
            OceanIslandPanel::refreshPanel();
            OceanCruiseChoosePanel::onCloseBtnClicked();
            ifResultCertain = false;
            refreshHub();
            RequsetIslandData();  // the islands as the cruise left them
            break;
        case 3: {
            const auto& r = static_cast<const msg::DseOceanCruiseRefreshReward&>(pkg).rewards();
            islandsReward[r.portid()] = Rewards{listOf(r.droplist()), listOf(r.piecelist()), listOf(r.captainpiecelist())};
            // When both flags were set, opening wins over reloading.
            if (openIsland) OceanIslandPanel::open(r.portid());
            else if (reloadIsland) OceanIslandPanel::reloadPanelByMessage();
            break;
        }
        case 4: {
            const auto& r = static_cast<const msg::DseOceanCruiseGetReward&>(pkg).rewards();
            // The window receives a pointer into the reply, which the caller owns, so it is valid
            // only as long as that message lives.
            places::open(ports::DropsWindow{.drops = &r});
            OceanIslandPanel::refreshPanel();
            // Collected rewards must leave the cache: all of them after a collect-all, otherwise
            // those of the island asked for.
            if (getRewardIndex == kAllIslands) islandsReward.clear();
            else islandsReward.erase(getRewardIndex);
            ifResultCertain = false;
            refreshHub();
            RequsetIslandData();
            break;
        }
        case 5: {
            const auto& r = static_cast<const msg::DseOceanCruiseGetAchievementReward&>(pkg).rewards();
            places::open(ports::DropsWindow{.drops = &r});
            OceanCruiseAchievePanel::getAchieveReward(getAchieveRewardId);
            OceanCruisePanel::refreshPanel();
            ifResultCertain = false;
            refreshHub();
            break;
        }
        default: break;
    }
}

// Codes 30 to 54 are shown to the player by their own text; any other is only logged.
void OceanCruiseSystem::ShowError(long long code) {
    if (code >= 30 && code <= 54) reply::toastCode("panel_ocean_cruise_result_", code);
    else platform::logWarning("ocean cruise: result " + std::to_string(code));
}

std::string OceanCruiseSystem::islandName(int island) {
    const auto row = oceanCruisePortDataLib::getDataById(island);
    return row && !row->portName.empty() ? row->portName
                                         : reply::text("panel_ocean_cruise_island", {static_cast<long long>(island)});
}

// The duration is in hours and is multiplied as 64-bit. A 2-hour cruise started at 1000000 ends at
// 1007200 and counts as finished from 1007201. A duration of 0 also passes once the start is past,
// so callers that need a real cruise test idle() too.
bool OceanCruiseSystem::finished(const msg::NOceanCruisePortData& island) {
    return static_cast<long long>(island.starttime()) + island.cruiseduration() * 3600LL < serverNow();
}

// Returns 3 for a finished cruise or a collectable achievement, 1 for an idle ship island, 2 for
// an idle item island and 0 for none of these.
int OceanCruiseSystem::GetActiveStateByIslandData() const {
    int state = 0;
    if (islandsData)
        for (const auto& [id, island] : *islandsData) {
            if (!island.held()) continue;
            if (!island.idle() && finished(*island.serverData)) {
                state = 3;
                break;
            }
            // The map runs in island order and the first idle island decides, so islands 2 and 5
            // idle give 1, while 5 alone gives 2. The loop goes on, since a later finished cruise
            // outranks both.
            if (island.idle() && state == 0) state = id == kItemIsland ? 2 : 1;
        }
    return ifCanGetAchieveReward ? 3 : state;
}

// Works out the red dot again until the result is settled. An idle or finished island stays so as
// time passes, but a running cruise will end, so one running cruise keeps the tick working even
// when the dot is already on.
void OceanCruiseSystem::tick() {
    if (ifResultCertain || !islandsData) return;
    bool certain = true;
    const bool old = ifShowRedPot;
    ifShowRedPot = false;
    for (const auto& [id, island] : *islandsData) {
        if (!island.held()) continue;
        if (island.idle() || finished(*island.serverData)) ifShowRedPot = true;
        else certain = false;
    }
    ifResultCertain = certain;
    // The event and the hub refresh go out only on a change, not on every tick.
    if (ifShowRedPot != old) {
        dispatchGameEvent(ports::StateChanged{"oceanCruise"});
        refreshHub();
    }
}

// An item needs a row in the item table and must not be the one already on the item island. Before
// the islands arrive only the row is checked.
bool OceanCruiseSystem::IfItemCanCruise(int item) const {
    if (!oceanCruiseItemDataLib::getDataById(item)) return false;
    if (islandsData) {
        const auto& island = islandsData->at(kItemIsland);
        if (island.serverData && island.serverData->itemid() == item) return false;
    }
    return true;
}

// Ships are compared by drawing, not by type id, so two types that share a drawing cannot cruise
// at the same time. Only the ship islands 1 to 4 are looked at, and before their data arrives no
// ship is refused.
bool OceanCruiseSystem::IfShipCanCruise(int shipTypeId) const {
    if (!islandsData) return true;
    const int drawing = drawingOf(shipTypeId);
    for (int id = 1; id < kItemIsland; ++id) {
        const auto& island = islandsData->at(id);
        const int onIsland = island.serverData ? drawingOf(island.serverData->itemid()) : 0;
        if (onIsland == drawing) return false;
    }
    return true;
}

bool OceanCruiseSystem::IfCaptainCanCruise(int captain) const {
    if (!islandsData) return true;
    for (int id = 1; id < kItemIsland; ++id) {
        const auto& island = islandsData->at(id);
        if (island.serverData && island.serverData->captainid() == captain) return false;
    }
    return true;
}

// For uid 7, island 2 and "_TYPE" the key is OCEANCRUISE_ONEKEYSEND_7_ISLAND_2_TYPE. The uid keeps
// the plans of players on one device apart, and a changed format would lose the plans already
// stored.
std::string OceanCruiseSystem::planKey(int island, const char* field) {
    const std::string uid = IODefines::instance().uid;
    return "OCEANCRUISE_ONEKEYSEND_" + uid + "_ISLAND_" + std::to_string(island) + field;
}

// Rebuilds the plans of the held, idle islands from storage, so plan_ holds no entry for the
// others afterwards. Incomplete plans are returned too, and the sender has to leave them out.
std::vector<OceanCruiseSystem::Plan> OceanCruiseSystem::GetOnekeySendData() {
    plan_.clear();
    std::vector<Plan> out;
    if (!islandsData) return out;
    for (const auto& [id, island] : *islandsData) {
        if (!island.held() || !island.idle()) continue;
        Plan p{id, storedNumber(planKey(id, "_DURATION")), storedNumber(planKey(id, "_TYPE")),
               storedNumber(planKey(id, "_ITEM")), id == kItemIsland ? 0 : storedNumber(planKey(id, "_CAPTAIN"))};
        const bool complete = p.cruiseduration != 0 && p.cruisetype != 0 && p.itemid != 0;
        if (complete) {
            if (id == kItemIsland) {
                // Only the returned copy is set to zero. Storage keeps the choice, so it is back
                // in force once the item is in the bag again.
                if (!inBag(p.itemid)) p.cruiseduration = p.cruisetype = p.itemid = 0;
            } else {
                // A captain no longer owned is only taken off the plan, while a missing ship
                // cancels it. With 8 hours, type 1 and an owned ship, losing the captain still
                // leaves a cruise to send.
                if (p.captainid != 0 && !ownsCaptain(p.captainid)) p.captainid = 0;
                if (!ownsShip(p.itemid)) p.cruiseduration = p.cruisetype = p.itemid = 0;
            }
        }
        plan_[id] = p;
        out.push_back(p);
    }
    return out;
}

// The parameters name the type before the hours, but Plan holds the hours first, so the two change
// places here.
void OceanCruiseSystem::setOnekeySendData(int island, int type, int hours, int item, int captain) {
    auto& p = plan_[island];
    p = Plan{island, hours, type, item, captain};
    store(planKey(island, "_DURATION"), hours);
    store(planKey(island, "_TYPE"), type);
    store(planKey(island, "_ITEM"), item);
    if (captain > 0) store(planKey(island, "_CAPTAIN"), captain);
}

}  // namespace kh
