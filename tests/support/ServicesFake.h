#pragma once
// A small fake of the player services (ports::Services) for the test worlds
// of features that open the chat, the recharge screen, the friends or the
// radio without building the services: its contract's calls are recorded in
// order ("name", or "name(a, b)" with its arguments, a message by its type)
// and answer what the test set (ContractFake.h: `answer("getItemCount(110)", 5LL)`).

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "battle.pb.h"
#include "common.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
struct Services;
}  // namespace kh::ports

namespace kh::test {

class ServicesFake : public StandInFake<ServicesFake, ports::Services> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // The changes the services hear, among the calls.
    ServicesFake();
    // Binds the fake and stands in for the services' places (`places`).
    static ServicesFake& bindIn(ModuleSet& set);
    // The services' places opened (the recharge screens, the chat, the
    // combat-mode hub, mail, friends, guild and shop screens, the level-up notice, an item's sources...).
    ChannelLog places;
    // Runs at each call of the contract, after it is recorded (what a screen
    // shows at that moment).
    std::function<void(const std::string& call)> whenCalled;

    // A call of the contract taken by the stand-in, noted and shown to `whenCalled`.
    void took(const std::string& call) {
        calls.push_back(call);
        if (whenCalled) whenCalled(call);
    }
};

}  // namespace kh::test
