#pragma once
// The last state of the ship-recruiting draw: prices and discounts as the
// server sent them, and the draw table (rows by draw id) as its base data.

#include <optional>

#include "app/models/tables/ModelTables.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class SpyOptData : public Module<SpyOptData> {
public:
    // Keeps its own copy of the reply.
    void newData(const msg::DseSpyData& pkg) { serverData_ = pkg; }
    const msg::DseSpyData& GetServerData() const { return serverData_; }
    // The draw-table row of a draw (free count, cool-down, item, prices), or
    // nothing when the table has no such draw.
    std::optional<SpyRow> GetBaseData(int spyId) const {
        return tables().SpyDataLib_getDataBySpyId(spyId);
    }

private:
    msg::DseSpyData serverData_;
};

}  // namespace kh
