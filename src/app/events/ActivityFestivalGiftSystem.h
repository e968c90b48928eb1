#pragma once
// The festival gift packs (activity 81): one page of packs, chosen by the
// switch's parameter; each is bought through the payment flow, then claimed.

#include <map>
#include <optional>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityFestivalGiftSystem : public Module<ActivityFestivalGiftSystem> {
public:
    static constexpr int kId = 81;
    enum State { NotBought = 0, Bought = 1, Claimed = 2 };

    void OpenPanel();
    void RequestChoose(int cashId);
    void DealData(const msg::DseHolidayPackOp& pkg);
    // The page shown: the switch's whole parameter as one number.
    static int page();
    // The state of a pack of the page; none for a recharge id not on it.
    std::optional<int> stateOf(int cashId) const;

    bool ifOpenPanel = false;
    std::optional<msg::DseHolidayPackOp> copyPkg;
    std::map<int, int> stateTable;
};

}  // namespace kh
