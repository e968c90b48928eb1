#pragma once
// The centennial navy event (activity 82): a memorial gift per event day;
// the player claims today's and can preview all days' gifts.

#include <map>
#include <optional>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityCentennialNavySystem : public Module<ActivityCentennialNavySystem> {
public:
    static constexpr int kId = 82;
    enum Op { Info = 1, Preview = 2, Claim = 3 };

    struct Kept {
        int day = 0;
        int flag = 0;  // 2 once today's gift is claimed
        std::vector<int> days, flags;
        std::map<int, int> preData;
    };

    void OpenPanel();
    void RequestRefresh();
    void RequestPreview();
    void RequestChoose(int day);
    void RequestNewDayRefresh();
    void DealData(const msg::DseCentennialNavy& pkg);
    void record(const msg::DseCentennialNavy& pkg);

    bool ifOpenPanel = false;
    std::optional<Kept> copyPkg;
};

}  // namespace kh
