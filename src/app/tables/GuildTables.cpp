/*
 * Lays out the guild tables, answers lookups by level, id and science, and registers the five
 * tables. Lookups over guild levels and contributions scan the rows from key 1, while bonusOf
 * fetches its row directly by level. A missing row is reported as a null Ptr or an empty optional,
 * except in bonusOf, which gives 0. addGuildTables must run for the registry to know these tables.
 */
#include "app/tables/GuildTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<GuildDataLib>& GuildDataLib::schema() {
    using T = GuildDataLib;
    static const auto s = Schema<T>("GuildDataLib", "guild.txt")
                              .col(1, &T::level)
                              .col(2, &T::exp)
                              .col(3, &T::count)
                              .col(4, &T::goldNum)
                              .col(5, &T::pointNum)
                              .col(6, &T::trainNum);
    return s;
}

// Compares the level field of each visited row, so a row beyond the first gap in the keys is not
// found even if its level matches.
GuildDataLib::Ptr GuildDataLib::getDataByLevel(int level) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // The walk is not stopped at a hit; the test on found keeps the first match from being
        // replaced by a later one.
        if (!found && row->level == level) found = row;
    });
    return found;
}

std::optional<int> GuildDataLib::getExpByLevel(int level) {
    // The exp needed to leave a level stands in the next row: level 3 reads the row of level 4.
    auto row = getDataByLevel(level + 1);
    if (!row) return std::nullopt;
    return row->exp;
}

std::optional<int> GuildDataLib::getCountByLevel(int level) {
    auto row = getDataByLevel(level);
    if (!row) return std::nullopt;
    return row->count;
}

const Schema<GuildContributeDataLib>& GuildContributeDataLib::schema() {
    using T = GuildContributeDataLib;
    static const auto s = Schema<T>("GuildContributeDataLib", "guildContribute.txt")
                              .col(1, &T::id)
                              .col(2, &T::name)
                              .col(3, &T::costType)
                              .col(4, &T::costValue)
                              .col(5, &T::addGuildExp)
                              .col(6, &T::addGuildPoint);
    return s;
}

// Same scan as getDataByLevel, giving null when no visited row has the id.
GuildContributeDataLib::Ptr GuildContributeDataLib::getDataById(int id) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        if (!found && row->id == id) found = row;
    });
    return found;
}

const Schema<GuildBanquetDataLib>& GuildBanquetDataLib::schema() {
    using T = GuildBanquetDataLib;
    // Unlike the science names, nothing in this table is localised.
    static const auto s = Schema<T>("GuildBanquetDataLib", "guildBanquet.txt")
                              .col(1, &T::id)
                              .col(2, &T::count)
                              .col(3, &T::startCost)
                              .col(4, &T::finishCost)
                              .col(5, &T::gold)
                              .col(6, &T::contribution)
                              .col(7, &T::multiple);
    return s;
}

const Schema<GuildScienceLib>& GuildScienceLib::schema() {
    using T = GuildScienceLib;
    static const auto s = Schema<T>("GuildScienceLib", "guildscience.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .localised(3, &T::desc1)
                              .localised(4, &T::desc2)
                              .col(5, &T::icon)
                              .col(6, &T::ratio);
    return s;
}

const Schema<GuildScienceDataLib>& GuildScienceDataLib::schema() {
    using T = GuildScienceDataLib;
    // Only column 1 is bound by col(); reads(17) covers the rest, which the callback takes by
    // number.
    static const auto s = Schema<T>("GuildScienceDataLib", "guildscienceData.txt")
                              .col(1, &T::level)
                              .reads(17)
                              .then([](T& row, const Fields& f, const LoadContext&) {
                                  // Cost and effect alternate from column 2: science 1 uses 2 and
                                  // 3, science 8 uses 16 and 17. Index 0 of both arrays stays 0.
                                  for (int n = 1; n <= 8; ++n) {
                                      row.cost[static_cast<std::size_t>(n)] = static_cast<int>(library::toint(f[2 * n]));
                                      row.effect[static_cast<std::size_t>(n)] =
                                          static_cast<int>(library::toint(f[2 * n + 1]));
                                  }
                              });
    return s;
}

double GuildScienceDataLib::bonusOf(int science, int level, double base) {
    auto row = get(level);
    if (!row) return 0;
    // An effect of 1500 on a base of 200 gives 200 * 1500 / 10000 = 30. A science outside 1 to 8
    // has effect 0, so the bonus is 0.
    return base * row->guildscienceEffect(science) / 10000.0;
}

// The qualified name needs an earlier declaration in library, so a changed signature must be
// changed there too. A new guild table needs its own add line here.
void library::addGuildTables(library::TableRegistry& r) {
    r.add<GuildDataLib>();
    r.add<GuildContributeDataLib>();
    r.add<GuildBanquetDataLib>();
    r.add<GuildScienceLib>();
    r.add<GuildScienceDataLib>();
}

}  // namespace kh
