#pragma once
// What the player model asks of the login's channel adapters: the level-ups
// and the player's record the publishers' SDKs report. The model picks the
// adapter by the build's login channel; the login implements it
// (LoginModelNeeds) and binds it with its contract; until then each call does
// nothing (see platform/Contract.h).

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Login : Contract<Login> {
    static constexpr const char* kContractName = "ModelNeeds.Login";

    // Every build's SDK manager.
    virtual void sdkLevelUp(int /*level*/) { unbound("sdkLevelUp"); }
    // The app-event log's level-up.
    virtual void facebookLevelUp(int /*level*/) { unbound("facebookLevelUp"); }
    // The publisher's US iOS edition: the player's record and level.
    virtual void qrnUsaIosSetUserInfo() { unbound("qrnUsaIosSetUserInfo"); }
    virtual void qrnUsaIosSetLevel(int /*level*/) { unbound("qrnUsaIosSetLevel"); }
    // The publisher's US Android editions.
    virtual void quernLevelUpEvent(int /*level*/) { unbound("quernLevelUpEvent"); }
};

}  // namespace kh::modelneeds
