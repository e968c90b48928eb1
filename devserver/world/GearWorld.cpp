// The standard world's part for captains, aircraft, medals, alloys, precision
// equipment, science and refits: plausible scripted answers to the requests
// of those features (the client's own rules and the server's are not played:
// an upgrade always succeeds and the pushed record shows a fixed result).

#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

void set(nlohmann::json& world, const char* request, nlohmann::json replies) {
    world["replies"][request] = std::move(replies);
}

// Six captains of the sample captain table, the first two trained a while.
void addCaptains(nlohmann::json& w) {
    set(w, "DceCaptainList",
        {reply("DseCaptainList",
               "captainlist { id: 101 upgradelevel: 12 promotelevel: 2 } "
               "captainlist { id: 102 upgradelevel: 8 promotelevel: 1 } "
               "captainlist { id: 103 upgradelevel: 20 promotelevel: 3 } "
               "captainlist { id: 104 upgradelevel: 1 promotelevel: 1 } "
               "captainlist { id: 105 upgradelevel: 35 promotelevel: 5 lslocked: true } "
               "captainlist { id: 106 upgradelevel: 4 promotelevel: 8 }")});
    set(w, "DceCaptainPieceList",
        {reply("DseCaptainPieceList", "captainpiecelist { id: 2101 count: 12 } captainpiecelist { id: 2104 count: 3 }")});
    set(w, "DceCaptainData",
        {reply("DseCaptainData",
               "juniorcaptain: 2 seniorcaptain: 1 hasexchangetimes: 3 juniorlasttime: 0 seniorlasttime: 0 "
               "juniorfirstbuyaward: true seniorfirstbuyaward: false")});
    set(w, "DceExchangeCaptainCount",
        {reply("DseExchangeCaptainCount",
               "exchangecaptaincountdata { id: 1 count: 0 } exchangecaptaincountdata { id: 2 count: 1 }")});
    // Training the first captain raises it one level; the push carries the record.
    set(w, "DceUpgradeCaptain",
        {reply("DseUpgradeCaptain", "id: 101 res: 0"),
         reply("DseUpdateCaptain", "captain { id: 101 upgradelevel: 13 promotelevel: 2 }")});
    set(w, "DceComposeCaptain", {reply("DseComposeCaptain", "id: 104 res: 1")});
    set(w, "DceFireCaptain", {reply("DseFireCaptain", "res: 0")});
    set(w, "DcePromoteCaptain",
        {reply("DsePromoteCaptain", "id: 102 res: 0"),
         reply("DseUpdateCaptain", "captain { id: 102 upgradelevel: 8 promotelevel: 2 }")});
    set(w, "DceExchangeCaptain", {reply("DseExchangeCaptain", "id: 1 res: 0 count: 1")});
    set(w, "DceRecruitCaptain", {reply("DseRecruitCaptain", "res: 0 captainid: 103 ishave: true score: 10")});
    set(w, "DceBuyRecruitItem", {reply("DseBuyRecruitItem", "res: 0")});
    set(w, "DceEquipCaptain", {reply("DseEquipCaptain", "res: 0 captainid: 101 pos: 1")});
    set(w, "DceCaptainLockOpt", {reply("DseCaptainLockOpt", "sucess: 0")});
    set(w, "DceCaptainPieceSale", {reply("DseCaptainPieceSale", "res: 0")});
    set(w, "DceUseSuperCaptainGift", {reply("DseUseSuperCaptainGift", "sucess: true changepice: false")});
    set(w, "DceCaptainExchange", {reply("DseCaptainExchange", "res: 0 mode: 3 free_reset: 1 cap_list: [101, 102, 103]")});
}

// Science levels, talents, the medal ladder and the tactic training.
void addProgress(nlohmann::json& w) {
    set(w, "DceScienceList", {reply("DseScienceList", "levels: [3, 2, 1, 0, 0, 0]")});
    set(w, "DceUpgradeScience", {reply("DseUpgradeScience", "id: 1 res: 0"), reply("DseScienceList", "levels: [4, 2, 1, 0, 0, 0]")});
    set(w, "DceAutoUpgradeScience", {reply("DseAutoUpgradeScience", "resa: 0 levela: [4, 3, 1, 0, 0, 0]")});
    set(w, "DceTalentList", {reply("DseTalentList", "talentlist { talentID: 1 level: 1 } talentlist { talentID: 2 level: 0 }")});
    set(w, "DceActivateTalent", {reply("DseActivateTalent", "res: 0")});
    set(w, "DceUpgradeTalent", {reply("DseUpgradeTalent", "res: 0")});
    set(w, "DceSetTalentRedBall", {reply("DseSetTalentRedBall", "talentlist: [2] bset: false result: 0")});
    set(w, "DceMedalData", {reply("DseMedalData", "juniorstar: 12 seniorstar: 3 medal: 2")});
    set(w, "DceGetMedal", {reply("DseGetMedal", "res: 0"), reply("DseMedalData", "juniorstar: 2 seniorstar: 3 medal: 3")});
    set(w, "DceStrategyOpt",
        {reply("DseStrategyOpt",
               "res: 0 type: 1 reversepos: [5, 6] strategyData { applyid: 1 "
               "strategys { shareid: 1003 isopen: true solos { soloid: 1001 soldierpos: 1 } } "
               "strategys { shareid: 2000 isopen: false } }")});
}

}  // namespace

void addGearWorld(nlohmann::json& world) {
    addCaptains(world);
    addProgress(world);
}

}  // namespace kh::devserver::world
