/*
 * Each class here is both one row of a table and the static access point to the whole table.
 * Instance fields hold a row's columns, schema() describes how the file fills them, and the static
 * getters forward to get(key) for one row or all() for the full map. A lookup can come back empty,
 * so test a Ptr before reading through it. Queries that filter, scan or compute are defined out of
 * line and work on the loaded rows. One class keeps extra state: the map points cache a list per
 * plot in Derived.
 */
#pragma once
// The stage tower, the story copy, the offshore exercise and other side modes,
// and the quiz.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/GiftTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

// "stageTowerBuff.txt"
class StageTowerProDataLib : public library::TableClass<StageTowerProDataLib> {
public:
    int id = 0;
    std::string name;
    std::string text;
    int pos = 0;
    int cost = 0;
    int rnd = 0;
    int type = 0;
    int para1 = 0;
    int para2 = 0;
    std::string icon;

    static const library::Schema<StageTowerProDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "stageTowerShopData.txt"
class StageTowerShopDataLib : public library::TableClass<StageTowerShopDataLib> {
public:
    int id = 0;
    int shoptype = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    int rnd = 0;
    int costType = 0;
    int costValue = 0;
    std::string remarks;
    int dayTime = 0;
    int isSpecial = 0;

    static const library::Schema<StageTowerShopDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "stageTowerBox.txt"
class StageTowerBoxDataLib : public library::TableClass<StageTowerBoxDataLib> {
public:
    // The key getPriceByStage looks a row up by. It counts boxes, not clock time: the row of time
    // 2 holds the second box's price for each stage.
    int time = 0;
    // One price per stage by position, kept as text: element 0 belongs to stage 1, so a list of 3
    // prices answers stages 1 to 3 and stage 4 gets nothing.
    library::List<std::string> priceStage;

    static const library::Schema<StageTowerBoxDataLib>& schema();
    static const Map& getItemList() { return all(); }
    // The price of the `time`-th box of stage `stage` (from 1); nothing when
    // the row has no such stage or there is no row of that time.
    static std::optional<std::string> getPriceByStage(int time, int stage);
};

// "plotInstanceBaseData.txt"
class PlotInstanceBaseDataLib : public library::TableClass<PlotInstanceBaseDataLib> {
public:
    int id = 0;
    std::string name;
    int reqLevel = 0;
    int beginDay = 0;
    std::string startTime;
    std::string endTime;
    library::List<std::string> openDay;
    int openPerDay = 0;
    int freeTimes = 0;
    int firstPay = 0;
    int payAdd = 0;
    int limitPrice = 0;
    int shipNation = 0;
    int buffId = 0;
    int freeWeight = 0;
    int payWeight = 0;
    int passBattle = 0;
    std::string introduce;
    std::string openTime;
    int expAll = 0;

    static const library::Schema<PlotInstanceBaseDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "plotInstanceMap.txt"
class PlotInstanceMidwayMapDatalib : public library::TableClass<PlotInstanceMidwayMapDatalib> {
public:
    int id = 0;
    // Many rows can share a plot; getItemList(plot) collects those with an equal value here.
    int plot = 0;
    library::List<std::string> siteNearby;
    int type = 0;
    int typeId = 0;
    library::List<std::string> position;
    int isBoss = 0;

    static const library::Schema<PlotInstanceMidwayMapDatalib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    struct Derived {
        std::map<int, std::vector<Ptr>> byPlot;  // filled per plot on first request
    };
    // The map points of a plot in key order (walk from key 1), kept once built.
    static const std::vector<Ptr>& getItemList(int plot);
};

// "plotInstanceNpcData.txt"
class PlotInstanceNpcDataLib : public library::TableClass<PlotInstanceNpcDataLib> {
public:
    int id = 0;
    int level = 0;
    std::string name;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int plot = 0;

    static const library::Schema<PlotInstanceNpcDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "plotInstanceMovingFleet.txt"
class PlotInstanceMovingFleetDataLib : public library::TableClass<PlotInstanceMovingFleetDataLib> {
public:
    int id = 0;
    int npcId = 0;
    std::string way;
    int type = 0;
    int typeId = 0;
    int plot = 0;

