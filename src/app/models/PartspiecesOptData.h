#pragma once
// The player's part pieces grouped by the part they compose, with a
// placeholder group for part 6, which is always listed.

#include <optional>
#include <vector>

#include "equipment_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PartspiecesOptData : public Module<PartspiecesOptData> {
public:
    struct Group {
        int part_id = 0;
        std::vector<msg::PartPieceData> pieces;
        bool isAll = false;
    };

    static bool sortList(const Group& a, const Group& b);
    void processData(const google::protobuf::RepeatedPtrField<msg::PartPieceData>& list);
    const std::vector<Group>& GetPartspiecesData() const { return groups_; }

private:
    std::vector<Group> groups_;
};

}  // namespace kh
