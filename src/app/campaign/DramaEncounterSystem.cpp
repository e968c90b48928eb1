/*
 * Holds the state of the current plot and passes battles and events on to the panels that show
 * them. A full plot reply sets the plot and rebuilds the map points that the board draws, while a
 * roll reply changes just the step and roll values. The reply to a move is kept by
 * setGoldBattleData, and BattleEnd later plays it and notes the result and the opponent. The
 * opening checks read the table row of the current plot.
 */
#include "app/campaign/DramaEncounterSystem.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"

#include <algorithm>

#include "app/base/BagChestOpenPanel.h"
#include "app/base/SceneKit.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "app/ports/battle/BATTLE_START.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {
constexpr int kChestKind = 6;  // the chest display's occasion: a find on the board
}  // namespace

void DramaEncounterSystem::initCurPoltSerData(const msg::DsePlotCopyWarData& pkg) {
    // Must come before initCurPoltMapData, which picks the table rows by curPolt.
    curPolt = pkg.id();
    serData.keep(pkg);
    initCurPoltMapData(pkg);
}

void DramaEncounterSystem::initCurPoltMapData(const msg::DsePlotCopyWarData& pkg) {
    mapData.clear();
    const auto& rows = PlotInstanceMidwayMapDatalib::getItemList(curPolt);
    // The server names the player's point by its place among the rows, from 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // nowpos is a place and not an id: 3 marks rows[2], and 0 or a number past the end marks
        // no point. The server's details below are matched by id instead, and a point without any
        // keeps serData empty.
        Point p{rows[i], std::nullopt, static_cast<int>(i) + 1 == pkg.nowpos()};
        for (const auto& s : pkg.allpoints())
            if (s.point_id() == rows[i]->id) {
                p.serData = s;
                break;
            }
        mapData.push_back(std::move(p));
    }
}

void DramaEncounterSystem::updateCurPoltSerData(const msg::DsePlotCopyWarRollStep& pkg) {
    // A roll reply can come before any plot data. An empty message then takes its values, and the
    // other fields keep their defaults.
    if (!serData.has()) serData.keep(msg::DsePlotCopyWarData());
    msg::DsePlotCopyWarData copy = *serData;
    copy.set_laststeps(pkg.nowstep());
    copy.set_lastroll(pkg.lastfree());
    copy.set_diarolltimes(pkg.diarolltimes());
    serData.keep(copy);
}

void DramaEncounterSystem::setCurPoltLastTimes(int n) {
    auto* d = find();
    if (!d) return;
    // A negative n counts one attempt down: -1 turns 3 into 2 and leaves 0 at 0.
    d->lastTimes = n < 0 ? std::max(0, d->lastTimes - 1) : n;
}

int DramaEncounterSystem::getCurPoltLastTimes() {
    auto* d = find();
    return d ? d->lastTimes : 0;
}

void DramaEncounterSystem::setGoldBattleData(const msg::DsePlotCopyWarMove* pkg) {
    if (!pkg) {
        battleData.reset();
        return;
    }
    battleData.keep(*pkg);
    // The event carries pointers into the caller's message, not into the kept copy, so a handler
    // must not hold them beyond the life of that message.
    dispatchGameEvent(ports::FightReported{.attacker = &pkg->attc(), .battles = {&pkg->defs().battle()}});
}

void DramaEncounterSystem::startBattle() { GuardDramaEncounterOverPanel::open(); }

int DramaEncounterSystem::battleStars() const {
    if (!battleData.has()) return 0;
    // In a plain battle a result of 0 is the win and gives 3 stars, any other value gives 0.
    // Larger battles bring their own star count.
    if (battleData->hasbattle() == 1) return battleData->sucess() == 0 ? 3 : 0;
    return battleData->hasbattle() >= 2 ? battleData->stars() : 0;
}

void DramaEncounterSystem::BattleEnd() {
    if (!battleData.has() || battleData->hasbattle() <= 0) return;
    // The pointers handed out below refer to this copy, so they stay good until the method returns
    // even if battleData is replaced meanwhile.
    const msg::DsePlotCopyWarMove battle = *battleData;
    const int stars = battleStars();
    battleLost = stars <= 0;
    // The board reads these back when it is built with isShow set.
    setValue(battle.defs().def().name(), battle.defs().def().power());
    const std::vector<msg::DropData> drops(battle.drops().droplist().begin(), battle.drops().droplist().end());
    places::open(ports::Fight{.kind = ports::FightKind::Plot, .attacker = &battle.attc(), .defender = &battle.defs().def(), .outcome = stars, .drops = drops});
    // The rounds of this battle, as a battle-info message would bring them.
    msg::DseBattleInfo info;
    *info.mutable_info() = battle.defs().battle();
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&info)});
}

void DramaEncounterSystem::showAlertBox(int eventType, int eventId, const msg::DropList& drops) {
    const bool hasDrops = drops.droplist_size() > 0;
    // The chest display (kind 6) with what was found.
    auto chest = [&drops] { BagChestOpenPanel::open(drops, 0, kChestKind); };
    // Type 1 opens the chest display even without drops, type 2 only with some. For the others the
    // panel's kind is not the event type: 4 opens kind 2 and 5 opens kind 4.
    switch (eventType) {
        case 1: chest(); break;
        case 2:
            if (hasDrops) chest();
            break;
        case 3: GuardDramaEncounterAlertPanel::open(3, eventId); break;
        case 4: GuardDramaEncounterAlertPanel::open(2, eventId); break;
        case 5: GuardDramaEncounterAlertPanel::open(4, eventId); break;
        default: break;
    }
}

// The first rule that fails gives the reason: the level text names the level needed, the other two
// name the opening days.
std::pair<bool, std::string> DramaEncounterSystem::PoltCopyIsOpen() const {
    auto row = getCurPoltBaseData();
    if (!row) return {false, {}};
    if (pve::playerLevel() < row->reqLevel)
        return {false, reply::text("ui_main_function_scientific", {static_cast<long long>(row->reqLevel)})};
    if (!pve::openAfterDays(row->beginDay)) return {false, getPoltOpenString()};
    const std::string today = std::to_string(pve::serverWall().weekday);
    // Weekdays are compared as text, with "0" for Sunday.
    if (std::find(row->openDay.begin(), row->openDay.end(), today) == row->openDay.end())
        return {false, getPoltOpenString()};
    return {true, {}};
}

std::vector<std::string> DramaEncounterSystem::getPoltOpenTime() const {
    std::vector<std::string> out;
    auto row = getCurPoltBaseData();
    if (!row) return out;
    bool sunday = false;
    for (const auto& day : row->openDay) {
        if (day == "0") sunday = true;
        else out.push_back(reply::text("panel_challengs_ui_comment_" + day));
    }
    // Sunday goes last although its number is 0: the days 0, 2, 4 come out as 2, 4, Sunday.
    if (sunday) out.push_back(reply::text("panel_challengs_ui_comment_7"));
    return out;
}

std::string DramaEncounterSystem::getPoltOpenString() const {
    std::string days;
    // The separator goes between days and not before the first. Without a table row the list is
    // empty and the two fixed texts join directly.
    for (const auto& d : getPoltOpenTime()) days += (days.empty() ? "" : reply::text("panel_challengs_ui_comment_8")) + d;
    return reply::text("panel_challengs_ui_3") + days + reply::text("ui_campBattle_campLite_desc");
}

}  // namespace kh
