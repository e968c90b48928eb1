/*
 * Builds the building entries from the table and hands them out by id, which doubles as the
 * position: id 3 sits at index 2.
 */
#include "app/models/BuildingOptData.h"

namespace kh {

BuildingOptData::EntryPtr BuildingOptData::newEntry(int buildingId) {
    auto e = std::make_shared<Entry>();
    e->baseData = tables().BuildingLib_getDataById(buildingId);
    return e;
}

void BuildingOptData::processData() {
    std::vector<EntryPtr> list;
    for (int id = 1; id <= 6; ++id) list.push_back(newEntry(id));
    // Replaces the whole list, so repeated calls do not pile up entries.
    buildingList_ = std::move(list);
}

BuildingOptData::EntryPtr BuildingOptData::getOptDataById(int id) const {
    if (id < 1 || id > static_cast<int>(buildingList_.size())) return nullptr;
    return buildingList_[static_cast<std::size_t>(id - 1)];
}

}  // namespace kh
