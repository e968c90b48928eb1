#include "LoginFake.h"

#include "app/ports/Login.h"

#include "app/models/PlayerDataEvents.h"
#include "app/ports/login/CommentReward.h"
#include "app/ports/login/FriendsShare.h"
#include "app/ports/login/Purchase.h"
#include "app/ports/login/QiHooExit.h"
#include "app/ports/login/RoleCompleteReport.h"
#include "app/ports/login/ShareCard.h"
#include "app/ports/login/SupportReport.h"
#include "app/ports/login/TutorialFinishReport.h"
#include "platform/PlaceRegistry.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const LoginFake::kContractName = ports::Login::kContractName;

LoginFake::LoginFake() {
    hear<RoleCreated>();
}

LoginFake& LoginFake::bindIn(ModuleSet& set) {
    // The base is named explicitly: a plain bindIn(set) would find this function again and recurse
    // without end.
    auto& fake = StandInFake::bindIn(set);
    // The fake is already bound here, so returning early skips just the places.
    if (places::Registry::find() == nullptr) return fake;  // a world without the channels
    fake.places.standIn<ports::Purchase>()
        .standIn<ports::ShareCard>()
        .standIn<ports::FriendsShare>()
        .standIn<ports::QiHooExit>()
        .standIn<ports::SupportReport>()
        .standIn<ports::CommentReward>()
        .standIn<ports::RoleCompleteReport>()
        .standIn<ports::TutorialFinishReport>();
    return fake;
}

}  // namespace kh::test