    static const library::Schema<PlotInstanceMovingFleetDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "plotInstanceRandEvent.txt"
class PlotInstanceRandEventDataLib : public library::TableClass<PlotInstanceRandEventDataLib> {
public:
    int id = 0;
    std::string icon;
    int type = 0;
    int effection = 0;
    int giftId = 0;
    int plot = 0;

    static const library::Schema<PlotInstanceRandEventDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "plotInstanceReward.txt"
class PlotInstanceRewardDataLib : public library::TableClass<PlotInstanceRewardDataLib> {
public:
    int id = 0;
    // Becomes the key of the map getItemListByPolt returns, so only one row per type of a plot
    // appears there.
    int type = 0;
    int reward = 0;
    int plot = 0;
    std::string name;

    static const library::Schema<PlotInstanceRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    // The plot's rewards by kind (walk from key 1; a later row of a kind wins).
    static std::map<int, Ptr> getItemListByPolt(int plot);
};

// "OffshoredrillData.txt"
class OffshoreExerciseDataLib : public library::TableClass<OffshoreExerciseDataLib> {
public:
    // Also serves as the stage number: getMax takes the largest id, so gaps do not lower it.
    // Stages 1, 2 and 5 give 5.
    int id = 0;
    int position1 = 0;
    int position2 = 0;
    int position3 = 0;
    int position4 = 0;
    int position5 = 0;
    int position6 = 0;
    int position7 = 0;
    int position8 = 0;
    int firstkillgift = 0;
    int goldreward = 0;
    // Gift number of the stage's chest. Only -1 means no chest; 0 counts as a gift number and
    // still yields an entry in getChestRewardData.
    int chestreward = 0;

    static const library::Schema<OffshoreExerciseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // A result built for callers, not a table row: giftId repeats the row's chestreward and id
    // names the stage it came from. Each getChestRewardData call looks the gifts up again.
    struct Chest {
        int giftId = 0;
        int id = 0;
        std::vector<GiftDataLib::Ptr> itemData;  // the gift's rows
    };
    // One chest per stage whose `chestreward` is not -1 (an empty column is gift 0).
    static std::vector<Chest> getChestRewardData();
    // The highest stage number; 0 for an empty table.
    static int getMax();
};

// "OffshoredrillresetData.txt"
class OffshoreExerciseResetDataLib : public library::TableClass<OffshoreExerciseResetDataLib> {
public:
    // getMaxTimes scans this field for its largest value, so the limit does not depend on the
    // order of the rows.
    int resettimes = 0;
    int costs = 0;

    static const library::Schema<OffshoreExerciseResetDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The largest resettimes found by a full scan on each call; 0 for an empty table.
    static int getMaxTimes();
};

// "NavyMemorial.txt"
class NavyMemorialDataLib : public library::TableClass<NavyMemorialDataLib> {
public:
    int id = 0;
    int giftid = 0;

    static const library::Schema<NavyMemorialDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "SeizeBeachReward.txt"
class SeizeBeachRewardDataLib : public library::TableClass<SeizeBeachRewardDataLib> {
public:
    int id = 0;
    int score = 0;
    int rankup = 0;
    int rankdown = 0;
    int giftid = 0;

    static const library::Schema<SeizeBeachRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "OceanExplorationScoreReward.txt"
class OceanExplorationScoreRewardDataLib : public library::TableClass<OceanExplorationScoreRewardDataLib> {
public:
    int id = 0;
    int score = 0;
    int itemid = 0;

    static const library::Schema<OceanExplorationScoreRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// Quiz questions ("questionLibData.txt") and the answer key of questions 1 ... 297.
class QuestionDataLib : public library::TableClass<QuestionDataLib> {
public:
    // Not tied to the answer key by code: getAnswerById works from the number alone and never
    // looks the row up. Number 5 gets an answer even if no such row was loaded, and a row with id
    // 298 has none.
    int id = 0;
    std::string question;
    std::string a1;
    std::string a2;
    std::string a3;

    static const library::Schema<QuestionDataLib>& schema();
    static Ptr getQuestionDataById(int id) { return get(id); }
    // The right choice (1 to 3) of question n of the key; nothing outside 1 ... 297.
    static std::optional<int> getAnswerById(int n);
    // Upper bound tested by getAnswerById, independent of how many rows the file has. Adding rows
    // does not extend the key: this number has to grow with them, and the new questions must keep
    // the 1, 2, 3 turn of right choices.
    static constexpr int kQuestions = 297;
};

}  // namespace kh
