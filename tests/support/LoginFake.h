#pragma once
// A stand-in for the login feature (ports::Login) in test worlds that leave
// it out: its contract answers the device as the test says
// (ContractFake.h: `answer("GetModel", "pad")`), every call and what the login
// hears are kept as text ("RoleCreated"), in order, and it stands in for the
// login's places.

#include <functional>
#include <string>

#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::ports {
struct Login;
}  // namespace kh::ports

namespace kh::test {

class LoginFake final : public StandInFake<LoginFake, ports::Login> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // What the login hears from the other features, among the calls.
    LoginFake();
    // Binds the fake and stands in for the login's places (`places`).
    static LoginFake& bindIn(ModuleSet& set);
    // The login's places opened (the purchases, the shares, the SDK exits).
    ChannelLog places;
    // Its questions are answered, not noted: the record keeps what the login hears.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
