#pragma once
// The daily tasks: the day's task list and points that the server counts,
// five point tiers, claims of one task, of a tier and of everything at once,
// the per-second pass that drives the marks of the home screen's daily
// button (the challenge tasks and the achievements report there too), the
// server-age gates of the war modes, and the jump flags that take the player
// from a task to the feature where it is done.

#include <optional>
#include <vector>

#include "app/campaign/PveCommon.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DayMissionSystem : public Module<DayMissionSystem> {
public:
    // CanUse values: something can be claimed, something can be done, neither.
    static constexpr int kClaimable = 1, kToDo = 2, kNothing = 3;
    static constexpr int kTaskCount = 15;

    // The kept parts of the last DseTaskRewardData (none until the first).
    std::optional<std::vector<msg::TaskRewardData>> Data;
    std::optional<std::vector<bool>> JifenList;  // entry n-1: point tier n claimed
    std::optional<int> score;
    int CanUse = 0;  // 0 until the first pass after the first task data
    bool Open = false;
    bool IsInDayMission = false;
    std::optional<std::vector<pve::RewardEntry>> GiftListForOneKey;

    // Jump flags, set by the task panel and cleared by the screen that
    // consumes them (the campaign map, the combat-mode hub, the seiko screen).
    bool special_flag = false, world_campaign_flag = false, plunder_flag = false, arena_flag = false,
         haidao_flag = false, yunshuxian_flag = false, youtian_flag = false, taipingyang_flag = false,
         xuezhan_flag = false, qiwuhai_flag = false, qiwuhairank_flag = false, qiwuhaiperson_flag = false,
         qijutou_flag = false, qijutourank_flag = false, zhsh_flag = false, question_flag = false,
         offshore_exercise_flag = false, fleet_raid_flag = false, leytebay_flag = false, ocean_cruise_flag = false,
         jgxl_flag = false;
    // Declared for the screens that own them.
    bool tsch_flag = false, yhzs_flag = false, shipyard_flag_1 = false, shipyard_flag_2 = false,
         shipyard_flag_3 = false;

    // Arms Open, raises the loading frame and asks for the ship list, the
    // line-up, the challenge tasks, the achievements and the task data.
    void OpenPanel();
    void setData(const google::protobuf::RepeatedPtrField<msg::TaskRewardData>& tasks);
    void setJifenListData(const google::protobuf::RepeatedField<bool>& flags);
    void setscoreData(int total);

    // Claims one task.
    void DceGetTaskReward(int taskId);
    // Claims point tier n (16 stands for tier 5).
    void Accept(int n);
    // Claims everything; `taskIds` are the panel's rows in their order.
    void YiJianDceGetTaskReward(const std::vector<int>& taskIds);
    void SaveOneKeyGift(const std::vector<int>& taskIds);
    void AddOneKeyGift(int giftId);
    void ClearOneKeyGift() { GiftListForOneKey.reset(); }
    // Shows the one-key rewards in the reward display (nothing when empty).
    void ShowOneKeyGift();
    // Opens the task panel again when the player left it through a jump
    // (IsInDayMission), and takes that mark.
    void ReOpenPanel();
    // Whether a jump flag of the hub, the campaign's elite map or the seiko
    // screen waits to be taken (the world campaign's does not count).
    bool IsOnMission() const;

    // Server-age gates of the war modes.
    bool CampBattleIsOpen() const;
    bool GlobalCampBattleIsOpen() const;
    bool GuildBattleIsOpen() const;
    bool BIgSevenIsOpen() const;

    // Whether a task is to do or can be claimed now (the war calendar for
    // tasks 11 to 15, isopen for the others).
    bool taskToDo(int taskId) const;
    bool taskClaimable(int taskId) const;
    // A point tier (1 to 5) is unclaimed and reached.
    bool tierClaimable(int tier) const;
    // The state of a task (none when the reply left it out).
    const msg::TaskRewardData* task(int taskId) const;

    // The per-second pass: CanUse, the challenge and achievement marks, the
    // panel's marks and the home screen's daily button.
    void tick();

private:
    bool timedTaskCounts(int taskId) const;
};

}  // namespace kh
