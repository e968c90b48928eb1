#pragma once
// A stand-in for the login feature (ports::Login) in test worlds that leave
// it out: its contract answers the region and the device as the test says
// (ContractFake.h: `answer("region", "eu")`), every call and what the login
// hears are kept as text ("RoleCreated"), in order, and it stands in for the
// login's places.

#include <functional>
#include <string>

#include "app/ports/Login.h"
#include "app/ports/home/RoleCreated.h"
#include "app/ports/home/ShareClaimAnswered.h"
#include "app/ports/login/CommentReward.h"
#include "app/ports/login/FriendsShare.h"
#include "app/ports/login/Purchase.h"
#include "app/ports/login/QiHooExit.h"
#include "app/ports/login/ShareCard.h"
#include "app/ports/login/SupportReport.h"
#include "app/ports/login/UcSdkExit.h"
#include "app/ports/tutorial/RoleFoundComplete.h"
#include "app/ports/tutorial/TutorialFinished.h"
#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::test {

class LoginFake final : public StandInFake<LoginFake, ports::Login> {
public:
    // What the login hears from the other features, among the calls.
    LoginFake() {
        hear<ports::RoleCreated>();
        hear<ports::RoleFoundComplete>();
        hear<ports::TutorialFinished>();
        hear<ports::ShareClaimAnswered>([](const auto& e) { return std::tuple{e.granted}; });
    }
    // Binds the fake and stands in for the login's places (`places`).
    static LoginFake& bindIn(ModuleSet& set) {
        auto& fake = StandInFake::bindIn(set);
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
    // Its questions are answered, not noted: the record keeps what the login hears.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
