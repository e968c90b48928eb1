#pragma once
// The last state of the ship-recruiting draw: prices and discounts as the
// server sent them. The draw table itself is read through the table lookups.

#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class SpyOptData : public Module<SpyOptData> {
public:
    // Keeps its own copy of the reply.
    void newData(const msg::DseSpyData& pkg) { serverData_ = pkg; }
    const msg::DseSpyData& GetServerData() const { return serverData_; }

private:
    msg::DseSpyData serverData_;
};

}  // namespace kh
