/*
 * Sends the smelting event's requests and turns each reply into furnace and task state, then
 * drives the screens from it. Replies enter through DealData, which dispatches on the command
 * after rejecting non-zero results. Some requests first leave a note in a member, such as the flag
 * to open a screen or the id of the furnace or task concerned, and the reply handler reads it
 * later. Task rows combine the static challenge table with the last recorded progress.
 */
#include "app/events/ActivityAlloySmeltSystem.h"

#include <algorithm>
#include <cmath>

#include "app/events/EventRewards.h"
#include "app/events/EventShopKit.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/requests/SocketSender.h"
#include "platform/Log.h"

namespace kh {

namespace {

// floor(x * 10) / 10
double alloyFloor1(double x) { return std::floor(x * 10.0) / 10.0; }

// Does nothing when there is no sender. An argument left out travels as an empty optional, which
// keeps it distinct from id 0 or a false flag.
void alloySend(int cmd, std::optional<int> id = std::nullopt, std::optional<bool> ten = std::nullopt) {
    if (auto* s = SocketSender::find()) s->DceAlloySmeltOpt(cmd, id, ten);
}

}  // namespace

// Progress moves weight from the basic alloy to the better ones. R3 and R2 are rounded down to one
// decimal and R1 takes what remains of 100. At zero progress with a top alloy the result is R3 =
// 1, R2 = 9, R1 = 90; without one it is 0, 9 and 91. A non-positive smeltExp counts as no
// progress, which avoids a division by zero.
ActivityAlloySmeltSystem::Chances ActivityAlloySmeltSystem::chances(int smeltprof, int smeltExp, bool hasTop) {
    Chances c;
    const double p = smeltExp > 0 ? static_cast<double>(smeltprof) / smeltExp : 0.0;
    if (!hasTop) c.R3 = 0;
    else if (smeltprof == 0) c.R3 = 1;
    else c.R3 = alloyFloor1((p * 0.09 + 0.01) * 100);
    if (smeltprof == 0) c.R2 = 9;
    else c.R2 = alloyFloor1(((p * 0.09 + 0.01) * 10 - c.R3 / 100) * 100);
    c.R1 = 100 - c.R3 - c.R2;
    c.R1rate = alloyFloor1(c.R1);
    c.R2rate = alloyFloor1(c.R2);
    // The last displayed rate is the remainder, not its own rounding, so the shown values add up
    // to 100. Without a top chance the advanced alloy takes that role: R1rate 91 gives R2rate 9.
    if (c.R3 == 0) {
        c.R2rate = 100 - c.R1rate;
        c.R3rate = 0;
    } else {
        c.R3rate = 100 - c.R1rate - c.R2rate;
    }
    return c;
}

double ActivityAlloySmeltSystem::Furnace::percent() const {
    const int need = smeltExp();
    return need > 0 ? static_cast<double>(smeltprof) / need * 100.0 : 0.0;
}

// The flag makes the next successful Info reply open the screen instead of refreshing it. Task
// info is requested ahead of the furnaces because the Info reply is the one that opens the screen.
void ActivityAlloySmeltSystem::requestDataAndOpenPanel() {
    ifOpenPanel = true;
    shopkit::askBag();
    alloySend(TaskInfo);
    alloySend(Info);
}

void ActivityAlloySmeltSystem::requestNormalData() { alloySend(Info); }

void ActivityAlloySmeltSystem::requestAddMetal(bool payWithGems, bool ten, int furnaceId) {
    ifBuyMetal = payWithGems;
    alloySend(AddMetal, furnaceId, ten);
}

// The id is kept because the reply handler uses it to find which of the returned furnaces was
// smelted out.
void ActivityAlloySmeltSystem::requestAlloySmeltOut(int furnaceId) {
    alloyOutId = furnaceId;
    alloySend(SmeltOut, furnaceId);
}

void ActivityAlloySmeltSystem::openAlloySmeltReward() {
    ifOpenRewardPanel = true;
    alloySend(TaskInfo);
}

void ActivityAlloySmeltSystem::requestGetReward(int taskId) {
    rewardID = taskId;
    alloySend(GetReward, taskId);
}

// Rebuilds the furnaces from the reply and swaps them in at the end. An empty list keeps the
// previous state. Entries beyond kFurnaces are ignored, and slots the reply does not fill stay at
// their defaults with id 0.
void ActivityAlloySmeltSystem::recordFurnaces(const msg::DseAlloySmeltOpt& pkg) {
    if (pkg.alloy_list_size() == 0) return;
    std::array<Furnace, kFurnaces> next{};
    for (int i = 0; i < kFurnaces && i < pkg.alloy_list_size(); ++i) {
        const auto& a = pkg.alloy_list(i);
        Furnace& f = next[static_cast<std::size_t>(i)];
        f.id = a.id();
        // The phase is the last two digits of the id: 203, for example, gives phase 3.
        f.phase = a.id() % 100;
        f.name = reply::text("panel_activity_alloy_smelt_type_" + std::to_string(i + 1));
        f.baseData = AlloySmeltDataLib::getDataById(a.id());
        f.smeltprof = a.smeltprof();
        f.alloypartsid = a.alloypartsid();
        // Without a table row the alloy ids become 0, which below means that the furnace has no
        // such alloy: its data stays null and no top chance is given.
        const int rb = f.baseData ? f.baseData->alloyRbID : 0;
        const int ra = f.baseData ? f.baseData->alloyRaID : 0;
        const int rs = f.baseData ? f.baseData->alloyRsID : 0;
        if (f.alloypartsid != 0) {
            if (f.alloypartsid == rb) f.outResult = 1;
            else if (f.alloypartsid == ra) f.outResult = 2;
            else if (rs != 0 && f.alloypartsid == rs) f.outResult = 3;
        }
        f.R1Data = rb ? AlloyDataLib::get(rb) : nullptr;
        f.R2Data = ra ? AlloyDataLib::get(ra) : nullptr;
        f.R3Data = rs ? AlloyDataLib::get(rs) : nullptr;
        // The icon is that of the best alloy this furnace can yield, the top one if it exists and
        // the advanced one otherwise.
        const auto& shown = rs ? f.R3Data : f.R2Data;
        f.icon = shown ? shown->alloyicon : std::string();
        f.rates = chances(f.smeltprof, f.smeltExp(), rs != 0);
    }
    params = next;
}

void ActivityAlloySmeltSystem::recordTasks(const msg::DseAlloySmeltOpt& pkg) {
    std::vector<TaskProgress> list;
    for (const auto& t : pkg.task_list()) {
        if (!t.has_type() || t.type() < 0) continue;
        list.push_back({t.type(), t.progress(), {t.reward_id_list().begin(), t.reward_id_list().end()}});
    }
    taskData = std::move(list);
}

// A claimed id wins over the progress check, otherwise a finished task would become claimable
// again. For a claimable task the count is capped at the goal: progress 7 of 5 returns 5. Before
// any task reply, or for a type without an entry, the task is in progress at 0.
ActivityAlloySmeltSystem::State ActivityAlloySmeltSystem::getTaskState(int taskId, int type, int times) const {
    if (!taskData) return {InProgress, 0};
    for (const auto& t : *taskData) {
        if (t.type != type) continue;
        if (std::find(t.rewardIdList.begin(), t.rewardIdList.end(), taskId) != t.rewardIdList.end())
            return {Claimed, t.progress};
        if (t.progress >= times) return {Claimable, times};
        return {InProgress, t.progress};
    }
    return {InProgress, 0};
}

void ActivityAlloySmeltSystem::buildChallengeData() {
    challengeData.clear();
    for (const auto& [id, row] : AlloySmeltChallengeDataLib::getData()) {
        ChallengeRow r;
        r.id = row->id;
        r.des = row->remarks;
        r.type = row->category;
        r.times = row->times;
        r.itemList = GiftDataLib::getItemListByGiftId(row->reawardid);
        const auto s = getTaskState(r.id, r.type, r.times);
        r.state = s.state;
        r.count = s.count;
        challengeData.push_back(std::move(r));
    }
}

// Refills the shared vector on each call, so references to rows from an earlier call are no longer
// valid afterwards.
std::vector<ActivityAlloySmeltSystem::ChallengeRow>& ActivityAlloySmeltSystem::getChallengeData() {
    buildChallengeData();
    return challengeData;
}

bool ActivityAlloySmeltSystem::getIfShowRedPot() {
    if (challengeData.empty()) buildChallengeData();
    bool any = false;
    // Runs through all rows without stopping at the first claimable one, because the loop also
    // refreshes their stored state and count.
    for (auto& r : challengeData) {
        const auto s = getTaskState(r.id, r.type, r.times);
        r.state = s.state;
        r.count = s.count;
        any = any || r.state == Claimable;
    }
    return any;
}

void ActivityAlloySmeltSystem::ShowError(int res) {
    if (res >= 1 && res <= kLastCode) reply::toastCode("panel_activity_alloy_res_", res);
    else platform::logInfo("alloy smelting: result " + std::to_string(res));
}

void ActivityAlloySmeltSystem::DealData(const msg::DseAlloySmeltOpt& pkg) {
    if (pkg.res() != 0) return ShowError(pkg.res());
    switch (pkg.cmd()) {
        case Info:
            recordFurnaces(pkg);
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityAlloySmeltPanel::new_();
            } else {
                ActivityAlloySmeltPanel::refreshPanel();
            }
            break;
        case AddMetal:
            recordFurnaces(pkg);
            ActivityAlloySmeltDetailPanel::refreshPanelWithAnim(pkg.ten());
            ActivityAlloySmeltPanel::refreshPanel();
            break;
        case SmeltOut: {
            recordFurnaces(pkg);
            const Furnace* out = nullptr;
            if (params)
                for (const auto& f : *params)
                    if (f.id == alloyOutId) {
                        out = &f;
                        break;
                    }
            // The detail screen closes first, then the furnace screen plays the result. If no
            // returned furnace has the remembered id, a plain refresh takes the animation's place.
            ActivityAlloySmeltDetailPanel::closeCurPanel();
            if (out) ActivityAlloySmeltPanel::playOutAction(out->alloypartsid, out->outResult);
            else ActivityAlloySmeltPanel::refreshPanel();
            break;
        }
        case TaskInfo:
            recordTasks(pkg);
            if (ifOpenRewardPanel) {
                ifOpenRewardPanel = false;
                ActivityAlloySmeltRewardPanel::new_();
            }
            break;
        case GetReward: {
            // Marks the claimed row in place, so the list already held shows it without a rebuild.
            for (auto& r : challengeData)
                if (r.id == rewardID) {
                    r.state = Claimed;
                    break;
                }
            ActivityAlloySmeltRewardPanel::addItemToListForShipYard(false);
            eventrewards::showDrops(pkg.drop_list(), kRewardSource);
            recordTasks(pkg);
            ActivityAlloySmeltRewardPanel::refreshRedPot();
            ActivityAlloySmeltPanel::refreshPanel();
            break;
        }
        default: break;
    }
}

}  // namespace kh
