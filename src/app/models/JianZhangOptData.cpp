/*
 * Joins each captain record with its table row, keeps the captains sorted, and works out from the
 * pieces whether a new captain can be composed. The captains must be loaded before the pieces,
 * because the red dot depends on which captains are already owned and is worked out only when
 * pieces arrive.
 */
#include "app/models/JianZhangOptData.h"

#include <algorithm>
#include <string>

#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/HomeNeeds.h"
#include "platform/Log.h"

namespace kh {

JianZhangOptData::Entry JianZhangOptData::newEntry(const msg::CaptainData& record) {
    // A captain without a table row is logged but kept with an empty baseData, so code using an
    // entry must test it first.
    auto row = tables().CaptainDataLib_getDataBtId(record.id());
    if (!row) platform::logError("JianZhangOptData id " + std::to_string(record.id()));
    return Entry{std::move(row), record};
}

// Quality, promotion and upgrade level sort from high to low, then id from low to high. A captain
// without a row counts as quality 0. The id breaks ties, so captains equal in the rest still get a
// fixed order.
bool JianZhangOptData::sortList(const Entry& a, const Entry& b) {
    const int qa = a.baseData ? a.baseData->quality : 0, qb = b.baseData ? b.baseData->quality : 0;
    if (qa != qb) return qa > qb;
    if (a.serverData.promotelevel() != b.serverData.promotelevel()) {
        return a.serverData.promotelevel() > b.serverData.promotelevel();
    }
    if (a.serverData.upgradelevel() != b.serverData.upgradelevel()) {
        return a.serverData.upgradelevel() > b.serverData.upgradelevel();
    }
    return a.serverData.id() < b.serverData.id();
}

void JianZhangOptData::processData(const google::protobuf::RepeatedPtrField<msg::CaptainData>& list) {
    captains_.clear();
    for (const auto& r : list) captains_.push_back(newEntry(r));
    std::sort(captains_.begin(), captains_.end(), &JianZhangOptData::sortList);
}

const JianZhangOptData::Entry* JianZhangOptData::getDataById(int id) const {
    for (const auto& e : captains_) if (e.baseData && e.baseData->id == id) return &e;
    return nullptr;
}

// Replaces the record in place without sorting again, so the captain keeps its position until the
// next processData. An unknown id is ignored.
void JianZhangOptData::UpdateCaptain(const msg::CaptainData& record) {
    for (auto& e : captains_) {
        if (e.baseData && e.baseData->id == record.id()) {
            e.serverData = record;
            return;
        }
    }
}

void JianZhangOptData::addPieceData(const google::protobuf::RepeatedPtrField<msg::CaptainPieceData>& list) {
    pieces_.assign(list.begin(), list.end());
    bool compose = false;
    for (const auto& p : pieces_) {
        const bool owned = std::any_of(captains_.begin(), captains_.end(), [&](const Entry& e) {
            return e.baseData && e.baseData->pieceId == p.id();
        });
        if (owned) continue;
        const auto row = tables().CaptainDataLib_getDataBtPieceId(p.id());
        // Having exactly the needed count is enough: with pieceNum 30, 30 pieces set the flag and
        // 29 do not.
        if (row && p.count() >= row->pieceNum) compose = true;
    }
    // Written even when false, so the dot goes out once nothing can be composed; it must be set
    // before the home port redraws its flags.
    modelFlags().CanUseSystem.jianzhangUseFlag = compose;
    modelneeds::Home::get().showBuildFlag();
}

}  // namespace kh
