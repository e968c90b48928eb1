#pragma once
// The limited blueprint draw (activity 106): blueprints drawn one or ten at
// a time, some at raised rates the event shows, and now and then a free
// draw. The server draws and grants; the controller keeps the raised rates
// and the free-draw mark and shows what was drawn.

#include <optional>
#include <vector>

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivitySPUPSystem : public Module<ActivitySPUPSystem> {
public:
    static constexpr int kSwitch = 106;
    static constexpr int kLastCode = 3;
    enum Type { Info = 1, Draw = 2 };

    struct RaisedRate {
        int paperId = 0;
        int rate = 0;
        bool operator==(const RaisedRate&) const = default;
    };

    void requestDataAndOpenPanel();
    void requestNormalData();
    void requestOneTime();
    void requestTenTimes();

    void DealData(const msg::DseLimitSpecialSpy& pkg);
    static void ShowError(int code);

    bool ifOpenPanel = false;
    bool ifFree = false;
    std::optional<std::vector<RaisedRate>> params;
};

}  // namespace kh
