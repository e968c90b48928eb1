// The standard world's part for the side modes and the task lists: a day of
// daily tasks (some done, one claimable), the challenge tasks and the
// achievements, and the oil-field guard with its first-win rewards; plus the
// weekly oil-field ranking that the account web side answers.

#include <string>

#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

// Fifteen daily tasks: 1 and 2 finished and claimable, 3 claimed, the rest open.
std::string dailyTasks(int score) {
    std::string text;
    for (int id = 1; id <= 15; ++id) {
        const bool done = id <= 3;
        text += "tasks { finishedtimes: " + std::string(done ? "1" : "0") + " maxtimes: 1 hasgetreward: " +
                (id == 3 ? "true" : "false") + " isopen: 0 } ";
    }
    text += "totalscore: " + std::to_string(score) + " hasgetscoregiftlist: [false, false, false, false, false]";
    return text;
}

}  // namespace

void addPveWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    r["DceTaskRewardData"] = {reply("DseTaskRewardData", dailyTasks(30))};
    r["DceGetTaskReward"] = {reply("DseGetTaskReward", "res: 0 index: 1 type: 0 num: 1")};
    r["DceChallengeTaskData"] = {reply(
        "DseChallengeTaskData",
        "opcode: 1 ret: 0 datas { taskid: 101 progress: 3 completed: true getreward: false } "
        "datas { taskid: 203 progress: 1 completed: false getreward: false } "
        "stardatas { taskclass: 2 progress: 2 }")};
    r["DceAchievementData"] = {
        reply("DseAchievementData", "categorylist { id: 1 progress: 1 } categorylist { id: 2 progress: 0 } totalprogress: 1")};
    r["DceAchievement"] = {reply("DseAchievement", "res: 0")};

    // The oil field: stage 4 of a best 6, two battles and one reset left.
    r["DceEnterGuard"] = {reply("DseEnterGuard",
                                "curstage: 4 maxstage: 6 sweepstart: 0 sweepend: 0 sweeptime: 0 buychangecnt: 0 "
                                "changecnt: 0 resetcount: 1 buyresetcount: 0 costbuychangecnt: 0")};
    r["DceGetGuardRank"] = {reply("DseGetGuardRank", "rank: 12")};
    r["DceResetGuard"] = {reply("DseResetGuard", "res: 0")};
    r["DceBuyGuard"] = {reply("DseBuyGuard", "type: 1 res: 0")};
    r["DceGuardStage"] = {reply("DseGuardStage", "res: 0 endID: 6 sweep: true")};
    r["DceTakeGuardFirstReward"] = {
        reply("DseTakeGuardFirstReward", "ret: 0 opcode: 1 maxstage: 6 takedfirstwinreward: [5]")};

    // The stage tower: stage 5 climbed, two enemies offered, a sweep of two stages.
    r["DceEnterStageTower"] = {reply("DseStageTowerData",
                                     "finishedstage: 5 canchallengetime: 3 totalstarnum: 12 hadbattle: true "
                                     "mutistarlist: [1, 2, 3] stagelist { openboxtimes: 0 boxtimes: 2 } "
                                     "stagelist { hadbuy: false randbuffindexlist: [1, 2] }"),
                               reply("DseEnterStageTower", "result: 0")};
    r["DceFindEnemyForStageTower"] = {reply(
        "DseFindEnemyForStageTower",
        "res: 0 enemylist { uid: \"30002\" name: \"Tidewatch\" level: 41 power: 18200 } "
        "enemylist { uid: \"1001\" name: \"Iron Corsair\" level: 40 power: 16000 } nowstagepos: 6")};
    r["DceStageTowerSweep"] = {reply("DseStageTowerSweep",
                                     "res: 0 stagelist { droplist { type: 3 id: 0 count: 5000 } "
                                     "droplist { type: 1 id: 1004 count: 1 } } freeboxlist { droplist { type: 3 count: 800 } }")};
    r["DceStageTowerPurchaseAndResurr"] = {reply("DseStageTowerPurchaseAndResurr", "res: 0 type: 1 batbuy: 0")};

    // The armada: three attempts, one free, totals so far.
    r["DceArmadaData"] = {reply("DseArmadaData",
                                "canchallengetimes: 3 usecash: 0 canfreetimes: 1 totaldmgnum: \"1520000\" "
                                "totalgold: \"86000\" res: 0 rank: 27 exploit: 0")};
    // The plane stages: chapter 1 under way.
    r["DceAirPlaneStageOpt"] = {reply("DseAirPlaneStageOpt",
                                      "type: 1 attackcnt: 8 freeresetcnt: 0 buyresetcnt: 0 reward: 0 result: 0 stage: 1205 "
                                      "chapterlist { chapterID: 1 partlist { partID: 1 star: 30 } partlist { partID: 2 star: 14 } }")};

    // The fleet raid: stage 3 reached, two attacks left, a fleet of three.
    r["DceFleetRaidOpt"] = {reply("DseFleetRaidOpt",
                                  "type: 1 res: 0 fleetdata { finished: 3 maxhistory: 7 attacktimes: 2 buyattacktimes: 0 "
                                  "canfreeattack: 1 soldiermaxnum: 6 shipids: [\"0\"] sweep_times: 3 }")};

    // The offshore exercise: a run at stage 2 of a best 9.
    r["DceAlloyTowerOpt"] = {reply("DseAlloyTowerOpt",
                                   "cmd: 0 res: 0 curstage: 2 maxstage: 9 changecnt: 0 resetcount: 0 buyresetcount: 0 flag: 1")};

    // The ocean cruise: islands 1 and 5 held, island 1 cruising for 4 hours.
    r["DceOceanCruisePortData"] = {reply("DseOceanCruisePortData",
                                         "datas { portid: 1 occupy: true itemid: 1001 starttime: 1700000000 "
                                         "cruiseduration: 4 cruisetype: 1 } datas { portid: 5 occupy: true }")};
    r["DceOceanCruiseAchievementData"] = {
        reply("DseOceanCruiseAchievementData", "achievementdata { totalcruisetime: 12 achievement: [1] }")};

    // Full assault: task 1 dealt, under way.
    r["DceFullAssaultOp"] = {reply("DseFullAssaultOp",
                                   "op_type: 0 res: 0 task_id: 1 progress: 1 rewarded: false today_reward_count: 0 "
                                   "got_ultimate_reward: false red_point: true")};

    // The weekly oil-field ranking of the web side: records ended by ";",
    // fields ended by ","; field 2 is the rank, field 10 of the own record the score.
    world["oilRank"] = {
        {"week", "30002,2,Tidewatch,41,3,Harbour Watch,,,,880,;30003,1,Greywake,44,5,Iron Gulls,,,,910,;"
                 "30004,3,Saltmarsh,39,2,Harbour Watch,,,,760,;"},
        {"personal", "30001,12,Commander,12,1,,,,,420,"}};

    addPveBoardWorld(world);
}

}  // namespace kh::devserver::world
