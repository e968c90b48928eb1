/*
 * Groups part pieces under the part their table row names, makes sure part 6 has a group, and
 * sorts the groups by part quality, best first. Each load starts from nothing.
 */
#include "app/models/PartspiecesOptData.h"

#include <algorithm>

#include "app/models/tables/ModelTables.h"

namespace kh {

namespace {
// An unknown part yields a default row, so the comparison can read its quality without a check.
PartRow partRow(int id) {
    const auto row = tables().PartDataLib_getPartById(id);
    return row ? *row : PartRow{};
}
}  // namespace

bool PartspiecesOptData::sortList(const Group& a, const Group& b) {
    const int qa = partRow(a.part_id).quality, qb = partRow(b.part_id).quality;
    if (qa != qb) return qa > qb;
    return a.part_id > b.part_id;
}

void PartspiecesOptData::processData(const google::protobuf::RepeatedPtrField<msg::PartPieceData>& list) {
    groups_.clear();
    for (const auto& r : list) {
        // A piece without a table row is filed under part 0.
        const auto row = tables().PartspiecesDataLib_getDataByid(r.id());
        const int partId = row ? row->part_id : 0;
        auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.part_id == partId; });
        if (it != groups_.end()) {
            it->pieces.push_back(r);
        } else {
            groups_.push_back(Group{partId, {r}, false});
        }
    }
    // The placeholder is added only when no real group for part 6 exists, which avoids a
    // duplicate. It must come before the sort so that the group lands in its proper place.
    if (std::none_of(groups_.begin(), groups_.end(), [](const Group& g) { return g.part_id == 6; })) {
        msg::PartPieceData placeholder;
        placeholder.set_id(100601);
        placeholder.set_count(0);
        groups_.push_back(Group{6, {placeholder}, false});
    }
    std::sort(groups_.begin(), groups_.end(), &PartspiecesOptData::sortList);
}

}  // namespace kh
