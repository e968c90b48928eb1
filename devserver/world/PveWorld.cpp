// The standard world's part for the side modes and the task lists: a day of
// daily tasks (some done, one claimable), the challenge tasks and the
// achievements, and the oil-field guard with its first-win rewards; plus the
// weekly oil-field ranking that the account web side answers. A claimed
// daily task or score tier stays claimed (addPveRules).

#include <algorithm>
#include <functional>
#include <string>

#include "RecordedBattle.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "festival.pb.h"
#include "world.pb.h"
#include "battle.pb.h"

namespace kh::devserver::world {

namespace {

// Sixteen daily tasks: 1 and 2 finished and claimable, 3 claimed, the rest open.
std::string dailyTasks(int score) {
    std::string text;
    for (int id = 1; id <= 16; ++id) {
        const bool done = id <= 3;
        text += "tasks { finishedtimes: " + std::string(done ? "1" : "0") + " maxtimes: 1 hasgetreward: " +
                (id == 3 ? "true" : "false") + " isopen: 0 } ";
    }
    text += "totalscore: " + std::to_string(score) + " hasgetscoregiftlist: [false, false, false, false, false]";
    return text;
}

// The text between "<name> {" and its closing brace in a text form.
std::string block(const std::string& text, const std::string& name) {
    const auto at = text.find(name + " {");
    if (at == std::string::npos) return {};
    const auto open = text.find('{', at);
    int depth = 0;
    for (auto i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// A page of gold islands: island 2 held by a rival with a helper; on sea 2,
// page 1 also island 5, held by the player (uid 30001); the others free.
std::string goldPage(int sea, int page) {
    const int base = sea * 10000 + page * 100;
    std::string text = "seatype: " + std::to_string(sea) + " subtype: " + std::to_string(page) +
                       " occupyislandid: 20105 helpislandid: -1 lasttime: 5400 helptime: 0 ";
    text += "occupyinfo { islandid: " + std::to_string(base + 2) +
            " username: \"Tidewatch\" isoccupy: true ishelp: true helpername: \"Greywake\" lasttime: 3725 "
            "ownerlevel: 41 helperlevel: 44 } ";
    // A rival without a guard, whom the player may offer to help.
    text += "occupyinfo { islandid: " + std::to_string(base + 4) +
            " username: \"Saltmere\" isoccupy: true ishelp: false lasttime: 1800 ownerlevel: 39 } ";
    if (sea == 2 && page == 1)
        text += "occupyinfo { islandid: 20105 username: \"Commander\" isoccupy: true lasttime: 5400 ownerlevel: 40 } ";
    return text;
}

}  // namespace

void addPveWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    world["state"]["tasks"]["daily"] = textToJson<msg::DseTaskRewardData>(dailyTasks(30));
    world["state"]["tasks"]["challenge"] = textToJson<msg::DseChallengeTaskData>(
        "opcode: 1 ret: 0 datas { taskid: 101 progress: 3 completed: true getreward: false } "
        "datas { taskid: 203 progress: 1 completed: false getreward: false } "
        "stardatas { taskclass: 2 progress: 2 }");
    // The achievements: 1 and 10 reached, the others on their way (each's target,
    // as the achievement table gives it, beside the list).
    world["state"]["tasks"]["achievements"] = textToJson<msg::DseAchievementData>(
        "categorylist { id: 1 progress: 1 } categorylist { id: 2 progress: 0 } "
        "categorylist { id: 5 progress: 3 } categorylist { id: 6 progress: 2 } categorylist { id: 7 progress: 6 } "
        "categorylist { id: 8 progress: 4 } categorylist { id: 10 progress: 3 } categorylist { id: 11 progress: 2 } "
        "totalprogress: 1");
    world["state"]["tasks"]["achievementTargets"] = {{"1", 1}, {"2", 2}, {"5", 10}, {"6", 10},
                                                     {"7", 20}, {"8", 20}, {"10", 3}, {"11", 10}};

    // The oil field: stage 4 of a best 6, two battles and one reset left.
    r["DceEnterGuard"] = {reply("DseEnterGuard",
                                "curstage: 4 maxstage: 6 sweepstart: 0 sweepend: 0 sweeptime: 0 buychangecnt: 0 "
                                "changecnt: 0 resetcount: 1 buyresetcount: 0 costbuychangecnt: 0")};
    r["DceGetGuardRank"] = {reply("DseGetGuardRank", "rank: 12")};
    r["DceResetGuard"] = {reply("DseResetGuard", "res: 0")};
    r["DceBuyGuard"] = {reply("DseBuyGuard", "type: 1 res: 0")};
    // The first-win rewards: stage 5's taken; stages up to the best 6 may be claimed.
    world["state"]["guard"]["firstwin"] =
        textToJson<msg::DseTakeGuardFirstReward>("maxstage: 6 takedfirstwinreward: [5]");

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
    // The tower's own line-up: two ships of the fleet and a reserve; storing it is accepted.
    r["DceGetTacticForStageTower"] = {reply(
        "DseGetTacticForStageTower",
        "tactic { uid: \"{uid}\" captionid: \"s-1001\" "
        "shiplist { id: \"s-1001\" shipid: 110100 name: \"Nagato\" level: 12 } "
        "shiplist { id: \"s-1002\" shipid: 120100 name: \"Kongo\" level: 11 } "
        "reserveshiplist { id: \"s-1004\" shipid: 130100 name: \"Shirayuki\" level: 8 } } "
        "starlevel: 1 selectformation: 1")};
    r["DceSetTacticForStageTower"] = {reply("DseSetTacticForStageTower", "result: 0")};

    // The armada: three attempts, one free, totals so far.
    r["DceArmadaData"] = {reply("DseArmadaData",
                                "canchallengetimes: 3 usecash: 0 canfreetimes: 1 totaldmgnum: \"1520000\" "
                                "totalgold: \"86000\" res: 0 rank: 27 exploit: 0")};
    // The plane stages: chapter 1 under way. Each operation answers in its
    // own form: the missions of a part, the sweep award, a free reset.
    for (int part : {11, 12}) {
        std::string missions;
        for (int m = 1; m <= 10; ++m) {
            const bool won = part == 11 || m <= 5;
            missions += "stagelist { stageID: " + std::to_string(part * 100 + m) + " winStar: " + (won ? "1" : "0") +
                        " roundStar: " + (won ? "1" : "0") + " deadShipStar: " + (won ? "1" : "0") + " } ";
        }
        r["DceAirPlaneStageOpt type=2 value=" + std::to_string(part)] = {
            reply("DseAirPlaneStageOpt", "type: 2 result: 0 value: " + std::to_string(part) + " " + missions)};
    }
    r["DceAirPlaneStageOpt type=3"] = {reply(
        "DseAirPlaneStageOpt",
        "type: 3 result: 0 attackcnt: 8 reward: 1 rewardlist { droplist { droplist { type: 3 id: 0 count: 3000 } } }")};
    r["DceAirPlaneStageOpt type=4"] = {
        reply("DseAirPlaneStageOpt", "type: 4 result: 0 attackcnt: 0 freeresetcnt: 1 buyresetcnt: 0 reward: 0")};

    // The fleet raid: stage 3 reached, two attacks left, a fleet of three.
    const std::string raid = "finished: 3 maxhistory: 7 attacktimes: 2 buyattacktimes: 0 canfreeattack: 1 soldiermaxnum: 6 ";
    // Each operation answers in its own form: the saved fleet, a sweep of the
    // cleared stages, a bought attack, the ranking, a reset.
    r["DceFleetRaidOpt type=2"] = {
        reply("DseFleetRaidOpt", "type: 2 res: 0 fleetdata { " + raid + "shipids: [\"s-1001\"] sweep_times: 3 }")};
    r["DceFleetRaidOpt type=4"] = {
        reply("DseFleetRaidOpt", "type: 4 res: 0 fleetdata { finished: 3 maxhistory: 7 attacktimes: 0 buyattacktimes: 0 "
                                 "canfreeattack: 1 soldiermaxnum: 6 sweep_times: 5 } droplist { droplist { type: 3 id: 0 count: 1200 } } "
                                     "droplist { droplist { type: 1 id: 1004 count: 1 } }")};
    r["DceFleetRaidOpt type=5"] = {reply(
        "DseFleetRaidOpt", "type: 5 res: 0 fleetdata { finished: 3 maxhistory: 7 attacktimes: 0 buyattacktimes: 1 "
                           "canfreeattack: 0 soldiermaxnum: 6 sweep_times: 3 }")};
    r["DceFleetRaidOpt type=6"] = {reply(
        "DseFleetRaidOpt", "type: 6 res: 0 ranklist { type: 6 rank: 4 score: 7 data { "
                           "list { uid: \"30003\" name: \"Greywake\" rank: 1 level: 44 score: 12 } } }")};
    r["DceFleetRaidOpt type=7"] = {reply(
        "DseFleetRaidOpt", "type: 7 res: 0 fleetdata { finished: 0 maxhistory: 7 attacktimes: 2 buyattacktimes: 0 "
                           "canfreeattack: 1 soldiermaxnum: 6 sweep_times: 3 }")};

    // The offshore exercise: a run at stage 2 of a best 9.
    // Each operation answers in its own form: a run started, bought runs, a
    // sweep up to the best stage, a reset.
    r["DceAlloyTowerOpt cmd=1"] = {reply(
        "DseAlloyTowerOpt", "cmd: 1 res: 0 curstage: 0 maxstage: 9 changecnt: 0 resetcount: 1 buyresetcount: 0 flag: 1")};
    r["DceAlloyTowerOpt cmd=2"] = {reply("DseAlloyTowerOpt", "cmd: 2 res: 0 buyresetcount: 1")};
    r["DceAlloyTowerOpt cmd=4"] = {reply(
        "DseAlloyTowerOpt", "cmd: 4 res: 0 curstage: 9 maxstage: 9 changecnt: 0 resetcount: 1 buyresetcount: 0 flag: 1")};
    r["DceAlloyTowerOpt cmd=5"] = {reply(
        "DseAlloyTowerOpt", "cmd: 5 res: 0 curstage: 0 maxstage: 9 changecnt: 0 resetcount: 1 buyresetcount: 0 flag: 0")};

    // The ocean cruise: islands 1 and 5 held, island 1 cruising for 4 hours.
    r["DceOceanCruisePortData"] = {reply("DseOceanCruisePortData",
                                         "datas { portid: 1 occupy: true itemid: 1001 starttime: 1700000000 "
                                         "cruiseduration: 4 cruisetype: 1 } datas { portid: 5 occupy: true }")};
    r["DceOceanCruiseAchievementData"] = {
        reply("DseOceanCruiseAchievementData", "achievementdata { totalcruisetime: 12 achievement: [1] }")};

    // Full assault: task 1 dealt, under way.
    world["state"]["pve"]["fullAssault"] = textToJson<msg::DseFullAssaultOp>(
        "task_id: 1 progress: 1 rewarded: false today_reward_count: 0 got_ultimate_reward: false red_point: true");

    // The weekly oil-field ranking of the web side: records ended by ";",
    // fields ended by ","; field 2 is the rank, field 10 of the own record the score.
    world["oilRank"] = {
        {"week", "30002,2,Tidewatch,41,3,Harbour Watch,,,,880,;30003,1,Greywake,44,5,Iron Gulls,,,,910,;"
                 "30004,3,Saltmarsh,39,2,Harbour Watch,,,,760,;"},
        {"personal", "30001,12,Commander,12,1,,,,,420,"}};

    // Gold islands: the pages of sea 2 and a search that finds island 4 of
    // page 3; an occupation fought in two battles (the helper, then the owner)
    // and won; two guild members to invite.
    for (int sea = 1; sea <= 3; ++sea)
        for (int page = 1; page <= 5; ++page)
            r["DceGoldIslandOpen seatype=" + std::to_string(sea) + " subtype=" + std::to_string(page)] = {
                reply("DseGoldIslandOpen", goldPage(sea, page))};
    r["DceGoldIslandOpen"] = {reply("DseGoldIslandOpen", goldPage(2, 1))};
    r["DceGoldIslandSearch"] = {reply("DseGoldIslandSearch", "islandid: 20304")};
    {
        const std::string start = kRecordedBattleStart;
        const std::string battle = "battle {" + block(kRecordedBattleInfo, "info") + "}";
        const std::string fight = "info { " + battle + " attc {" + block(start, "defTac") + "} } ";
        r["DceGoldIslandOccupy"] = {
            reply("DseGoldIslandOccupy", "sucess: 0 attacker {" + block(start, "atkTac") + "} " + fight + fight)};
    }
    r["DceGoldIslandInviteMemberlist"] = {reply(
        "DseGoldIslandInviteMemberlist",
        "list { uid: \"30002\" name: \"Tidewatch\" level: 41 pos: 2 totalcontribute: 1200 goldislandstate: 0 } "
        "list { uid: \"30003\" name: \"Greywake\" level: 44 pos: 3 totalcontribute: 800 goldislandstate: 1 }")};
    r["DceGoldIslandInviteHelp"] = {reply("DseGoldIslandInviteHelp", "suecss: 0")};
    r["DceGoldIslandDelayTime"] = {reply("DseGoldIslandDelayTime", "sucess: 0")};
    r["DceGoldIslandCancel"] = {reply("DseGoldIslandCancel", "sucess: 0")};
    r["DceGoldIslandCancelHelped"] = {reply("DseGoldIslandCancelHelped", "sucess: 0")};
    r["DceGoldIslandApplyHelp"] = {reply("DseGoldIslandApplyHelp", "sucess: 0")};

    // The ocean cruise's dispatch is accepted; an island's rewards, their
    // collection and an achievement's reward each answer in their own form.
    r["DceOceanCruisePort"] = {reply("DseOceanCruisePort", "ret: 0")};
    r["DceOceanCruiseGetReward"] = {
        reply("DseOceanCruiseGetReward", "ret: 0 rewards { droplist { type: 3 id: 0 count: 2400 } }")};
    r["DceOceanCruiseGetAchievementReward"] = {
        reply("DseOceanCruiseGetAchievementReward", "ret: 0 rewards { droplist { type: 1 id: 1004 count: 1 } }")};

    // The quiz: three questions of 20 seconds, none answered yet (their
    // answers are judged by addPveRules); a ranking of two.
    r["DceQuestionList"] = {reply("DseQuestionList", "questionlist: [1, 2, 3] second: 20 finishnum: 0")};
    r["DceQuestionRank"] = {reply("DseQuestionRank",
                                  "score: 30 rank: 2 answernum: 3 finishnum: 0 ranklist { "
                                  "list { uid: \"30003\" name: \"Greywake\" rank: 1 level: 44 score: 40 } "
                                  "list { uid: \"30001\" name: \"Commander\" rank: 2 level: 12 score: 30 } }")};

    addPveBoardWorld(world);
}

namespace {

// A daily task is claimable when finished and not yet claimed.
bool pveWorldClaimable(const msg::TaskRewardData& t) { return t.finishedtimes() >= t.maxtimes() && !t.hasgetreward(); }

// What a challenge task's claim brings (gold), and a star reward (one item).
constexpr long long kChallengeTaskGold = 1000;
constexpr int kChallengeStarItem = 1004;

// The score a tier (1-5) needs.
int pveWorldTierScore(int tier) { return tier * 20; }

// The battle types of the modes' fights.
constexpr int kAlloyTowerBattle = 42;
constexpr int kFleetRaidBattle = 46;

// A mode's fight operation: the mode's own answer, then the battle start of
// the mode's battle type against the stage the operation enters (the battle
// world plays it), so the Fight button leads to a battle.
void fightOperation(Rules& rules, const std::string& request, std::function<int(const Exchange&)> stageFought,
                    int battleType) {
    const Rule* found = rules.find(request);
    const Rule before = found ? *found : Rule{};
    const Rule* battle = rules.find("DceBattleStart");
    const Rule start = battle ? *battle : Rule{};
    rules.on(request, [=](Exchange& ex) {
        if (before) before(ex);
        const int stage = stageFought(ex);
        if (stage <= 0 || !start || ex.refused()) return;
        msg::DceBattleStart q;
        q.set_type(battleType);
        q.set_targetid(std::to_string(stage));
        Exchange fight(q, ex.state(), ex.uid(), ex.now(), ex.zone());
        start(fight);
        for (const auto& o : fight.out()) ex.reply(*o.message);
    });
}

}  // namespace

// The side modes whose operations (cmd, type, op_type) each answer in their
// own form: the mode's state as it stands, with the operation named.
void addPveFormRules(Rules& rules) {
    answerInForm(rules, "DceAirPlaneStageOpt",
                 {{"DseAirPlaneStageOpt",
                   "type: 1 attackcnt: 8 freeresetcnt: 0 buyresetcnt: 0 reward: 0 result: 0 stage: 1205 "
                   "chapterlist { chapterID: 1 partlist { partID: 1 star: 30 } partlist { partID: 2 star: 14 } }"}});
    answerInForm(rules, "DceFleetRaidOpt",
                 {{"DseFleetRaidOpt", "type: 1 res: 0 fleetdata { finished: 3 maxhistory: 7 attacktimes: 2 buyattacktimes: 0 "
                                      "canfreeattack: 1 soldiermaxnum: 6 shipids: [\"0\"] sweep_times: 3 }"}});
    answerInForm(rules, "DceAlloyTowerOpt",
                 {{"DseAlloyTowerOpt", "cmd: 0 res: 0 curstage: 2 maxstage: 9 changecnt: 0 resetcount: 0 buyresetcount: 0 flag: 1"}});
    // The raid's challenge (type 3) fights the stage after the 3 finished;
    // the exercise's next stage (cmd 3) is the one after stage 2.
    fightOperation(
        rules, "DceFleetRaidOpt",
        [](const Exchange& ex) { return ex.request<msg::DceFleetRaidOpt>().type() == 3 ? 4 : 0; }, kFleetRaidBattle);
    fightOperation(
        rules, "DceAlloyTowerOpt",
        [](const Exchange& ex) { return ex.request<msg::DceAlloyTowerOpt>().cmd() == 3 ? 3 : 0; }, kAlloyTowerBattle);
    // Full assault: the board (0), a new task dealt (1), the task's reward
    // (2) and the ultimate reward (3); a reward taken stays taken, so it is
    // not offered again, and a second claim is refused.
    rules.on<msg::DceFullAssaultOp>([](const msg::DceFullAssaultOp& q, Exchange& ex) {
        auto data = kept<msg::DseFullAssaultOp>(ex.state(), "pve", "fullAssault");
        data.set_op_type(q.op_type());
        data.set_res(0);
        bool changed = false;
        if (q.op_type() == 1) {
            data.set_task_id(data.task_id() + 1);
            data.set_progress(0);
            data.set_rewarded(false);
            changed = true;
        } else if (q.op_type() == 2) {
            if (q.task_id() != data.task_id() || data.rewarded()) {
                data.set_res(1);
            } else {
                data.set_rewarded(true);
                data.set_today_reward_count(data.today_reward_count() + 1);
                data.set_red_point(false);
                changed = true;
            }
        } else if (q.op_type() == 3) {
            if (data.got_ultimate_reward()) data.set_res(1);
            else data.set_got_ultimate_reward(true), data.set_red_point(false), changed = true;
        }
        if (changed) keep(ex.state(), "pve", "fullAssault", data);
        ex.reply(data);
    });
}

void addPveRules(Rules& rules) {
    addPveFormRules(rules);
    // A guard stage fought (sweep false) or swept up to the stage asked for:
    // the answer says which, so a plain fight is not taken for a sweep.
    answerInForm(rules, "DceGuardStage", {{"DseGuardStage", "res: 0"}});
    // The guard's first-win rewards: the list (opcode 1) and the claim of a
    // stage's reward (2), granted once for a stage reached, with its drop.
    rules.on<msg::DceTakeGuardFirstReward>([](const msg::DceTakeGuardFirstReward& q, Exchange& ex) {
        auto data = kept<msg::DseTakeGuardFirstReward>(ex.state(), "guard", "firstwin");
        data.set_opcode(q.opcode());
        data.set_ret(0);
        if (q.opcode() == 2) {
            const auto& taken = data.takedfirstwinreward();
            const bool reached = q.stageid() >= 1 && q.stageid() <= data.maxstage();
            data.set_stageid(q.stageid());
            if (!reached || std::find(taken.begin(), taken.end(), q.stageid()) != taken.end()) {
                data.set_ret(1);
                return ex.reply(data);
            }
            data.add_takedfirstwinreward(q.stageid());
            keep(ex.state(), "guard", "firstwin", data);
            auto& d = *data.mutable_droplist()->add_droplist();
            d.set_type(3);
            d.set_id(0);
            d.set_count(500 * q.stageid());
            // The reward's gold is the commander's.
            ex.reply(data);
            addToPlayer(ex.state(), "gold", d.count());
            pushPlayer(ex);
            return;
        }
        ex.reply(data);
    });
    // A question's right answer is one of its three choices by its number
    // (question 1 choice 1, 2 choice 2, 3 choice 3, 4 choice 1 again); an
    // answer is right only when it is that choice (0, time out, never is).
    rules.on<msg::DceQuestionAnswer>([](const msg::DceQuestionAnswer& q, Exchange& ex) {
        msg::DseQuestionAnswer r;
        r.set_rightanswer((std::max(q.id(), 1) - 1) % 3 + 1);
        r.set_result(q.answer() == r.rightanswer());
        ex.reply(r);
    });
    // The fleet race: the info (opcode 1) shows the bet kept; a bet (2) on
    // one of the five fleets is kept, one a day: a second one is refused.
    rules.on<msg::DceFleetGuess>([](const msg::DceFleetGuess& q, Exchange& ex) {
        auto data = kept<msg::DseFleetGuess>(ex.state(), "pve", "fleetGuess");
        if (q.opcode() == 2) {
            msg::DseFleetGuess r;
            r.set_opcode(2);
            r.set_fleetid(q.fleetid());
            const bool open = data.fleetid() == 0 && q.fleetid() >= 1 && q.fleetid() <= data.fleetsdata_size();
            r.set_ret(open ? 0 : 1);
            if (open) {
                data.set_fleetid(q.fleetid());
                keep(ex.state(), "pve", "fleetGuess", data);
            }
            return ex.reply(r);
        }
        data.set_opcode(q.opcode());
        data.set_ret(0);
        ex.reply(data);
    });
    // An island's rewards refreshed: the island asked for, with its haul.
    rules.on<msg::DceOceanCruiseRefreshReward>([](const msg::DceOceanCruiseRefreshReward& q, Exchange& ex) {
        msg::DseOceanCruiseRefreshReward r;
        r.set_ret(0);
        r.mutable_rewards()->set_portid(q.portid());
        auto& d = *r.mutable_rewards()->mutable_droplist()->add_droplist();
        d.set_type(3);
        d.set_id(0);
        d.set_count(2400);
        ex.reply(r);
    });
    // The challenge tasks: the list (opcode 1), a task's claim (2: its drop,
    // then the list with the task claimed) and a star reward (3).
    rules.on<msg::DceChallengeTaskData>([](const msg::DceChallengeTaskData& q, Exchange& ex) {
        auto data = kept<msg::DseChallengeTaskData>(ex.state(), "tasks", "challenge");
        data.set_ret(0);
        data.clear_droplist();
        if (q.opcode() != 2 && q.opcode() != 3) {
            data.set_opcode(q.opcode());
            return ex.reply(data);
        }
        // A claim: its drop (refused when nothing was left to claim), then
        // the list as it stands afterwards.
        msg::DseChallengeTaskData r;
        r.set_opcode(q.opcode());
        r.set_ret(1);
        // What a claim brings joins the account: a task's gold, a star reward's item.
        long long gold = 0, items = 0;
        auto drop = [&r](int type, int id, int count) {
            r.set_ret(0);
            auto& d = *r.mutable_droplist()->add_droplist();
            d.set_type(type);
            d.set_id(id);
            d.set_count(count);
        };
        if (q.opcode() == 2) {
            for (auto& d : *data.mutable_datas())
                if ((q.all() || d.taskid() == q.taskid()) && d.completed() && !d.getreward()) {
                    d.set_getreward(true);
                    drop(3, 0, kChallengeTaskGold);
                    gold += kChallengeTaskGold;
                }
        } else {
            // A star reward wants its stars reached.
            for (auto& s : *data.mutable_stardatas())
                if (s.taskclass() == q.taskclass() && q.nstar() >= 1 && s.progress() >= q.nstar() &&
                    std::find(s.getreward().begin(), s.getreward().end(), q.nstar()) == s.getreward().end()) {
                    s.add_getreward(q.nstar());
                    drop(1, kChallengeStarItem, 1);
                    ++items;
                }
        }
        ex.reply(r);
        if (r.ret() != 0) return;
        keep(ex.state(), "tasks", "challenge", data);
        data.set_opcode(1);
        ex.reply(data);
        if (items > 0) {
            addBagItem(ex.state(), kChallengeStarItem, items);
            ex.reply(bagList(ex.state()));
        }
        if (gold > 0) {
            addToPlayer(ex.state(), "gold", gold);
            pushPlayer(ex);
        }
    });
    answerKept<msg::DceTaskRewardData, msg::DseTaskRewardData>(rules, "tasks", "daily");
    answerKept<msg::DceAchievementData, msg::DseAchievementData>(rules, "tasks", "achievements");
    // The claim of an achievement's reward: granted once its progress reached
    // its target, after which it reads taken (-1) and counts as finished.
    rules.on<msg::DceAchievement>([](const msg::DceAchievement& q, Exchange& ex) {
        auto feats = kept<msg::DseAchievementData>(ex.state(), "tasks", "achievements");
        const auto& targets = ex.state()["tasks"]["achievementTargets"];
        const std::string id = std::to_string(q.categoryid());
        const int target = targets.is_object() && targets.contains(id) ? targets[id].get<int>() : 1;
        msg::DseAchievement r;
        r.set_res(1);
        for (auto& e : *feats.mutable_categorylist()) {
            if (e.id() != q.categoryid() || e.progress() == -1 || e.progress() < target) continue;
            e.set_progress(-1);
            feats.set_totalprogress(feats.totalprogress() + 1);
            r.set_res(0);
            keep(ex.state(), "tasks", "achievements", feats);
            break;
        }
        ex.reply(r);
    });
    // The claim of a task (type 0, index = the task's place from 1), of a
    // score tier (type 1) or of everything claimable (type 2).
    rules.on<msg::DceGetTaskReward>([](const msg::DceGetTaskReward& q, Exchange& ex) {
        auto daily = kept<msg::DseTaskRewardData>(ex.state(), "tasks", "daily");
        msg::DseGetTaskReward r;
        r.set_index(q.index());
        r.set_type(q.type());
        int claimed = 0;
        auto claimTask = [&](int index) {
            if (index < 1 || index > daily.tasks_size()) return;
            auto& t = *daily.mutable_tasks(index - 1);
            if (!pveWorldClaimable(t)) return;
            t.set_hasgetreward(true);
            daily.set_totalscore(daily.totalscore() + 10);
            ++claimed;
        };
        auto claimTier = [&](int tier) {
            while (daily.hasgetscoregiftlist_size() < 5) daily.add_hasgetscoregiftlist(false);
            if (tier < 1 || tier > 5 || daily.hasgetscoregiftlist(tier - 1) || daily.totalscore() < pveWorldTierScore(tier)) return;
            daily.set_hasgetscoregiftlist(tier - 1, true);
            ++claimed;
        };
        if (q.type() == 0) claimTask(q.index());
        else if (q.type() == 1) claimTier(q.index());
        else if (q.type() == 2) {
            for (int i = 1; i <= daily.tasks_size(); ++i) claimTask(i);
            for (int tier = 1; tier <= 5; ++tier) claimTier(tier);
        }
        r.set_num(claimed);
        r.set_res(claimed > 0 ? 0 : 1);
        if (claimed > 0) keep(ex.state(), "tasks", "daily", daily);
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
