#pragma once
// The six buildings of the home port (ids 1 to 6 at positions 1 to 6). The
// list is rebuilt from the building table on every player state; views built
// earlier keep the entries they were given (shared ownership).

#include <memory>
#include <optional>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "platform/ModuleSet.h"

namespace kh {

class BuildingOptData : public Module<BuildingOptData> {
public:
    struct Entry {
        std::optional<BuildingRow> baseData;  // none when the table lacks the building
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    static EntryPtr newEntry(int buildingId);
    void processData();
    const std::vector<EntryPtr>& getBuildingList() const { return buildingList_; }
    // The entry at position id (from 1), or none.
    EntryPtr getOptDataById(int id) const;
    // As getOptDataById; "0 when there is none" is a null pointer here.
    EntryPtr getLevelById(int id) const { return getOptDataById(id); }

private:
    std::vector<EntryPtr> buildingList_;
};

}  // namespace kh
