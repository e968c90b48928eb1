// The standard world's part for the campaign: a commander who completed the
// first campaign (three stages, with stars and the day's fights), stands at
// the first stage of the second, holds one elite stage, and may sweep and buy
// fights; the chapter award of its first campaign waits to be claimed. The
// lists answer by the request's type and campaign; the stage records, normal
// and elite, are kept, so a chapter award claimed (type 5 normal, 6 elite)
// stays claimed and is refused (1) a second time, as is one not ready. The fights and sweeps themselves
// stay scripted: a fight does not change the records.

#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

// The stage list's kinds and the chapter award's states.
constexpr int kCampaignStages = 1, kEliteStages = 2, kAllStages = 4, kChapterAward = 5, kEliteChapterAward = 6;
constexpr int kFirstCampaign = 1;
constexpr int kAwardReady = 1, kAwardClaimed = 2, kAwardRefused = 1;

const char* kRecords =
    "stage { stageID: 110101 todayCount: 1 star: 3 } "
    "stage { stageID: 110102 todayCount: 5 todaybuyCnt: 0 star: 2 } "
    "stage { stageID: 110103 todayCount: 0 star: 3 iftakenaward: 1 } ";
const char* kEliteRecords = "stage { stageID: 100001 todayCount: 0 star: 2 } ";

// A sweep's answer: `fights` won fights of the battle type, each with gold,
// experience and one drop.
std::string sweepText(int type, int fights) {
    std::string out;
    for (int i = 0; i < fights; ++i)
        out += "battlelist { type: " + std::to_string(type) +
               " result: 0 star: 3 gold: 200 exp: 100 droplist { droplist { type: 1 id: 1001 count: 1 } } } ";
    return out;
}

}  // namespace

void addCampaignWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    r["DceAllLastID"] = {reply("DseAllLastID",
                               "stagelist: [110103] stagedatalist { stageID: 110101 star: 3 } "
                               "stagedatalist { stageID: 110102 star: 2 } stagedatalist { stageID: 110103 star: 3 } "
                               "laststageid: 110103")};
    // The stage records (all stages, and campaign 1's) are the account's:
    // a chapter award claimed stays claimed.
    world["state"]["campaign"]["stages"] = textToJson<msg::DseStageList>(kRecords);
    world["state"]["campaign"]["elite"] = textToJson<msg::DseStageList>(kEliteRecords);
    r["DceStageList type=1 campaignID=2"] = {reply("DseStageList", "type: 1 campaignID: 2")};
    r["DceStageList type=1 campaignID=3"] = {reply("DseStageList", "type: 1 campaignID: 3")};
    // The world campaign's period began today: the first stage won, the
    // second with its boss waiting, the third locked behind it.
    r["DceStageList type=40"] = {reply(
        "DseStageList",
        "type: 40 res: 0 time: {today_ms} worldwar_history: true nobuff_stage_max: 10002 "
        "stage { stageID: 10001 todayCount: 1 star: 3 bossindex: 1 getreward: 0 } "
        "stage { stageID: 10002 todayCount: 0 star: 0 bossindex: 2 } "
        "stage { stageID: 10003 todayCount: 0 star: 0 bossindex: 3 }")};
    r["DceResetStageCount"] = {reply("DseResetStageCount", "stageID: 110102 res: 0")};
    for (int n = 1; n <= 5; ++n)
        r["DceBattleStart type=1 sweep=" + std::to_string(n)] = {reply("DseBattleStartBySweep", sweepText(1, n))};
    for (int n = 1; n <= 3; ++n)
        r["DceBattleStart type=2 sweep=" + std::to_string(n)] = {reply("DseBattleStartBySweep", sweepText(2, n))};
    for (int n = 1; n <= 5; ++n)
        r["DceBattleStart type=40 sweep=" + std::to_string(n)] = {reply("DseBattleStartBySweep", sweepText(40, n))};
    r["DceDayLimitFightData"] = {reply("DseDayLimitFightData", "daylimitfight: [1] daylimitfight_received: []")};
    r["DceGetDayLimitFight"] = {reply("DseGetDayLimitFight", "res: 0")};
}

}  // namespace kh::devserver::world

namespace kh::devserver::world {

// The lists and operations no scripted key above names answer in their
// own form: an empty stage list of the type and campaign asked for, a world
// campaign operation on the stage asked for.
void addCampaignRules(Rules& rules) {
    answerInForm(rules, "DceStageList", {{"DseStageList", "res: 0"}});
    const Rule* found = rules.find("DceStageList");
    const Rule inForm = found ? *found : Rule{};
    rules.on("DceStageList", [inForm](Exchange& ex) {
        const auto& q = ex.request<msg::DceStageList>();
        const bool elite = q.type() == kEliteStages || q.type() == kEliteChapterAward;
        const char* key = elite ? "elite" : "stages";
        auto records = kept<msg::DseStageList>(ex.state(), "campaign", key);
        if (q.type() == kAllStages || q.type() == kEliteStages ||
            (q.type() == kCampaignStages && q.campaignid() == kFirstCampaign)) {
            records.set_type(q.type());
            if (q.type() == kCampaignStages) records.set_campaignid(q.campaignid());
            return ex.reply(records);
        }
        if (q.type() != kChapterAward && q.type() != kEliteChapterAward) return inForm ? inForm(ex) : void();
        // A chapter award: `campaignID` names the stage (normal or elite)
        // that carries it; one ready to claim (1) is claimed (2), anything
        // else is refused.
        msg::DseStageList r;
        r.set_type(q.type());
        r.set_campaignid(q.campaignid());
        r.set_res(kAwardRefused);
        for (auto& stage : *records.mutable_stage())
            if (stage.stageid() == q.campaignid() && stage.iftakenaward() == kAwardReady) {
                stage.set_iftakenaward(kAwardClaimed);
                r.set_res(0);
            }
        if (r.res() == 0) keep(ex.state(), "campaign", key, records);
        ex.reply(r);
    });
    answerInForm(rules, "DceWorldWar", {{"DseWorldWar", "res: 0"}});
    answerInForm(rules, "DceGoldIslandAgreeApply", {{"DseGoldIslandAgreeApply", "sucss: 0"}});
    answerInForm(rules, "DceGoldIslandHelp", {{"DseGoldIslandHelp", "sucess: 0"}});
    answerInForm(rules, "DceUpdateEnemyForStageTower", {{"DseUpdateEnemyForStageTower", ""}});
    addPveRules(rules);
}

}  // namespace kh::devserver::world
