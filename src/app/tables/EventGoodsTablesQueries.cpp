// The queries of the event tables: dice board, one-armed bandit, recruits,
// the ship event and the new guild battle's match awards.
#include <algorithm>

#include "app/tables/EventGoodsTables.h"
#include "app/tables/NewGuildBattleTables.h"

namespace kh {

using library::toint;

// Works in two stages: the listed thresholds first, then an endless series with a fixed step. With
// thresholds 100 and 300, a cash of 120 returns 180 from the loop.
long long MonopolydiceDataLib::getRestByCash(long long cash) {
    long long passed = 0, step = 0;
    // The rows below are used without a null check, which relies on keys 1 to n all being present.
    const int n = keyRun();
    for (int id = 1; id <= n; ++id) {
        auto row = get(id);
        if (row->Rechargeamount > 0) {
            // Stops at the first larger amount in id order, so this is the nearest threshold only
            // while amounts rise with the id. A cash equal to the threshold counts as having
            // passed it.
            if (cash < row->Rechargeamount) return row->Rechargeamount - cash;
            passed = std::max<long long>(passed, row->Rechargeamount);
        } else if (row->Rechargeamount == -1) {
            step = row->Length;
        }
    }
    // Past every threshold: the next point of passed + step, passed + 2 step ...
    // strictly above the recharge. Without a step there is no next dice.
    if (step <= 0) return 0;
    // With passed 300 and step 200, cash 350 gives 300 + 200 - 350 = 150. Cash 500 sits exactly on
    // a point and gives 300 + 400 - 500 = 200, never 0.
    return passed + ((cash - passed) / step + 1) * step - cash;
}

// An id below 1 gives 0, and one past the last row gives the total of the walk.
int MonopolydiceDataLib::getTotalDiceById(int id) {
    int sum = 0;
    walkFromOne([&](const Ptr& row) {
        if (row->id <= id) sum += row->dicecounts;
    });
    return sum;
}

// Positions count from 1. With addtimes 0, 1 and costs 10, 20, position 2 gives the pair of 2 and
// "20".
std::optional<std::pair<long long, std::string>> MonopolyeventDataLib::GetTimesAndCost(int i) {
    Ptr row;
    forEachRow([&](const Ptr& r) {
        // The callback cannot end the loop, so the test on row keeps the first match when several
        // rows have Instance 3.
        if (!row && r->Instance == 3) row = r;
    });
    if (!row || i < 1) return std::nullopt;
    const auto at = static_cast<std::size_t>(i - 1);
    if (at >= row->addtimes.size() || at >= row->costs.size()) return std::nullopt;
    return std::pair{1 + toint(row->addtimes[at]), row->costs[at]};
}

int MonopolyroundsDataLib::getMaxRound() {
    // Stays 0 for an empty table.
    int best = 0;
    forEachRow([&](const Ptr& row) { best = std::max(best, row->Rounds); });
    return best;
}

int MonopolyroundsDataLib::getRestRounds(int reached) {
    int best = -1;
    forEachRow([&](const Ptr& row) {
        const int d = row->Rounds - reached;
        // Keeps the smallest positive distance. With Rounds 5, 10 and 20, reached 7 gives 3, and
        // reached 10 gives 10 because an equal round is already behind.
        if (d > 0 && (best < 0 || d < best)) best = d;
    });
    return best;
}

std::vector<OnearmBanditClientDropLib::Ptr> OnearmBanditClientDropLib::getDataByMode(std::string_view mode) {
    const long long m = toint(mode);
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->mode == m) out.push_back(row);
    });
    // The list is stored even when empty, so getReturnList never shows an older mode's rows after
    // this. Without a derived object the caller still gets its result.
    if (auto* d = mutableDerived()) d->lastList = out;
    return out;
}

std::vector<OnearmBanditClientDropLib::Ptr> OnearmBanditClientDropLib::getReturnList() { return derived().lastList; }

std::vector<SpecialRecruitsDataLib::Ptr> SpecialRecruitsDataLib::getDataByPageId(int page) {
    std::vector<Ptr> out;
    forEachRow([&](const Ptr& row) {
        if (row->page == page) out.push_back(row);
    });
    return out;
}

std::vector<NewGuildBattleMatchAwardDataLib::Ptr> NewGuildBattleMatchAwardDataLib::getDataList() {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) { out.push_back(row); });
    // Highest ind first. The stable sort keeps equal values in walk order: ind 1, 3, 3 on rows 1,
    // 2, 3 comes out as rows 2, 3, 1.
    std::stable_sort(out.begin(), out.end(), [](const Ptr& a, const Ptr& b) { return a->ind > b->ind; });
    return out;
}

}  // namespace kh
