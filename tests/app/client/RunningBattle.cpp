/*
 * Forwards each question to the BattleSystem singleton: through find() where the system may not be
 * up yet, through instance() elsewhere.
 */
#include "RunningBattle.h"

#include "app/battle/BattleSystem.h"

namespace kh::test {

void hurryBattle() { BattleSystem::instance().setBattleSpeed(3); }

int battleType() { return BattleSystem::instance().getBattleType(); }

std::optional<int> battleTypeIfUp() {
    if (auto* b = BattleSystem::find()) return b->getBattleType();
    return std::nullopt;
}

bool battlePlaying() {
    auto* b = BattleSystem::find();
    return b != nullptr && b->isStart && !b->isStop;
}

std::optional<std::string> battleTarget() {
    const auto& b = BattleSystem::instance();
    // No copy means no target to name; targetid() is read through it.
    if (!b.battleInfoCopy) return std::nullopt;
    return b.battleInfoCopy->targetid();
}

}  // namespace kh::test
