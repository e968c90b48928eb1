#pragma once
// The armament daily recharge (switch 124), a page of the welfare screen:
// daily recharge tasks whose awards are claimed one by one.

#include <vector>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityMRCZSystem : public Module<ActivityMRCZSystem> {
public:
    static constexpr int kId = 124;
    struct Task {
        int id = 0, progress = 0, status = 0;
    };

    void requestInfo();
    void requestChanllengeAward(int id);
    static bool isEnabled();
    void SetPkgData(const msg::DseArmamentDailyRecharge& pkg);

    // Claimable (1) first, then open (0), then the rest; table order inside each.
    std::vector<Task> tasks;
};

}  // namespace kh
