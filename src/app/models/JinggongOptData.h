#pragma once
// The player's precision equipment: one whole list and four type lists that
// share the whole list's entries (shared ownership), all in equipment order,
// and the pieces, from which the home-port red dot is set when an item can be
// composed.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "equipment.pb.h"
#include "equipment_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class JinggongOptData : public Module<JinggongOptData> {
public:
    struct Entry {
        std::optional<SeikoRow> baseData;
        msg::SeikoData serverData;
        int type() const { return baseData ? baseData->type : 0; }
    };
    using EntryPtr = std::shared_ptr<Entry>;

    static EntryPtr newEntry(const msg::SeikoData& record);
    static bool sortList(const EntryPtr& a, const EntryPtr& b);

    void processData(const google::protobuf::RepeatedPtrField<msg::SeikoData>& list);
    const std::vector<EntryPtr>& getAllList() const { return all_; }
    // Types 1-4; any other type gives an empty list.
    const std::vector<EntryPtr>& getTypeList(int type) const;
    EntryPtr GetJingGongByServerId(const std::string& id) const;
    // Takes the whole new record (bonus lists cut to four values) and its
    // table row, and files the entry in the type list of its new type.
    void UpdateJingGong(const msg::SeikoData& record);
    void RemoveJingGong(const std::string& id);
    void setPieceData(const msg::DseSeikoPieceList& reply);
    const std::vector<msg::SeikoPiece>& getPieceData() const { return pieces_; }

private:
    void refileType(int type);

    std::vector<EntryPtr> all_;
    std::array<std::vector<EntryPtr>, 4> types_;
    std::vector<msg::SeikoPiece> pieces_;
};

}  // namespace kh
