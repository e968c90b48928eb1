#pragma once
// The flower giving (switch and catalogue entry 112): flowers given one or ten
// at a time, free or paid, for score, drops and gold; the score ranks the
// player. The reply handler stores each reply here and opens or refreshes
// the flower screen.

#include <vector>

#include "common.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityGHSYSystem : public Module<ActivityGHSYSystem> {
public:
    static constexpr int kId = 112;

    // The catalogue's tap: the info request; its reply opens the screen.
    void requestInfo();
    bool OpenPanel() const;
    void OpenPanelFunc();
    void closePanel();
    // Stores a successful reply; a giving's reply also shows what it brought.
    void SetPkgData(const msg::DseShineTimesAction& pkg);
    void sendFlower(int flowerType, bool isTen);
    // A new day: the info again while the screen is open and the switch on.
    void RequestNewDayRefresh();

    long long enterLevel() const;
    long long CostOneTime() const;
    long long CostTenTimes() const;
    long long getGold(bool isTen) const;

    int freeTimes = 0;
    int score = 0;
    int rank = 0;
    int gaojijianghun = 0;
    std::vector<msg::CommonRank> rankList;
    msg::DropList dropList;
    bool OpenShopPanel = false;
    int particlePlayed = 0;
};

}  // namespace kh
