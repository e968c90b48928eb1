/*
 * Loads the building tables and answers questions about upgrade cost, required level and highest
 * level per building kind. One row of BuildingDataLib covers a level for all six kinds; its load
 * step spreads the flat columns over `subs`, and afterLoad then derives the top level of each kind
 * from the finished rows. getBuildingReqLmtById goes through getDataByIdAndLv, which does the
 * range check. That table is not loaded on demand, so it must be loaded before its getters are
 * used.
 */
#include "app/tables/BuildingTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "platform/Log.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<BuildingLib>& BuildingLib::schema() {
    using T = BuildingLib;
    static const auto s = Schema<T>("BuildingLib", "building.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .localised(3, &T::desc)
                              .col(4, &T::icon);
    return s;
}

namespace {
int intAt(const Fields& f, int column) { return static_cast<int>(library::toint(f[column])); }
}  // namespace

const Schema<BuildingDataLib>& BuildingDataLib::schema() {
    using T = BuildingDataLib;
    static const auto s =
        Schema<T>("BuildingDataLib", "buildingData.txt")
            .noLazyLoad()
            .col(1, &T::level)
            .reads(18)
            .then([](T& row, const Fields& f, const LoadContext&) {
                // The kinds' columns come in the order staff, tech, oil
                // factory, ship factory, yard, centre.
                auto costAndLevel = [&](int kind, int column) -> Sub& {
                    auto& sub = row.subs[static_cast<std::size_t>(kind)];
                    sub.upgradeCost = intAt(f, column);
                    sub.upgradeReqlvl = intAt(f, column + 1);
                    // Returned by reference so that the calls below can store the kind's third
                    // column in the same record; a copy would lose that value. For the oil
                    // factory, column 8 is the cost, 9 the required level and 10 the recovery
                    // time.
                    return sub;
                };
                costAndLevel(BUILD_STAFF, 2).staffStorage = intAt(f, 4);
                costAndLevel(BUILD_TECH, 5).techLimit = intAt(f, 7);
                costAndLevel(BUILD_OILFACTORY, 8).oilFactoryRecoveryTime = intAt(f, 10);
                costAndLevel(BUILD_SHIPFACTORY, 11).shipFactorylvlLimit = intAt(f, 13);
                costAndLevel(BUILD_YARD, 14).yardNumLimit = intAt(f, 16);
                // The centre has two columns and no required level, so it does not go through
                // costAndLevel and its upgradeReqlvl stays 0.
                auto& centre = row.subs[BUILD_CENTER];
                centre.upgradeCost = intAt(f, 17);
                centre.centerAddGold = intAt(f, 18);
            });
    return s;
}

// Rows come in ascending level, so each positive cost overwrites the level noted before. Costs of
// 100, 200 and 0 at levels 1, 2 and 3 leave 2. A kind without any positive cost gets no entry, and
// getBuildingMaxLvById then returns nothing.
void BuildingDataLib::afterLoad(const Map& rows, Derived& d) {
    // Key order is level order, which for this table is the file order.
    for (const auto& [level, row] : rows)
        for (int kind = BUILD_CENTER; kind <= BUILD_OILFACTORY; ++kind)
            if (row->subs[static_cast<std::size_t>(kind)].upgradeCost > 0) d.buildingMaxLv[kind] = level;
}

std::optional<int> BuildingDataLib::getBuildingMaxLvById(int kind) {
    // Checked before derived() is used, since the map is filled by afterLoad.
    if (!isLoaded()) {
        all();  // logs that the table is not loaded
        return std::nullopt;
    }
    const auto& m = derived().buildingMaxLv;
    auto it = m.find(kind);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

std::optional<BuildingDataLib::Sub> BuildingDataLib::getDataByIdAndLv(int kind, int level) {
    // Must come before the array is indexed: slot 0 belongs to no kind, and 7 would be past the
    // end.
    if (kind < BUILD_CENTER || kind > BUILD_OILFACTORY) return std::nullopt;
    auto row = get(level);
    if (!row) return std::nullopt;
    return row->subs[static_cast<std::size_t>(kind)];
}

std::optional<BuildingDataLib::ReqLmt> BuildingDataLib::getBuildingReqLmtById(int kind, int level) {
    auto sub = getDataByIdAndLv(kind, level);
    if (!sub) return std::nullopt;
    ReqLmt out{sub->upgradeCost, std::nullopt};
    // The centre's stored 0 is not passed on; an empty value tells callers that there is no such
    // requirement, as opposed to a requirement of 0.
    if (kind != BUILD_CENTER) out.upgradeReqlvl = sub->upgradeReqlvl;
    return out;
}

const Schema<BuyOilDataLib>& BuyOilDataLib::schema() {
    using T = BuyOilDataLib;
    // The count itself is the key here, so a purchase count without its own row finds no price,
    // unlike the banded lookup of CenterAddDataLib.
    static const auto s = Schema<T>("BuyOilDataLib", "buyOilData.txt").col(1, &T::count).col(2, &T::costCash);
    return s;
}

const Schema<CenterAddDataLib>& CenterAddDataLib::schema() {
    using T = CenterAddDataLib;
    static const auto s =
        Schema<T>("CenterAddDataLib", "centerAddData.txt").keyRowNumber().col(1, &T::count).col(2, &T::cash);
    return s;
}

CenterAddDataLib::Ptr CenterAddDataLib::getDataByCount(long long c) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // Takes the first row that reaches c, which is the nearest one above only while counts
        // ascend. With counts 1, 5 and 10, c = 3 gives the row of 5, and c = 11 falls back to row
        // 1.
        if (!found && row->count >= c) found = row;
    });
    return found ? found : get(1);
}

void library::addBuildingTables(library::TableRegistry& r) {
    r.add<BuildingLib>();
    r.add<BuildingDataLib>();
    r.add<BuyOilDataLib>();
    r.add<CenterAddDataLib>();
}

}  // namespace kh
