#pragma once
// The plane fly (switch and catalogue entry 118): a recharge during the event
// earns one plane, which is then received.

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityLYZZSystem : public Module<ActivityLYZZSystem> {
public:
    static constexpr int kId = 118;

    // The catalogue's tap: the info request; its reply opens the screen.
    void requestInfo();
    bool OpenPanel() const;
    void OpenPanelFunc();
    void closePanel();
    void requestReceive();
    long long getGem() const;
    // The plane of the first row of the gift at parameter 2; 0 without one.
    int getPlaneId() const;
    void SetPkgData(const msg::DseAirPlaneFly& pkg);

    bool isRecharged = false;
    bool isReceived = false;
};

}  // namespace kh
