#pragma once
// The bag: the items the player owns with their counts, each joined to its
// item-table row, in the order of the message. Every rebuild recomputes the
// science hint and the military-rank hint.

#include <optional>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class WarehouseOptData : public Module<WarehouseOptData> {
public:
    struct Entry {
        std::optional<ItemRow> baseData;
        msg::PropData serverData;
    };

    void processData(const google::protobuf::RepeatedPtrField<msg::PropData>& proplist);
    const std::vector<Entry>& getBagitemList() const { return list_; }
    const Entry* getBagitemById(int id) const;
    bool getflag() const { return received_; }
    // The military-rank hint: promotion possible or the rank's daily reward waiting.
    void MilitaryTips();

private:
    std::vector<Entry> list_;
    bool received_ = false;
};

}  // namespace kh
