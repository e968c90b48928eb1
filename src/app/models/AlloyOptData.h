#pragma once
// The player's alloys (never sorted), one experience pool per alloy location,
// the auto-resolve switch, and the feed rules: the best free alloy of a
// location, the three free alloys worth the most experience and the automatic
// feed with its warning code.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "equipment_records.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class AlloyOptData : public Module<AlloyOptData> {
public:
    struct Entry {
        std::optional<AlloyRow> baseData;
        msg::AlloyPartsData serverData;
        // Free: fitted to no part ("0", or no part named at all).
        bool isFree() const { return serverData.partsid() == "0" || serverData.partsid().empty(); }
        int level() const { return baseData ? baseData->level : 0; }
        int equalexp() const { return baseData ? baseData->equalexp : 0; }
    };
    using EntryPtr = std::shared_ptr<Entry>;

    struct CostLine { int count = 0; std::string name; int quality = 0; };
    struct AutoFeed {
        int warning = 0;                    // 0 none, 1 level 4+, 2 beyond level 8, 3 two levels, 4 nothing to feed
        std::map<int, CostLine> costs;      // by candidate level
        bool levelUp = false;
        long long total = 0;
    };

    static EntryPtr newEntry(const msg::AlloyPartsData& record);
    static bool sortList(const EntryPtr& a, const EntryPtr& b);
    static bool sortByExp(const EntryPtr& a, const EntryPtr& b);

    void processData(const google::protobuf::RepeatedPtrField<msg::AlloyPartsData>& list);
    void processExpData(const google::protobuf::RepeatedPtrField<msg::AlloyPoint>& list);
    std::optional<int> getExpByPoolType(int location) const;
    void setAutoResolve(int flag) { autoResolve_ = flag == 1; }
    bool getAutoResolve() const { return autoResolve_; }

    std::vector<EntryPtr> getAlloyListByType(int location) const;
    std::vector<EntryPtr> getUnequipAlloyListByType(int location) const;
    const std::vector<EntryPtr>& getalloyList() const;
    EntryPtr GetAlloyByServerId(const std::string& id) const;
    // Takes the whole new record and its table row.
    void UpdatePart(const msg::AlloyPartsData& record);
    void RemovePart(const std::string& id);
    void clearnOtherPlayeralloyList() { other_.clear(); }
    // The alloys mounted on the parts of one scouted ship.
    void addOtherPlayeralloyList(int slot, const msg::DseScoutSoldier& message);
    std::optional<std::string> GetUnequipedBestAlloy(int location) const;
    std::vector<EntryPtr> GetExpItem(int location, const std::string& fedId) const;
    AutoFeed CalcTotalAutoExpByType(int location, const std::string& fedId, int nowLv, int nowPoint) const;

private:
    std::vector<EntryPtr> list_;
    std::vector<EntryPtr> other_;
    std::map<int, int> pools_{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    bool autoResolve_ = false;
};

}  // namespace kh
