/*
 * Forwards buff texts to BuffSystem: names through its instance, values through a static function
 * that needs none.
 */
#include "app/battle/BattleModelNeeds.h"

#include "app/base/BuffSystem.h"

namespace kh {

std::string BattleModelNeeds::getBuffNameById(int buffId) {
    return BuffSystem::instance().getBuffNameById(buffId).name;
}

std::string BattleModelNeeds::getBuffValueByIdEx(int buffId, long long value) {
    return BuffSystem::getBuffValueByIdEx(buffId, value);
}

}  // namespace kh
