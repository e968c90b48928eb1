// The replies of the task lists: the daily tasks (their record, a task's
// reward), the achievements (their record, a claim) and the challenge tasks
// (their record, a bundle's drops, the star reward). Part of the campaign's
// family (registerCampaign). The ten drops of a bundle show in the fleet's
// ten-drop window, which the fleet's own listener opens.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/ChallengeTaskTables.h"
#include "app/tables/GiftTables.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onTaskRewardData(msg::DseTaskRewardData& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& m = DayMissionSystem::instance();
    m.setData(pkg.tasks());
    m.setJifenListData(pkg.hasgetscoregiftlist());
    m.setscoreData(pkg.totalscore());
    DayMissionPanel::MissionDataChange();
    if (m.Open) {
        m.Open = false;
        DayMissionPanel::open();
    }
}

void onGetTaskReward(msg::DseGetTaskReward& pkg) {
    WaitCloser wait(Wait::NoImage);
    DayMissionPanel::wind_word(pkg);
}

void onAchievementData(msg::DseAchievementData& pkg) {
    ChengJiuSystem::instance().setData(pkg);
}

void onAchievement(msg::DseAchievement& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.res() == 0) {
        ChengJiuPanel::Refresh();
        reply::toast("panel_chengjiu_wind_1");
    } else {
        reply::toast("panel_chengjiu_wind_2");
    }
}

// One toast per item of the accepted star reward's gift.
void starRewardToasts(int kind) {
    auto row = ChallengeTaskStarRewardDataLib::getDataById(kind);
    if (!row) return;
    for (const auto& item : GiftDataLib::getListByGiftId(row->Reward)) {
        const std::string name = dropShownName(item->type, item->item);
        // Items, merit and medals show how many, as a daily task's reward does.
        const bool counted = item->type == DROP_TYPE_ITEM || item->type == DROP_TYPE_GONGXUN || item->type == DROP_TYPE_XUNZHANG;
        Alerts::instance().Wind_Words(
            reply::text("panel_day_mission_wind_1") +
            (counted ? reply::text("panel_day_mission_reward_line", {name, static_cast<long long>(item->count)}) : name));
    }
}

void onChallengeTaskData(msg::DseChallengeTaskData& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.ret() != 0) {
        // The star box's dialog has no close of its own: a box the server will not give closes it
        // with its text, so that it does not hold the player there.
        if (pkg.opcode() == 3) DayMissionAcceptPanel::close();
        return reply::toastCode("DayMissionTiaozhanPanel_wind_", pkg.ret());
    }
    auto& t = DayMissionTiaoZhanSystem::instance();
    if (pkg.droplist().droplist_size() == 0) {
        t.setData(pkg);
    } else if (pkg.opcode() == 3) {
        DayMissionAcceptPanel::close();
        starRewardToasts(t.accpettype);
    }
    DayMissionZHGZLPanel::refreshPanel();
    DayMissionZYSJPanel::Refresh();
    DayMissionGJZBPanel::Refresh();
    DayMissionJJZXPanel::Refresh();
    DayMissionTiaoZhanPanel::Refresh();
}

}  // namespace

void registerTasks(BasicWatcher& t) {
    t.on<msg::DseTaskRewardData>(onTaskRewardData);
    t.on<msg::DseGetTaskReward>(onGetTaskReward);
    t.on<msg::DseAchievementData>(onAchievementData);
    t.on<msg::DseAchievement>(onAchievement);
    t.on<msg::DseChallengeTaskData>(onChallengeTaskData);
}

}  // namespace kh::replies
