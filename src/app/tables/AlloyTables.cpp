/*
 * Binds the columns of three text tables to row fields and answers experience questions about
 * alloys. The level getters build on one another: getDataByTypeAndLv finds a single row, getUpLv
 * spends an amount of experience row by row, and expOfLevels adds up a range of levels for
 * getUp2LvExp and getMaxLvExp. Nothing is cached between calls, so each question scans the rows
 * again. Each schema is a function-local static, built on the first call and shared by reference
 * afterwards.
 */
#include "app/tables/AlloyTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "platform/Log.h"

namespace kh {

using library::Schema;

const Schema<AlloyDataLib>& AlloyDataLib::schema() {
    using T = AlloyDataLib;
    static const auto s = Schema<T>("AlloyDataLib", "alloyData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::alloyname)
                              .col(3, &T::quality)
                              .col(4, &T::level)
                              .col(5, &T::buffid1)
                              .col(6, &T::buffvalue1)
                              .col(7, &T::buffid2)
                              .col(8, &T::buffvalue2)
                              .col(9, &T::alloyicon)
                              .col(10, &T::star)
                              .col(11, &T::equalexp)
                              .col(12, &T::upgradeexp)
                              .col(13, &T::location);
    return s;
}

// The answer is the constant, not the highest level found in the rows, and the slot type is
// ignored. Raising the top level therefore means changing kMaxLevel as well as the data; otherwise
// getUpLv and getMaxLvExp stop at 8.
int AlloyDataLib::getMaxLevelByType(int) {
    all();
    return kMaxLevel;
}

AlloyDataLib::Ptr AlloyDataLib::getDataByTypeAndLv(int level, int location) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // The scan does not end at a match, so the test on `found` is what makes the first
        // matching row win over a later duplicate of the same level and slot type.
        if (!found && row->location == location && row->level == level) found = row;
    });
    return found;
}

namespace {
void logMissingLevel(int level, int location) {
    platform::logWarning("AlloyDataLib: no row of level " + std::to_string(level) + " for slot type " +
                         std::to_string(location));
}
// The sum of upgradeexp of levels from..to of a slot type; nothing when a row
// is missing.
std::optional<long long> expOfLevels(int from, int to, int location) {
    // Both ends of the range count, and a range with from above to gives 0 without a log. The sum
    // is wider than the int column, so adding several large rows does not overflow. A missing row
    // discards the partial sum instead of returning it.
    long long sum = 0;
    for (int i = from; i <= to; ++i) {
        auto row = AlloyDataLib::getDataByTypeAndLv(i, location);
        if (!row) {
            logMissingLevel(i, location);
            return std::nullopt;
        }
        sum += row->upgradeexp;
    }
    return sum;
}
}  // namespace

AlloyDataLib::UpLv AlloyDataLib::getUpLv(int level, int location, long long exp) {
    UpLv out;
    long long rest = exp;
    const int top = getMaxLevelByType(location);
    // Starts one above the current level because a row's upgradeexp is the price of reaching that
    // row. With prices of 100 for level 4 and 200 for level 5, a level 3 alloy given 250 pays 100,
    // keeps 150, cannot pay 200 and ends with levels = 1.
    for (int i = level + 1; i <= top; ++i) {
        auto row = getDataByTypeAndLv(i, location);
        if (!row) {
            logMissingLevel(i, location);
            break;
        }
        if (row->upgradeexp > rest) break;
        rest -= row->upgradeexp;
        ++out.levels;
        // Reaching the top with exactly the needed experience leaves `full` false; at least 1
        // point must remain after the last level is paid.
        if (i == top && rest > 0) out.full = true;
    }
    return out;
}

long long AlloyDataLib::getUp2LvExp(int level, int location) {
    // The range is not cut at kMaxLevel: from level 7 it asks for 8 and 9, and without a row for
    // level 9 the result is 0, not the price of level 8 alone.
    return expOfLevels(level + 1, level + 2, location).value_or(0);
}

long long AlloyDataLib::getMaxLvExp(int level, int location) {
    const int top = getMaxLevelByType(location);
    if (level >= top) return 0;
    // From level 6 this adds the rows of levels 7 and 8.
    return expOfLevels(level + 1, top, location).value_or(0);
}

const Schema<AlloySmeltDataLib>& AlloySmeltDataLib::schema() {
    using T = AlloySmeltDataLib;
    static const auto s = Schema<T>("AlloySmeltDataLib", "AlloySmeltData.txt")
                              .col(1, &T::id)
                              .col(2, &T::alloyType)
                              .col(3, &T::smeltExp)
                              .col(4, &T::alloyRbID)
                              .col(5, &T::alloyRaID)
                              .col(6, &T::alloyRsID)
                              .ref(&T::alloyRbID, "AlloyDataLib", "alloyRbID")
                              .ref(&T::alloyRaID, "AlloyDataLib", "alloyRaID")
                              .ref(&T::alloyRsID, "AlloyDataLib", "alloyRsID");
    return s;
}

const Schema<AlloySmeltChallengeDataLib>& AlloySmeltChallengeDataLib::schema() {
    using T = AlloySmeltChallengeDataLib;
    static const auto s = Schema<T>("AlloySmeltChallengeDataLib", "AlloySmeltChallenge.txt")
                              .col(1, &T::id)
                              .col(2, &T::category)
                              .col(3, &T::times)
                              .col(4, &T::reawardid)
                              .localised(5, &T::remarks)
                              .ref(&T::reawardid, "GiftDataLib", "reawardid");
    return s;
}

void library::addAlloyTables(library::TableRegistry& r) {
    r.add<AlloyDataLib>();
    r.add<AlloySmeltDataLib>();
    r.add<AlloySmeltChallengeDataLib>();
}

}  // namespace kh
