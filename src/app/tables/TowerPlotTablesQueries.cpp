// The queries of the tower, story-copy and side-mode tables.
#include <array>

#include "app/tables/TowerPlotTables.h"

namespace kh {

const std::vector<PlotInstanceMidwayMapDatalib::Ptr>& PlotInstanceMidwayMapDatalib::getItemList(int plot) {
    static const std::vector<Ptr> none;
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    auto it = d->byPlot.find(plot);
    if (it != d->byPlot.end()) return it->second;
    std::vector<Ptr> points;
    walkFromOne([&](const Ptr& row) {
        if (row->plot == plot) points.push_back(row);
    });
    return d->byPlot.emplace(plot, std::move(points)).first->second;
}

std::map<int, PlotInstanceRewardDataLib::Ptr> PlotInstanceRewardDataLib::getItemListByPolt(int plot) {
    std::map<int, Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->plot == plot) out[row->type] = row;
    });
    return out;
}

int OffshoreExerciseDataLib::getMax() {
    int best = 0;
    forEachRow([&](const Ptr& row) { best = std::max(best, row->id); });
    return best;
}

int OffshoreExerciseResetDataLib::getMaxTimes() {
    int best = 0;
    forEachRow([&](const Ptr& row) { best = std::max(best, row->resettimes); });
    return best;
}

}  // namespace kh
