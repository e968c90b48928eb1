/*
 * Sorts the server's challenge tasks into four groups and answers from them which task rewards and
 * star boxes can be claimed. setData must run first: until then the claim checks answer false and
 * the star sums are 0. The task checks read the kept reply or the group lists, while the box
 * checks weigh a group's star sum against the reward table and the boxes already taken. Requests
 * go out without changing the lists, which stay as they are until the next setData.
 */
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/base/SceneKit.h"

#include <string>

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ChallengeTaskTables.h"

namespace kh {

namespace {

bool claimable(const msg::ChallengeTaskData& t) { return t.completed() && !t.getreward(); }

// The step of a task in its chain: the last two decimal digits of its id.
int stepOf(int taskId) { return taskId % 100; }

}  // namespace

// The leading digit decides, whatever the length of the id: 2003 gives 2, while 5003 gives 0 and
// setData leaves that task out of the groups.
int DayMissionTiaoZhanSystem::groupOf(int taskId) {
    if (taskId <= 0) return 0;
    const std::string digits = std::to_string(taskId);
    const int g = digits.front() - '0';
    return g >= 1 && g <= 4 ? g : 0;
}

void DayMissionTiaoZhanSystem::setData(const msg::DseChallengeTaskData& pkg) {
    Data.keep(pkg);
    // From here on stardatas holds a value, even for an empty list. Pointers from getDataByClass
    // point into the old vector and must not be kept across this call.
    stardatas.emplace(pkg.stardatas().begin(), pkg.stardatas().end());
    zhgczzl_data.clear();
    zysj_data.clear();
    gjzbczj_data.clear();
    jjzx_data.clear();
    for (const auto& t : pkg.datas()) {
        switch (groupOf(t.taskid())) {
            case 1: zhgczzl_data.push_back(t); break;
            case 2: zysj_data.push_back(t); break;
            case 3: gjzbczj_data.push_back(t); break;
            case 4: jjzx_data.push_back(t); break;
            default: break;
        }
    }
}

void DayMissionTiaoZhanSystem::DceChallengeTaskData(int opcode, std::optional<bool> all, std::optional<int> taskId) {
    scenekit::loadingFrameNoImage(1);
    scenekit::send([=](SocketSender& s) { s.DceChallengeTaskData(opcode, all, taskId); });
}

const msg::ChallengeTaskStarData* DayMissionTiaoZhanSystem::getDataByClass(int g) const {
    if (!stardatas) return nullptr;
    const msg::ChallengeTaskStarData* found = nullptr;
    for (const auto& s : *stardatas)
        if (s.taskclass() == g) found = &s;
    return found;
}

void DayMissionTiaoZhanSystem::Accept(int n) {
    // Button 5 stands for row 1. An unknown row still sends the request, with module and required
    // stars 0.
    accpettype = n - 4;
    auto row = ChallengeTaskStarRewardDataLib::getDataById(accpettype);
    scenekit::loadingFrameNoImage(1);
    const int module = row ? row->Module : 0, req = row ? row->ReqStar : 0;
    scenekit::send([=](SocketSender& s) { s.DceChallengeTaskData(3, false, 0, module, req); });
}

const std::vector<msg::ChallengeTaskData>& DayMissionTiaoZhanSystem::group(int g) const {
    static const std::vector<msg::ChallengeTaskData> none;
    switch (g) {
        case 1: return zhgczzl_data;
        case 2: return zysj_data;
        case 3: return gjzbczj_data;
        case 4: return jjzx_data;
        default: return none;
    }
}

int DayMissionTiaoZhanSystem::stars(int g) const {
    int sum = 0;
    for (const auto& t : group(g)) {
        const int step = stepOf(t.taskid());
        // A task at step n implies n - 1 earlier steps, and its own star counts once the reward is
        // taken. Task 2003 gives 2 stars while open or unclaimed and 3 after the claim.
        sum += t.completed() && t.getreward() ? step : step - 1;
    }
    return sum;
}

bool DayMissionTiaoZhanSystem::RenWuCanUse() const {
    if (!Data.has()) return false;
    for (const auto& t : Data->datas())
        if (claimable(t)) return true;
    return false;
}

bool DayMissionTiaoZhanSystem::groupCanUse(int g) const {
    for (const auto& t : group(g))
        if (claimable(t)) return true;
    return false;
}

bool DayMissionTiaoZhanSystem::boxCanUse(int g) const {
    const auto* data = getDataByClass(g);
    if (data == nullptr) return false;
    const int have = stars(g);
    int reachable = 0;
    ChallengeTaskStarRewardDataLib::forEachRow([&](const ChallengeTaskStarRewardDataLib::Ptr& row) {
        if (row->Module == g && row->ReqStar <= have) ++reachable;
    });
    // Taken boxes are compared by count, not by row. With boxes at 5, 10 and 15 stars, 11 stars
    // reach two, so one taken box leaves one to claim.
    return reachable > data->getreward_size();
}

bool DayMissionTiaoZhanSystem::CanUse() const {
    // RenWuCanUse reads the whole reply, so it also counts tasks that fell into no group. Group 1
    // has no box check here.
    return RenWuCanUse() || ZYSJBoxCanUse() || GJZBCBoxanUse() || JJZXBoxCanUse();
}

}  // namespace kh
