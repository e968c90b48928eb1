#pragma once
// The armament exchange (switch 125), a page of the welfare screen: goods
// bought with armament tickets, which recharging earns up to a daily most.

#include <vector>

#include "app/tables/EventShopTables.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityJXDHSystem : public Module<ActivityJXDHSystem> {
public:
    static constexpr int kId = 125;
    struct Good {
        ArmamentExchangeDataLib::Ptr baseData;
        int currIndex = 0;  // the server's valid_num
        int _index = 0;     // place in the sorted list, from 1
    };

    void requestInfo();
    void requestGetItem(int id);
    static bool isEnabled();
    static int dailyChargeItemMax();
    static int getItemId();
    void SetPkgData(const msg::DseArmamentExchange& pkg);

    std::vector<Good> exchange_list;
    int todayGot = 0;
};

}  // namespace kh
