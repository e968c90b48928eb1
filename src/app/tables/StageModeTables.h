#pragma once
// Two stage-based modes: the fleet raid (settings and stages) and the
// oil-field defence (stages and their rewards).

#include <array>
#include <string>
#include <vector>

#include "app/tables/GiftTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

class FleetRaidBaseDataLib : public library::TableClass<FleetRaidBaseDataLib> {
public:
    int id = 0;
    int reqLevel = 0;
    int enbale = 0;
    int attacktimes = 0;
    int buyattackcost1 = 0;
    int buyattackcost2 = 0;
    int buyattackvip = 0;

    static const library::Schema<FleetRaidBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static Ptr getFirstData() { return first(); }
    static const Map& getData() { return all(); }
};

class FleetRaidStageDataLib : public library::TableClass<FleetRaidStageDataLib> {
public:
    int id = 0;
    int soldiernum = 0;
    int firstgift = 0;
    int commondrop = 0;
    int dropnum = 0;
    std::array<int, 10> pos{};  // pos[0] is pos1; 0 or less: an empty position
    int clientshow = 0;

    int posAt(int n) const { return pos.at(static_cast<std::size_t>(n - 1)); }
    static const library::Schema<FleetRaidStageDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The largest stage id; 0 for an empty table.
    static int getMaxStageId();
};

class DefenceStageData : public library::TableClass<DefenceStageData> {
public:
    int id = 0;
    int conditionsType = 0;
    int coefficient = 0;
    int boss = 0;

    static const library::Schema<DefenceStageData>& schema();
    static void afterLoad(const Map& rows, library::DerivedOf<DefenceStageData>::type&);
    static Ptr getDataById(int id) { return get(id); }
};

// A stage's drop with its package contents.
struct DefenceStageRewardLib {
    int id = 0;
    int drop = 0;
    std::vector<GiftDataLib::Ptr> itemData;
};

// Defence rewards ("defenceStageRewardData.txt"), keys 1, 2 ... without gaps.
class DefenceStageRewardData : public library::TableClass<DefenceStageRewardData> {
public:
    int id = 0;
    int gold = 0;
    int drop = 0;         // reward package; -1 for none
    int firstReward = 0;  // first-clear package; 0 or less for none

    struct Derived {
        std::vector<DefenceStageRewardLib> dropList;
    };

    static const library::Schema<DefenceStageRewardData>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The drop records of the stages with a drop, built on the first call
    // that finds the list empty.
    static const std::vector<DefenceStageRewardLib>& getDropList();
};

}  // namespace kh
