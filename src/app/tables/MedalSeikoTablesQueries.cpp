// The queries of the medal, decoration and precision-equipment tables.
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/TableText.h"
#include "app/models/MedalOptData.h"

namespace kh {

namespace {
// The one place where the queries below read the player's level.
int medalLevel() { return MedalOptData::instance().getMedal(); }
}  // namespace

// ---------------------------------------------------------------- MedalDataLib

MedalDataLib::Ptr MedalDataLib::getNextMedalData() { return getDataByMedal(medalLevel() + 1); }

void MedalDataLib::processServerData(const msg::DseMedalData& pkg) {
    MedalOptData::instance().processServerData(pkg);
}
void MedalDataLib::setJuniorstar(int n) { MedalOptData::instance().setJuniorstar(n); }
int MedalDataLib::getJuniorstar() { return MedalOptData::instance().getJuniorstar(); }
void MedalDataLib::setSeniorstar(int n) { MedalOptData::instance().setSeniorstar(n); }
int MedalDataLib::getSeniorstar() { return MedalOptData::instance().getSeniorstar(); }
void MedalDataLib::setMedal(int n) { MedalOptData::instance().setMedal(n); }
int MedalDataLib::getMedal() { return medalLevel(); }
void MedalDataLib::setIsOpen(bool open) {
    MedalOptData::instance().setIsOpen(open);
}
bool MedalDataLib::getIsOpen() { return MedalOptData::instance().getIsOpen(); }
void MedalDataLib::setIsToOpen(bool toOpen) {
    MedalOptData::instance().setIsToOpen(toOpen);
}
bool MedalDataLib::getIsToOpen() { return MedalOptData::instance().getIsToOpen(); }

// Starts from step 0, so each step up to the current level is counted once.
MedalDataLib::Totals MedalDataLib::getTotalDataByMedal() {
    auto sums = getAotuData(0, medalLevel());
    using library::percentText;
    // Dividing as double keeps the tenth: 25 becomes 2.5, where integer division would give 2.
    auto rate = [](long long v) { return percentText(static_cast<double>(v) / 10); };
    return {sums[0], sums[1], sums[2], sums[3], sums[4], rate(sums[5]), rate(sums[6]), rate(sums[7])};
}

// The lower bound is left out and the upper one included, so neighbouring ranges such as 0 to 3
// and 3 to 5 add up without counting step 3 twice. When from is not below to, all sums stay 0.
std::array<long long, 8> MedalDataLib::getAotuData(int from, int to) {
    std::array<long long, 8> sums{};
    for (int step = from + 1; step <= to; ++step) {
        auto row = get(step);
        if (!row) continue;  // a step without a row adds nothing
        // The check keeps the index inside the array: type 1 maps to 0, type 8 to 7, and 0 would
        // otherwise index before the start.
        if (row->decorationType >= 1 && row->decorationType <= 8)
            sums[static_cast<std::size_t>(row->decorationType - 1)] += row->buffValue;
    }
    return sums;
}

// ---------------------------------------------------------------- decorations

std::optional<MedalDecDataLib> MedalDecDataLib::getDataById(int id) {
    auto row = get(id);
    if (!row) return std::nullopt;
    return *row;
}

// Walks the levels in order instead of using the map passed in, because the lists are indexed by
// position and each total builds on the one before.
void MedalDecExpDataLib::afterLoad(const Map&, Derived& d) {
    std::array<long long, 4> total{};
    walkFromOne([&](const Ptr& row) {
        const std::array<long long, 4> cost{row->exp1, row->exp2, row->exp3, row->exp4};
        for (std::size_t i = 0; i < 4; ++i) total[i] += cost[i];
        d.costs.push_back(cost);
        // Pushed after the addition, so the total includes this level's own cost.
        d.totals.push_back(total);
    });
}

namespace {
// The experience column of a quality (2 ... 5), or -1 for none.
int expColumn(int quality) { return quality >= 2 && quality <= 5 ? quality - 2 : -1; }
}  // namespace

// Pays for one level after another until exp runs out. With costs 100, 200 and 300, 250 leaves 150
// after level 1, cannot pay 200, and gives level 1.
int MedalDecExpDataLib::getLevelByExp(long long exp, int quality) {
    const int col = expColumn(quality);
    if (col < 0) return 1;
    const auto& costs = derived().costs;
    if (costs.empty()) return 1;
    // Stands if the loop never breaks, that is, when exp exceeds the sum of all costs.
    int level = static_cast<int>(costs.size());
    for (std::size_t k = 0; k < costs.size(); ++k) {
        exp -= costs[k][static_cast<std::size_t>(col)];
        // Level k + 1 could not be paid, so the k levels before it count.
        if (exp < 0) {
            level = static_cast<int>(k);
            break;
        }
        // An exact payment reaches level k + 1 and stops there: 300 gives level 2. Going on would
        // also count a following level that costs 0.
        if (exp == 0) {
            level = static_cast<int>(k) + 1;
            break;
        }
    }
    // An amount too small for the first cost gives 0 in the loop, and level 1 is the lowest
    // reported.
    return std::max(level, 1);
}

long long MedalDecExpDataLib::getCurrentLVLExp(long long exp, int quality) {
    const int col = expColumn(quality);
    if (col < 0) return exp;
    for (const auto& cost : derived().costs) {
        // Tested before subtracting, so exp never drops below 0 through a cost. An exact payment
        // passes and leaves 0; beyond the last level the surplus remains, so 1000 against 100, 200
        // and 300 leaves 400.
        if (exp - cost[static_cast<std::size_t>(col)] < 0) break;
        exp -= cost[static_cast<std::size_t>(col)];
    }
    return exp;
}

bool MedalDecExpDataLib::isMaxLV(long long exp, int quality) {
    const int col = expColumn(quality);
    const auto& totals = derived().totals;
    if (col < 0 || totals.empty()) return false;
    // Reaching the grand total exactly already counts as the maximum.
    return totals.back()[static_cast<std::size_t>(col)] <= exp;
}

long long MedalDecExpDataLib::lastLVExp(long long, int quality) {
    const int col = expColumn(quality);
    const auto& costs = derived().costs;
    // A very large cost stands in when there is no column or no level to read.
    if (col < 0 || costs.empty()) return 999999999;
    return costs.back()[static_cast<std::size_t>(col)];
}

long long MedalDecExpDataLib::getExpForUpgradeByExp(long long exp, int quality) {
    // Past the last level there is no next cost, so the last one is repeated. An unknown quality
    // is not at the maximum and gets 0 below, not the large fallback of lastLVExp.
    if (isMaxLV(exp, quality)) return lastLVExp(exp, quality);
    const int col = expColumn(quality);
    const auto& costs = derived().costs;
    if (col < 0 || costs.empty()) return 0;
    for (const auto& cost : costs) {
        exp -= cost[static_cast<std::size_t>(col)];
        // Only a shortfall stops the walk. With 100 paid exactly, it goes on to the next level and
        // returns 200.
        if (exp < 0) return cost[static_cast<std::size_t>(col)];
    }
    return costs.back()[static_cast<std::size_t>(col)];
}

long long MedalDecExpDataLib::getExpForUpgradeByLevel(int level, int quality) {
    const int col = expColumn(quality);
    const auto& costs = derived().costs;
    // costs is 0-based, so index level already means level + 1. With three levels, 2 reads the
    // third cost and 3 gives 0.
    if (col < 0 || level < 0 || static_cast<std::size_t>(level) >= costs.size()) return 0;
    return costs[static_cast<std::size_t>(level)][static_cast<std::size_t>(col)];
}

int MedalDecExpDataLib::getLevelUp(long long exp, long long addedExp, int quality) {
    // Both levels come from the same walk. With costs 100, 200 and 300, going from 50 to 310 gives
    // 2 - 1 = 1; an unknown quality gives 1 - 1 = 0.
    return getLevelByExp(exp + addedExp, quality) - getLevelByExp(exp, quality);
}

int MedalDecSalvageDataLib::getCostById(int n) {
    // Callers count from 0 and the row ids from 1, so n = 0 reads row 1.
    auto row = get(n + 1);
    return row ? row->cost : 0;
}

// ---------------------------------------------------------------- precision equipment

void SeikoupgradeDataLib::readCosts(SeikoupgradeDataLib& row, const library::Fields& f, const library::LoadContext&) {
    for (int entry = 2; entry <= 5; ++entry) {
        // Each entry takes two neighbouring columns: entry 2 reads 2 and 3, entry 5 reads 8 and 9.
        const int column = 2 * (entry - 1);
        row.upCostgold[entry] = std::string(f[column].text);
        row.upCostitem[entry] = std::string(f[column + 1].text);
    }
}

int SpyRollRewardDataLib::getMaxTimes() {
    // The start value doubles as the answer for an empty table.
    int best = 0;
    forEachRow([&](const Ptr& row) { best = std::max(best, row->record); });
    return best;
}

}  // namespace kh
