#pragma once
// The operations of the login feature (the login road, the channel SDKs and
// the publisher editions' adapters) that other features call: one contract,
// bound by the login feature (LoginContract, app/login).

#include <functional>
#include <string>

#include "platform/Contract.h"

namespace kh::ports {

struct Login : Contract<Login> {
    static constexpr const char* kContractName = "Login";

    // The device model as the login reports it.
    virtual std::string GetModel() { return unbound<std::string>("GetModel", {}); }
    // The device's unique code as the login reports it.
    virtual std::string getUniqueCode() { return unbound<std::string>("getUniqueCode", {}); }
};

}  // namespace kh::ports
