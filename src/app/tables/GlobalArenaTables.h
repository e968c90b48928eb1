#pragma once
// The cross-server arena: settings, steps, rewards, server regions, texts
// and worship offers.

#include <array>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// The settings row ("GlobalArenaBaseData.txt"). Loaded at start.
class GlobalArenaBaseDataLib : public library::TableClass<GlobalArenaBaseDataLib> {
public:
    int id = 0;
    int reqLevel = 0;
    std::string StartTime;
    int roundTimes = 0;
    int needTime = 0;
    int roundCD = 0;
    int beginDay = 0;
    int enable = 0;
    int prostrateCost1 = 0, prostrateCost2 = 0;
    int updateCost = 0;
    int shipshowID = 0;
    int captainshowID = 0;
    int allworldid = 0;
    int version = 0;
    int auditiongloballose = 0;
    int auditionalllose = 0;
    int promotenum = 0;

    static const library::Schema<GlobalArenaBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// The contest's steps ("GlobalArenaStep.txt"), keys 1, 2 ... without gaps.
// Loaded at start.
class GlobalArenaStepDataLib : public library::TableClass<GlobalArenaStepDataLib> {
public:
    int id = 0;
    std::string desc;
    library::List<std::string> stepDay;    // the contest days of the step
    library::List<std::string> startTime;  // hour, minute
    int roundTimes = 0;

    static const library::Schema<GlobalArenaStepDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class GlobalArenaAwarGiftDataLib : public library::TableClass<GlobalArenaAwarGiftDataLib> {
public:
    int id = 0;
    std::string desc;
    int giftid = 0;
    int awardid = 0;
    int showid = 0;

    static const library::Schema<GlobalArenaAwarGiftDataLib>& schema();
    // The first row with that id among keys 1, 2 ... up to the first gap.
    static Ptr getDataById(int id);
    static const Map& getDataList() { return all(); }
};

class GlobalArenaRewardDataLib : public library::TableClass<GlobalArenaRewardDataLib> {
public:
    int id = 0;
    int homeID = 0;
    int endID = 0;
    std::string gold;
    std::string prestige;

    static const library::Schema<GlobalArenaRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getListData() { return all(); }
};

// Server regions ("GlobalArenaServer.txt"), keys 1, 2 ... without gaps.
class GlobalArenaServerDataLib : public library::TableClass<GlobalArenaServerDataLib> {
public:
    int id = 0;
    int serverid = 0;
    library::List<std::string> Regions;

    static const library::Schema<GlobalArenaServerDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The regions of every row of that server, in key order.
    static std::vector<std::string> getDataByserverid(int serverId);
    static const Map& getDataList() { return all(); }
};

// Eighteen localised texts per row ("GlobalArenaText.txt").
class GlobalArenaTextDataLib : public library::TableClass<GlobalArenaTextDataLib> {
public:
    int id = 0;
    std::array<std::string, 18> STR;  // STR[0] is STR1 (column 2)

    const std::string& STRn(int n) const { return STR.at(static_cast<std::size_t>(n - 1)); }
    static const library::Schema<GlobalArenaTextDataLib>& schema();
    static const Map& getData() { return all(); }
};

// Worship offers ("GlobalArenaWorship.txt"), keyed by their count.
class GlobalArenaWorshipDataLib : public library::TableClass<GlobalArenaWorshipDataLib> {
public:
    int id = 0;
    std::string name;
    int coshType = 0;
    int costValue = 0;
    int addPrestige = 0;
    int addItemID = 0;
    int count = 0;

    static const library::Schema<GlobalArenaWorshipDataLib>& schema();
    static Ptr getDataById(int count) { return get(count); }
};

}  // namespace kh
