#pragma once
// The player's medal pieces grouped by the medal they compose.

#include <vector>

#include "equipment_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class MedalpiecesOptData : public Module<MedalpiecesOptData> {
public:
    struct Group {
        int medal_id = 0;
        std::vector<msg::SoulPieceData> pieces;
        bool isAll = false;
    };

    static bool sortList(const Group& a, const Group& b);
    void processData(const google::protobuf::RepeatedPtrField<msg::SoulPieceData>& list);
    const std::vector<Group>& GetPartspiecesData() const { return groups_; }

private:
    std::vector<Group> groups_;
};

}  // namespace kh
