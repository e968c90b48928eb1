/*
 * Stores talent levels and red-flag ids from the server. Levels are merged, so talents absent from
 * a message keep theirs, whereas each red-flag message replaces the whole set.
 */
#include "app/models/TalentOptData.h"

namespace kh {

void TalentOptData::processServerData(const google::protobuf::RepeatedPtrField<msg::TalentData>& records) {
    for (const auto& r : records) levels_[r.talentid()] = r.level();
}

void TalentOptData::processServerRedFlagData(const google::protobuf::RepeatedField<google::protobuf::int32>& ids) {
    unuse_.clear();
    unuse_.insert(ids.begin(), ids.end());
}

int TalentOptData::getLevel(int talentId) const {
    auto it = levels_.find(talentId);
    return it == levels_.end() ? NOT_OBTAINED : it->second;
}

}  // namespace kh
