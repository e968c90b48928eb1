/*
 * Keeps the player's planes, teams and plane pieces, and computes team strength and dismantling
 * returns from them. Planes and teams arrive in separate messages, and either one recalculates
 * each plane's team place and sorts the list again. Team figures are built on teamPlanes, which
 * gives own and scouted teams the same shape. Many results rest on the type id, whose last two
 * digits are the stars and whose remainder is the family.
 */
#include "app/models/PlaneOptData.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace kh {

namespace {

// Type 10203 has 3 stars and belongs to family 10200.
int stars(int typeId) { return typeId % 100; }
int family(int typeId) { return typeId - typeId % 100; }
// Multiplying before dividing keeps the result in whole numbers: 7 gives 28 / 5 = 5.
long long fourFifths(long long m) { return (4 * m) / 5; }  // floor(m * 0.8) for m >= 0

}  // namespace

PlaneOptData::EntryPtr PlaneOptData::newEntry(const msg::AirPlaneData& record) {
    auto e = std::make_shared<Entry>();
    e->serverData = record;
    e->baseData = tables().PlaneDataLib_getDataById(record.planeid());
    // A plane without a table row is logged but kept, so code that reads baseData must check it.
    if (!e->baseData) platform::logError("PlaneOptData id " + std::to_string(record.planeid()));
    return e;
}

bool PlaneOptData::sortList(const EntryPtr& a, const EntryPtr& b) {
    // Planes outside a team have teamId 0 and would sort first; the value kTeams + 1 puts them
    // behind each team.
    const int ta = a->team.teamId == 0 ? kTeams + 1 : a->team.teamId;
    const int tb = b->team.teamId == 0 ? kTeams + 1 : b->team.teamId;
    if (ta != tb) return ta < tb;
    if (a->team.index != b->team.index) return a->team.index < b->team.index;
    const int qa = a->baseData ? a->baseData->quality : 0;
    const int qb = b->baseData ? b->baseData->quality : 0;
    if (qa != qb) return qa > qb;
    const int pa = a->serverData.planeid(), pb = b->serverData.planeid();
    if (stars(pa) != stars(pb)) return stars(pa) > stars(pb);
    return pa < pb;
}

// Team and slot count from 1, which leaves teamId 0 free to mean that the plane is in no team. The
// first match wins.
PlaneOptData::TeamPlace PlaneOptData::checkInTeam(const msg::AirPlaneData& record) const {
    for (std::size_t t = 0; t < PlaneTeamList_.size(); ++t) {
        const auto& list = PlaneTeamList_[t].soldierlist();
        for (int i = 0; i < list.size(); ++i) {
            if (list[i] == record.id()) return {static_cast<int>(t) + 1, i + 1};
        }
    }
    return {};
}

void PlaneOptData::placeAndSort() {
    // The places must be set for the whole list before sorting, because sortList compares them.
    for (auto& e : PlaneList_) e->team = checkInTeam(e->serverData);
    std::sort(PlaneList_.begin(), PlaneList_.end(), &PlaneOptData::sortList);
}

void PlaneOptData::processData(const google::protobuf::RepeatedPtrField<msg::AirPlaneData>& list) {
    PlaneList_.clear();
    for (const auto& r : list) PlaneList_.push_back(newEntry(r));
    placeAndSort();
}

void PlaneOptData::processTeamData(const google::protobuf::RepeatedPtrField<msg::AirPlaneTeam>& list) {
    PlaneTeamList_.assign(list.begin(), list.end());
    placeAndSort();
}

// The result has kTeams teams even when fewer were received; the rest stay empty. A plane without
// a table row still takes its position as an empty value, so later planes do not shift.
std::vector<PlaneOptData::OtherTeam> PlaneOptData::getOtherPlaneTeam() const {
    std::vector<OtherTeam> out(kTeams);
    for (int t = 0; t < kTeams && t < static_cast<int>(otherTeamList_.size()); ++t) {
        const auto& team = otherTeamList_[static_cast<std::size_t>(t)].teamlist();
        for (int i = 0; i < 6 && i < team.size(); ++i) {
            out[static_cast<std::size_t>(t)].push_back(tables().PlaneDataLib_getDataById(team[i].planeid()));
        }
    }
    return out;
}

// The order follows the slots, but empty slots ("0") and ids not among the player's planes are
// left out, so a position in the result need not be the slot number.
std::vector<PlaneOptData::EntryPtr> PlaneOptData::getTeamPlaneList(int team) const {
    std::vector<EntryPtr> out;
    if (team < 1 || team > static_cast<int>(PlaneTeamList_.size())) return out;
    for (const auto& id : PlaneTeamList_[static_cast<std::size_t>(team - 1)].soldierlist()) {
        if (id == "0") continue;
        if (auto e = getDataByPlaneId(id)) out.push_back(e);
    }
    return out;
}

