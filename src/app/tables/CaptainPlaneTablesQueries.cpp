// The queries of the captain and aircraft tables.
#include <algorithm>

#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/TableText.h"
#include "app/models/needs/BattleNeeds.h"

namespace kh {

using library::toint;

namespace {

// The attribute of a star-up id, or nullptr.
long long* attrOf(PlaneDataLib::Attrs& a, int id) {
    // The result points into the Attrs passed in, so the caller can add to the attribute in place;
    // it is valid only as long as that object lives. An id outside these five gives nullptr, which
    // the caller uses to skip it.
    switch (id) {
        case 9: return &a.hp;
        case 1: return &a.fire;
        case 3: return &a.explosion;
        case 5: return &a.fireDef;
        case 7: return &a.explosionDef;
        default: return nullptr;
    }
}

// These names become the keys of Gain. The ids must stay in step with attrOf(), or a gain would be
// announced under one attribute and added to another.
const char* attrName(int id) {
    switch (id) {
        case 9: return "hp";
        case 1: return "fire";
        case 3: return "explosion";
        case 5: return "fireDef";
        case 7: return "explosionDef";
        default: return nullptr;
    }
}

// Ids and values are paired by place. With ids 1 and 3 and the single value 10, the second buff is
// shown with value 0; surplus values are ignored, and no ids give an empty string.
std::string buffText(const std::vector<int>& ids, const std::vector<int>& values, std::string_view separator) {
    std::string out;
    auto& buffs = modelneeds::Battle::get();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const long long value = i < values.size() ? values[i] : 0;
        if (i > 0) out += separator;
        out += buffs.getBuffNameById(ids[i]);
        out += "+";
        out += buffs.getBuffValueByIdEx(ids[i], value);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- aircraft

PlaneDataLib::StarUp PlaneDataLib::dealStarUpAttrs(const Map& rows, const PlaneDataLib& row) {
    // The totals start from this row's own columns, then take the gains listed by the lower stars.
    StarUp s;
    s.remouldBase = {row.hp, row.fire, row.explosion, row.fireDef, row.explosionDef};
    // Id 1203 is star 3, so the loop visits 1200, 1201 and 1202. At star 0 it does not run and the
    // base stays as the row has it.
    const int star = row.id % 100;
    for (int lower = row.id - star; lower < row.id; ++lower) {
        auto low = rows.get(lower);
        if (!low) continue;  // a missing lower star adds nothing
        for (std::size_t i = 0; i < low->remouldAddId.size(); ++i) {
            if (long long* a = attrOf(s.remouldBase, low->remouldAddId[i]))
                *a += i < low->remouldAddValue.size() ? low->remouldAddValue[i] : 0;
        }
    }
    // This row's own gains are kept apart from the base, since they count only from the next star
    // on. A listed id without a value is still entered, with 0.
    for (std::size_t i = 0; i < row.remouldAddId.size(); ++i) {
        if (const char* name = attrName(row.remouldAddId[i]))
            s.remouldAdd[name] = i < row.remouldAddValue.size() ? row.remouldAddValue[i] : 0;
    }
    return s;
}

void PlaneDataLib::afterLoad(const Map& rows, Derived& d) {
    for (const auto& [id, row] : rows) d.starUp[id] = dealStarUpAttrs(rows, *row);
}

// A row whose id has no derived entry falls back to its plain columns, without gains from lower
// stars.
PlaneDataLib::Attrs PlaneDataLib::remouldBase() const {
    const auto& m = derived().starUp;
    auto it = m.find(id);
    return it == m.end() ? Attrs{hp, fire, explosion, fireDef, explosionDef} : it->second.remouldBase;
}

PlaneDataLib::Gain PlaneDataLib::remouldAdd() const {
    const auto& m = derived().starUp;
    auto it = m.find(id);
    return it == m.end() ? Gain{} : it->second.remouldAdd;
}

// An unknown title gives the same empty string as a title without buffs.
std::string PlaneTeamTitleDataLib::getBuffDescStr(int titleId, std::string_view separator) {
    auto row = getDataById(titleId);
    return row ? buffText(row->addBuffId, row->addBuffValue, separator) : std::string();
}

// ---------------------------------------------------------------- captains

void captainActivityDataLib::sortScoreAwards(captainActivityDataLib& row, const library::Fields& f,
                                             const library::LoadContext&) {
    // The pieces stay as text in file order, because the award is found through the place of its
    // score in the file.
    std::vector<std::string_view> scores, awards;
    f[7].forEachPiece([&](std::string_view p) { scores.push_back(p); });
    f[8].forEachPiece([&](std::string_view p) { awards.push_back(p); });
    std::vector<int> sorted;
    for (auto s : scores) sorted.push_back(static_cast<int>(toint(s)));
    std::sort(sorted.begin(), sorted.end());
    row.score = sorted;
    row.scoreAward.clear();
    // Scores 300, 100, 200 with awards 7, 5, 6 become 100, 200, 300 with 5, 6, 7. A score listed
    // twice gets the award of its first place both times.
    for (int s : sorted) {
        const std::string written = std::to_string(s);
        auto at = std::find(scores.begin(), scores.end(), written);
        const auto i = static_cast<std::size_t>(at - scores.begin());
        row.scoreAward.push_back(i < awards.size() ? static_cast<int>(toint(awards[i])) : 0);
    }
}

namespace {
struct CaptainKey {
    int country = 0;
    int id = 0;
};
// A captain without a row counts as country 0, so its offer lands in the second group, ahead of
// countries 1 and up.
CaptainKey captainOf(int id) {
    auto row = CaptainDataLib::getDataBtId(id);
    return {row ? row->country : 0, id};
}
}  // namespace

bool captainChargeDataLib::sortList(const captainChargeDataLib& a, const captainChargeDataLib& b) {
    const auto ca = captainOf(a.id), cb = captainOf(b.id);
    if (ca.country != cb.country) return ca.country < cb.country;
    return ca.id < cb.id;
}

// sortList() alone would put country 1 before country 2, hence the two separately sorted groups.
// Captains 7 (country 3), 5 (country 2), 9 (country 1) and 4 (country 2) come out as 4, 5, 9, 7.
std::vector<captainChargeDataLib::Ptr> captainChargeDataLib::getDataBytype(int kind) {
    std::vector<Ptr> first, second;
    forEachRow([&](const Ptr& row) {
        // Leaves the lambda for this row only; the walk goes on with the next.
        if (row->type != kind) return;
        (captainOf(row->id).country == 2 ? first : second).push_back(row);
    });
    auto order = [](const Ptr& a, const Ptr& b) { return sortList(*a, *b); };
    std::stable_sort(first.begin(), first.end(), order);
    std::stable_sort(second.begin(), second.end(), order);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace kh
