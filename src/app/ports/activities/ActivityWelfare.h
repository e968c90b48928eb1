#pragma once
// What the welfare part of the activities tells others: the recharge
// exchange's points and exchanges, and the display of a drop no data table
// names. A part of the activities' contract (its parts share the name
// "Activities", ports/README.md); the activities' contract object implements
// it and binds it with the other parts (app/activities/ActivityContract.h).

#include <map>
#include <optional>

#include "app/kit/GlobalSystem.h"
#include "platform/Contract.h"

namespace kh::ports {

struct ActivityWelfare : Contract<ActivityWelfare> {
    static constexpr const char* kContractName = "Activities";

    // The recharge exchange's points owned and times exchanged by entry id.
    virtual int getCzddhNum() { return unbound("getCzddhNum", 0); }
    virtual std::map<int, int> getCzddhData() { return unbound<std::map<int, int>>("getCzddhData", {}); }
    // The display record of a drop type no data table names (none: nothing to show).
    virtual std::optional<DropRecord> unnamedDrop(int id, int type) {
        return unbound<std::optional<DropRecord>>("unnamedDrop", std::nullopt, id, type);
    }
};

}  // namespace kh::ports
