// The standard world's part for captains, aircraft, medals, alloys, precision
// equipment, science, refits and runes: plausible scripted answers to the requests
// of those features (the client's own rules and the server's are not played:
// an upgrade always succeeds and the pushed record shows a fixed result).

#include <array>
#include <string>

#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

void set(nlohmann::json& world, const char* request, nlohmann::json replies) {
    world["replies"][request] = std::move(replies);
}

void addRefits(nlohmann::json& w);

// `n` recruited captains drawn in turn from the sample captains 101-106 (all
// held by the standard player) and 107, which is new.
std::string recruited(int n) {
    std::string ids, have;
    for (int i = 0; i < n; ++i) {
        const int id = i % 7 == 6 ? 107 : 101 + (i * 5) % 6;
        ids += (i ? ", " : "") + std::to_string(id);
        have += std::string(i ? ", " : "") + (id == 107 ? "false" : "true");
    }
    return "res: 0 captainid: [" + ids + "] ishave: [" + have + "]";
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
    // The line-up's captains at once: the first two rise a level.
    set(w, "DceUpgradeCaptain alltactic=true",
        {reply("DseUpgradeCaptain", "res: 0 alltactic: true sucids: ['101', '102'] suclevels: [13, 9]"),
         reply("DseUpdateCaptain", "captain { id: 101 upgradelevel: 13 promotelevel: 2 }")});
    set(w, "DceComposeCaptain", {reply("DseComposeCaptain", "id: 104 res: 1")});
    set(w, "DceFireCaptain", {reply("DseFireCaptain", "res: 0")});
    set(w, "DcePromoteCaptain",
        {reply("DsePromoteCaptain", "id: 102 res: 0"),
         reply("DseUpdateCaptain", "captain { id: 102 upgradelevel: 8 promotelevel: 2 }")});
    // Each exchange of the sample exchange table succeeds once more.
    set(w, "DceExchangeCaptain", {reply("DseExchangeCaptain", "id: 1 res: 0 count: 1")});
    for (int id = 2; id <= 4; ++id)
        set(w, ("DceExchangeCaptain id=" + std::to_string(id)).c_str(),
            {reply("DseExchangeCaptain", "id: " + std::to_string(id) + " res: 0 count: 2")});
    // One, ten (mode 2) and a hundred (mode 3) recruitments; captains the
    // player holds come flagged.
    set(w, "DceRecruitCaptain", {reply("DseRecruitCaptain", "res: 0 captainid: 103 ishave: true score: 10")});
    set(w, "DceRecruitCaptain mode=2", {reply("DseRecruitCaptain", recruited(10) + " score: 100")});
    set(w, "DceRecruitCaptain mode=3", {reply("DseRecruitCaptain", recruited(100) + " score: 1000")});
    set(w, "DceBuyRecruitItem", {reply("DseBuyRecruitItem", "res: 0")});
    set(w, "DceEquipCaptain", {reply("DseEquipCaptain", "res: 0 captainid: 101 pos: 1")});
    set(w, "DceCaptainLockOpt", {reply("DseCaptainLockOpt", "sucess: 0")});
    // A sale takes the first kind's pieces: the piece list comes before the result.
    set(w, "DceCaptainPieceSale",
        {reply("DseCaptainPieceList", "captainpiecelist { id: 2104 count: 3 }"), reply("DseCaptainPieceSale", "res: 0")});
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
    // The military rank: today's reward waits and no promotion yet.
    set(w, "DceMilitaryRankInfo", {reply("DseMilitaryRankInfo", "hasreward: false canupgrad: false")});
    set(w, "DceMilitaryRankGetDailyReward", {reply("DseMilitaryRankGetDailyReward", "issucess: true num: 10")});
    set(w, "DceMilitaryRankUpgrad", {reply("DseMilitaryRankUpgrad", "issucess: false cost_honour: 200 cost_order: 0 uptolevel: 3")});
}

// The hangar's four aircraft.
constexpr const char* kHangar =
    "planelist { id: '9001' planeid: 100100 } planelist { id: '9002' planeid: 100101 } "
    "planelist { id: '9003' planeid: 100100 } planelist { id: '9004' planeid: 100102 }";

