#include "app/battle/BattleModelNeeds.h"

#include "app/base/BuffSystem.h"

namespace kh {

std::string BattleModelNeeds::getBuffNameById(int buffId) {
    auto* buffs = BuffSystem::find();
    return buffs != nullptr ? buffs->getBuffNameById(buffId).name : std::to_string(buffId);
}

std::string BattleModelNeeds::getBuffValueByIdEx(int buffId, long long value) {
    return BuffSystem::getBuffValueByIdEx(buffId, value);
}

}  // namespace kh
