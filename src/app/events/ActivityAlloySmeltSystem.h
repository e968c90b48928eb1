#pragma once
// The alloy smelting event: four furnaces, one per alloy type, into which the
// player pours metal (bag item 1602, or gems in its place) to raise the
// smelting progress, then smelts the furnace out for the basic, advanced or
// top alloy; smelting tasks by kind pay extra rewards. Every reply of
// DceAlloySmeltOpt comes back here by its command.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/tables/AlloyTables.h"
#include "app/tables/GiftTables.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityAlloySmeltSystem : public Module<ActivityAlloySmeltSystem> {
public:
    static constexpr int kSwitch = 115;
    static constexpr int kMetalItem = 1602;
    static constexpr int kLastCode = 10;
    static constexpr int kFurnaces = 4;
    static constexpr int kLastPhase = 5;
    static constexpr int kRewardSource = 26;  // the reward windows' source number of this event
    enum Cmd { Info = 1, AddMetal = 2, SmeltOut = 3, TaskInfo = 4, GetReward = 5 };
    enum TaskState { Claimable = 1, InProgress = 2, Claimed = 3 };

    // The chances of a furnace in percent and their display values.
    struct Chances {
        double R1 = 0, R2 = 0, R3 = 0;
        double R1rate = 0, R2rate = 0, R3rate = 0;
    };
    static Chances chances(int smeltprof, int smeltExp, bool hasTop);

    struct Furnace {
        int id = 0;
        int phase = 0;
        std::string name;
        AlloySmeltDataLib::Ptr baseData;
        int smeltprof = 0;
        int alloypartsid = 0;
        int outResult = 0;  // 0 not smelted out, 1 basic, 2 advanced, 3 top
        std::string icon;
        Chances rates;
        AlloyDataLib::Ptr R1Data, R2Data, R3Data;
        int smeltExp() const { return baseData ? baseData->smeltExp : 0; }
        // The progress in percent, unrounded.
        double percent() const;
    };
    struct TaskProgress {
        int type = 0;
        int progress = 0;
        std::vector<int> rewardIdList;
    };
    struct ChallengeRow {
        int id = 0;
        std::string des;
        int type = 0;
        int times = 0;
        std::vector<GiftItem> itemList;
        int state = InProgress;
        int count = 0;
    };

    // The catalogue opener: the bag, the task info, then the furnaces.
    void requestDataAndOpenPanel();
    void requestNormalData();
    // Pours one or ten; `payWithGems` is remembered for the detail screen's toast.
    void requestAddMetal(bool payWithGems, bool ten, int furnaceId);
    void requestAlloySmeltOut(int furnaceId);
    // The furnace screen's task button: opens the task screen on the reply.
    void openAlloySmeltReward();
    void requestGetReward(int taskId);

    // The task rows, built afresh from the task table and the progress.
    std::vector<ChallengeRow>& getChallengeData();
    struct State {
        int state = InProgress;
        int count = 0;
    };
    State getTaskState(int taskId, int type, int times) const;
    bool getIfShowRedPot();

    void DealData(const msg::DseAlloySmeltOpt& pkg);
    static void ShowError(int res);

    bool ifOpenPanel = false;
    std::optional<std::array<Furnace, kFurnaces>> params;
    std::vector<ChallengeRow> challengeData;
    std::optional<std::vector<TaskProgress>> taskData;
    bool ifBuyMetal = false;
    int fullItemCount = 0;
    int alloyOutId = 0;
    bool ifOpenRewardPanel = false;
    int rewardID = 0;

    void recordFurnaces(const msg::DseAlloySmeltOpt& pkg);
    void recordTasks(const msg::DseAlloySmeltOpt& pkg);

private:
    void buildChallengeData();
};

}  // namespace kh
