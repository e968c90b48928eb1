#pragma once
// The player's ship parts in part order with an index from server id to
// position, and the parts mounted on a scouted player's fleet.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PartsOptData : public Module<PartsOptData> {
public:
    struct Entry {
        std::optional<PartRow> baseData;
        msg::PartsData serverData;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    static EntryPtr newEntry(const msg::PartsData& record);
    static bool sortList(const EntryPtr& a, const EntryPtr& b);

    void processData(const google::protobuf::RepeatedPtrField<msg::PartsData>& list);
    // The scouted player's parts while a scouted fleet is shown, else the own.
    const std::vector<EntryPtr>& getPartsList() const;
    // Always the own list.
    EntryPtr GetPartByServerId(const std::string& id) const;
    // Takes the whole new record and its table row; the entry keeps its place.
    void UpdatePart(const msg::PartsData& record);
    void RemovePart(const std::string& id);
    void addOtherPlayerPartsList(int slot, const msg::DseScoutSoldier& message);
    void clearnOtherPlayerPartsList() { other_.clear(); }
    // Position (from 1) the index holds for an id.
    std::optional<int> indexOf(const std::string& id) const;

private:
    std::vector<EntryPtr> own_;
    std::map<std::string, int> index_;
    std::vector<EntryPtr> other_;
};

}  // namespace kh
