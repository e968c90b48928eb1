#pragma once
// The Christmas special gift (activity 108): gift rows unlocked by a score
// and by recharge types, each claimable a limited number of times
// (XmasSpecialGift.txt; the per-player counts come with each data reply).

#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityXMasSpGiftSystem : public Module<ActivityXMasSpGiftSystem> {
public:
    static constexpr int kEntry = 108;

    // The catalogue entry: asks for the gift's data (opcode 1); the reply opens the screen.
    void requestInfo();
    // Stores what a successful data reply carries and refreshes the open screen.
    void SetPkgData(const msg::DseXmasSpecialGift& pkg);
    // The reply: stores, then opens the screen, shows the award or the failure's toast.
    void onReply(const msg::DseXmasSpecialGift& pkg);
    // Creates the screen unless it is open.
    void OpenPanelFunc();
    // Claims the gift row `id` (opcode 2).
    void sendGetAward(int id);
    // A new day: the data again while the screen is open and the event online.
    void RequestNewDayRefresh();

    bool hasCharged(int rechargeType) const;
    int currScore = 0;
    std::vector<int> charged;
};

}  // namespace kh
