// The queries of the tower, story-copy and side-mode tables.
#include <array>

#include "app/tables/TowerPlotTables.h"

namespace kh {

const std::vector<PlotInstanceMidwayMapDatalib::Ptr>& PlotInstanceMidwayMapDatalib::getItemList(int plot) {
    // Static because the function returns a reference: the empty answer must outlive the call.
    static const std::vector<Ptr> none;
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    auto it = d->byPlot.find(plot);
    if (it != d->byPlot.end()) return it->second;
    std::vector<Ptr> points;
    walkFromOne([&](const Ptr& row) {
        if (row->plot == plot) points.push_back(row);
    });
    // A plot without points is stored as an empty list too, so it is not walked again. Adding a
    // plot to a std::map leaves references handed out for other plots valid.
    return d->byPlot.emplace(plot, std::move(points)).first->second;
}

std::map<int, PlotInstanceRewardDataLib::Ptr> PlotInstanceRewardDataLib::getItemListByPolt(int plot) {
    std::map<int, Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->plot == plot) out[row->type] = row;
    });
    return out;
}

std::vector<OffshoreExerciseDataLib::Chest> OffshoreExerciseDataLib::getChestRewardData() {
    std::vector<Chest> out;
    forEachRow([&](const Ptr& row) {
        // Testing for -1 rather than for a positive number is what keeps gift 0 in the list.
        if (row->chestreward != -1) out.push_back({row->chestreward, row->id, GiftDataLib::getListByGiftId(row->chestreward)});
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

std::optional<std::string> StageTowerBoxDataLib::getPriceByStage(int time, int stage) {
    const auto row = get(time);
    // The test for stage < 1 comes before the cast, since a negative stage would turn into a huge
    // unsigned number.
    if (!row || stage < 1 || static_cast<std::size_t>(stage) > row->priceStage.size()) return std::nullopt;
    return std::string(row->priceStage[static_cast<std::size_t>(stage - 1)]);
}

std::optional<int> QuestionDataLib::getAnswerById(int n) {
    // The questions are written with their right answer in turn as the
    // first, second and third choice, as the game server marks them.
    if (n < 1 || n > kQuestions) return std::nullopt;
    // Shifting to a zero base makes the cycle start at 1: questions 1, 2, 3 give 1, 2, 3, question
    // 4 gives 1 again, and 297 gives 296 % 3 + 1 = 3.
    return (n - 1) % 3 + 1;
}

}  // namespace kh
