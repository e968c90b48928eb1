#pragma once
// The player's captains in captain order and the captain pieces, from which
// the captain-building red dot is set when a captain not yet owned can be
// composed.

#include <optional>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "fleet_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class JianZhangOptData : public Module<JianZhangOptData> {
public:
    struct Entry {
        std::optional<CaptainRow> baseData;
        msg::CaptainData serverData;
    };

    static Entry newEntry(const msg::CaptainData& record);
    static bool sortList(const Entry& a, const Entry& b);
    void processData(const google::protobuf::RepeatedPtrField<msg::CaptainData>& list);
    const std::vector<Entry>& getDataList() const { return captains_; }
    const Entry* getDataById(int id) const;
    void UpdateCaptain(const msg::CaptainData& record);
    void addPieceData(const google::protobuf::RepeatedPtrField<msg::CaptainPieceData>& list);
    const std::vector<msg::CaptainPieceData>& getPieceList() const { return pieces_; }

private:
    std::vector<Entry> captains_;
    std::vector<msg::CaptainPieceData> pieces_;
};

}  // namespace kh
