// The standard world's part for the fleet: a commander's ships, their fleet
// positions and line-up, formations, parts and part pieces, blueprints and
// their pieces, the atlas and its collection sets, and plausible answers to
// every ship, blueprint and part request (scripted, no game rules: a build
// always gives the same new ship, an upgrade always raises it by one level,
// a training always offers the same values, every collection-set operation
// succeeds).

#include <string>

#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

// One ship record in text form.
std::string ship(const std::string& id, int shipid, const std::string& name, int level, int hp, int attack,
                 const std::string& parts = "") {
    return "id: \"" + id + "\" shipid: " + std::to_string(shipid) + " name: \"" + name + "\" level: " +
           std::to_string(level) + " maxhp: " + std::to_string(hp) + " attack: " + std::to_string(attack) +
           " firedefence: " + std::to_string(hp / 6) + " explosiondefence: " + std::to_string(hp / 8) +
           " speed: 30 hit: 90 evade: 10 " + parts;
}

// A battle-line record of the same ship.
std::string battleShip(const std::string& id, int shipid, const std::string& name, int level) {
    return "{ id: \"" + id + "\" shipid: " + std::to_string(shipid) + " name: \"" + name + "\" level: " +
           std::to_string(level) + " }";
}

// Fleet position record; "0" ids for empty slots.
std::string soldier(const std::string& shipid, const std::string& parts = "\"0\", \"0\", \"0\", \"0\"",
                    const std::string& medals = "") {
    return "soldierlist { shipid: \"" + shipid + "\" partslist: [" + parts + "] seikolist: [\"0\", \"0\", \"0\", \"0\"]" +
           (medals.empty() ? std::string() : " soullist: [" + medals + "]") + " captainid: 0 isreserveship: 0 } ";
}

// The fleet positions 1-14: the three that a level-12 commander has open are taken.
std::string soldierList() {
    // The flagship wears the medals 5001 and 5002 of MedalWorld.cpp in slots 1 and 2.
    const std::string medals = "\"5001\", \"5002\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\"";
    std::string s = soldier("s-1001", "\"p-1\", \"p-2\", \"0\", \"0\"", medals) + soldier("s-1002", "\"p-3\", \"0\", \"0\", \"0\"") +
                    soldier("s-1003");
    for (int i = 4; i <= 14; ++i) s += soldier("0");
    return s + "captionid: \"s-1001\"";
}

// The refit state of the fifth ship, a grade-S ship at remould level 5
// (slots 1-3 open to it): slot 1 at three stars with attributes, slot 2 at
// one star, slot 3 still locked; and two final-refit lines, one locked.
std::string refitted() {
    std::string s = "refit_slot_list { id: 1 star: 3 buff_unit_1: [1, 2] } refit_slot_list { id: 2 star: 1 } ";
    for (int i = 3; i <= 7; ++i) s += "refit_slot_list { id: " + std::to_string(i) + " star: -1 } ";
    return s + "finaldata { costitem1: 2 costitem2: \"500\" buffers { pos: 1 bufftype: 1 value: 120 lock: true score: 150 } "
               "buffers { pos: 2 bufftype: 2 value: 40 score: 60 } }";
}

// The new ship of every build: a destroyer from its blueprint.
const std::string kBuilt = "s-2001";

// The flagship's skills and its training: what it has trained so far, and
// the same with the offer of a training that waits to be kept or dropped.
const std::string kNagatoExtras =
    "skillid: 1 activeskillid: 2 circleskillid: 3 skilldata { skillprof: 20 activeskillprof: 5 circleskillprof: 0 } ";
const std::string kTrained = "traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 usepropcount: 4 }";
const std::string kOffered =
    "traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 lasthp: 15 lastattack: -3 lastfiredef: 4 lastexpldef: 2 "
    "usepropcount: 5 }";

}  // namespace

void addShipsWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    const std::string ships = "shiplist { " + ship("s-1001", 110100, "Nagato", 12, 1800, 420, kNagatoExtras + kTrained) + " } shiplist { " +
                              ship("s-1002", 120100, "Kongo", 11, 1500, 380, "runeid: 3020100") + " } shiplist { " +
                              ship("s-1003", 130100, "Fubuki", 10, 900, 260) + " } shiplist { " +
                              ship("s-1004", 130100, "Shirayuki", 8, 860, 240) + " } shiplist { " +
                              ship("s-1005", 110105, "Mutsu", 6, 1700, 400, refitted()) + " }";
    r["DceShipList"] = {reply("DseShipList", ships)};
    r["DceSoldierList"] = {reply("DseSoldierList", soldierList())};
    r["DceGetTactic"] = {reply("DseGetTactic", "tactic { uid: \"30001\" captionid: \"s-1001\" shiplist " +
                                                   battleShip("s-1001", 110100, "Nagato", 12) + " shiplist " +
                                                   battleShip("s-1002", 120100, "Kongo", 11) + " shiplist " +
                                                   battleShip("s-1003", 130100, "Fubuki", 10) + " reserveshiplist " +
                                                   battleShip("s-1004", 130100, "Shirayuki", 8) + " }")};
    r["DceSetTactic"] = {reply("DseSetTactic", "result: 0")};
    r["DceSetCaption"] = {reply("DseSetCaption", "captionid: \"s-1001\" res: 0")};
    r["DceSetSoldier"] = {reply("DseSetSoldier", "shipid: \"" + kBuilt + "\" pos: 3 res: 0")};
    r["DceAssistShip"] = {reply("DseAssistShip", "ret: 0")};
    r["DceAutoEquipSoldier"] = {reply("DseAutoEquipSoldier", "pos: 1 res: 0")};
    r["DceCreateShip"] = {reply("DseCreateShip", "res: 0"),
                          reply("DseAddShip", "ship { " + ship(kBuilt, 130100, "Fubuki", 1, 700, 180) + " }")};
    r["DceUpgradeShip"] = {reply("DseUpgradeShip", "id: \"" + kBuilt + "\" res: 0 all: false alltactic: false"),
                           reply("DseUpdateShip", "ships { " + ship(kBuilt, 130100, "Fubuki", 2, 740, 190) + " }")};
    r["DceRemouldShip"] = {reply("DseRemouldShip", "id: \"s-1001\" res: 0")};
    r["DceRetireShip"] = {reply("DseRetireShip", "id: \"s-1005\" res: 0 type: 1"), reply("DseDelShip", "shipid: \"s-1005\"")};
    r["DceRenameShip"] = {reply("DseRenameShip", "res: 0")};
    r["DceShipLockOperation"] = {reply("DseShipLockOperation", "sucess: 0")};
    // A training leaves an offer on the ship; keeping or dropping it ends the offer.
    r["DceTrain"] = {reply("DseTrain", "type: 1 res: 0 shipid: \"s-1001\""),
                     reply("DseUpdateShip", "ships { " + ship("s-1001", 110100, "Nagato", 12, 1800, 420, kNagatoExtras + kOffered) + " }")};
    r["DceSaveTrain"] = {reply("DseUpdateShip", "ships { " + ship("s-1001", 110100, "Nagato", 12, 1800, 420, kNagatoExtras + kTrained) + " }")};
    r["DceUpgradeSkill byauto=true"] = {
        reply("DseUpgradeSkill", "shipid: \"s-1001\" skillid: 1 byauto: true res: 0 costprop: 3 getprof: 40")};
    r["DceUpgradeShip alltactic=true"] = {reply("DseUpgradeShip",
                                                "res: 0 all: false alltactic: true sucids: [\"s-1001\", \"s-1002\", \"s-1003\"] "
                                                "suclevels: [13, 12, 11] goldcost: \"3600\"")};
    r["DceTrainInherit"] = {reply("DseTrainInherit", "type: 1 res: 0")};
    r["DceUpgradeSkill"] = {reply("DseUpgradeSkill", "shipid: \"s-1001\" skillid: 1 byauto: false res: 0")};
    r["DceShipFormationInfo"] = {
        reply("DseShipFormationInfo", "data { id: 1 level: 2 } data { id: 2 level: 1 } starlevel: 1 selectformation: 1")};
    r["DceShipFormationChoose"] = {reply("DseShipFormationChoose", "errorcode: 1")};
    // An upgrade raises the first formation, and with it the star level, which the server announces.
    r["DceShipFormationLevelUp"] = {
        reply("DseShipFormationLevelUp", "errorcode: -1"),
        reply("DseShipFormationInfo", "data { id: 1 level: 3 } data { id: 2 level: 1 } starlevel: 2 selectformation: 1"),
        reply("DseShipFormationStarUp", "level: 2")};

    // Blueprints, their pieces and draws.
    r["DcePaperList"] = {reply("DsePaperList", "paperlist { id: 1101 count: 1 islock: false } paperlist { id: 1201 count: 2 islock: false }")};
    r["DcePaperPieceList"] = {reply("DsePaperPieceList", "paperpiecelist { id: 110101 count: 12 } paperpiecelist { id: 120101 count: 10 }")};
    r["DcePaperChargeCount"] = {reply("DsePaperChargeCount", "paperchargecountdata { id: 1101 count: 1 }")};
    r["DceChargePaper"] = {reply("DseChargePaper", "id: 1101 res: 0 wanneng: false count: 2")};
    r["DceSalePaper"] = {reply("DseSalePaper", "res: 0")};
    r["DcePaperLockOperation"] = {reply("DsePaperLockOperation", "sucess: 0")};
    r["DcePaperChange"] = {reply("DsePaperChange", "res: 0 mode: 3 changepaperleft: 2")};
    // The blueprint screen's exchange: an ordinary and a discounted conversion of Nagato's blueprint.
    r["DcePaperChange mode=1"] = {reply("DsePaperChange", "res: 0 mode: 1 rpaperid: 1201")};
    r["DcePaperChange mode=2"] = {reply("DsePaperChange", "res: 0 mode: 2 rpaperid: 1201")};
    r["DceOwnedPaper"] = {reply("DseOwnedPaper", "ownedpaper: [1101, 1201] ownedsoulpaper: [] ownedcaptainpaper: [] ownedairplanepaper: []")};
    r["DceCollectionSuitOp"] = {reply("DseCollectionSuitOp", "op_type: 0 res: 0 suits { ship_suits { id: 1 level: 1 } }")};
    r["DceCollectionSuitOp op_type=1"] = {reply("DseCollectionSuitOp", "op_type: 1 res: 0")};
    r["DceCollectionSuitOp op_type=2"] = {reply("DseCollectionSuitOp", "op_type: 2 res: 0")};
    r["DceCollectionSuitOp op_type=3"] = {reply("DseCollectionSuitOp", "op_type: 3 res: 0 can_act_ship: true can_act_cap: false")};
    r["DceCollectionSuitOp op_type=4"] = {
        reply("DseCollectionSuitOp", "op_type: 4 res: 0 drop_list { droplist { type: 1 id: 1001 count: 2 } }")};
    r["DceSpyData"] = {reply("DseSpyData", "midprice: 200 seniorprice: 800 tenprice: 7200 mid_ten_price: 1800")};
    r["DceSpy"] = {reply("DseSpy", "id: 2 mode: 1 res: 0 tencount: false paperlist: [1301] score: 10 type: 0 hundred: false")};
    r["DceBuySpyItem"] = {reply("DseBuySpyItem", "id: 1 mode: 1 res: 0")};
    r["DceUsePaperPieceGift"] = {reply("DseUsePaperPieceGift", "sucess: true")};

    // Parts and their pieces.
    r["DcePartsList"] = {reply("DsePartsList",
                               "parts { list { id: \"p-1\" partsid: 10101 point: 0 remouldlevel: 0 upgradelevel: 12 upgradegold: \"1200\" islocked: false } "
                               "list { id: \"p-2\" partsid: 10103 upgradelevel: 8 upgradegold: \"800\" } "
                               "list { id: \"p-3\" partsid: 10104 upgradelevel: 5 upgradegold: \"500\" } "
                               "list { id: \"p-4\" partsid: 10105 upgradelevel: 1 upgradegold: \"100\" } "
                               "list { id: \"p-5\" partsid: 10102 upgradelevel: 1 upgradegold: \"100\" islocked: true } }")};
    r["DceUpgradeParts alltactic=true"] = {reply("DseUpgradeParts", "res: 0 all: false alltactic: true ids: [\"p-1\", \"p-2\", \"p-3\"] "
                                                                    "levels: [13, 9, 6] goldcost: \"2400\"")};
    r["DceUpgradeParts"] = {reply("DseUpgradeParts", "id: \"p-4\" all: false res: 0 alltactic: false"),
                            reply("DseUpdateParts", "parts { id: \"p-4\" partsid: 10105 upgradelevel: 2 upgradegold: \"200\" }")};
    r["DceRemouldParts"] = {reply("DseRemouldParts", "id: \"p-1\" all: false res: 0")};
    r["DceEquipParts"] = {reply("DseEquipParts", "partsid: \"p-4\" res: 0 pos: 1")};
    r["DceUnEquipParts"] = {reply("DseUnEquipParts", "partsid: \"p-2\" res: 0 pos: 1")};
    r["DceDecomposeParts"] = {reply("DseDecomposeParts", "res: 0")};
    r["DcePartsOperation"] = {reply("DsePartsOperation", "res: 0 optype: 0")};
    r["DceReductionParts"] = {reply("DseReductionParts", "sucess: 0 point: 5 gold: \"100\" parttype: 1")};
    r["DceReductionPartsInfo"] = {reply("DseReductionPartsInfo", "sucess: true gold: \"100\" points: 5 itemid: 0")};
    r["DcePartsLockOpt"] = {reply("DsePartsLockOpt", "sucess: 0")};
    r["DcePartPieceList"] = {reply("DsePartPieceList", "partpiecelist { id: 1010101 count: 3 }")};
    r["DceSoulPieceList"] = {reply("DseSoulPieceList")};
    r["DceRobberyList"] = {reply("DseRobberyList")};
    r["DceComposeParts"] = {reply("DseComposeParts", "res: 0 count: 1")};
    r["DceComposeSouls"] = {reply("DseComposeSouls", "res: 0 count: 1")};
    r["DceRobberyOneKey"] = {reply("DseRobberyOneKey", "type: 1 id: 1 res: 0")};
    r["DceCaptureOneKeyCompose"] = {reply("DseCaptureOneKeyCompose", "res: 0")};
}

}  // namespace kh::devserver::world

namespace kh::devserver::world {

void addFleetRules(Rules&) {}

}  // namespace kh::devserver::world
