#pragma once
// A stand-in for the home feature (ports::Home) in test worlds that leave
// the home port out: it keeps every event the home port hears as text
// ("StateChanged(\"dailyTasks\")", "AwardsWaitingChanged(true)"), in order,
// and stands in for its places; its contract answers what the test set
// (ContractFake.h).

#include <string>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "ChannelLog.h"
#include "ContractFake.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
struct Home;
}  // namespace kh::ports

namespace kh::test {

class HomeFake final : public StandInFake<HomeFake, ports::Home> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // The states told changed are kept among the calls, in their order:
    // "StateChanged(\"bag\")".
    HomeFake();
    // Binds the fake and stands in for the home port's places (`places`).
    static HomeFake& bindIn(ModuleSet& set);
    // The panel stack's question, asked on every push, is answered, not noted.
    static bool noted(std::string_view) { return false; }
    // The home port's places opened (the marquee's passes, the supply centre,
    // the portrait screens).
    ChannelLog places;

private:
    Subscription entries_;
};

}  // namespace kh::test
