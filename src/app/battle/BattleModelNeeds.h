#pragma once
// The battle's side of what the tables' buff texts ask of it
// (models/needs/BattleNeeds.h): the buff catalogue's names and values.
// Without the catalogue in the set (a teardown, a restart) a buff's name is
// its id.

#include "app/models/needs/BattleNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class BattleModelNeeds final : public Module<BattleModelNeeds>, public modelneeds::Battle {
public:
    std::string getBuffNameById(int buffId) override;
    std::string getBuffValueByIdEx(int buffId, long long value) override;
};

}  // namespace kh
