/*
 * Holds the player's own parts as a sorted list with an index from server id to position, and a
 * second list for a scouted player's parts. Lookup, update and removal go through the index and
 * touch only the own list; getPartsList alone switches between the two. The index must match the
 * list after each change, or lookups would return the wrong part.
 */
#include "app/models/PartsOptData.h"

#include <algorithm>

#include "app/models/ShipOptData.h"

namespace kh {

PartsOptData::EntryPtr PartsOptData::newEntry(const msg::PartsData& record) {
    return std::make_shared<Entry>(Entry{tables().PartDataLib_getPartById(record.partsid()), record});
}

// A part without a table row is compared as a default row, so the comparison needs no special
// case.
bool PartsOptData::sortList(const EntryPtr& a, const EntryPtr& b) {
    const PartRow none;
    const PartRow& ra = a->baseData ? *a->baseData : none;
    const PartRow& rb = b->baseData ? *b->baseData : none;
    if (ra.quality != rb.quality) return ra.quality > rb.quality;
    if (ra.type != rb.type) return ra.type < rb.type;
    if (ra.id != rb.id) return ra.id > rb.id;
    if (a->serverData.remouldlevel() != b->serverData.remouldlevel()) {
        return a->serverData.remouldlevel() > b->serverData.remouldlevel();
    }
    return a->serverData.upgradelevel() > b->serverData.upgradelevel();
}

void PartsOptData::processData(const google::protobuf::RepeatedPtrField<msg::PartsData>& list) {
    own_.clear();
    index_.clear();
    for (const auto& r : list) own_.push_back(newEntry(r));
    std::sort(own_.begin(), own_.end(), &PartsOptData::sortList);
    // Positions are recorded after sorting, since sorting moves the entries. They count from 1, so
    // position 1 is own_[0].
    for (std::size_t p = 0; p < own_.size(); ++p) index_[own_[p]->serverData.id()] = static_cast<int>(p) + 1;
}

const std::vector<PartsOptData::EntryPtr>& PartsOptData::getPartsList() const {
    return ShipOptData::otherPlayerShown() ? other_ : own_;
}

std::optional<int> PartsOptData::indexOf(const std::string& id) const {
    auto it = index_.find(id);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

PartsOptData::EntryPtr PartsOptData::GetPartByServerId(const std::string& id) const {
    const auto p = indexOf(id);
    return p ? own_[static_cast<std::size_t>(*p - 1)] : nullptr;
}

void PartsOptData::UpdatePart(const msg::PartsData& record) {
    const auto e = GetPartByServerId(record.id());
    if (!e) return;
    // An update may leave out the mounted alloys and the lock: those keep their values.
    msg::PartsData next = record;
    // A repeated field cannot tell empty from left out, so a size of 0 is taken as left out.
    if (record.alloypartslist_size() == 0) *next.mutable_alloypartslist() = e->serverData.alloypartslist();
    if (!record.has_islocked()) next.set_islocked(e->serverData.islocked());
    e->serverData = std::move(next);
    e->baseData = tables().PartDataLib_getPartById(record.partsid());
}

void PartsOptData::RemovePart(const std::string& id) {
    const auto p = indexOf(id);
    if (!p) return;
    own_.erase(own_.begin() + (*p - 1));
    index_.erase(id);
    // Positions behind the gap move down by one: after removing position 2 of four, 3 and 4 become
    // 2 and 3.
    for (auto& [key, pos] : index_) {
        if (pos > *p) --pos;
    }
}

// The slot counts from 1, and a slot outside the message is ignored. Parts are appended, so
// several slots can be gathered in turn and the list has to be cleared before another fleet is
// loaded.
void PartsOptData::addOtherPlayerPartsList(int slot, const msg::DseScoutSoldier& message) {
    if (slot < 1 || slot > message.ship_size()) return;
    const auto& parts = message.ship(slot - 1).parts().list();
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        if (!parts[i].has_id() || parts[i].id() == "0") continue;
        other_.push_back(newEntry(parts[i]));
    }
}

}  // namespace kh
