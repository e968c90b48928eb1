#pragma once
// Stage ids pack the area, the campaign and the stage's place in it: ids up
// to kLastShortId as AACCII (a two-digit campaign), later ones as AACCCII.
// The campaign and the screens that name a stage (blueprint sources, tasks)
// share this one reading of them.

namespace kh {

struct StagePlace {
    int area = 0, campaign = 0, index = 0;
    bool operator==(const StagePlace&) const = default;
};

inline constexpr int kLastShortStageId = 349913;

inline StagePlace splitStageId(long long id) {
    if (id <= kLastShortStageId)
        return {static_cast<int>(id / 10000), static_cast<int>((id / 100) % 100), static_cast<int>(id % 100)};
    return {static_cast<int>(id / 100000), static_cast<int>((id / 100) % 1000), static_cast<int>(id % 100)};
}

inline long long stageIdOf(int area, int campaign, int index) {
    if (campaign >= 100) return area * 100000LL + campaign * 100LL + index;
    return area * 10000LL + campaign * 100LL + index;
}

}  // namespace kh