// A small hangar: four aircraft, two of them in the first team, build timers
// an hour old, one build of each mode and a star-up.
void addAircraft(nlohmann::json& w) {
    set(w, "DceAirPlaneList", {reply("DseAirPlaneList", kHangar)});
    set(w, "DceAirPlanePieceList", {reply("DseAirPlanePieceList", "planepiecelist { id: 1001 count: 6 }")});
    set(w, "DceAirPlaneTeamList",
        {reply("DseAirPlaneTeamList",
               "teamlist { soldierlist: ['9001', '9002'] } teamlist { } teamlist { } teamlist { } teamlist { }")});
    set(w, "DceAirPlaneData", {reply("DseAirPlaneData", "juniorlasttime: 1698300000 seniorlasttime: 1698300000")});
    set(w, "DceAirPlaneFreeItem", {reply("DseAirPlaneFreeItem", "res: 0 id: 1")});
    // A build adds one aircraft to the hangar: the list comes before the result.
    set(w, "DceAirPlaneRnd",
        {reply("DseAirPlaneList", std::string(kHangar) + " planelist { id: '9005' planeid: 100100 }"),
         reply("DseAirPlaneRnd", "res: 0 id: 1 mode: 1 randlist: [100100]")});
    set(w, "DceAirPlaneRetire", {reply("DseAirPlaneRetire", "res: 0 type: 1 id: ['9003']")});
    set(w, "DceAirPlaneCompose", {reply("DseAirPlaneCompose", "res: 5 id: 1001")});
    // A star-up raises the first aircraft one star.
    set(w, "DceAirPlaneRemould",
        {reply("DseAirPlaneList",
               "planelist { id: '9001' planeid: 100101 } planelist { id: '9002' planeid: 100101 } "
               "planelist { id: '9003' planeid: 100100 } planelist { id: '9004' planeid: 100102 }"),
         reply("DseAirPlaneRemould", "res: 0 id: '9001'")});
    // A placement stores the first team with a third aircraft (the one built
    // above); the team list comes before the result, which redraws the formation.
    set(w, "DceAirPlaneSetPos",
        {reply("DseAirPlaneTeamList",
               "teamlist { soldierlist: ['9001', '9002', '9005'] } teamlist { } teamlist { } teamlist { } teamlist { }"),
         reply("DseAirPlaneSetPos", "res: 0 team: 1 id: ['9001', '9002', '9005']")});
    set(w, "DceAirPlaneSwitchTeam", {reply("DseAirPlaneSwitchTeam", "ret: 0 team: [1, 2]")});
    set(w, "DceUseAirPlaneGift", {reply("DseUseAirPlaneGift", "sucess: true")});
    addRefits(w);
}

// The refit slots of the fifth ship (see the ships' part) after each
// operation: an unlock opens slot 3, an upgrade raises slot 2, a re-roll
// draws new attributes on slot 1 and a confirmation settles them. The final
// refit locks and unlocks a line, draws two new lines and takes them.
std::string refitSlots(int star2, int star3, bool drawn) {
    std::string s = std::string("refit_slot_list { id: 1 star: 3 buff_unit_1: [1, 2]") + (drawn ? " refresh_list: [3, 4]" : "") +
                    " } refit_slot_list { id: 2 star: " + std::to_string(star2) + " } refit_slot_list { id: 3 star: " +
                    std::to_string(star3) + " } ";
    for (int i = 4; i <= 7; ++i) s += "refit_slot_list { id: " + std::to_string(i) + " star: -1 } ";
    return s;
}

std::string finalLines(bool firstLocked, bool drawn) {
    std::string s = std::string("finaldatas { costitem1: 2 costitem2: '500' buffers { pos: 1 bufftype: 1 value: 120 lock: ") +
                    (firstLocked ? "true" : "false") + " score: 150 } buffers { pos: 2 bufftype: 2 value: 40 score: 60 } ";
    if (drawn) s += "randombuffers { pos: 2 bufftype: 3 value: 90 score: 240 } ";
    return s + "}";
}

