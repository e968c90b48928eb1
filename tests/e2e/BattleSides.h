#pragma once
// The two sides a battle scene shows: the ship ids and ship types of the
// scene's own side (the player's, or a report's attacker) and the ship
// types (NPC table ids) of the other, each sorted, so that a case checks
// whose fleets a mode's battle replays.

#include <algorithm>
#include <string>
#include <vector>

#include "app/battle/BattleScene.h"
#include "app/battle/view/ViewUnit.h"

namespace kh::test {

struct BattleSides {
    std::vector<std::string> mine;
    std::vector<int> mineShips, enemyShips;
};

inline BattleSides battleSides() {
    BattleSides out;
    auto scene = BattleScene::current();
    if (!scene) return out;
    for (const auto& v : scene->mine) {
        out.mine.push_back(v->optData->serverData.id());
        out.mineShips.push_back(v->optData->serverData.shipid());
    }
    for (const auto& v : scene->enemy) out.enemyShips.push_back(v->optData->serverData.shipid());
    std::sort(out.mine.begin(), out.mine.end());
    std::sort(out.mineShips.begin(), out.mineShips.end());
    std::sort(out.enemyShips.begin(), out.enemyShips.end());
    return out;
}

// The standard line-up's ships, and their types.
inline const std::vector<std::string> kStandardLineUp = {"s-1001", "s-1002", "s-1003"};
inline const std::vector<int> kStandardLineUpShips = {110100, 120100, 130100};

}  // namespace kh::test
