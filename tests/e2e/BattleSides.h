#pragma once
// The two sides a battle scene shows: the ship ids and ship types of the
// scene's own side (the player's, or a report's attacker) and the ship
// types (NPC table ids) of the other, each sorted, so that a case checks
// whose fleets a mode's battle replays.

#include <algorithm>
#include <string>
#include <vector>

#include "app/base/ModeScreen.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "engine/Label.h"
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

// The name the battle's top bar shows for a side: "top/txt_name" the left
// one, "top/txt_name_r" the right one ("<none>" without a battle screen).
inline std::string barName(const char* path) {
    auto* scenes = SceneSystem::find();
    auto* ui = scenes ? dynamic_cast<ModeScreenCore*>(scenes->currentUI.get()) : nullptr;
    auto* l = ui && ui->root() ? dynamic_cast<engine::Label*>(ui->root()->findPath(path).get()) : nullptr;
    return l ? l->getString() : std::string("<none>");
}

// The standard line-up's ships, and their types.
inline const std::vector<std::string> kStandardLineUp = {"s-1001", "s-1002", "s-1003"};
inline const std::vector<int> kStandardLineUpShips = {110100, 120100, 130100};

}  // namespace kh::test
