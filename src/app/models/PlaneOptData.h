#pragma once
// The player's carrier aircraft: every plane with its type and team place, the
// five aircraft teams, the aircraft pieces, the types newly added to the
// collection and the teams of a scouted player. Derives team stars, attribute
// sums, skill level, titles, destroy groups and returned goods.
//
// A type id's last two digits are its stars; the family is the id with them
// cleared.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "fleet_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PlaneOptData : public Module<PlaneOptData> {
public:
    struct TeamPlace { int teamId = 0; int index = 0; };
    struct Entry {
        std::optional<PlaneRow> baseData;
        msg::AirPlaneData serverData;
        TeamPlace team;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct Piece { int id = 0; int count = 0; };
    // One scouted team: the rows of its planes by position.
    using OtherTeam = std::vector<std::optional<PlaneRow>>;
    struct DestroyGroup {
        std::map<int, std::vector<std::string>> list;
        std::vector<int> data;
    };
    struct Titles { std::vector<int> achieved, unachieved; };

    static constexpr int kTeams = 5;

    static EntryPtr newEntry(const msg::AirPlaneData& record);
    static bool sortList(const EntryPtr& a, const EntryPtr& b);
    static bool sortPieceList(const Piece& a, const Piece& b) { return a.id < b.id; }

    void processData(const google::protobuf::RepeatedPtrField<msg::AirPlaneData>& list);
    void processTeamData(const google::protobuf::RepeatedPtrField<msg::AirPlaneTeam>& list);
    TeamPlace checkInTeam(const msg::AirPlaneData& record) const;

    void processNewPlaneData(int id) { PlaneNewDataList_.push_back(id); }
    void clearNewIds() { PlaneNewDataList_.clear(); }

    void processOtherPlaneTeam(const google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam>& list) {
        otherTeamList_.assign(list.begin(), list.end());
    }
    std::vector<OtherTeam> getOtherPlaneTeam() const;

    const std::vector<EntryPtr>& getPlaneList() const { return PlaneList_; }
    std::vector<EntryPtr> getTeamPlaneList(int team) const;
    std::vector<EntryPtr> getUnFormedPlaneList() const;

    // (material, gold) returned by destroying a plane of this type.
    std::pair<long long, long long> calcDestroyGetItems(int typeId) const;
    long long calcRebuildGetItems(int typeId, bool advanced) const;

    // Matches the plane by its instance id.
    void UpdatePlane(const msg::AirPlaneData& record);
    void dealPieceData(const google::protobuf::RepeatedPtrField<msg::AirPlanePieceData>& list);
    const std::vector<Piece>& getPieceList() const { return PlanePieceDataList_; }
    EntryPtr getDataByPlaneId(const std::string& id) const;

    int getSkillLv(int team, bool scouted = false) const;
    DestroyGroup getDestroyGroup() const;
    long long getTeamAttrValHp(int team, bool scouted = false) const;
    long long getTeamAttrValFire(int team, bool scouted = false) const;
    long long getTeamAttrValExplosion(int team, bool scouted = false) const;
    int getTeamStars(int team, bool scouted = false) const;
    std::map<int, long long> calcTitleTotalAttr(int team, bool scouted = false) const;
    Titles calcTitleAchieved(int team, bool scouted = false) const;

private:
    void placeAndSort();
    struct TeamPlane { int typeId = 0; std::optional<PlaneRow> row; };
    std::vector<TeamPlane> teamPlanes(int team, bool scouted) const;
    template <class Get>
    long long sumAttr(int team, bool scouted, Get get) const;
    std::pair<long long, long long> starCosts(int typeId) const;

    std::vector<EntryPtr> PlaneList_;
    std::vector<msg::AirPlaneTeam> PlaneTeamList_;
    std::vector<Piece> PlanePieceDataList_;
    std::vector<int> PlaneNewDataList_;
    std::vector<msg::AirPlaneBattleTeam> otherTeamList_;
};

}  // namespace kh
