/*
 * Builds the equipment lists from server records and keeps them in step. A full load fills the
 * whole list and the type lists with the same shared entries and sorts each with one comparison. A
 * later update changes the shared entry in place, so each list holding it sees the new values, and
 * it is refiled only if its type changes. Pieces take a separate path that sets a flag and raises
 * an event.
 */
#include "app/models/JinggongOptData.h"

#include <algorithm>

#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

// The size test comes first because Truncate may only shorten a list, not extend it.
void cutToFour(google::protobuf::RepeatedField<int32_t>* list) {
    if (list->size() > 4) list->Truncate(4);
}

}  // namespace

JinggongOptData::EntryPtr JinggongOptData::newEntry(const msg::SeikoData& record) {
    return std::make_shared<Entry>(Entry{tables().SeikoDataLib_getItemById(record.seikoid()), record});
}

// The red mark counts as one extra quality step: quality 4 with the mark gives 5, which ties with
// an unmarked 5 and leaves the decision to the type. An entry without a table row is compared as a
// default row.
bool JinggongOptData::sortList(const EntryPtr& a, const EntryPtr& b) {
    const SeikoRow none;
    const SeikoRow& ra = a->baseData ? *a->baseData : none;
    const SeikoRow& rb = b->baseData ? *b->baseData : none;
    const int qa = ra.quality + (a->serverData.isred() ? 1 : 0);
    const int qb = rb.quality + (b->serverData.isred() ? 1 : 0);
    if (qa != qb) return qa > qb;
    if (ra.type != rb.type) return ra.type < rb.type;
    if (ra.id != rb.id) return ra.id > rb.id;
    const auto& sa = a->serverData;
    const auto& sb = b->serverData;
    if (sa.remouldlevel() != sb.remouldlevel()) return sa.remouldlevel() > sb.remouldlevel();
    if (sa.upgradelevel() != sb.upgradelevel()) return sa.upgradelevel() > sb.upgradelevel();
    return sa.id() > sb.id();
}

void JinggongOptData::processData(const google::protobuf::RepeatedPtrField<msg::SeikoData>& list) {
    all_.clear();
    for (auto& t : types_) t.clear();
    for (const auto& r : list) {
        auto e = newEntry(r);
        all_.push_back(e);
        const int type = e->type();
        // An entry without a table row has type 0, so it stays in the whole list but enters no
        // type list.
        if (type >= 1 && type <= 4) types_[static_cast<std::size_t>(type - 1)].push_back(e);
    }
    std::sort(all_.begin(), all_.end(), &JinggongOptData::sortList);
    for (auto& t : types_) std::sort(t.begin(), t.end(), &JinggongOptData::sortList);
}

const std::vector<JinggongOptData::EntryPtr>& JinggongOptData::getTypeList(int type) const {
    static const std::vector<EntryPtr> none;
    if (type < 1 || type > 4) return none;
    return types_[static_cast<std::size_t>(type - 1)];
}

JinggongOptData::EntryPtr JinggongOptData::GetJingGongByServerId(const std::string& id) const {
    for (const auto& e : all_) if (e->serverData.id() == id) return e;
    return nullptr;
}

// Type 0 is accepted and ignored, so UpdateJingGong can pass the type of an entry that has no
// table row.
void JinggongOptData::refileType(int type) {
    if (type < 1 || type > 4) return;
    auto& list = types_[static_cast<std::size_t>(type - 1)];
    list.clear();
    // The whole list's order is the equipment order of the type list too.
    for (const auto& e : all_) if (e->type() == type) list.push_back(e);
}

void JinggongOptData::UpdateJingGong(const msg::SeikoData& record) {
    const auto e = GetJingGongByServerId(record.id());
    if (!e) return;
    // The type comes from baseData, so it must be read before the row is replaced below; otherwise
    // the change would go unnoticed and the old type list would keep the entry.
    const int oldType = e->type();
    // The lock and the red mark keep their values when the update leaves them out.
    msg::SeikoData next = record;
    if (!record.has_islocked()) next.set_islocked(e->serverData.islocked());
    if (!record.has_isred()) next.set_isred(e->serverData.isred());
    e->serverData = std::move(next);
    cutToFour(e->serverData.mutable_buffvaluelist());
    cutToFour(e->serverData.mutable_lastbuffvaluelist());
    e->baseData = tables().SeikoDataLib_getItemById(record.seikoid());
    if (e->type() != oldType) {
        refileType(oldType);
        refileType(e->type());
    }
}

void JinggongOptData::RemoveJingGong(const std::string& id) {
    auto it = std::find_if(all_.begin(), all_.end(), [&](const EntryPtr& e) { return e->serverData.id() == id; });
    if (it == all_.end()) return;
    // The pointer is copied because erase invalidates the iterator, and the type lists are then
    // searched for this same pointer.
    const EntryPtr e = *it;
    all_.erase(it);
    for (auto& t : types_) std::erase(t, e);
}

void JinggongOptData::setPieceData(const msg::DseSeikoPieceList& reply) {
    bool compose = false;
    for (const auto& p : reply.seikopiecelist()) {
        const auto row = tables().SeikopieceDataLib_getItemById(p.id());
        // A piece without a table row has no known requirement and cannot raise the flag; one
        // sufficient piece is enough.
        if (row && p.count() >= row->pieceNum) {
            compose = true;
            break;
        }
    }
    modelFlags().CanUseSystem.jingGongUseFlag = compose;
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    // Kept only after the event: its listeners still read the previous pieces.
    pieces_.assign(reply.seikopiecelist().begin(), reply.seikopiecelist().end());
}

}  // namespace kh
