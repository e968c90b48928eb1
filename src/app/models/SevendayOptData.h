#pragma once
// The seven-day exchange of the newcomer event: one row per day with its
// normal and VIP reward and whether each has been received.

#include <optional>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class SevendayOptData : public Module<SevendayOptData> {
public:
    struct Entry {
        std::optional<SevendaysRow> baseData;
        msg::SevenDaysExchangeUnit serverData;
        int index = 0;  // position in the message, from 1
    };

    void processData(const google::protobuf::RepeatedPtrField<msg::SevenDaysExchangeUnit>& list);

private:
    std::vector<Entry> rows_;
};

}  // namespace kh