std::vector<PlaneOptData::EntryPtr> PlaneOptData::getUnFormedPlaneList() const {
    std::vector<EntryPtr> out;
    for (const auto& e : PlaneList_) if (e->team.teamId == 0) out.push_back(e);
    return out;
}

// Adds up the costs of the star levels already passed, without the plane's own row: for 10203 it
// reads 10202, 10201 and 10200. A plane with 0 stars costs nothing, and missing rows are skipped.
std::pair<long long, long long> PlaneOptData::starCosts(int typeId) const {
    long long M = 0, G = 0;
    for (int k = 1; k <= stars(typeId); ++k) {
        if (const auto row = tables().PlaneDataLib_getDataById(typeId - k)) {
            M += row->remouldMaterial;
            G += row->remouldGold;
        }
    }
    return {M, G};
}

// Four fifths of the star costs come back, rounded down, plus the type's own decomposition value
// in full. With 7 material spent and a decomposition of 10, the material is 5 + 10 = 15.
std::pair<long long, long long> PlaneOptData::calcDestroyGetItems(int typeId) const {
    const auto [M, G] = starCosts(typeId);
    const auto row = tables().PlaneDataLib_getDataById(typeId);
    return {fourFifths(M) + (row ? row->decomposition : 0), fourFifths(G)};
}

// The advanced form returns the full star material, the plain one four fifths of it; gold is not
// part of this result.
long long PlaneOptData::calcRebuildGetItems(int typeId, bool advanced) const {
    const long long M = starCosts(typeId).first;
    return advanced ? M : fourFifths(M);
}

void PlaneOptData::UpdatePlane(const msg::AirPlaneData& record) {
    for (auto& e : PlaneList_) {
        // The match is on the server id, which a star-up leaves unchanged, so the team place
        // stored in the entry still holds.
        if (e->serverData.id() == record.id()) {
            // A star-up changes the plane's type: the entry takes the new type's row.
            e->serverData = record;
            e->baseData = tables().PlaneDataLib_getDataById(record.planeid());
            return;
        }
    }
}

// Pieces that reach the required number come first, then the rest. Each group is sorted on its own
// before joining, so a short piece cannot move ahead of a ready one.
void PlaneOptData::dealPieceData(const google::protobuf::RepeatedPtrField<msg::AirPlanePieceData>& list) {
    std::vector<Piece> ready, shortGroup;
    for (const auto& r : list) {
        if (!r.has_id()) continue;
        const auto row = tables().PlanePieceDataLib_getDataById(r.id());
        // Without a table row the required number is unknown, so the piece goes to the short
        // group.
        const bool isReady = row && r.count() >= row->pieceNum;
        (isReady ? ready : shortGroup).push_back(Piece{r.id(), r.count()});
    }
    std::stable_sort(ready.begin(), ready.end(), &PlaneOptData::sortPieceList);
    std::stable_sort(shortGroup.begin(), shortGroup.end(), &PlaneOptData::sortPieceList);
    ready.insert(ready.end(), shortGroup.begin(), shortGroup.end());
    PlanePieceDataList_ = std::move(ready);
}

PlaneOptData::EntryPtr PlaneOptData::getDataByPlaneId(const std::string& id) const {
    for (const auto& e : PlaneList_) if (e->serverData.id() == id) return e;
    return nullptr;
}

// Scouted planes are read straight from the received team, own ones through the player's plane
// list. The type id is given even when the row is missing, so stars and family can still be
// counted.
std::vector<PlaneOptData::TeamPlane> PlaneOptData::teamPlanes(int team, bool scouted) const {
    std::vector<TeamPlane> out;
    if (scouted) {
        if (team < 1 || team > static_cast<int>(otherTeamList_.size())) return out;
        const auto& list = otherTeamList_[static_cast<std::size_t>(team - 1)].teamlist();
        for (int i = 0; i < 6 && i < list.size(); ++i) {
            out.push_back({list[i].planeid(), tables().PlaneDataLib_getDataById(list[i].planeid())});
        }
        return out;
    }
    for (const auto& e : getTeamPlaneList(team)) out.push_back({e->serverData.planeid(), e->baseData});
    return out;
}

