/*
 * Turns server alloy records into entries that pair each record with its row of the alloy table,
 * then filters and ranks them for feeding. The feed methods go through getAlloyListByType, which
 * drops entries without a table row, so they can read baseData directly. Scouted alloys go to the
 * separate list other_, which getalloyList returns while ShipOptData::otherPlayerShown() holds.
 * Entries are shared pointers, so a change made in place reaches everyone who holds one.
 */
#include "app/models/AlloyOptData.h"

#include <algorithm>
#include <cstdlib>

#include "app/models/ShipOptData.h"

namespace kh {

namespace {

// A missing row counts as 0, so the sums further down go on as if that level cost nothing.
int upgradeExp(int level, int location) {
    const auto row = tables().AlloyDataLib_getDataByTypeAndLv(level, location);
    return row ? row->upgradeexp : 0;
}

constexpr int kMaxAlloyLevel = 8;

}  // namespace

AlloyOptData::EntryPtr AlloyOptData::newEntry(const msg::AlloyPartsData& record) {
    return std::make_shared<Entry>(Entry{tables().AlloyDataLib_getDataById(record.alloypartsid()), record});
}

bool AlloyOptData::sortList(const EntryPtr& a, const EntryPtr& b) {
    const int qa = a->baseData ? a->baseData->quality : 0, qb = b->baseData ? b->baseData->quality : 0;
    if (qa != qb) return qa > qb;
    return (a->baseData ? a->baseData->id : 0) > (b->baseData ? b->baseData->id : 0);
}

bool AlloyOptData::sortByExp(const EntryPtr& a, const EntryPtr& b) {
    if (a->equalexp() != b->equalexp()) return a->equalexp() > b->equalexp();
    return a->serverData.id() > b->serverData.id();
}

void AlloyOptData::processData(const google::protobuf::RepeatedPtrField<msg::AlloyPartsData>& list) {
    list_.clear();
    for (const auto& r : list) list_.push_back(newEntry(r));
}

// Overwrites the pools named in the message and leaves the others as they were, unlike
// processData, which starts from an empty list.
void AlloyOptData::processExpData(const google::protobuf::RepeatedPtrField<msg::AlloyPoint>& list) {
    for (const auto& r : list) pools_[r.location()] = r.point();
}

std::optional<int> AlloyOptData::getExpByPoolType(int location) const {
    auto it = pools_.find(location);
    if (it == pools_.end()) return std::nullopt;
    return it->second;
}

std::vector<AlloyOptData::EntryPtr> AlloyOptData::getAlloyListByType(int location) const {
    std::vector<EntryPtr> out;
    for (const auto& e : list_) if (e->baseData && e->baseData->location == location) out.push_back(e);
    return out;
}

std::vector<AlloyOptData::EntryPtr> AlloyOptData::getUnequipAlloyListByType(int location) const {
    std::vector<EntryPtr> out;
    for (const auto& e : getAlloyListByType(location)) if (e->isFree()) out.push_back(e);
    return out;
}

const std::vector<AlloyOptData::EntryPtr>& AlloyOptData::getalloyList() const {
    return ShipOptData::otherPlayerShown() ? other_ : list_;
}

AlloyOptData::EntryPtr AlloyOptData::GetAlloyByServerId(const std::string& id) const {
    for (const auto& e : list_) if (e->serverData.id() == id) return e;
    return nullptr;
}

void AlloyOptData::UpdatePart(const msg::AlloyPartsData& record) {
    const auto e = GetAlloyByServerId(record.id());
    if (!e) return;
    // An update may leave out the part the alloy is mounted on and the lock:
    // those keep their values, so a mounted alloy does not turn free.
    msg::AlloyPartsData next = record;
    // Tests presence, not value: a record that carries partsid "0" does free the alloy, while one
    // without the field leaves it mounted.
    if (!record.has_partsid()) next.set_partsid(e->serverData.partsid());
    if (!record.has_islocked()) next.set_islocked(e->serverData.islocked());
    e->serverData = std::move(next);
    e->baseData = tables().AlloyDataLib_getDataById(record.alloypartsid());
}

void AlloyOptData::RemovePart(const std::string& id) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](const EntryPtr& e) { return e->serverData.id() == id; });
    if (it != list_.end()) list_.erase(it);
}

// Appends, so clearnOtherPlayeralloyList has to run first or the alloys of an earlier ship stay in
// the list. `slot` counts from 1, and one out of range adds nothing.
void AlloyOptData::addOtherPlayeralloyList(int slot, const msg::DseScoutSoldier& message) {
    if (slot < 1 || slot > message.ship_size()) return;
    for (const auto& part : message.ship(slot - 1).parts().list()) {
        if (part.id().empty() || part.id() == "0") continue;
        for (const auto& alloy : part.alloypartslist()) {
            if (alloy.id().empty()) continue;  // a free alloy slot
            other_.push_back(newEntry(alloy));
        }
    }
}

