#pragma once
// The campaign, elite, pirate, transport-line and world-campaign stages.
// Normal stage ids pack area, campaign and stage number (see StageDataLib).

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <string_view>

namespace kh {

// Normal campaign stages ("stageData.txt"). A stage id packs area, campaign
// and stage number: up to 349913 as area × 10000 + campaign × 100 + stage,
// above it as area × 100000 + campaign × 100 + stage (campaigns of 100 and
// more). Campaign numbers count across all areas.
class StageDataLib : public library::TableClass<StageDataLib> {
public:
    int id = 0;
    std::string name;
    int reqStage = 0;
    int type = 0;
    int costOil = 0;
    int dayAtkCount = 0;
    int exp = 0;
    int gold = 0;
    int mainItem = 0;
    std::string showItem1;
    std::string showItem2;
    int secondRndId = 0;
    int resetCount = 0;
    std::string resetCost;
    std::string icon;
    std::string desc;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    library::List<std::string> unlockpicture;
    std::string unlocktalk;
    library::List<std::string> weather;
    int background = 0;
    int starRewardFlag = 0;
    int starReward = 0;
    int fileLine = 0;  // the row's line in the file (file order of the derived lists)

    static const library::Schema<StageDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    struct StageInfo {
        int area = 0, campaign = 0, stage = 0;
        bool operator==(const StageInfo&) const = default;
    };
    static StageInfo getAreaIdById(long long id);
    static StageInfo getAreaIdById(std::string_view id) { return getAreaIdById(library::toint(id)); }
    static int getCampaignIdById(long long id) { return getAreaIdById(id).campaign; }
    static int getCampaignIdById(std::string_view id) { return getAreaIdById(id).campaign; }
    static long long getIdByInfo(int area, int campaign, int stage);

    // Built from the rows in file order: the first row, each area's campaigns
    // in order of first appearance and each campaign's stage rows.
    struct Derived {
        Ptr first;
        std::map<int, std::vector<int>> areaCampaigns;
        std::map<int, std::vector<Ptr>> campaignStages;
    };
    static void afterLoad(const Map& rows, Derived& d);
    static Ptr getFirstStage() { return derived().first; }
    static const std::vector<int>* getCampaignListByArea(int area);
    static const std::vector<Ptr>* getStageListByCampaign(int campaign);
    static std::optional<int> getAreaByCampaign(int campaign);
    // Whether the campaign is the last of its area (logs and answers false for
    // an area without stages).
    static bool checkCampainIsLast(int area, int campaign);
    // area + 1 when the campaign is its area's last and that area exists, else area.
    static int getCurrentActiveArea(int area, int campaign);
    static std::optional<std::pair<int, int>> getNextInfoByCurrent(int area, int campaign);
    // (stars earned, stars possible) of the player (MainWorldSystem's star records
    // and last cleared stage).
    static std::pair<int, int> getAreaAllStarByCampaign(int campaign);
    static std::pair<int, int> getAreaAllStarByArea(int area);
    // The gift id and the stage id of the row that carries a campaign's star
    // reward; 0 when no row does.
    static int getGiftIdByCampaignId(int campaign);
    static int getStageIdByCampaignId(int campaign);

    // A developer's auto-sweep (no screen calls it): every normal stage from
    // 110713 up to `from`, 20 times each, highest first, one sweep every
    // 0.3 s while the oil lasts. `to` has no effect. The queue position
    // lives for the process; a new queue does not reset it, and the sweep
    // stops at the queue's end.
    static constexpr int kSweepFirstStage = 110713;
    static constexpr int kSweepRepeats = 20;
    static constexpr double kSweepInterval = 0.3;
    static void sweepFromTo(int from, int to);
    // One step: a sweep of the next queued stage while the oil is above 25,
    // else the toast and the end of the sweep. False once the sweep has ended.
    static bool goSweep();
    struct SweepState {
        std::vector<int> queue;
        std::size_t position = 1;
        bool running = false;
    };
    static SweepState& sweepState();
};

// Elite stages (100000 + campaign) and the NPC stages of the pirate and
// transport-line modes ("stageModeData.txt").
class StageSpecialDataLib : public library::TableClass<StageSpecialDataLib> {
public:
    int id = 0;
    int reqStage = 0;
    int costOil = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int exp = 0;
    int gold = 0;
    std::string dropItem;
    std::string itemType;
    std::string itemId;
    std::string name;
    int modelId = 0;
    int quality = 0;
    std::string desc;
    int dayAtkCount = 0;
    library::List<std::string> weather;
    int background = 0;
    int country = 0;
    int starRewardFlag = 0;
    int starReward = 0;
    int fileLine = 0;  // the row's line in the file (file order of the derived lists)

    static const library::Schema<StageSpecialDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    struct Derived {
        Ptr first;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // The first row of the file.
    static Ptr getFirstData() { return derived().first; }
    // The last three digits of an elite stage id (100007 gives 7).
    static int getCampaignIdBySpecialId(long long id);
    static int getCampaignIdBySpecialId(std::string_view id) { return getCampaignIdBySpecialId(library::toint(id)); }
    static Ptr getDataByCampaignId(int campaign);
    static int getGiftIdByCampaignId(int campaign);
    static int getStageIdByCampaignId(int campaign);
};

// "playGameStageData.txt"
class PlayGameStageDataLib : public library::TableClass<PlayGameStageDataLib> {
public:
    int id = 0;
    library::List<std::string> stage;
    library::List<std::string> weight;

    static const library::Schema<PlayGameStageDataLib>& schema();
    // The first stage id of the mode, as written; nothing for an unknown mode.
    static std::optional<std::string> getStageDataById(int id);
};

// "stageWorldData.txt"
class StageWorldDataLib : public library::TableClass<StageWorldDataLib> {
public:
    int id = 0;
    int reqStage = 0;
    int costOil = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    std::string pos8;
    int exp = 0;
    int gold = 0;
    int specialGift = 0;
    int specialStarGift = 0;
    std::string name;
    std::string buffRndID;
    std::string desc;
    library::List<std::string> weather;
    int background = 0;
    std::string dropID;
    int campaign = 0;

    static const library::Schema<StageWorldDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    struct Derived {
        int lastId = 0;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // The highest world stage id (logged).
    static int getLastId();
};

// "stageWorldBaseData.txt"
class StageWorldBaseDataLib : public library::TableClass<StageWorldBaseDataLib> {
public:
    int id = 0;
    int reqLevel = 0;
    int startTime = 0;
    int duraTime = 0;
    int freeChangeTimes = 0;
    std::string buff1;
    std::string buff2;
    int freebuffTimes = 0;
    std::string buffCost;
    int enable = 0;

    static const library::Schema<StageWorldBaseDataLib>& schema();
    // The settings row (key 1), whatever the time.
    static Ptr getDataByTime() { return first(); }
};

// "stageWorldCost.txt"
class StageWorldCostDataLib : public library::TableClass<StageWorldCostDataLib> {
public:
    int time = 0;
    int cost = 0;

    static const library::Schema<StageWorldCostDataLib>& schema();
    // The price of the time-th bought challenge; 0 when there is none.
    static int getCostByTime(int time);
    // How many challenges can be bought per day.
    static int getMostCostBuyTime() { return keyRun(); }
};

}  // namespace kh