// Counts the team's planes of the leader's family, the leader included, up to the leader's
// skilllimit. With leader 10203 and planes 10200, 10201 and 10305, the count is 3; a limit of 2
// makes the result 2.
int PlaneOptData::getSkillLv(int team, bool scouted) const {
    std::optional<PlaneRow> leader;
    int leaderType = 0;
    if (scouted) {
        const auto planes = teamPlanes(team, true);
        if (planes.empty()) return 0;
        leader = planes.front().row;
        leaderType = planes.front().typeId;
    } else {
        if (team < 1 || team > static_cast<int>(PlaneTeamList_.size())) return 0;
        const auto& list = PlaneTeamList_[static_cast<std::size_t>(team - 1)].soldierlist();
        // The first slot is checked directly because getTeamPlaneList skips empty slots, and its
        // first plane could then be the one from slot 2, which does not lead.
        if (list.empty() || list[0] == "0") return 0;
        const auto e = getDataByPlaneId(list[0]);
        if (!e) return 0;
        leader = e->baseData;
        leaderType = e->serverData.planeid();
    }
    // Without the leader's row there is no limit to apply, so the level is 0.
    if (!leader) return 0;
    int count = 0;
    for (const auto& p : teamPlanes(team, scouted)) {
        if (family(p.typeId) == family(leaderType)) ++count;
    }
    return std::min(count, leader->skilllimit);
}

PlaneOptData::DestroyGroup PlaneOptData::getDestroyGroup() const {
    DestroyGroup g;
    for (const auto& e : getUnFormedPlaneList()) {
        const int type = e->serverData.planeid();
        auto& ids = g.list[type];
        // An empty id list means the type is seen for the first time, so data receives each type
        // once. This test must come before the id is added.
        if (ids.empty()) g.data.push_back(type);
        ids.push_back(e->serverData.id());
    }
    std::sort(g.data.begin(), g.data.end(), [](int a, int b) {
        // Families go up and stars go down within a family, so 10201, 10302 and 10203 become
        // 10203, 10201, 10302.
        if (a / 100 == b / 100) return stars(a) > stars(b);
        return a < b;
    });
    return g;
}

// The getter picks one value from a row's remouldBase, so the three public sums share this loop. A
// plane without a row adds nothing.
template <class Get>
long long PlaneOptData::sumAttr(int team, bool scouted, Get get) const {
    long long sum = 0;
    for (const auto& p : teamPlanes(team, scouted)) {
        if (p.row) sum += get(p.row->remouldBase);
    }
    return sum;
}

long long PlaneOptData::getTeamAttrValHp(int team, bool scouted) const {
    return sumAttr(team, scouted, [](const PlaneRemouldBase& b) { return b.hp; });
}
long long PlaneOptData::getTeamAttrValFire(int team, bool scouted) const {
    return sumAttr(team, scouted, [](const PlaneRemouldBase& b) { return b.fire; });
}
long long PlaneOptData::getTeamAttrValExplosion(int team, bool scouted) const {
    return sumAttr(team, scouted, [](const PlaneRemouldBase& b) { return b.explosion; });
}

// Stars come from the type id alone, so a plane without a table row still counts towards the
// titles.
int PlaneOptData::getTeamStars(int team, bool scouted) const {
    int sum = 0;
    for (const auto& p : teamPlanes(team, scouted)) sum += stars(p.typeId);
    return sum;
}

// Each title within reach adds its buffs, not just the highest one: with 10 stars, titles that
// need 5 and 10 both count, and values for the same buff id are summed.
std::map<int, long long> PlaneOptData::calcTitleTotalAttr(int team, bool scouted) const {
    std::map<int, long long> out;
    const int T = getTeamStars(team, scouted);
    for (const auto& row : tables().PlaneTeamTitleDataLib_getDataList()) {
        if (row.remouldLv > T) continue;
        for (std::size_t i = 0; i < row.addBuffId.size(); ++i) {
            // A buff id without a matching value still appears in the result, with 0 added.
            out[row.addBuffId[i]] += i < row.addBuffValue.size() ? row.addBuffValue[i] : 0;
        }
    }
    return out;
}

// Uses the same star threshold as calcTitleTotalAttr, so the achieved ids are those whose buffs
// are summed there. The two must change together.
PlaneOptData::Titles PlaneOptData::calcTitleAchieved(int team, bool scouted) const {
    Titles t;
    const int T = getTeamStars(team, scouted);
    for (const auto& row : tables().PlaneTeamTitleDataLib_getDataList()) {
        (row.remouldLv <= T ? t.achieved : t.unachieved).push_back(row.id);
    }
    return t;
}

}  // namespace kh
