/*
 * Sets up the camp battle's five tables, mostly by giving the shared templates of the header this
 * war's class names, files and column positions. The number-in-list test defined here serves the
 * open-day and neighbouring-port checks of both camp wars.
 */
#include "app/tables/CampBattleTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

bool listHoldsInt(const std::vector<std::string>& list, long long n) {
    // Entries are compared as numbers, not as text; an empty list holds nothing.
    for (const auto& entry : list)
        if (library::toint(entry) == n) return true;
    return false;
}

const Schema<CampBattleBaseDataLib>& CampBattleBaseDataLib::schema() {
    // The weekdays stand in column 20, and the six scouting and repair columns run from 28 to 33.
    static const auto s = campWarSettings<CampBattleBaseDataLib>("CampBattleBaseDataLib", "campBattleBaseData.txt", 20, 28);
    return s;
}

const Schema<CampBattleMapDataLib>& CampBattleMapDataLib::schema() {
    // The class name also serves as the target of the neighbour references, so it must match this
    // table's own name. The schema keeps only the pointer, which a string literal keeps valid.
    static const auto s = campWarMap<CampBattleMapDataLib>("CampBattleMapDataLib", "campBattleMapData.txt");
    return s;
}

int CampBattleMapDataLib::getMax() {
    // isLoaded is asked first so that all() is not called on a table that has yet to be loaded.
    return isLoaded() ? static_cast<int>(all().size()) : 0;
}

const Schema<CampBattleNPCDataLib>& CampBattleNPCDataLib::schema() {
    using T = CampBattleNPCDataLib;
    static const auto s = Schema<T>("CampBattleNPCDataLib", "campBattleNPCData.txt")
                              .col(1, &T::id)
                              .col(2, &T::type)
                              .col(3, &T::path)
                              .localised(4, &T::name)
                              .col(5, &T::camp)
                              .col(6, &T::icon);
    return s;
}

const Schema<CampBattleLimitScoreDataLib>& CampBattleLimitScoreDataLib::schema() {
    static const auto s =
        campWarLimitScore<CampBattleLimitScoreDataLib>("CampBattleLimitScoreDataLib", "campBattleLimitScoreData.txt");
    return s;
}

const Schema<CampBattleScoreDataLib>& CampBattleScoreDataLib::schema() {
    using T = CampBattleScoreDataLib;
    static const auto s =
        Schema<T>("CampBattleScoreDataLib", "campBattleScoreData.txt").col(1, &T::id).col(2, &T::score);
    return s;
}

void library::addCampBattleTables(library::TableRegistry& r) {
    r.add<CampBattleBaseDataLib>();
    r.add<CampBattleMapDataLib>();
    r.add<CampBattleNPCDataLib>();
    r.add<CampBattleLimitScoreDataLib>();
    r.add<CampBattleScoreDataLib>();
}

}  // namespace kh
