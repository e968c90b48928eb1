#pragma once
// The requests the models send themselves: the activity list after a VIP
// change while the invitation view is open, the oil-field defence's closing
// of a finished sweep, the next stage of a running stage sweep, and the guild
// lists and data of the guild screen. The request functions implement it
// (SenderModelNeeds) and are bound where the models are added; until then a
// request does nothing (see platform/Contract.h).

#include <string>

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Requests : Contract<Requests> {
    static constexpr const char* kContractName = "ModelNeeds.Requests";

    virtual void ActivityData() { unbound("ActivityData"); }
    virtual void guardStage(int /*endId*/, bool /*sweep*/) { unbound("guardStage"); }
    virtual void enterSweepBattle(int /*type*/, const std::string& /*targetId*/, int /*rank*/, int /*sweep*/) {
        unbound("enterSweepBattle");
    }
    virtual void getGuildList(int /*page*/, int /*type*/) { unbound("getGuildList"); }
    virtual void getGuildBattleData() { unbound("getGuildBattleData"); }
    virtual void getGuildData() { unbound("getGuildData"); }
};

}  // namespace kh::modelneeds
