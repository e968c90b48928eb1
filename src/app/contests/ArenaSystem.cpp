/*
 * Turns the server's arena replies into the rows the arena screen shows and decides which screen
 * opens. The entry reply has to come first: its copy supplies the player's rank, and a list reply
 * without it is dropped whole. A list reply then replaces the raw lists, merges them into rows,
 * hands the scroll row to the panel and finally works off the opening flags, which callers raise
 * beforehand. The fight-again request stands apart and uses only the remembered opponent.
 */
#include "app/contests/ArenaSystem.h"

#include <algorithm>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/connection/IODefines.h"
#include "app/contests/screens/ArenaExchangePanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "platform/Places.h"
#include "app/ports/RequestTakers.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/contests/ARENA_DUIHUAN.h"
#include "app/ports/contests/ARENA_ENTER.h"
#include "app/ports/contests/ARENA_LIST.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

constexpr int kArenaBattleType = 3;  // the battle controller's arena fights

// Adds the records of one list as `type`: a player already among the rows
// takes the kind instead of standing twice.
void arenaMergeIn(std::vector<ArenaSystem::Entry>& rows, const msg::RankPlayerList& list, int type) {
    for (const auto& r : list.list()) {
        bool found = false;
        for (auto& e : rows)
            if (e.serverData.uid() == r.uid()) {
                // Only the kind changes; the record from the earlier list stays, so its rank and
                // other fields win over this list's.
                e.type = type;
                found = true;
            }
        if (!found) rows.push_back({r, type});
    }
}

}  // namespace

ArenaSystem::Rows ArenaSystem::mergeRows(const msg::DseArenaList& lists, int ownRank, const std::string& ownUid) {
    Rows out;
    for (const auto& r : lists.top10list().list()) out.topTen.push_back({r, kTopTen});
    if (ownRank < 10) out.merged = out.topTen;
    // The order sets precedence: a uid in both lists is first a kTarget row, then retyped kEnemy
    // by the second call. Swapping the calls would reverse that.
    arenaMergeIn(out.merged, lists.target8list(), kTarget);
    arenaMergeIn(out.merged, lists.enemylist(), kEnemy);
    std::stable_sort(out.merged.begin(), out.merged.end(),
                     [](const Entry& a, const Entry& b) { return a.serverData.rank() < b.serverData.rank(); });
    if (ownRank <= 10) {
        out.index = ownRank;
    } else {
        // Example: own rank 57 among merged ranks 40, 48, 57, 63 gives index 3. If no row has
        // ownUid, index stays empty.
        for (std::size_t i = 0; i < out.merged.size(); ++i)
            if (out.merged[i].serverData.uid() == ownUid) {
                out.index = static_cast<int>(i) + 1;
                break;
            }
    }
    return out;
}

ArenaSystem::~ArenaSystem() = default;

void ArenaSystem::init() {
    auto* events = EventManager::find();
    // Without an event manager nothing is registered and a later call can try again; once
    // listeners_ is filled, further calls return, so no reply is handled twice.
    if (!events || !listeners_.empty()) return;
    using namespace EventDefines;
    listeners_.push_back(events->listen<ARENA_ENTER>([this](const ARENA_ENTER& e) {
        if (e.pkg) onEnter(*e.pkg);
    }));
    listeners_.push_back(events->listen<ARENA_LIST>([this](const ARENA_LIST& e) {
        if (e.pkg) onList(*e.pkg);
    }));
    listeners_.push_back(events->listen<ARENA_DUIHUAN>([this](const ARENA_DUIHUAN& e) {
        if (e.pkg) onExchange(*e.pkg);
    }));
}

void ArenaSystem::onEnter(const msg::DseArenaData& pkg) {
    rankData_.keep(pkg);
    if (ArenaPanel::isOpen()) ArenaPanel::refres(*rankData_);
    // The exchange counts come with the arena data.
    ArenaDuiHuanPanel::RefreshPanel();
}

void ArenaSystem::onList(const msg::DseArenaList& pkg) {
    // Without the player's standing the rows and the scroll row cannot be told.
    if (!rankData_.has()) return;
    topList_.assign(pkg.top10list().list().begin(), pkg.top10list().list().end());
    enemies_.assign(pkg.enemylist().list().begin(), pkg.enemylist().list().end());
    targets_.assign(pkg.target8list().list().begin(), pkg.target8list().list().end());
    const std::string uid = IODefines::instance().uid;
    auto rows = mergeRows(pkg, rankData_->rank(), uid);
    topTen_ = std::move(rows.topTen);
    items_ = std::move(rows.merged);
    // Set before OpenArenaPanel, so a panel opened there already has its row.
    if (rows.index) ArenaPanel::setIndex(*rows.index);
    OpenArenaPanel();
}

void ArenaSystem::onExchange(const msg::DseArenaExchange& pkg) { ArenaPanel::Wind_Words(pkg.res()); }

void ArenaSystem::OpenArenaPanel() {
    if (openArenaShop_) {
        ArenaPanel::setDHPanelFlag(true);
        ArenaPanel::open();
        openArenaShop_ = false;
    }
    if (openArena_) {
        ArenaPanel::open();
        openArena_ = false;
    }
    if (openHub_) {
        openHub_ = false;
        places::open(ports::CombatHub{});
    }
    // These blocks do not exclude each other: with both adviser flags up the panel is opened twice
    // and the exchange flag ends false, on the fight list.
    if (std::exchange(adviserShop_, false)) {
        ArenaPanel::setDHPanelFlag(true);
        ArenaPanel::open();
    }
    if (std::exchange(adviserFightList_, false)) {
        ArenaPanel::setDHPanelFlag(false);
        ArenaPanel::open();
    }
}

void ArenaSystem::quickFight() {
    const Chosen c = chosen_;
    // The result's fight-again, never the arena screen's first fight.
    ports::PlainRequests plain;
    scenekit::send([c](SocketSender& s) {
        s.enterBattle(kArenaBattleType, c.targetUid, c.targetRank, c.ownRank);
    });
}

}  // namespace kh