void addRefits(nlohmann::json& w) {
    const std::string ship = "ship_id: 's-1005' ";
    set(w, "DceShipRefitOp", {reply("DseShipRefitOp", "op_type: 1 res: 0 slot_id: 1")});
    set(w, "DceShipRefitOp op_type=1", {reply("DseShipRefitOp", "op_type: 1 res: 0 slot_id: 3 " + ship + refitSlots(1, 0, false))});
    set(w, "DceShipRefitOp op_type=2", {reply("DseShipRefitOp", "op_type: 2 res: 0 slot_id: 2 " + ship + refitSlots(2, -1, false))});
    set(w, "DceShipRefitOp op_type=3", {reply("DseShipRefitOp", "op_type: 3 res: 0 slot_id: 1 " + ship + refitSlots(1, -1, true))});
    set(w, "DceShipRefitOp op_type=4", {reply("DseShipRefitOp", "op_type: 4 res: 0 slot_id: 1 " + ship + refitSlots(1, -1, false))});
    const std::string final = "shipid: 's-1005' ";
    set(w, "DceShipRefitFinalOp", {reply("DseShipRefitFinalOp", "opcode: 4 res: 0 " + final + finalLines(true, false))});
    set(w, "DceShipRefitFinalOp opcode=5", {reply("DseShipRefitFinalOp", "opcode: 5 res: 0 " + final + finalLines(false, false))});
    set(w, "DceShipRefitFinalOp opcode=2", {reply("DseShipRefitFinalOp", "opcode: 2 res: 0 " + final + finalLines(true, true))});
    set(w, "DceShipRefitFinalOp opcode=3",
        {reply("DseShipRefitFinalOp",
               "opcode: 3 res: 0 " + final +
                   "finaldatas { costitem1: 2 costitem2: '500' buffers { pos: 1 bufftype: 1 value: 120 lock: true score: 150 } "
                   "buffers { pos: 2 bufftype: 3 value: 90 score: 240 } }")});
}

// Four pieces of precision equipment, one of each type, and the answers to
// the operations on them.
void addSeiko(nlohmann::json& w) {
    set(w, "DceSeikoList",
        {reply("DseSeikoList",
               "Seiko { list { id: '7001' seikoid: 1 remouldlevel: 0 upgradelevel: 3 buffvaluelist: [0, 0, 0, 0] } "
               "list { id: '7002' seikoid: 2 remouldlevel: 1 upgradelevel: 1 buffvaluelist: [2, 0, 0, 0] } "
               "list { id: '7003' seikoid: 3 upgradelevel: 1 buffvaluelist: [0, 0, 0, 0] } "
               "list { id: '7004' seikoid: 4 upgradelevel: 5 isred: true buffvaluelist: [1, 1, 0, 0] } }")});
    set(w, "DceSeikoPieceList", {reply("DseSeikoPieceList", "seikopiecelist { id: 1 count: 4 }")});
    set(w, "DceEquipSeiko", {reply("DseEquipSeiko", "seikoid: '7001' res: 0 pos: 1")});
    set(w, "DceUnEquipSeiko", {reply("DseUnEquipSeiko", "id: '7001' res: 0 pos: 1")});
    set(w, "DceAutoEquipSeikoSoldier", {reply("DseAutoEquipSeikoSoldier", "pos: 1 res: 0")});
    // The whole line-up's pieces at once: one level each, the pieces pushed after.
    set(w, "DceUpgradeSeiko allseiko=true",
        {reply("DseUpgradeSeiko", "res: 0 allseiko: true"),
         reply("DseUpdateSeiko", "seiko { id: '7001' seikoid: 1 upgradelevel: 4 buffvaluelist: [0, 0, 0, 0] }")});
    set(w, "DceUpgradeSeiko",
        {reply("DseUpgradeSeiko", "id: '7001' res: 0"),
         reply("DseUpdateSeiko", "seiko { id: '7001' seikoid: 1 upgradelevel: 4 buffvaluelist: [0, 0, 0, 0] }")});
    set(w, "DceRemouldSeiko", {reply("DseRemouldSeiko", "id: '7002' res: 5")});
    set(w, "DceForgeSeiko", {reply("DseForgeSeiko", "type: 1 res: 0 id: '7003'")});
    set(w, "DceDecomposeSeiko", {reply("DseDecomposeSeiko", "seikoidlist: ['7003'] res: 0")});
    set(w, "DceReductionSeikoInfo",
        {reply("DseReductionSeikoInfo", "res: 0 type: 2 gold: 1200 remouldmaterial: 3 proplist { id: 1633 count: 2 }")});
    set(w, "DceReductionSeiko", {reply("DseReductionSeiko", "res: 0 seikoid: '7002' gold: 1200")});
    set(w, "DceComposeSeiko", {reply("DseComposeSeiko", "res: 0 id: 1 seikounitlist { }")});
    set(w, "DceSeikoLockOpt", {reply("DseSeikoLockOpt", "sucess: 0")});
    set(w, "DceSeikoShopData", {reply("DseSeikoShopData", "freetimes: 1 lastfreetime: 0 cash: 0")});
    set(w, "DceSeikoShopHandle", {reply("DseSeikoShopHandle", "res: 0 type: 1")});
}

