/*
 * Keeps a damage tally for each ship and plane team of both sides and turns it into ranked lists.
 * An init method fills the lists, addDamage or CalcDamageByRoundList then credits hits, and
 * DealDamageDataWithCof finally corrects and sorts the result, so it must come after all the
 * damage is in. The lists and the id maps share the same entries, which is why a hit credited by
 * id shows up in the lists.
 */
#include "app/battle/DamageCalcSystem.h"

#include <algorithm>
#include <cmath>

#include "app/kit/GlobalSystem.h"
#include "app/connection/IODefines.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/base/SceneKit.h"

namespace kh {

namespace {

// Cuts the fraction off towards zero, so 12.9 becomes 12.
double whole(double v) { return std::trunc(v); }

// Highest damage first, then quality, refit level and level.
bool ranksBefore(const DamageCalcSystem::EntryPtr& a, const DamageCalcSystem::EntryPtr& b) {
    if (a->damage != b->damage) return a->damage > b->damage;
    if (a->quality != b->quality) return a->quality > b->quality;
    if (a->refitLevel != b->refitLevel) return a->refitLevel > b->refitLevel;
    return a->level > b->level;
}

}  // namespace

// Also lowers ranked_, without which the next battle's tally would never be corrected or sorted.
void DamageCalcSystem::clearData() {
    first_.clear();
    second_.clear();
    rawFirst_.clear();
    rawSecond_.clear();
    firstIds_.clear();
    secondIds_.clear();
    ranked_ = false;
    ifChangeSide = false;
}

void DamageCalcSystem::addSide(const std::vector<BattleShipPtr>& ships, const BattleTeamOptData::Planes& planes,
                               List& list, std::map<std::string, EntryPtr>& ids) {
    const std::string ext = scenekit::resFormat();
    for (const auto& s : ships) {
        // A ship that starts without hit points gets no entry, so addDamage later ignores hits
        // that name it.
        if (!s || s->serverData.hp() <= 0) continue;
        auto e = std::make_shared<Entry>();
        e->ship = s;
        e->hp = s->serverData.hp();
        e->level = s->serverData.level();
        if (s->baseData) {
            e->icon = "paperIconType_" + std::to_string(s->baseData->shipType) + ext;
            e->damageCof = s->baseData->damageCof;
            e->quality = s->baseData->quality;
            e->refitLevel = GlobalSystem::getShipNameLevel(s->baseData->name);
        }
        list.push_back(e);
        ids[s->serverData.id()] = e;
    }
    int number = 0;
    for (const auto& team : planes.team) {
        // Counts empty teams too, so the name keeps the team's slot: if only the second team has
        // planes, it is still called "panel_plane_team_2".
        ++number;
        if (team.empty()) continue;
        // The first plane stands for its whole team: only its id is registered, and hit points,
        // icon and quality come from its table row.
        const auto& first = team.front();
        auto e = std::make_shared<Entry>();
        e->isShip = false;
        e->planeId = first.planeid();
        if (const auto row = PlaneDataLib::getDataById(first.planeid())) {
            e->hp = row->hp;
            e->icon = "plane_" + std::to_string(row->modelId) + ext;
            e->quality = row->quality;
        }
        e->name = scenekit::text("panel_plane_team_" + std::to_string(number));
        list.push_back(e);
        ids[first.id()] = e;
    }
}

void DamageCalcSystem::initBattle(const std::vector<BattleShipPtr>& mineList, const std::vector<BattleShipPtr>& enemyList,
                                  const BattleTeamOptData::Planes& myPlane, const BattleTeamOptData::Planes& enemyPlane) {
    clearData();
    // addSide appends, so running the ships first places them ahead of the planes in each list, an
    // order that the stable sort keeps for full ties.
    addSide(mineList, {}, first_, firstIds_);
    addSide(enemyList, {}, second_, secondIds_);
    addSide({}, myPlane, first_, firstIds_);
    addSide({}, enemyPlane, second_, secondIds_);
}

void DamageCalcSystem::initByPkg(const msg::DseBattleStart& pkg) {
    // An incomplete package returns before clearData, so the previous tally stays in place.
    if (!pkg.has_atktac() || !pkg.has_deftac()) return;
    const std::string uid = IODefines::instance().uid;
    // If the attacker's uid is not the player's, the defender is taken as the own side, even when
    // neither uid matches.
    const bool atkOwn = pkg.atktac().uid() == uid;
    auto own = BattleTeamOptData::processDataByTacticInfo(atkOwn ? pkg.atktac() : pkg.deftac());
    auto other = BattleTeamOptData::processDataByTacticInfo(atkOwn ? pkg.deftac() : pkg.atktac());
    initBattle(own->list, other->list, own->PlaneData, other->PlaneData);
}

void DamageCalcSystem::initByVirtualData(const BattleTeamPtr& mine, const BattleTeamPtr& enemy) {
    if (!mine || !enemy) return;
    initBattle(mine->list, enemy->list, mine->PlaneData, enemy->PlaneData);
}

DamageCalcSystem::EntryPtr DamageCalcSystem::getShipTableById(const std::string& id) const {
    if (auto it = firstIds_.find(id); it != firstIds_.end()) return it->second;
    if (auto it = secondIds_.find(id); it != secondIds_.end()) return it->second;
    return nullptr;
}

void DamageCalcSystem::addDamage(const std::string& actionShipId, const std::string& targetShipId, double damage) {
    auto a = getShipTableById(actionShipId);
    auto t = getShipTableById(targetShipId);
    if (!a || !t) return;
    // Credit is limited to the hit points the target has left. A hit of 500 on a target with 300
    // credits 300 and leaves 0, and later hits on it add nothing.
    if (t->hp <= damage) {
        a->damage += t->hp;
        t->hp = 0;
    } else {
        a->damage += damage;
        t->hp -= damage;
    }
}

void DamageCalcSystem::CalcDamageByRoundList(const BattleRoundList& rounds) {
    for (const auto& r : rounds.roundlist)
        for (const auto& action : r.actionlist) {
            if (!getShipTableById(action->actionshipid())) continue;
            for (const auto& target : action->targetlist())
                addDamage(action->actionshipid(), target.id(), target.damage());
        }
}

void DamageCalcSystem::DealDamageData(List& side) {
    double sum = 0;
    int count = 0;
    for (auto& e : side) {
        // Ships that dealt no damage do not count towards the mean, so an idle ship cannot shift
        // the others' shares.
        if (!e->isShip || e->damage <= 0) continue;
        if (!e->damageCof) e->damageCof = 1.0;
        sum += *e->damageCof;
        ++count;
    }
    if (count == 0) return;
    const double mean = sum / count;
    double gain = 0, loss = 0;
    for (auto& e : side) {
        if (!e->isShip) continue;
        const double cof = e->damageCof.value_or(1.0);
        e->offset = 0;
        if (e->damage > 0 && cof > mean) {
            e->offset = e->damage * (cof - mean);
            gain += e->offset;
        } else if (e->damage > 0 && cof < mean) {
            e->offset = -e->damage * (mean - cof);
            loss += -e->offset;
        }
    }
    // With no ship below the mean there is nothing to hand over, and the damage stays as it is.
    if (loss == 0) return;
    const double scale = gain > 0 ? loss / gain : 0;
    for (auto& e : side) {
        if (!e->isShip) continue;
        if (e->offset > 0) e->offset *= scale;
        // Truncating each ship separately can leave the side's total slightly lower than before.
        e->damage = whole(e->damage + e->offset);
    }
}

void DamageCalcSystem::DealDamageDataWithCof() {
    // A second call would apply the correction to figures already corrected, so it does nothing
    // until clearData starts a new battle.
    if (ranked_) return;
    auto snapshot = [](List& live, List& raw) {
        raw.clear();
        for (auto& e : live) {
            e->damage = whole(e->damage);
            // Copies the entry itself, not just the pointer, so the raw lists keep the uncorrected
            // damage. This has to happen before DealDamageData changes the live entries.
            auto copy = std::make_shared<Entry>(*e);
            raw.push_back(copy);
        }
    };
    snapshot(first_, rawFirst_);
    snapshot(second_, rawSecond_);
    DealDamageData(first_);
    DealDamageData(second_);
    ranked_ = true;
    // The raw lists are sorted by their own figures, so a ship can hold a different rank there
    // than in the corrected lists.
    for (List* l : {&first_, &second_, &rawFirst_, &rawSecond_}) std::stable_sort(l->begin(), l->end(), ranksBefore);
}

}  // namespace kh
