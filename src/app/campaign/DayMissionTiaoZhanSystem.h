#pragma once
// The challenge tasks: long task chains in four groups (the first digit of a
// task id), shown beside the daily tasks. The controller keeps the server's
// list split into the groups, counts each group's stars, answers whether a
// task or a star box can be claimed, and sends the list, claim and star-box
// requests.

#include <optional>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DayMissionTiaoZhanSystem : public Module<DayMissionTiaoZhanSystem> {
public:
    reply::Kept<msg::DseChallengeTaskData> Data;  // the last list reply without drops
    std::optional<std::vector<msg::ChallengeTaskStarData>> stardatas;
    std::vector<msg::ChallengeTaskData> zhgczzl_data, zysj_data, gjzbczj_data, jjzx_data;  // groups 1 to 4
    int accpettype = 0;  // the star-box row being claimed
    bool CanUseFlag = false;

    // Keeps the reply and refills the four groups from it.
    void setData(const msg::DseChallengeTaskData& pkg);
    void DceChallengeTaskData(int opcode, std::optional<bool> all = std::nullopt, std::optional<int> taskId = std::nullopt);
    // The star data of a group (the last entry naming it), or nothing.
    const msg::ChallengeTaskStarData* getDataByClass(int group) const;
    // Claims star-box row n - 4.
    void Accept(int n);

    // The group (1 to 4) of a task id, 0 for none.
    static int groupOf(int taskId);
    // The stars of a group (2 to 4).
    int stars(int group) const;
    const std::vector<msg::ChallengeTaskData>& group(int g) const;

    bool RenWuCanUse() const;
    bool ZHGZLCanUse() const { return groupCanUse(1); }
    bool ZYSJCanUse() const { return groupCanUse(2); }
    bool GJZBCanUse() const { return groupCanUse(3); }
    bool JJZXCanUse() const { return groupCanUse(4); }
    bool ZYSJBoxCanUse() const { return boxCanUse(2); }
    bool GJZBCBoxanUse() const { return boxCanUse(3); }
    bool JJZXBoxCanUse() const { return boxCanUse(4); }
    bool CanUse() const;

private:
    bool groupCanUse(int g) const;
    bool boxCanUse(int g) const;
};

}  // namespace kh