// A handful of alloys (one fitted to a part); the medal answers are in
// MedalWorld.cpp.
void addMedalsAndAlloys(nlohmann::json& w) {
    set(w, "DceAlloyPartsList",
        {reply("DseAlloyPartsList",
               "datalist { id: '6001' alloypartsid: 101 point: 10 partsid: '0' } "
               "datalist { id: '6002' alloypartsid: 102 point: 0 partsid: '0' } autoexp: 0")});
    // Each command answered as it succeeds; the lists the client asks for
    // afterwards stay those above (no rules are played).
    set(w, "DceAlloyPartsOpt", {reply("DseAlloyPartsOpt", "cmd: 2 res: 0 alloypartsid: '6001'")});
    set(w, "DceAlloyPartsOpt cmd=0", {reply("DseAlloyPartsOpt", "cmd: 0 res: 0 alloypartsid: '6002' partsid: 'p-1'")});
    set(w, "DceAlloyPartsOpt cmd=1", {reply("DseAlloyPartsOpt", "cmd: 1 res: 0 alloypartsid: '6002' partsid: 'p-1'")});
    set(w, "DceAlloyPartsOpt cmd=3", {reply("DseAlloyPartsOpt", "cmd: 3 res: 0 alloypartsid: '6001'")});
    set(w, "DceAlloyPartsOpt cmd=4", {reply("DseAlloyPartsOpt", "cmd: 4 res: 0 partsid: 'p-1'")});
    set(w, "DceAlloyPartsOpt cmd=5", {reply("DseAlloyPartsOpt", "cmd: 5 res: 0 partsid: 'p-1'")});
    set(w, "DceAlloyPartsOpt cmd=6",
        {reply("DseAlloyPartsOpt", "cmd: 6 res: 0 alloypartsid: '6001'"),
         reply("DseAlloyPointList", "pointlist { location: 1 point: 0 }")});
    set(w, "DceAlloyPartsOpt cmd=7",
        {reply("DseAlloyPartsOpt", "cmd: 7 res: 0 point: 50"),
         reply("DseAlloyPointList", "pointlist { location: 1 point: 50 }")});
    set(w, "DceAlloyPartsOpt cmd=8", {reply("DseAlloyPartsOpt", "cmd: 8 res: 0 autoexp: 1")});
}

// The runes of the second ship (Kongo, position 2; see the ships' part): its
// slots at levels 3, 2, 1 and 0 (rune number 3020100). An upgrade of slot N
// raises that slot one level and the value it strengthens; the upgrade of all
// raises every slot. The ship's pushed record comes before the result.
std::string runeShip(const std::array<int, 4>& levels) {
    int hp = 1500, attack = 380, fire = 250, explosion = 187;
    const int base[4] = {3, 2, 1, 0};
    hp += 60 * (levels[0] - base[0]);
    attack += 15 * (levels[1] - base[1]);
    fire += 10 * (levels[2] - base[2]);
    explosion += 10 * (levels[3] - base[3]);
    const int runeid = levels[0] * 1000000 + levels[1] * 10000 + levels[2] * 100 + levels[3];
    return "ships { id: 's-1002' shipid: 120100 name: 'Kongo' level: 11 maxhp: " + std::to_string(hp) +
           " attack: " + std::to_string(attack) + " firedefence: " + std::to_string(fire) +
           " explosiondefence: " + std::to_string(explosion) + " speed: 30 hit: 90 evade: 10 runeid: " +
           std::to_string(runeid) + " }";
}

void addRunes(nlohmann::json& w) {
    for (int slot = 1; slot <= 4; ++slot) {
        std::array<int, 4> levels{3, 2, 1, 0};
        ++levels[static_cast<std::size_t>(slot - 1)];
        const std::string key = "DceRunesUpgrade index=" + std::to_string(slot);
        set(w, key.c_str(),
                   {reply("DseUpdateShip", runeShip(levels)),
                    reply("DseRunesUpgrade", "shipid: 's-1002' index: " + std::to_string(slot) + " error: 0")});
    }
    // An unknown slot.
    set(w, "DceRunesUpgrade", {reply("DseRunesUpgrade", "shipid: 's-1002' error: 2")});
    set(w, "DceRunesUpgradeOnekey",
        {reply("DseUpdateShip", runeShip({4, 3, 2, 1})), reply("DseRunesUpgradeOnekey", "shipid: 's-1002' error: 0")});
}

}  // namespace

void addGearWorld(nlohmann::json& world) {
    addCaptains(world);
    addProgress(world);
    addAircraft(world);
    addSeiko(world);
    addMedalsAndAlloys(world);
    addRunes(world);
}

}  // namespace kh::devserver::world
