#pragma once
// What the tables' buff texts (a title's and a part's bonuses) ask of the
// battle: a buff's name and its value as shown, from the battle's buff
// catalogue. The battle implements it (BattleModelNeeds) and binds it where
// its modules are added; until then a buff shows as its id and its plain
// number (see platform/Contract.h).

#include <string>

#include "platform/Contract.h"

namespace kh::modelneeds {

// The same text the tables give a number: up to 14 significant digits.
std::string plainBuffValue(long long value);

struct Battle : Contract<Battle> {
    static constexpr const char* kContractName = "ModelNeeds.Battle";

    virtual std::string getBuffNameById(int buffId) {
        unbound("getBuffNameById");
        return std::to_string(buffId);
    }
    virtual std::string getBuffValueByIdEx(int /*buffId*/, long long value) {
        unbound("getBuffValueByIdEx");
        return plainBuffValue(value);
    }
};

}  // namespace kh::modelneeds
