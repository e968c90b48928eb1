/*
 * Binds two adviser tables to their row classes and answers the same three queries on both: the
 * entries of a type, the lowest order of each type, and the name and icon of each type. Each
 * `schema` ties column numbers to fields. The queries are written once in a template that scans
 * the rows through `forEachRow`; the class methods only select the row class and, for entry lists,
 * whether rows with openLevel 0 are skipped. `addAdviserTables` adds both classes to the registry.
 */
#include "app/tables/AdviserTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include <map>

namespace kh {

using library::Schema;

namespace {

// The queries both adviser pages share; `skipUnopened` leaves rows with
// openLevel 0 out of the entry lists.
template <class Lib>
struct AdviserQueries {
    static std::vector<Lib> itemsByType(int belongType, std::optional<int> level, bool skipUnopened) {
        // A missing level counts as level 1, here and in the other two queries.
        const int lv = level.value_or(1);
        std::vector<Lib> out;
        Lib::forEachRow([&](const typename Lib::Ptr& row) {
            if (row->belongType != belongType || row->openLevel > lv) return;
            if (skipUnopened && row->openLevel == 0) return;
            // Rows are copied into the result in the order in which forEachRow visits them; they
            // are not sorted by `order`.
            out.push_back(*row);
        });
        return out;
    }
    static std::vector<AdviserTypeOrder> typeMinOrder(std::optional<int> level) {
        const int lv = level.value_or(1);
        std::map<int, int> minOrder;
        Lib::forEachRow([&](const typename Lib::Ptr& row) {
            // A type appears only if at least one of its rows is open at this level. Rows with
            // openLevel 0 pass this test on both pages.
            if (row->openLevel > lv) return;
            // emplace leaves an existing entry alone and reports it through `fresh`, so later rows
            // only lower the value: orders 5, 3, 4 leave 3.
            auto [it, fresh] = minOrder.emplace(row->belongType, row->order);
            if (!fresh && row->order < it->second) it->second = row->order;
        });
        std::vector<AdviserTypeOrder> out;
        // The map hands out its keys in ascending order, so the result is sorted by belongType and
        // not by the order value.
        for (auto [type, order] : minOrder) out.push_back({type, order});
        return out;
    }
    static std::vector<AdviserTypeData> allTypeData(std::optional<int> level) {
        const int lv = level.value_or(1);
        std::map<int, AdviserTypeData> byType;
        Lib::forEachRow([&](const typename Lib::Ptr& row) {
            if (row->openLevel > lv) return;
            // Name and icon are taken together with the order, so the result describes one real
            // row, the one with the lowest order. The braces fill the fields by position, so they
            // depend on the field order of AdviserTypeData.
            AdviserTypeData d{row->order, row->belongType, row->typeName, row->typeIcon};
            auto [it, fresh] = byType.emplace(row->belongType, d);
            // The strict comparison keeps the row visited first when two rows of a type share the
            // lowest order.
            if (!fresh && row->order < it->second.order) it->second = d;
        });
        std::vector<AdviserTypeData> out;
        // Moving out of the map is fine because it is local and ends with this call.
        for (auto& [type, d] : byType) out.push_back(std::move(d));
        return out;
    }
};

}  // namespace

const Schema<AdviserGainResourceDataLib>& AdviserGainResourceDataLib::schema() {
    using T = AdviserGainResourceDataLib;
    // The static local is built on the first call and then shared, so the returned reference stays
    // valid for later callers.
    static const auto s = Schema<T>("AdviserGainResourceDataLib", "AdviserGainResourceData.txt")
                              .col(1, &T::id)
                              .col(2, &T::belongType)
                              .col(3, &T::itemType)
                              .col(4, &T::openLevel)
                              .col(5, &T::starNum)
                              .col(6, &T::order)
                              .col(7, &T::typeIcon)
                              .localised(8, &T::typeName)
                              .localised(9, &T::itemName);
    return s;
}

std::vector<AdviserGainResourceDataLib> AdviserGainResourceDataLib::getItemsByType(int belongType,
                                                                                   std::optional<int> level) {
    // Entries with openLevel 0 are kept here: at level 1 the list holds rows with openLevel 0 and
    // 1.
    return AdviserQueries<AdviserGainResourceDataLib>::itemsByType(belongType, level, false);
}
std::vector<AdviserTypeOrder> AdviserGainResourceDataLib::getTypeMinOrder(std::optional<int> level) {
    return AdviserQueries<AdviserGainResourceDataLib>::typeMinOrder(level);
}
std::vector<AdviserTypeData> AdviserGainResourceDataLib::getAllTypeData(std::optional<int> level) {
    return AdviserQueries<AdviserGainResourceDataLib>::allTypeData(level);
}

const Schema<AdviserImprovePowerDataLib>& AdviserImprovePowerDataLib::schema() {
    using T = AdviserImprovePowerDataLib;
    // hasRedPoint takes column 7, so the icon and the two texts sit one column later than in the
    // gain-resource table. The numbers cannot be copied from one schema to the other.
    static const auto s = Schema<T>("AdviserImprovePowerDataLib", "AdviserImprovePowerData.txt")
                              .col(1, &T::id)
                              .col(2, &T::belongType)
                              .col(3, &T::itemType)
                              .col(4, &T::openLevel)
                              .col(5, &T::starNum)
                              .col(6, &T::order)
                              .col(7, &T::hasRedPoint)
                              .col(8, &T::typeIcon)
                              .localised(9, &T::typeName)
                              .localised(10, &T::itemName);
    return s;
}

std::vector<AdviserImprovePowerDataLib> AdviserImprovePowerDataLib::getItemsByType(int belongType,
                                                                                   std::optional<int> level) {
    // Entries with openLevel 0 are left out whatever the level, so at level 1 only rows above 0
    // and up to 1 remain.
    return AdviserQueries<AdviserImprovePowerDataLib>::itemsByType(belongType, level, true);
}
std::vector<AdviserTypeOrder> AdviserImprovePowerDataLib::getTypeMinOrder(std::optional<int> level) {
    return AdviserQueries<AdviserImprovePowerDataLib>::typeMinOrder(level);
}
std::vector<AdviserTypeData> AdviserImprovePowerDataLib::getAllTypeData(std::optional<int> level) {
    return AdviserQueries<AdviserImprovePowerDataLib>::allTypeData(level);
}

// Both row classes are added to the registry passed in; a further adviser table needs its own line
// here.
void library::addAdviserTables(library::TableRegistry& r) {
    r.add<AdviserGainResourceDataLib>();
    r.add<AdviserImprovePowerDataLib>();
}

}  // namespace kh
