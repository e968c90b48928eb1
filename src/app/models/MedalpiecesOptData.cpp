/*
 * Groups the medal pieces under the medal their table row names and sorts the groups by that
 * medal's quality, best first; each load replaces the earlier groups.
 */
#include "app/models/MedalpiecesOptData.h"

#include <algorithm>

#include "app/models/tables/ModelTables.h"

namespace kh {

bool MedalpiecesOptData::sortList(const Group& a, const Group& b) {
    const auto ra = tables().MedalDecDataLib_getDataById(a.medal_id);
    const auto rb = tables().MedalDecDataLib_getDataById(b.medal_id);
    const int qa = ra ? ra->quality : 0, qb = rb ? rb->quality : 0;
    if (qa != qb) return qa > qb;
    // Each medal id has one group, so this last comparison leaves no ties.
    return a.medal_id > b.medal_id;
}

void MedalpiecesOptData::processData(const google::protobuf::RepeatedPtrField<msg::SoulPieceData>& list) {
    groups_.clear();
    for (const auto& r : list) {
        const auto row = tables().medalpieceDataLib_getDataByid(r.id());
        // Pieces without a table row are gathered in one group under medal 0 instead of being
        // dropped.
        const int medalId = row ? row->medal_id : 0;
        auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.medal_id == medalId; });
        if (it != groups_.end()) {
            it->pieces.push_back(r);
        } else {
            groups_.push_back(Group{medalId, {r}, false});
        }
    }
    std::sort(groups_.begin(), groups_.end(), &MedalpiecesOptData::sortList);
}

}  // namespace kh
