/*
 * Stores the parts of the task reply and, on each tick, turns them into the state behind the daily
 * button's marks. Tasks 11 to 15 follow level, opening and weekday rules, and 11 to 13 also an
 * evening window; the others follow the server's isopen. Claims share one request whose second
 * argument tells them apart: 0 for a task, 1 for a point tier, 2 for everything. The rewards of a
 * claim of everything are worked out here from the stored state and shown later by ShowOneKeyGift.
 */
#include "app/campaign/DayMissionSystem.h"
#include "app/base/SceneKit.h"

#include "app/ports/StateChanges.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/shell/managers/EventManager.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/requests/SocketSender.h"
#include "platform/Places.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/GuildBattleTables.h"
#include "app/campaign/screens/DayMissionPanel.h"

namespace kh {

namespace {

// The war window of tasks 11 to 13: 20:00 to 20:20, both bounds exclusive.
constexpr int kWarStart = 72000;
constexpr int kWarEnd = 73200;

bool finished(const msg::TaskRewardData& t) { return t.finishedtimes() >= t.maxtimes(); }

bool onWeekday(int taskId, int weekday) {
    switch (taskId) {
        case 11: return weekday == 2 || weekday == 5;  // Tuesday, Friday
        case 12: return weekday == 3 || weekday == 6;  // Wednesday, Saturday
        case 13: return weekday == 1 || weekday == 4;  // Monday, Thursday
        case 14: return weekday == 6 || weekday == 0;  // Saturday, Sunday
        default: return true;
    }
}

// Task 15 is timed too, but has no weekday or opening gate of its own, so only its level limit
// applies.
bool timedTask(int taskId) { return taskId >= 11 && taskId <= 15; }
bool warWindowTask(int taskId) { return taskId >= 11 && taskId <= 13; }

}  // namespace

void DayMissionSystem::OpenPanel() {
    Open = true;
    scenekit::loadingFrameNoImage(3);
    scenekit::send([](SocketSender& s) {
        s.getShipList();
        s.getSoliderList();
        s.DceChallengeTaskData(1, true);
        s.DceAchievementData();
        s.DceTaskRewardData();
    });
}

// The order of the reply must be kept, because task() finds a task by its position.
void DayMissionSystem::setData(const google::protobuf::RepeatedPtrField<msg::TaskRewardData>& tasks) {
    Data.emplace(tasks.begin(), tasks.end());
}

void DayMissionSystem::setJifenListData(const google::protobuf::RepeatedField<bool>& flags) {
    JifenList.emplace(flags.begin(), flags.end());
}

void DayMissionSystem::setscoreData(int total) { score = total; }

void DayMissionSystem::DceGetTaskReward(int taskId) {
    scenekit::loadingFrameNoImage(3);
    scenekit::send([taskId](SocketSender& s) { s.DceGetTaskReward(taskId, 0); });
}

// Tier 3 is sent as 3, while 16 is sent as 5.
void DayMissionSystem::Accept(int n) {
    scenekit::loadingFrameNoImage(3);
    const int tier = n == 16 ? 5 : n;
    scenekit::send([tier](SocketSender& s) { s.DceGetTaskReward(tier, 1); });
}

void DayMissionSystem::YiJianDceGetTaskReward(const std::vector<int>& taskIds) {
    scenekit::loadingFrameNoImage(3);
    // Must run before the reply replaces the stored state: once the tasks and tiers are marked as
    // claimed, this would find no rewards to collect.
    SaveOneKeyGift(taskIds);
    scenekit::send([](SocketSender& s) { s.DceGetTaskReward(0, 2); });
}

void DayMissionSystem::SaveOneKeyGift(const std::vector<int>& taskIds) {
    // Starts from an empty list, so rewards of an earlier claim aren't shown again.
    GiftListForOneKey.emplace();
    for (int id : taskIds) {
        const auto* t = task(id);
        auto row = everydayTaskRewardDataLib::getDataById(id);
        // The ids passed in are only candidates; unfinished, already claimed or unknown tasks add
        // nothing.
        if (t && row && finished(*t) && !t->hasgetreward()) AddOneKeyGift(row->giftid);
    }
    for (int tier = 1; tier <= 5; ++tier) {
        auto row = everydayTaskPointRewardDataLib::getDataById(tier);
        if (row && tierClaimable(tier)) AddOneKeyGift(row->reward);
    }
}

void DayMissionSystem::AddOneKeyGift(int giftId) {
    if (!GiftListForOneKey) GiftListForOneKey.emplace();
    for (const auto& e : pve::giftItems(giftId)) pve::mergeReward(*GiftListForOneKey, e);
}

void DayMissionSystem::ShowOneKeyGift() {
    if (!GiftListForOneKey || GiftListForOneKey->empty()) return;
    msg::DropList list;
    for (const auto& e : *GiftListForOneKey) {
        auto* d = list.add_droplist();
        d->set_type(e.type);
        d->set_id(e.item);
        d->set_count(e.count);
    }
    // The window gets a pointer to a local list that ends with this function, so a receiver must
    // not hold on to it.
    places::open(ports::DropsWindow{.drops = &list});
}

void DayMissionSystem::ReOpenPanel() {
    if (!IsInDayMission) return;
    DayMissionPanel::open();
    // Taking the mark makes the return happen once per jump.
    IsInDayMission = false;
}

bool DayMissionSystem::IsOnMission() const {
    return special_flag || plunder_flag || arena_flag || haidao_flag || yunshuxian_flag || youtian_flag ||
           taipingyang_flag || xuezhan_flag || qiwuhai_flag || qiwuhairank_flag || qiwuhaiperson_flag ||
           qijutou_flag || qijutourank_flag || zhsh_flag || question_flag || offshore_exercise_flag ||
           fleet_raid_flag || leytebay_flag || ocean_cruise_flag || jgxl_flag;
}

bool DayMissionSystem::CampBattleIsOpen() const {
    auto row = CampBattleBaseDataLib::first();
    return row && pve::openAfterDays(row->beginDay);
}

bool DayMissionSystem::GlobalCampBattleIsOpen() const {
    auto row = GlobalCampBattleBaseDataLib::first();
    return row && pve::openAfterDays(row->beginDay);
}

bool DayMissionSystem::BIgSevenIsOpen() const {
    auto row = bigSevenDataLib::first();
    return row && pve::openAfterDays(row->delayDay);
}

// Finds the weekday of the begin day and moves the gate forward to the next war day. A begin day
// of 10 that falls on a Wednesday is shifted by 3, so the gate is day 13, a Saturday; on a Tuesday
// or Saturday the shift is 0.
bool DayMissionSystem::GuildBattleIsOpen() const {
    auto row = GuildBattleBaseDataLib::first();
    auto open = pve::serverOpenTime();
    if (!row || !open) return false;
    // The guild war opens on the next Tuesday or Saturday from its begin day.
    static constexpr int kShift[7] = {2, 1, 0, 3, 2, 1, 0};  // Sunday .. Saturday
    // The long long factor makes the day product 64-bit, so it can't overflow an int.
    const int weekday = ServerClock::instance().wallClockOf(*open + row->beginDay * 86400LL).weekday;
    return pve::openAfterDays(row->beginDay + kShift[weekday % 7]);
}

// Ids count from 1, so task 1 is entry 0, and an id outside the list gives null. The pointer leads
// into Data and is invalid after the next setData.
const msg::TaskRewardData* DayMissionSystem::task(int taskId) const {
    if (!Data || taskId < 1 || static_cast<std::size_t>(taskId) > Data->size()) return nullptr;
    return &(*Data)[static_cast<std::size_t>(taskId - 1)];
}

// Level limit, the mode's opening and the weekday must all hold; a task without a table row never
// counts.
bool DayMissionSystem::timedTaskCounts(int taskId) const {
    auto row = everydayTaskRewardDataLib::getDataById(taskId);
    if (!row || pve::playerLevel() < row->levellimit) return false;
    switch (taskId) {
        case 11: if (!CampBattleIsOpen()) return false; break;
        case 12: if (!GlobalCampBattleIsOpen()) return false; break;
        case 13: if (!GuildBattleIsOpen()) return false; break;
        case 14: if (!BIgSevenIsOpen()) return false; break;
        default: break;
    }
    return onWeekday(taskId, pve::serverWall().weekday);
}

bool DayMissionSystem::taskToDo(int taskId) const {
    const auto* t = task(taskId);
    if (!t) return false;
    if (!timedTask(taskId)) return t->isopen() == 0 && !t->hasgetreward();
    if (!timedTaskCounts(taskId)) return false;
    if (!warWindowTask(taskId)) return !t->hasgetreward();
    const int s = pve::secondsOfDay();
    // Inside the window the task is to do whether finished or not, as at 20:10 (72600). Later, as
    // at 20:30 (73800), it stays only if finished, with its reward still waiting.
    return !t->hasgetreward() && ((s > kWarStart && s < kWarEnd) || (s > kWarEnd && finished(*t)));
}

bool DayMissionSystem::taskClaimable(int taskId) const {
    const auto* t = task(taskId);
    if (!t || t->hasgetreward() || !finished(*t)) return false;
    if (!timedTask(taskId)) return t->isopen() == 0;
    if (!timedTaskCounts(taskId)) return false;
    // Unlike taskToDo, this has no upper bound: a finished war task can be claimed from 72001
    // until the day ends.
    return !warWindowTask(taskId) || pve::secondsOfDay() > kWarStart;
}

// Tier 3 reads flag 2. A tier beyond the end of the flag list counts as not yet claimed, and a
// score equal to the tier's points is enough.
bool DayMissionSystem::tierClaimable(int tier) const {
    if (!JifenList || !score) return false;
    auto row = everydayTaskPointRewardDataLib::getDataById(tier);
    if (!row) return false;
    const bool taken = tier >= 1 && static_cast<std::size_t>(tier) <= JifenList->size() &&
                       (*JifenList)[static_cast<std::size_t>(tier - 1)];
    return !taken && *score >= row->taskpoint;
}

void DayMissionSystem::tick() {
    // Until the first task data arrives, the challenge and achievement marks aren't recomputed
    // here either.
    if (!Data) return;
    bool todo = false, claim = false;
    everydayTaskRewardDataLib::forEachRow([&](const everydayTaskRewardDataLib::Ptr& row) {
        todo = todo || taskToDo(row->id);
        claim = claim || taskClaimable(row->id);
    });
    for (int tier = 1; tier <= 5; ++tier) claim = claim || tierClaimable(tier);
    // Claiming outranks doing: a finished, unclaimed task can set both flags and then shows as
    // claimable.
    CanUse = claim ? kClaimable : todo ? kToDo : kNothing;
    DayMissionTiaoZhanSystem::instance().CanUseFlag = DayMissionTiaoZhanSystem::instance().CanUse();
    ChengJiuSystem::instance().CanUseFunc();
    // The panel and the event's listeners come last, so they find the marks already set by this
    // pass.
    DayMissionPanel::RefreshFlag();
    dispatchGameEvent(ports::StateChanged{"dailyTasks"});
}

}  // namespace kh