std::optional<std::string> AlloyOptData::GetUnequipedBestAlloy(int location) const {
    EntryPtr best;
    for (const auto& e : getUnequipAlloyListByType(location)) {
        // Strictly greater, so among equal levels the earliest in list_ wins.
        if (!best || e->level() > best->level()) best = e;
    }
    if (!best) return std::nullopt;
    return best->serverData.id();
}

// Keeps at most three entries, sorted so that the weakest is last. With 50, 30 and 20 held, a 40
// replaces the 20 and the sort gives 50, 40, 30; a further 30 then changes nothing, since an equal
// value does not displace.
std::vector<AlloyOptData::EntryPtr> AlloyOptData::GetExpItem(int location, const std::string& fedId) const {
    std::vector<EntryPtr> result;
    for (const auto& e : getAlloyListByType(location)) {
        if (e->serverData.id() == fedId || !e->isFree()) continue;
        if (result.size() < 3) {
            result.push_back(e);
            std::stable_sort(result.begin(), result.end(), &AlloyOptData::sortByExp);
        } else if (result.back()->equalexp() < e->equalexp()) {
            result.back() = e;
            std::stable_sort(result.begin(), result.end(), &AlloyOptData::sortByExp);
        }
    }
    return result;
}

// Works out a feed without changing any alloy. Candidates are taken from the lowest level up and,
// within a level, from the least worth up, until the next level or two levels are reached or none
// are left.
AlloyOptData::AutoFeed AlloyOptData::CalcTotalAutoExpByType(int location, const std::string& fedId, int nowLv,
                                                            int nowPoint) const {
    struct Candidate { std::string id; std::string name; int quality; int level; long long worth; };
    std::map<int, std::vector<Candidate>> byLevel;
    for (const auto& e : getAlloyListByType(location)) {
        if (e->serverData.id() == fedId || !e->isFree() || e->level() > nowLv) continue;
        byLevel[e->level()].push_back(Candidate{e->serverData.id(), e->baseData->alloyname, e->baseData->quality,
                                                e->level(), static_cast<long long>(e->equalexp()) + e->serverData.point()});
    }
    for (auto& [level, group] : byLevel) {
        std::stable_sort(group.begin(), group.end(), [](const Candidate& a, const Candidate& b) {
            if (a.worth != b.worth) return a.worth < b.worth;
            return std::strtoll(a.id.c_str(), nullptr, 10) < std::strtoll(b.id.c_str(), nullptr, 10);
        });
    }
    // The row of a level holds the experience for reaching it from the level before. At level 3
    // with 20 points, rows of 100 for level 4 and 200 for level 5 give nextNeed 80 and twoNeed
    // 280.
    const long long nextNeed = nowLv <= kMaxAlloyLevel - 1 ? upgradeExp(nowLv + 1, location) - nowPoint : 0;
    const long long twoNeed =
        nowLv <= kMaxAlloyLevel - 2 ? upgradeExp(nowLv + 1, location) + upgradeExp(nowLv + 2, location) - nowPoint : 0;
    // From level 8 on the loop adds nothing, which leaves 0 or less when nowPoint is not negative,
    // and the fullNeed > 0 test below then switches warning 2 off.
    long long fullNeed = -nowPoint;
    for (int L = nowLv + 1; L <= kMaxAlloyLevel; ++L) fullNeed += upgradeExp(L, location);

    AutoFeed out;
    bool done = false;
    for (int level = 1; level <= 10 && !done; ++level) {
        auto it = byLevel.find(level);
        if (it == byLevel.end()) continue;
        for (const auto& c : it->second) {
            out.total += c.worth;
            auto& line = out.costs[c.level];
            if (line.count == 0) {
                line.name = c.name;
                line.quality = c.quality;
            }
            ++line.count;
            // The tests run from the highest code down, and each needs a warning below its own, so
            // the code can rise here but not fall. With needs of 80 and 280, one alloy worth 300
            // gives warning 3 and leaves before levelUp is set; level 1 alloys worth 50 and 60
            // stop at 110 with levelUp true.
            if (twoNeed > 0 && out.total >= twoNeed && out.warning < 3) {
                out.warning = 3;
                done = true;
                break;
            } else if (fullNeed > 0 && out.total > fullNeed && out.warning < 2) {
                out.warning = 2;
            } else if (c.level >= 4 && out.warning < 1) {
                out.warning = 1;
            }
            if (out.total >= nextNeed) {
                out.levelUp = true;
                done = true;
                break;
            }
        }
    }
    if (out.total == 0) out.warning = 4;
    return out;
}

}  // namespace kh
