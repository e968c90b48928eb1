/*
 * Adds up a fleet's hit points when a battle starts and turns the damage dealt into a grade from 1
 * to 4. ReSetInit has to come before AtkInit, which adds to whatever list and total are already
 * there. The grade is worked out from DamageCalcSystem's lists, not from the ResultHP that
 * FreshDataByRound lowers.
 */
#include "app/battle/BattleResultSystem.h"

#include <algorithm>

#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"

namespace kh {

void BattleResultSystem::ReSetInit() {
    ids_.clear();
    TotalHP = 0;
    ResultHP = 0;
    isLeftWin = true;
}

void BattleResultSystem::AtkInit(const msg::TacticInfo& tactic) {
    auto add = [this](const msg::BattleShip& s) {
        // An id that converts to 0 is left out of both the list and the total.
        if (toint(s.id()) == 0) return;
        ids_.push_back(s.id());
        TotalHP += s.hp();
    };
    for (const auto& s : tactic.shiplist()) add(s);
    for (const auto& s : tactic.reserveshiplist()) add(s);
    ResultHP = TotalHP;
}

bool BattleResultSystem::IsInAtkTacShipList(const std::string& id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void BattleResultSystem::FreshDataByRound(const google::protobuf::RepeatedPtrField<msg::BattleAction>& actions) {
    for (const auto& a : actions)
        for (const auto& t : a.targetlist())
            if (IsInAtkTacShipList(t.id())) ResultHP -= t.damage();
}

int BattleResultSystem::gradeOf(double r) {
    if (r > 0.8) return 1;
    if (r > 0.5) return 2;
    if (r > 0.1) return 3;
    if (r > 0) return 4;
    // Nothing kept (the losing side dealt all of the fleet's hit points or
    // more) grades as the middle band, as a battle with nothing counted does.
    return 3;
}

int BattleResultSystem::GetTitleType() const {
    if (TotalHP == 0) return 3;
    double d = 0;
    const auto [first, second] = DamageCalcSystem::instance().getDamageData();
    // With a total of 1000 and 300 damage in the list, the ratio is 0.7 and the grade 2.
    for (const auto& e : isLeftWin ? second : first) d += e->damage;
    return gradeOf((TotalHP - d) / TotalHP);
}

}  // namespace kh
