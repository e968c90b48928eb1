#pragma once
// Oil and electricity regenerate on the server; once a second the client
// asks for what has come since the last recovery while a store is not full.
// The new amounts arrive with the next player data.

#include "platform/ModuleSet.h"

namespace kh {

class PersonInfSystem : public Module<PersonInfSystem> {
public:
    static constexpr long long FIVE_MINUTE = 300;     // one unit of oil
    static constexpr long long TWENTY_MINUTE = 1200;  // one unit of electricity
    void AutoOilAdd();
};

}  // namespace kh
