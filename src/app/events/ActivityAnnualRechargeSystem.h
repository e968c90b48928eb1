#pragma once
// The five-day recharge event (activity 95): on each event day a free login
// gift and up to five recharge packs. The server's day records give every
// entry its state; the screen claims and buys by them.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/GiftTables.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityAnnualRechargeSystem : public Module<ActivityAnnualRechargeSystem> {
public:
    static constexpr int kId = 95;
    static constexpr int kDays = 5;
    // Entry states.
    enum State { Claimed = 1, Lapsed = 2, ToBuy = 3, Claimable = 4, MakeUp = 5 };

    // One row of a day on the screen; key 0 is the login gift.
    struct Row {
        bool top = false;
        int cashId = 0;
        int giftId = 0;
        std::vector<GiftItem> itemList;
        std::string des;
        int state = 0;
    };
    // The pack pairs of a day (recharge id, gift id), in table order, up to the first without a recharge id.
    static std::vector<std::pair<int, std::optional<int>>> packsOfDay(int day);

    void RequestOpenPanel();
    void RequestData();
    void RequestGetReward(int day, int key, std::optional<bool> makeUp = std::nullopt);
    void RequestNewDayRefresh();
    void DealData(const msg::DseRechargeLoginOp& pkg);

    int GetNowDayIndex() const;
    bool GetIfShowRedPotByIndex(int day) const;
    std::vector<Row> getListById(int day) const;
    // The state of an entry of a day; 0 when unknown.
    int stateOf(int day, int key) const;
    // Rebuilds the states of all days from a successful reply, today being day `today`.
    void RecordRechargeData(const msg::DseRechargeLoginOp& pkg, int today);

    bool ifOpenPanel = false;
    // Per day 1..5 (index 0 unused): entry key -> state. None before the first reply.
    std::optional<std::array<std::map<int, int>, kDays + 1>> rechargeData;
};

}  // namespace kh
