#pragma once
// The retrieval of rewards missed while offline, a page of the welfare
// window: the list of missed rewards, each claimable once for gold and a
// second time for gems. It also carries the lucky robbery's draw, box and
// exchange requests under its own name (their replies reach the robbery).

#include <vector>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityRetrieveSystem : public Module<ActivityRetrieveSystem> {
public:
    static constexpr int kHighestCode = 10;
    static constexpr int kRewardSource = 24;

    struct Reward {
        int type = 0, count = 0, item = 0, id = 0;
    };
    struct Entry {
        int state = 0, id = 0;
        int level = 0, costCoin = 0, costCash = 0;  // from the entry's Recovery row
        std::string name;
        std::vector<Reward> dataItem;
    };

    void requestNormalData();
    void requestRetrieve(int opt, int id);
    static void requestRobberyOneTime(int type, int times);
    static void requestRobberyExtraReward(int type, int extraIndex);
    static void requestShopData();
    static void requestShopDataExchange(int index, int count);
    static int getLimitCountByIndex(int index);

    void DealData(const msg::DseLogOffRecoveryOp& pkg);
    // The entries shown to this player (by the level of their row), in list order.
    std::vector<Entry> getGiftList() const;
    bool getIfRedPot() const;
    static void ShowError(int code);

    std::vector<Entry> params;
    int recallDays = 0;
    int retrieveID = 0;
};

}  // namespace kh
