/*
 * Keeps the last achievement list and derives two things from it: one group's sorted rows and the
 * claim mark. A new reply replaces the list and the count here, while DataTab and CanUse change
 * when Sort and CanUseFunc run.
 */
#include "app/campaign/ChengJiuSystem.h"
#include "app/base/SceneKit.h"

#include <algorithm>

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/campaign/screens/ChengJiuPanel.h"

namespace kh {

namespace {

// Categories that are counted but never listed.
bool hiddenCategory(int category) { return category == 40 || category == 41 || category == 43 || category == 44; }

}  // namespace

// Rows with isread -1 need a progress of 1, the others their parameter: with parameter 10,
// progress 9 is refused and 10 passes. An id without a table row can't be claimed.
bool ChengJiuSystem::claimable(const msg::categoryitem& entry) {
    if (entry.progress() == kTaken) return false;
    auto row = achievementDataLib::getDataById(entry.id());
    if (!row) return false;
    return row->isread == -1 ? entry.progress() >= 1 : entry.progress() >= row->parameter;
}

void ChengJiuSystem::setData(const msg::DseAchievementData& pkg) {
    Data.emplace(pkg.categorylist().begin(), pkg.categorylist().end());
    Count = pkg.totalprogress();
    ChengJiuPanel::redrawOpen();
}

void ChengJiuSystem::Sort(int group) {
    DataTab.clear();
    if (!Data) return;
    const int level = pve::playerLevel();
    // Holds the sort keys next to the entry, so the comparisons need no table lookups.
    struct Keyed {
        msg::categoryitem entry;
        bool taken, canClaim;
        int rank;
    };
    std::vector<Keyed> keyed;
    for (const auto& e : *Data) {
        auto row = achievementDataLib::getDataById(e.id());
        if (!row || row->level > level || row->group != group || hiddenCategory(row->category)) continue;
        keyed.push_back({e, e.progress() == kTaken, claimable(e), row->rank});
    }
    // Stable, so entries equal in all three keys stay in the server's order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.taken != b.taken) return !a.taken;
        if (a.canClaim != b.canClaim) return a.canClaim;
        return a.rank < b.rank;
    });
    for (auto& k : keyed) DataTab.push_back(std::move(k.entry));
}

// Reads the whole list, not DataTab, so the mark doesn't depend on the group sorted last.
void ChengJiuSystem::CanUseFunc() {
    CanUse = Data && std::any_of(Data->begin(), Data->end(), [](const msg::categoryitem& e) { return claimable(e); });
}

void ChengJiuSystem::Claim(int achievementId) {
    scenekit::send([achievementId](SocketSender& s) { s.DceAchievement(achievementId); });
}

}  // namespace kh
