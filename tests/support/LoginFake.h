#pragma once
// A stand-in for the login feature (ports::Login) in test worlds that leave
// it out: it answers the region and the device model as the test says, keeps
// every other call as text ("customerSupportReport"), in order, and stands in
// for the login's places.

#include <functional>
#include <string>

#include "app/ports/Home.h"
#include "app/ports/Login.h"
#include "app/ports/Tutorial.h"
#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::test {

class LoginFake final : public ContractFake<LoginFake, ports::Login> {
public:
    std::string regionKey;  // what region answers
    std::string model;      // what GetModel answers
    std::string uniqueCode;  // what getUniqueCode answers

    // What the login hears from the other features, among the calls.
    LoginFake() {
        hear<ports::RoleCreated>();
        hear<ports::RoleFoundComplete>();
        hear<ports::TutorialFinished>();
        hear<ports::ShareClaimAnswered>([](const auto& e) { return std::tuple{e.granted}; });
    }
    std::string region() override { return regionKey; }
    std::string GetModel() override { return model; }
    std::string getUniqueCode() override { return uniqueCode; }
    // Binds the fake and stands in for the login's places (`places`).
    static LoginFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::Purchase>()
            .standIn<ports::ShareCard>()
            .standIn<ports::FriendsShare>()
            .standIn<ports::UcSdkExit>()
            .standIn<ports::QiHooExit>()
            .standIn<ports::SupportReport>()
            .standIn<ports::CommentReward>();
        return fake;
    }
    // The login's places opened (the purchases, the shares, the SDK exits).
    ChannelLog places;
};

}  // namespace kh::test
